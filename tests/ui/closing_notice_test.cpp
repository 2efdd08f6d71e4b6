// The closing notice: its keys, its marker file "Bugging.no", which the game writes and removes
// the moment the box changes, and its link, opened through the desktop (caught here, no browser
// opens).
#include "ui/frmGratis.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <vector>

#include "game/closing_notice.h"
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

// Once the next notice is open, clicks its box a number of times and notes after each click,
// while the notice is still open, whether the marker exists; then closes the notice.
std::shared_ptr<std::vector<bool>> ClickTheBoxOfTheNextNotice(const TempFolder& folder,
                                                              int clicks) {
  auto markers = std::make_shared<std::vector<bool>>();
  QTimer::singleShot(0, [&folder, markers, clicks] {
    QWidget* notice = QApplication::activeModalWidget();
    auto* box = notice ? notice->findChild<QCheckBox*>("chkNietOpnieuw") : nullptr;
    if (box == nullptr) {
      ADD_FAILURE() << "no notice with its box";
      return;
    }
    EXPECT_FALSE(box->isChecked()) << "the box starts cleared";
    const QPoint onTheBox(5, box->height() / 2);
    for (int i = 0; i < clicks; ++i) {
      QTest::mouseClick(box, Qt::LeftButton, {}, onTheBox);
      markers->push_back(folder.Exists("Bugging.no"));
    }
    notice->close();
  });
  return markers;
}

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
    windows.ShowClosingNotice(ClosingNoticeView{});
    EXPECT_TRUE(typing->shown) << Describe(c.strokes);
    EXPECT_EQ(typing->window, "frmGratis");
    EXPECT_EQ(typing->closedByStrokes, c.closed) << Describe(c.strokes);
  }
}

// With the marker there, even empty, the game shows no notice.
TEST_F(ClosingNoticeTest, TheMarkerKeepsItAway) {
  folder.Write("Bugging.no", "");
  const auto typing = TypeIntoNextWindow({Char('x')});
  ShowClosingNotice(windows, folder.AppPath(), Language::English);
  EXPECT_FALSE(typing->shown);
  QCoreApplication::processEvents();
  EXPECT_FALSE(typing->shown);
}

// Ticking the box writes the marker at once, while the notice is still open; clearing it again
// removes it, so the notice comes back next time. Left ticked, it keeps the notice away.
TEST_F(ClosingNoticeTest, TheBoxWritesAndRemovesTheMarkerAtOnce) {
  auto markers = ClickTheBoxOfTheNextNotice(folder, 2);
  ShowClosingNotice(windows, folder.AppPath(), Language::Dutch);
  EXPECT_EQ(*markers, (std::vector<bool>{true, false}));

  markers = ClickTheBoxOfTheNextNotice(folder, 1);
  ShowClosingNotice(windows, folder.AppPath(), Language::Dutch);
  EXPECT_EQ(*markers, std::vector<bool>{true}) << "the notice came back";
  EXPECT_EQ(folder.Read("Bugging.no").substr(0, 24), "Tumbrix 2004 is gratis! ");

  const auto typing = TypeIntoNextWindow({Char('x')});
  ShowClosingNotice(windows, folder.AppPath(), Language::Dutch);
  QCoreApplication::processEvents();  // the typing finds no window
  EXPECT_FALSE(typing->shown);
}

// A marker that cannot be written changes nothing the player sees: the box still ticks.
TEST_F(ClosingNoticeTest, AMarkerThatCannotBeWrittenIsNoError) {
  folder.Write("Bugging.no/in-the-way", "");  // a folder under the name is no marker
  bool ticked = false, open = false;
  QTimer::singleShot(0, [&] {
    QWidget* notice = QApplication::activeModalWidget();
    auto* box = notice ? notice->findChild<QCheckBox*>("chkNietOpnieuw") : nullptr;
    if (box == nullptr) return;
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    ticked = box->isChecked();
    open = notice->isVisible();
    notice->close();
  });
  ShowClosingNotice(windows, folder.AppPath(), Language::English);
  EXPECT_TRUE(ticked);
  EXPECT_TRUE(open);
}

// The box tells the game at once, every time it changes.
TEST_F(ClosingNoticeTest, EveryChangeOfTheBoxIsPassedOnAtOnce) {
  std::vector<bool> told;
  frmGratis notice(nullptr,
                   ClosingNoticeView{Language::English, [&told](bool on) { told.push_back(on); }});
  notice.show();
  auto* box = notice.findChild<QCheckBox*>("chkNietOpnieuw");
  ASSERT_NE(box, nullptr);
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
  EXPECT_EQ(told, std::vector<bool>{true});
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  EXPECT_TRUE(notice.isVisible());
}

// A click on the address opens it through the desktop; the window stays open.
TEST_F(ClosingNoticeTest, TheLinkOpensTheMakersSite) {
  LinkCatcher catcher;
  for (const Language language : {Language::Dutch, Language::English}) {
    frmGratis notice(nullptr, ClosingNoticeView{language, {}});
    notice.show();
    auto* link = notice.findChild<QLabel*>("lblURL");
    QTest::mouseClick(link, Qt::LeftButton);
    ASSERT_EQ(catcher.opened.size(), static_cast<int>(language) + 1);
    EXPECT_EQ(catcher.opened.back().toString(), link->text());
    EXPECT_TRUE(notice.isVisible());
  }
  EXPECT_NE(catcher.opened[0], catcher.opened[1]) << "each language has its own page";
}

TEST_F(ClosingNoticeTest, TextsInBothLanguages) {
  frmGratis dutch(nullptr, ClosingNoticeView{Language::Dutch, {}});
  EXPECT_EQ(dutch.findChild<QLabel*>("lblTitel")->text(), "DIT SPEL IS GRATIS!");
  const QString tekst = dutch.findChild<QLabel*>("lblTekst")->text();
  EXPECT_TRUE(tekst.startsWith("Tumbrix 2004, een remake van Brixel Software's eerste spel"));
  EXPECT_EQ(tekst.count("\n\n"), 2) << "three paragraphs";
  EXPECT_TRUE(tekst.contains(QString::fromUtf8("Kopiëer dit spel voor al je vrienden!")));
  EXPECT_EQ(dutch.findChild<QCheckBox*>("chkNietOpnieuw")->text(), "Toon dit venster niet meer.");
  frmGratis english(nullptr, ClosingNoticeView{Language::English, {}});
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
