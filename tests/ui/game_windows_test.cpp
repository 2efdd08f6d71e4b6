// The windows as the game opens them: the menu answers its choice; the options window stays
// open beside the main window, comes forward when asked again and is closed at program end.
#include "ui/game_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "game_windows_fixture.h"
#include "ui/frmOpties.h"

namespace tumbrix::testing {
namespace {

class GameWindowsTest : public GameWindowsFixture {
 protected:
  GameWindowsTest() { game.settings.OptionsAtNewGame = false; }
};

TEST_F(GameWindowsTest, TheMenuAnswersTheChosenEntry) {
  QTimer::singleShot(0, [] {
    if (QWidget* menu = QApplication::activeModalWidget()) QTest::keyClick(menu, '2');
  });
  EXPECT_EQ(windows.ShowMenu(MenuView{}), MenuChoice::HighScores);
}

TEST_F(GameWindowsTest, TheOptionsWindowStaysOpenOnceAndClosesAtProgramEnd) {
  EXPECT_EQ(windows.OpenOptions(), nullptr);
  windows.ShowOptions(OptionsView{});
  frmOpties* options = windows.OpenOptions();
  ASSERT_NE(options, nullptr);
  EXPECT_TRUE(options->isVisible());
  EXPECT_EQ(options->parentWidget(), nullptr) << "no owner: it does not follow the main window";
  windows.ShowOptions(OptionsView{});
  EXPECT_EQ(windows.OpenOptions(), options);
  int shown = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    shown += dynamic_cast<frmOpties*>(w) && w->isVisible();
  EXPECT_EQ(shown, 1);

  options->cmbSpeler[1]->setEditText("Zoe");
  windows.CloseOptions();
  EXPECT_EQ(windows.OpenOptions(), nullptr);
  EXPECT_EQ(game.settings.PlayerName[1], "Zoe") << "closed the way the player closes it";
  windows.CloseOptions();  // nothing open: nothing happens
  windows.ShowOptions(OptionsView{});
  EXPECT_NE(windows.OpenOptions(), nullptr);
}

}  // namespace
}  // namespace tumbrix::testing
