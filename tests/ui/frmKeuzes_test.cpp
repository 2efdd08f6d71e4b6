// The new-game window: four steps in order, each by a digit, a click or Enter; what each step
// writes into the settings; the names it is given to offer, and those added to the names list.
#include "ui/frmKeuzes.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace tumbrix::testing {
namespace {

class KeuzesTest : public ::testing::Test {
 protected:
  KeuzesTest() {
    settings.Language = Language::English;
    settings.TwoPlayers = false;
    settings.GameType1 = 0;
    settings.GameType2 = 1;
    settings.PlayerDifficulty = {0, 1, 4};
    settings.PlayerName = {"", "Ann", "Bob"};
  }
  std::unique_ptr<frmKeuzes> Open() {
    auto window = std::make_unique<frmKeuzes>(nullptr, settings, names, folder.AppPath());
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return window;
  }
  // The page of each step, visible only in its step.
  static std::vector<bool> PagesShown(const frmKeuzes& w) {
    return {w.picAantalSpelers->isVisible(), w.picNamen->isVisible(), w.picSpelmodus->isVisible(),
            w.picMoeilijkheid->isVisible()};
  }

  TempFolder folder;
  Settings settings;
  std::vector<std::string> names;  // the names list the game hands in
};

struct StepsCase {
  const char* name;
  std::string keys;  // "\n" is Enter, "\x1b" Escape
  bool completed;
  bool twoPlayers;
  int gameType1, gameType2;
  int difficulty1, difficulty2;
};

// Enter keeps a step's setting; a digit sets it; the game type goes to the number of players'
// own setting; the difficulty goes to both players; Escape cancels and keeps what earlier
// steps chose; keys without a meaning in a step are ignored.
TEST_F(KeuzesTest, EachStepWritesItsSetting) {
  const StepsCase runs[] = {
      {"EnterThroughEveryStep", "\n\n\n\n", true, false, 0, 1, 1, 4},
      {"TwoPlayersFastestWinsHard", "2\n23", true, true, 0, 1, 3, 3},
      {"OnePlayerImproveRecordExtreme", "1\n44", true, false, 3, 1, 4, 4},
      {"IgnoredKeysBetween", "x02\n9x3\n", true, true, 0, 2, 1, 4},
      {"EscapeInTheGameTypeStep", "2\n\x1b", false, true, 0, 1, 1, 4},
      {"EscapeAtOnce", "\x1b", false, false, 0, 1, 1, 4},
  };
  for (const StepsCase& r : runs) {
    SCOPED_TRACE(r.name);
    Settings saved = settings;
    auto w = Open();
    for (const char k : r.keys) {
      // As the application delivers keys: to the control with the focus, else to the window.
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
      if (k == '\n')
        QTest::keyClick(target, Qt::Key_Return);
      else if (k == '\x1b')
        QTest::keyClick(target, Qt::Key_Escape);
      else
        QTest::keyClick(target, k);
    }
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->QuitAnswer(), r.completed);
    EXPECT_EQ(settings.TwoPlayers, r.twoPlayers);
    EXPECT_EQ(settings.GameType1, r.gameType1);
    EXPECT_EQ(settings.GameType2, r.gameType2);
    EXPECT_EQ(settings.PlayerDifficulty[1], r.difficulty1);
    EXPECT_EQ(settings.PlayerDifficulty[2], r.difficulty2);
    settings = saved;
  }
}

// Only the current step's page shows; the second name is open to two players only; the game
// type choices are captioned for the number of players.
// Each page of choices says which one Enter keeps, the current setting, and shows it in yellow;
// the line follows the setting chosen on an earlier page.
TEST_F(KeuzesTest, EachPageShowsTheChoiceEnterKeeps) {
  settings.GameType2 = 3;
  auto w = Open();
  EXPECT_EQ(w->lblEnterKeeps[0]->text(), "Enter keeps: " + w->lblAantalSpelers[1]->text());
  EXPECT_EQ(w->lblAantalSpelers[1]->palette().color(QPalette::WindowText), kYellow);
  EXPECT_EQ(w->lblAantalSpelers[2]->palette().color(QPalette::WindowText), kWhite);
  QTest::keyClick(w.get(), '2');  // two players: the game types of two players, the fourth kept
  QTest::keyClick(w->cmbSpeler[1], Qt::Key_Return);
  ASSERT_EQ(w->Step(), 2);
  EXPECT_EQ(w->lblEnterKeeps[2]->text(), "Enter keeps: " + w->lblSpelmodus[4]->text());
  EXPECT_EQ(w->lblSpelmodusCijfer[4]->palette().color(QPalette::WindowText), kYellow);
  EXPECT_EQ(w->lblSpelmodusCijfer[1]->palette().color(QPalette::WindowText), kWhite);
  QTest::keyClick(w.get(), Qt::Key_Return);
  ASSERT_EQ(w->Step(), 3);
  EXPECT_EQ(w->lblEnterKeeps[3]->text(), "Enter keeps: " + w->lblMoeilijkheid[1]->text())
      << "the first player's difficulty";
  EXPECT_TRUE(w->lblEnterKeeps[3]->isVisible());
}

TEST_F(KeuzesTest, PagesFollowTheSteps) {
  for (const bool two : {false, true}) {
    SCOPED_TRACE(two ? "two players" : "one player");
    auto w = Open();
    EXPECT_EQ(PagesShown(*w), (std::vector<bool>{true, false, false, false}));
    QTest::keyClick(w.get(), two ? '2' : '1');
    EXPECT_EQ(w->Step(), 1);
    EXPECT_EQ(PagesShown(*w), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(w->cmbSpeler[2]->isEnabled(), two);
    EXPECT_EQ(w->lblNaam[2]->isEnabled(), two);
    EXPECT_EQ(QApplication::focusWidget(), w->cmbSpeler[1]) << "the first name box takes the keys";
    QTest::mouseClick(w->cmdOk, Qt::LeftButton);
    EXPECT_EQ(PagesShown(*w), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(w->lblSpelmodus[2]->text(), two ? "Fastest wins" : "Always move on");
    EXPECT_EQ(w->lblSpelmodus[3]->text(), "Improve yourself");
    QTest::keyClick(w.get(), Qt::Key_Return);
    EXPECT_EQ(PagesShown(*w), (std::vector<bool>{false, false, false, true}));
  }
}

// A click on a choice or on its digit picks it, as its digit key does; a heading does nothing.
TEST_F(KeuzesTest, ClicksPickAsTheirDigits) {
  auto w = Open();
  QTest::mouseClick(w->lblAantalSpelers[0], Qt::LeftButton);
  EXPECT_EQ(w->Step(), 0);
  QTest::mouseClick(w->lblAantalSpelersCijfer[2], Qt::LeftButton);
  EXPECT_TRUE(settings.TwoPlayers);
  QTest::mouseClick(w->cmdOk, Qt::LeftButton);
  QTest::mouseClick(w->lblSpelmodus[0], Qt::LeftButton);
  EXPECT_EQ(w->Step(), 2);
  QTest::mouseClick(w->lblSpelmodus[4], Qt::LeftButton);
  EXPECT_EQ(settings.GameType2, 3);
  QTest::mouseClick(w->lblMoeilijkheidCijfer[2], Qt::LeftButton);
  EXPECT_TRUE(w->QuitAnswer());
  EXPECT_EQ(settings.PlayerDifficulty[1], 2);
}

// The boxes offer the names list and start with the players' names. Typed names become the
// players' names, trimmed, and new ones go into the list; the second box's text is taken also
// when it is closed to one player. Digits typed in a box are part of the name.
TEST_F(KeuzesTest, NamesComeFromAndGoToTheNamesList) {
  folder.Write("Namen.dat", "Carla\r\n\r\n  Dirk \r\n");
  names = {"Carla", "Dirk"};
  auto w = Open();
  ASSERT_EQ(w->cmbSpeler[1]->count(), 2);
  EXPECT_EQ(w->cmbSpeler[1]->itemText(1), "Dirk");
  EXPECT_EQ(w->cmbSpeler[2]->count(), 2);
  EXPECT_EQ(w->cmbSpeler[1]->currentText(), "Ann");
  EXPECT_EQ(w->cmbSpeler[2]->currentText(), "Bob");

  QTest::keyClick(w.get(), '1');
  QLineEdit* edit = w->cmbSpeler[1]->lineEdit();
  edit->clear();
  QTest::keyClicks(edit, " Tom & Jerry 2 ");
  EXPECT_EQ(w->Step(), 1) << "a digit in a name box is typing";
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(w->Step(), 2);
  EXPECT_EQ(settings.PlayerName[1], "Tom & Jerry 2");
  EXPECT_EQ(settings.PlayerName[2], "Bob");
  EXPECT_EQ(folder.Read("Namen.dat"), "Carla\r\n\r\n  Dirk \r\nTom & Jerry 2\r\nBob\r\n");
}

TEST_F(KeuzesTest, CaptionsInEitherLanguage) {
  settings.Language = Language::Dutch;
  auto w = Open();
  EXPECT_EQ(w->lblTitel->text(), "NIEUW SPEL");
  EXPECT_EQ(w->lblAantalSpelers[1]->text(), QString::fromUtf8("Eén speler"));
  EXPECT_EQ(w->lblMoeilijkheid[4]->text(), "Aartsmoeilijk");
  EXPECT_EQ(w->lblNaam[2]->text(), "Naam speler 2:");
  EXPECT_EQ(w->cmdOk->text(), "Ok");
  QTest::keyClick(w.get(), '2');
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(w->lblSpelmodus[2]->text(), "Om ter snelst");
  EXPECT_EQ(w->lblSpelmodusCijfer[4]->text(), "4");
  EXPECT_EQ(w->lblAantalSpelers[0]->palette().color(QPalette::WindowText), QColor(255, 255, 192));
  EXPECT_EQ(w->picMoeilijkheid->geometry(), QRect(8, 56, 305, 273));
  EXPECT_EQ(w->size(), QSize(320, 338));
}

}  // namespace
}  // namespace tumbrix::testing
