/*
 * A pause window that closes by its button, by Enter (its default button) or by any character key;
 * every way accepts, so the caller learns only that the pause ended. Form_Load sets both captions
 * in the given language.
 */
#include "ui/frmPauze.h"

#include <QLabel>
#include <QPushButton>

namespace tumbrix {

frmPauze::frmPauze(QWidget* owner, Language language) : GameDialog(owner) {
  setObjectName("frmPauze");
  SetKeyPreview(true);
  FitClientSizeTwips(4800, 1560);
  lblPauze = AddLabel("lblPauze", "", kWhite, 24, 120, 120, 4575, 495, Qt::AlignCenter);
  cmdSluit = AddButton("cmdSluit", "", 24, 120, 840, 4575, 615);
  SetDefaultButton(cmdSluit);
  connect(cmdSluit, &QPushButton::clicked, this, &frmPauze::cmdSluit_Click);
  Form_Load(language);
}

void frmPauze::Form_Load(Language language) {
  lblPauze->setText(QText(TextId::PauseTitle, language));
  cmdSluit->setText(QText(TextId::ContinueGame, language));
}

// Any character closes the window; returning true reports the key as handled.
bool frmPauze::Form_KeyPress(QChar) {
  accept();
  return true;
}

void frmPauze::cmdSluit_Click() { accept(); }

}  // namespace tumbrix
