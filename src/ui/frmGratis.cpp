#include "ui/frmGratis.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "ui/label_click.h"

namespace tumbrix {

frmGratis::frmGratis(QWidget* owner, const ClosingNoticeView& view)
    : GameDialog(owner), dontShowAgain_(view.dontShowAgain) {
  setObjectName("frmGratis");
  SetKeyPreview(true);
  // The three paragraphs need 3900 twips in the stand-in lettering, whose lines are higher
  // than Impact's, not 3495: what lies below them, and the window, move down by the difference.
  constexpr int kTaller = 3900 - 3495;
  FitClientSizeTwips(6750, 6030 + kTaller);
  lblTitel = AddLabel("lblTitel", "", kYellow, 24, 120, 120, 6495, 615, Qt::AlignCenter);
  lblTekst = AddLabel("lblTekst", "", kWhite, 14.25, 120, 840, 6495, 3495 + kTaller,
                      Qt::AlignLeft | Qt::AlignTop);
  lblTekst->setFont(Lettering(14.25, false));
  lblTekst->setWordWrap(true);
  lblURL = AddLabel("lblURL", "", kLightBlue, 14.25, 120, 4440 + kTaller, 6495, 495);
  QFont link = Lettering(14.25, false);
  link.setUnderline(true);
  lblURL->setFont(link);
  lblURL->setCursor(Qt::PointingHandCursor);
  OnClick(lblURL, [this] { lblURL_Click(); });
  cmdSluit =
      AddButton("cmdSluit", QText(TextId::Wow, view.language), 24, 120, 4920 + kTaller, 6495, 615);
  chkNietOpnieuw = new QCheckBox(this);
  chkNietOpnieuw->setObjectName("chkNietOpnieuw");
  // The system's font, not the lettering (a font with nothing set would inherit the window's).
  const QFont system = QApplication::font();
  chkNietOpnieuw->setFont(QFont(system.family(), system.pointSize()));
  SetTextColour(chkNietOpnieuw, kWhite);
  chkNietOpnieuw->setGeometry(ShrunkRect(120, 5640 + kTaller, 6375, 255));
  connect(cmdSluit, &QPushButton::clicked, this, &frmGratis::cmdSluit_Click);
  // Every change of the box is passed on at once: the choice counts then, not as it closes.
  connect(chkNietOpnieuw, &QCheckBox::toggled, this, &frmGratis::chkNietOpnieuw_Click);
  cmdSluit->setFocus();
  Form_Load(view.language);
}

void frmGratis::Form_Load(Language language) {
  lblTitel->setText(QText(TextId::NoticeTitle, language));
  // Three paragraphs with an empty line between them.
  lblTekst->setText(QText(TextId::NoticeFree, language) + "\n\n" +
                    QText(TextId::NoticeShare, language) + "\n\n" +
                    QText(TextId::NoticeMoreInformation, language));
  chkNietOpnieuw->setText(QText(TextId::NoticeDontShowAgain, language));
  lblURL->setText(QText(TextId::NoticeAddress, language));
}

bool frmGratis::Form_KeyPress(QChar) {
  accept();
  return true;
}

void frmGratis::cmdSluit_Click() { accept(); }

void frmGratis::chkNietOpnieuw_Click() {
  if (dontShowAgain_) dontShowAgain_(chkNietOpnieuw->isChecked());
}

void frmGratis::lblURL_Click() { QDesktopServices::openUrl(QUrl(lblURL->text())); }

}  // namespace tumbrix
