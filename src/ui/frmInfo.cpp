/*
 * Shows the in-game information window: four caption and value rows, and a button that continues
 * the game. The constructor lays out the rows, sets the captions in the chosen language through
 * Form_Load, and then writes the view's four values. Any character key or the button accepts the
 * window.
 */
#include "ui/frmInfo.h"

#include <QLabel>
#include <QPushButton>

namespace tumbrix {

frmInfo::frmInfo(QWidget* owner, const InfoView& view) : GameDialog(owner) {
  setObjectName("frmInfo");
  SetKeyPreview(true);
  FitClientSizeTwips(6720, 3405);
  // Captions on the left, values on the right, one row of 615 twips every 600.
  auto row = [this](const char* caption, const char* value, int topTw, const QColor& colour,
                    QLabel*& captionLabel, QLabel*& valueLabel) {
    captionLabel = AddLabel(caption, "", colour, 24, 120, topTw, 4335, 615);
    valueLabel = AddLabel(value, "-", colour, 24, 4560, topTw, 2055, 615);
  };
  row("lblVerdiep", "lblVerdieping", 120, kWhite, lblVerdiep, lblVerdieping);
  row("lblBom", "lblBommen", 720, kWhite, lblBom, lblBommen);
  row("lblRest", "lblTijd", 1320, kWhite, lblRest, lblTijd);
  row("Label1", "lblScore", 1920, kLightYellow, Label1, lblScore);
  cmdSluit = AddButton("cmdSluit", "", 24, 120, 2640, 6495, 615);
  SetDefaultButton(cmdSluit);
  connect(cmdSluit, &QPushButton::clicked, this, &frmInfo::cmdSluit_Click);
  Form_Load(view.language);

  // The values are written after Form_Load, so what stays shown comes from the view and not from
  // the placeholder.
  lblVerdieping->setText(ShownText(view.verdieping));
  lblBommen->setText(ShownText(view.bommen));
  lblTijd->setText(ShownText(view.tijd));
  lblScore->setText(ShownText(view.score));
}

void frmInfo::Form_Load(Language language) {
  lblVerdiep->setText(QText(TextId::LevelLabel, language));
  lblBom->setText(QText(TextId::InfoBombsTaken, language));
  lblRest->setText(QText(TextId::InfoTimeLeft, language));
  Label1->setText(QText(TextId::InfoScore, language));
  cmdSluit->setText(QText(TextId::ContinueGame, language));
}

bool frmInfo::Form_KeyPress(QChar) {
  accept();
  return true;
}

void frmInfo::cmdSluit_Click() { accept(); }

}  // namespace tumbrix
