#include "ui/frmGratis.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "files/notice_marker.h"
#include "ui/label_click.h"

namespace tumbrix {

frmGratis::frmGratis(QWidget* owner, int language, const std::string& appPath)
    : GameDialog(owner), appPath_(appPath) {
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
  cmdSluit = AddButton("cmdSluit", "! WOW !", 24, 120, 4920 + kTaller, 6495, 615);
  chkNietOpnieuw = new QCheckBox(this);
  chkNietOpnieuw->setObjectName("chkNietOpnieuw");
  // The system's font, not the lettering (a font with nothing set would inherit the window's).
  const QFont system = QApplication::font();
  chkNietOpnieuw->setFont(QFont(system.family(), system.pointSize()));
  SetTextColour(chkNietOpnieuw, kWhite);
  chkNietOpnieuw->setGeometry(ShrunkRect(120, 5640 + kTaller, 6375, 255));
  connect(cmdSluit, &QPushButton::clicked, this, &frmGratis::cmdSluit_Click);
  // Every change of the box, by click or by key, writes or removes the marker at once.
  connect(chkNietOpnieuw, &QCheckBox::toggled, this, &frmGratis::chkNietOpnieuw_Click);
  cmdSluit->setFocus();
  Form_Load(language);
}

void frmGratis::Form_Load(int language) {
  const bool dutch = language == 0;
  lblTitel->setText(dutch ? "DIT SPEL IS GRATIS!" : "THIS GAME IS FREE!");
  const QString paragraphs[3] = {
      dutch ? "Tumbrix 2004, een remake van Brixel Software's eerste spel (Tumbrix uit 1994), is "
              "volledig gratis!"
            : "Tumbrix 2004, a remake of Brixel Software's first game (Tumbrix from 1994), is "
              "completely free!",
      dutch ? QString::fromUtf8("Kopiëer dit spel voor al je vrienden! Er zitten geen adders "
                                "onder het gras; geen spyware, adware of iets dergelijks. Spellen "
                                "maken is onze hobby, ze spelen hopelijk de jouwe!")
            : "Please share this game with all your friends! No strings attached; no spyware, no "
              "adware etc. Creating games is our hobby, hopefully playing them is yours!",
      dutch ? "Voor meer informatie over Brixel Software en meer gratis spelletjes: bezoek onze "
              "website!"
            : "For more information about Brixel Software and more free games: visit our "
              "website!",
  };
  lblTekst->setText(paragraphs[0] + "\n\n" + paragraphs[1] + "\n\n" + paragraphs[2]);
  chkNietOpnieuw->setText(dutch ? "Toon dit venster niet meer."
                                : "Don't show this window next time.");
  // The maker's site: a name under the reserved ".example" domain, since Brixel Software lives
  // only in this game's world.
  lblURL->setText(dutch ? "http://www.brixel.example/nl/" : "http://www.brixel.example/en/");
}

bool frmGratis::Suppressed() const { return NoticeMarkerExists(appPath_); }

bool frmGratis::Form_KeyPress(QChar) {
  accept();
  return true;
}

void frmGratis::cmdSluit_Click() { accept(); }

void frmGratis::chkNietOpnieuw_Click() {
  // Failures are silent: the window stays usable and the notice simply comes again.
  if (chkNietOpnieuw->isChecked()) {
    WriteNoticeMarker(appPath_);
  } else {
    RemoveNoticeMarker(appPath_);
  }
}

void frmGratis::lblURL_Click() { QDesktopServices::openUrl(QUrl(lblURL->text())); }

}  // namespace tumbrix
