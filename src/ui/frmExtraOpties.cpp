/*
 * Builds the extra-options window from a view: a title, one check box per extra setting, a visible
 * OK button and a hidden cancel button. Each box starts from the view's settings. OK copies those
 * settings, overwrites the two ticked values, keeps the result for Chosen() and accepts. The
 * hidden button, registered as the cancel button, rejects and leaves nothing chosen.
 */
#include "ui/frmExtraOpties.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace tumbrix {

frmExtraOpties::frmExtraOpties(QWidget* owner, const ExtraOptionsView& view)
    : GameDialog(owner), extras_(view.extras) {
  setObjectName("frmExtraOpties");
  SetKeyPreview(true);
  FitClientSizeTwips(6000, 2880);
  lblTitel = AddLabel("lblTitel", QText(TextId::ExtraOptionsTitle, view.language), kYellow, 24, 120,
                      120, 5760, 615, Qt::AlignCenter);
  setWindowTitle(QText(TextId::ExtraOptionsTitle, view.language));
  // Each box uses 14-point lettering in white, spans the window at the given top in twips, and
  // starts ticked as the setting stands.
  auto box = [this](const char* name, TextId text, Language language, bool ticked, int topTw) {
    auto* check = new QCheckBox(QText(text, language), this);
    check->setObjectName(name);
    check->setFont(Lettering(14, false));
    SetTextColour(check, kWhite);
    check->setGeometry(ShrunkRect(240, topTw, 5640, 450));
    check->setChecked(ticked);
    return check;
  };
  chkStatusLine = box("chkStatusLine", TextId::ExtraShowStatusLine, view.language,
                      view.extras.ShowStatusLine, 840);
  chkGhostAlways =
      box("chkGhostAlways", TextId::ExtraGhostAlways, view.language, view.extras.GhostAlways, 1380);
  cmdOK =
      AddButton("cmdOK", QText(TextId::ExtraOptionsOk, view.language), 20, 1920, 2040, 2160, 615);
  cmdCancel = new QPushButton(this);
  cmdCancel->hide();
  SetDefaultButton(cmdOK);
  SetCancelButton(cmdCancel);
  connect(cmdOK, &QPushButton::clicked, this, &frmExtraOpties::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  cmdOK->setFocus();
}

void frmExtraOpties::cmdOK_Click() {
  // Starting from the settings the window opened with keeps every field the two boxes do not cover
  // unchanged.
  ExtraSettings extras = extras_;
  extras.ShowStatusLine = chkStatusLine->isChecked();
  extras.GhostAlways = chkGhostAlways->isChecked();
  chosen_ = extras;
  accept();
}

}  // namespace tumbrix
