#include "ui/frmRecordGebroken.h"

#include <QLabel>
#include <QPushButton>

namespace tumbrix {

frmRecordGebroken::frmRecordGebroken(QWidget* owner, const RecordBrokenView& view)
    : GameDialog(owner) {
  setObjectName("frmRecordGebroken");
  SetKeyPreview(true);
  // Three lines of the stand-in lettering are higher than three of Impact: the message has
  // 1935 twips, not 1815, and the button and the window move down by the difference.
  FitClientSizeTwips(8625, 3495);
  lblProficiat = AddLabel("lblProficiat", "", kYellow, 24, 120, 120, 8415, 615, Qt::AlignCenter);
  lblTekst =
      AddLabel("lblTekst", "-", kWhite, 24, 120, 720, 8415, 1935, Qt::AlignLeft | Qt::AlignTop);
  lblTekst->setWordWrap(true);
  cmdSluit =
      AddButton("cmdSluit", QText(TextId::RecordWow, view.language), 24, 120, 2760, 8415, 615);
  SetDefaultButton(cmdSluit);
  connect(cmdSluit, &QPushButton::clicked, this, &frmRecordGebroken::cmdSluit_Click);

  lblProficiat->setText(ShownText(view.proficiat));
  FitToWidth(lblProficiat);
  lblTekst->setText(ShownText(view.tekst));
}

bool frmRecordGebroken::Form_KeyPress(QChar) {
  accept();
  return true;
}

void frmRecordGebroken::cmdSluit_Click() { accept(); }

}  // namespace tumbrix
