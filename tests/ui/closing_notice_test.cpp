// The closing notice: its keys, its marker file "Bugging.no", written and removed the moment
// the box changes, and its link, opened through the desktop (caught here, no browser opens).
#include "ui/frmGratis.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QTest>
#include <QUrl>

#include "game_windows_fixture.h"
#include "window_keys.h"

namespace tumbrix::testing {
namespace {

// Receives what the notice asks the desktop to open.
class LinkCatcher : public QObject {
  Q_OBJECT
 public:
  LinkCatcher() {
    QDesktopServices::setUrlHandler("http", this, "Open");
    QDesktopServices::setUrlHandler("https", this, "Open");
  }
  ~LinkCatcher() override {
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("https");
  }
  QList<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened.append(url); }
};

using ClosingNoticeTest = GameWindowsFixture;

// Any character key and the button close the notice; the close box too. Arrow keys do not.
TEST_F(ClosingNoticeTest, KeysThatCloseIt) {
  struct Case {
    std::vector<Stroke> strokes;
    bool closed;
  };
  const Case cases[] = {
      {{Char('x')}, true},           {{Char('4')}, true},
      {{Key(Qt::Key_Space)}, true},  {{Key(Qt::Key_Return)}, true},
      {{Key(Qt::Key_Escape)}, true}, {{Key(Qt::Key_Down), Key(Qt::Key_Left)}, false},
      {{CloseBox()}, true},          {{Click("cmdSluit")}, true},
  };
  for (const Case& c : cases) {
    const auto typing = TypeIntoNextWindow(c.strokes);
    windows.ShowClosingNotice();
    EXPECT_TRUE(typing->shown) << Describe(c.strokes);
    EXPECT_EQ(typing->window, "frmGratis");
    EXPECT_EQ(typing->closedByStrokes, c.closed) << Describe(c.strokes);
  }
}

// With the marker there, even empty, no notice appears.
TEST_F(ClosingNoticeTest, TheMarkerKeepsItAway) {
  folder.Write("Bugging.no", "");
  const auto typing = TypeIntoNextWindow({Char('x')});
  windows.ShowClosingNotice();
  EXPECT_FALSE(typing->shown);
  QCoreApplication::processEvents();
  EXPECT_FALSE(typing->shown);
}

// Ticking the box writes the marker at once; clearing it again removes it, so the notice
// comes back next time.
TEST_F(ClosingNoticeTest, TheBoxWritesAndRemovesTheMarkerAtOnce) {
  frmGratis notice(nullptr, 0, folder.AppPath());
  auto* box = notice.findChild<QCheckBox*>("chkNietOpnieuw");
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(box->text(), "Toon dit venster niet meer.");
  notice.show();
  const QPoint onTheBox(5, box->height() / 2);
  QTest::mouseClick(box, Qt::LeftButton, {}, onTheBox);
  EXPECT_TRUE(folder.Exists("Bugging.no"));
  EXPECT_EQ(folder.Read("Bugging.no").substr(0, 24), "Tumbrix 2004 is gratis! ");
  EXPECT_TRUE(notice.Suppressed());
  QTest::mouseClick(box, Qt::LeftButton, {}, onTheBox);
  EXPECT_FALSE(folder.Exists("Bugging.no"));
  notice.hide();

  const auto typing = TypeIntoNextWindow({Char('x')});
  windows.ShowClosingNotice();
  EXPECT_TRUE(typing->shown);
}

// A marker that cannot be written changes nothing the player sees: the box still ticks.
TEST_F(ClosingNoticeTest, AMarkerThatCannotBeWrittenIsNoError) {
  folder.Write("Bugging.no/in-the-way", "");
  frmGratis notice(nullptr, 1, folder.AppPath());
  notice.show();
  auto* box = notice.findChild<QCheckBox*>("chkNietOpnieuw");
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
  EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(notice.isVisible());
}

// A click on the address opens it through the desktop; the window stays open.
TEST_F(ClosingNoticeTest, TheLinkOpensTheMakersSite) {
  LinkCatcher catcher;
  for (const int language : {0, 1}) {
    frmGratis notice(nullptr, language, folder.AppPath());
    notice.show();
    auto* link = notice.findChild<QLabel*>("lblURL");
    QTest::mouseClick(link, Qt::LeftButton);
    ASSERT_EQ(catcher.opened.size(), language + 1);
    EXPECT_EQ(catcher.opened.back().toString(), link->text());
    EXPECT_TRUE(notice.isVisible());
  }
  EXPECT_NE(catcher.opened[0], catcher.opened[1]) << "each language has its own page";
}

TEST_F(ClosingNoticeTest, TextsInBothLanguages) {
  frmGratis dutch(nullptr, 0, folder.AppPath());
  EXPECT_EQ(dutch.findChild<QLabel*>("lblTitel")->text(), "DIT SPEL IS GRATIS!");
  const QString tekst = dutch.findChild<QLabel*>("lblTekst")->text();
  EXPECT_TRUE(tekst.startsWith("Tumbrix 2004, een remake van Brixel Software's eerste spel"));
  EXPECT_EQ(tekst.count("\n\n"), 2) << "three paragraphs";
  EXPECT_TRUE(tekst.contains(QString::fromUtf8("Kopiëer dit spel voor al je vrienden!")));
  frmGratis english(nullptr, 1, folder.AppPath());
  EXPECT_EQ(english.findChild<QLabel*>("lblTitel")->text(), "THIS GAME IS FREE!");
  EXPECT_TRUE(english.findChild<QLabel*>("lblTekst")
                  ->text()
                  .endsWith("For more information about Brixel Software and more free games: visit "
                            "our website!"));
  EXPECT_EQ(english.findChild<QCheckBox*>("chkNietOpnieuw")->text(),
            "Don't show this window next time.");
}

}  // namespace
}  // namespace tumbrix::testing

#include "closing_notice_test.moc"
