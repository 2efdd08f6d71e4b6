#include "ui/frmGewonnen.h"

#include <QLabel>
#include <QPushButton>

namespace tumbrix {

frmGewonnen::frmGewonnen(QWidget* owner, const GameCompletedView& view) : GameDialog(owner) {
  setObjectName("frmGewonnen");
  SetKeyPreview(true);
  FitClientSizeTwips(6705, 2775);
  lblProficiat = AddLabel("lblProficiat", "", kYellow, 24, 120, 120, 6375, 615, Qt::AlignCenter);
  // 1305 twips high: two lines of the stand-in lettering are higher than two of Impact.
  lblUitgespeeld = AddLabel("lblUitgespeeld", "", kWhite, 24, 120, 720, 6495, 1305,
                            Qt::AlignLeft | Qt::AlignTop);
  lblUitgespeeld->setWordWrap(true);
  cmdSluit = AddButton("cmdSluit", QText(TextId::Wow, view.language), 24, 120, 2040, 6495, 615);
  connect(cmdSluit, &QPushButton::clicked, this, &frmGewonnen::cmdSluit_Click);
  Form_Load(view);
}

void frmGewonnen::Form_Load(const GameCompletedView& view) {
  // The name as typed: the label shows it plainly.
  lblProficiat->setText(QString::fromStdString(
      FillText(TextId::CompletedCongratulation, view.language, {view.playerName})));
  FitToWidth(lblProficiat);
  lblUitgespeeld->setText(QText(TextId::CompletedText, view.language));
}

bool frmGewonnen::Form_KeyPress(QChar) {
  accept();
  return true;
}

void frmGewonnen::cmdSluit_Click() { accept(); }

}  // namespace tumbrix
