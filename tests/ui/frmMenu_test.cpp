// The main menu: every key and click chooses through one routine; the new game may run the
// new-game window first.
#include "ui/frmMenu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "support/temp_folder.h"
#include "ui/frmKeuzes.h"

namespace tumbrix::testing {
namespace {

// Each test opens fresh menus on the fixture's settings and temporary folder, so a test's changes
// to the settings reach the menus it opens afterwards.
class MenuTest : public ::testing::Test {
 protected:
  // With the new-game window off, choosing a new game chooses at once; only the last test turns it
  // on.
  MenuTest() { settings.OptionsAtNewGame = false; }
  // Shown so that key presses and clicks reach it; a test that needs a names list passes its own
  // view, otherwise the view is empty.
  std::unique_ptr<frmMenu> OpenMenu(MenuView view = {}) {
    auto menu = std::make_unique<frmMenu>(nullptr, settings, std::move(view), folder.AppPath());
    menu->show();
    return menu;
  }

  TempFolder folder;
  Settings settings;
};

struct KeyCase {
  const char* name;
  Qt::Key key;
  // A letter is sent as its character so that its case is set: 'S' and 's' take different routes
  // through Qt, and both must give the same choice.
  char text;  // 0: the key as Qt types it
  MenuChoice expected;
};

// Digits choose their entry (7..9 leave 6..8, which match none); letters and "0" have their
// entries; Escape quits; every other character, Enter and space included, closes the menu
// without a choice.
TEST_F(MenuTest, EveryCharacterClosesTheMenuWithItsChoice) {
  // The entries are numbered 1 to 6 (new game, high scores, options, help, credits, quit); "7" and
  // "9" give the raw values 6 and 8, which are no named choice.
  const KeyCase cases[] = {
      {"1", Qt::Key_1, 0, MenuChoice::NewGame},
      {"b", Qt::Key_B, 'b', MenuChoice::NewGame},
      {"S", Qt::Key_S, 'S', MenuChoice::NewGame},
      {"2", Qt::Key_2, 0, MenuChoice::HighScores},
      {"3", Qt::Key_3, 0, MenuChoice::Options},
      {"o", Qt::Key_O, 'o', MenuChoice::Options},
      {"0", Qt::Key_0, 0, MenuChoice::Options},
      {"4", Qt::Key_4, 0, MenuChoice::Help},
      {"H", Qt::Key_H, 'H', MenuChoice::Help},
      {"5", Qt::Key_5, 0, MenuChoice::Credits},
      {"m", Qt::Key_M, 'm', MenuChoice::Credits},
      {"C", Qt::Key_C, 'C', MenuChoice::Credits},
      {"6", Qt::Key_6, 0, MenuChoice::Quit},
      {"e", Qt::Key_E, 'e', MenuChoice::Quit},
      {"Q", Qt::Key_Q, 'Q', MenuChoice::Quit},
      {"Escape", Qt::Key_Escape, 0, MenuChoice::Quit},
      {"7", Qt::Key_7, 0, static_cast<MenuChoice>(6)},
      {"9", Qt::Key_9, 0, static_cast<MenuChoice>(8)},
      {"Enter", Qt::Key_Return, 0, MenuChoice::None},
      {"keypad Enter", Qt::Key_Enter, 0, MenuChoice::None},
      {"space", Qt::Key_Space, 0, MenuChoice::None},
      {"x", Qt::Key_X, 'x', MenuChoice::ExtraOptions},
      {"X", Qt::Key_X, 'X', MenuChoice::ExtraOptions},
      {"z", Qt::Key_Z, 'z', MenuChoice::None},
  };
  // Each case gets a new menu, because every key in the table closes the menu it was typed into.
  for (const KeyCase& c : cases) {
    auto menu = OpenMenu();
    if (c.text != 0) {
      QTest::keyClick(menu.get(), c.text);
    } else {
      QTest::keyClick(menu.get(), c.key);
    }
    EXPECT_FALSE(menu->isVisible()) << c.name;
    EXPECT_EQ(menu->Choice(), c.expected) << c.name;
  }
}

// Keys that type nothing leave the menu open; F1 chooses help when it is let go, not before.
TEST_F(MenuTest, F1ChoosesHelpOnItsRelease) {
  // Left types no character, so the menu must still be open when F1 is pressed after it.
  auto menu = OpenMenu();
  QTest::keyClick(menu.get(), Qt::Key_Left);
  QTest::keyPress(menu.get(), Qt::Key_F1);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(menu->Choice(), MenuChoice::None);
  QTest::keyRelease(menu.get(), Qt::Key_F1);
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(menu->Choice(), MenuChoice::Help);
}

TEST_F(MenuTest, AClickOnAnEntryOrItsNumberChoosesIt) {
  auto menu = OpenMenu();
  // The entry labels count from 0, so the second entry, high scores, is lblMenu[1], and the fifth
  // digit, credits, is lblCijfer[4].
  QTest::mouseClick(menu->lblMenu[1], Qt::LeftButton);
  EXPECT_EQ(menu->Choice(), MenuChoice::HighScores);
  // Assigning a new menu destroys the one that was clicked.
  menu = OpenMenu();
  QTest::mouseClick(menu->lblCijfer[4], Qt::LeftButton);
  EXPECT_EQ(menu->Choice(), MenuChoice::Credits);
  menu = OpenMenu();
  QTest::mouseClick(menu->lblMenuTitel, Qt::LeftButton);
  EXPECT_TRUE(menu->isVisible()) << "the title is no entry";
}

TEST_F(MenuTest, ClosingItsFrameChoosesNothing) {
  auto menu = OpenMenu();
  // close() acts like the frame's close box: the menu closes with no choice.
  menu->close();
  EXPECT_EQ(menu->Choice(), MenuChoice::None);
}

TEST_F(MenuTest, EntriesInEitherLanguageInTheGameLook) {
  settings.Language = Language::Dutch;
  auto menu = OpenMenu();
  EXPECT_EQ(menu->lblMenu[0]->text(), "Begin nieuw spel");
  EXPECT_EQ(menu->lblMenu[4]->text(), "Medewerkers");
  EXPECT_EQ(menu->lblCijfer[5]->text(), "6");
  // Each entry keeps an object name with its index in brackets, so findChild by that name finds
  // the same label as the array.
  EXPECT_EQ(menu->findChild<QLabel*>("lblMenu(2)"), menu->lblMenu[2]);
  EXPECT_EQ(menu->lblMenuTitel->palette().color(QPalette::WindowText), QColor(255, 255, 0));
  EXPECT_EQ(menu->lblMenu[0]->geometry(), QRect(8, 64, 265, 41));
  EXPECT_EQ(menu->lblCijfer[5]->geometry(), QRect(272, 264, 25, 41));
  // An opacity of 200 out of 255, within 0.01 of rounding.
  EXPECT_NEAR(menu->windowOpacity(), 200 / 255.0, 0.01);
  EXPECT_EQ(menu->lblExtraKeys->text(), "X extra opties   R herhalingen   L level-editor");
  EXPECT_GT(menu->lblExtraKeys->geometry().top(), menu->lblMenu[5]->geometry().bottom())
      << "the footer below the last entry";
  EXPECT_LE(menu->lblExtraKeys->geometry().bottom(), menu->height());
  settings.Language = Language::English;
  menu = OpenMenu();
  EXPECT_EQ(menu->lblMenu[0]->text(), "Start new game");
  EXPECT_EQ(menu->lblExtraKeys->text(), "X extra options   R replays   L level editor");
  EXPECT_EQ(menu->lblMenu[3]->text(), "Help (F1)");
  EXPECT_EQ(menu->lblMenu[5]->text(), "Quit");
}

// With the new-game window asked for, the new game runs it while the menu waits hidden, its
// name boxes offering the names the menu was given; the new game is chosen only when that
// window is completed.
TEST_F(MenuTest, NewGameRunsTheNewGameWindowWhenAskedFor) {
  settings.OptionsAtNewGame = true;
  for (const bool complete : {true, false}) {
    // This is reset on each run, because the completed run sets the first player's difficulty to
    // 3.
    settings.PlayerDifficulty = {0, 2, 2};
    auto menu = OpenMenu(MenuView{{"Carla", "Dirk"}});
    bool menuHidden = false;
    bool keuzesShown = false;
    QStringList offered;
    // A zero-delay timer fires inside the new-game window's own event loop, once that window is
    // the active modal widget; the key click below does not return until the window closes.
    QTimer::singleShot(0, [&] {
      auto* keuzes = dynamic_cast<frmKeuzes*>(QApplication::activeModalWidget());
      if (keuzes == nullptr) {
        ADD_FAILURE() << "no new-game window";
        return;
      }
      keuzesShown = true;
      // This is read while the new-game window is open, because the menu may show again after the
      // window closes.
      menuHidden = !menu->isVisible();
      for (int i = 0; i < keuzes->cmbSpeler[2]->count(); ++i)
        offered << keuzes->cmbSpeler[2]->itemText(i);
      if (complete) {
        // Three Enters keep the number of players, the names and the game type; "3" picks
        // difficulty 3 for both players, which completes the window.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Return, Qt::Key_Return, Qt::Key_3}) {
          QTest::keyClick(keuzes, key);
        }
      } else {
        // Escape cancels the window, so the menu chooses nothing and the difficulty stays at 2.
        QTest::keyClick(keuzes, Qt::Key_Escape);
      }
    });
    QTest::keyClick(menu.get(), Qt::Key_1);
    EXPECT_TRUE(keuzesShown);
    EXPECT_TRUE(menuHidden);
    EXPECT_EQ(offered, (QStringList{"Carla", "Dirk"}));
    EXPECT_EQ(menu->Choice(), complete ? MenuChoice::NewGame : MenuChoice::None);
    EXPECT_EQ(settings.PlayerDifficulty[1], complete ? 3 : 2);
  }
  // With the window off, the same key chooses the new game at once, with no modal window to drive.
  settings.OptionsAtNewGame = false;
  auto menu = OpenMenu();
  QTest::keyClick(menu.get(), Qt::Key_1);
  EXPECT_EQ(menu->Choice(), MenuChoice::NewGame) << "no new-game window, nothing to wait for";
}

}  // namespace
}  // namespace tumbrix::testing
