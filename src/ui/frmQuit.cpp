/*
 * Asks whether to quit. Both buttons feed a letter into Form_KeyPress, so clicks and keys share
 * one path that sets quitAnswer_ and accepts. The window always accepts, so the answer lives only
 * in quitAnswer_; yes is the default button and no the cancel button.
 */
#include "ui/frmQuit.h"

#include <QLabel>
#include <QPushButton>

namespace tumbrix {

frmQuit::frmQuit(QWidget* owner, Language language) : GameDialog(owner) {
  setObjectName("frmQuit");
  SetKeyPreview(true);
  FitClientSizeTwips(4005, 1515);
  // 540 twips high, not 495: the tail of the stand-in lettering's "Q" needs the room.
  lblQuit = AddLabel("lblQuit", "", kWhite, 24, 120, 120, 3855, 540);
  cmdJa = AddButton("cmdJa", "", 24, 720, 720, 1215, 615);
  cmdNee = AddButton("cmdNee", "", 24, 2040, 720, 1215, 615);
  SetDefaultButton(cmdJa);
  SetCancelButton(cmdNee);
  connect(cmdJa, &QPushButton::clicked, this, &frmQuit::cmdJa_Click);
  connect(cmdNee, &QPushButton::clicked, this, &frmQuit::cmdNee_Click);
  // Yes has the focus, so the space bar, passed on by Form_KeyPress, answers yes unless the focus
  // moves.
  cmdJa->setFocus();
  Form_Load(language);
}

void frmQuit::Form_Load(Language language) {
  lblQuit->setText(QText(TextId::QuitQuestion, language));
  cmdJa->setText(QText(TextId::QuitYes, language));
  cmdNee->setText(QText(TextId::QuitNo, language));
}

bool frmQuit::Form_KeyPress(QChar character) {
  switch (character.unicode()) {
    // Returning false leaves the space bar to the focused button.
    case ' ': return false;  // presses the button that has the focus
    case 'J':
    case 'j':
    case 'Y':
    case 'y': quitAnswer_ = true; break;
    default: quitAnswer_ = false; break;
  }
  accept();
  return true;
}

// J counts as yes; N falls to the default case, no.
void frmQuit::cmdJa_Click() { Form_KeyPress('J'); }

void frmQuit::cmdNee_Click() { Form_KeyPress('N'); }

}  // namespace tumbrix
