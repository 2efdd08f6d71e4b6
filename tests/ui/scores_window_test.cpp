// The scores window shows the top ten the game hands it: at the end of a game with the players'
// final scores under it, from the menu with the players' lines hidden. Entering and saving the
// scores is the game's (tests/game/level_screens_test.cpp).
#include "ui/frmEindScores.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "game_windows_fixture.h"
#include "window_keys.h"

namespace tumbrix::testing {
namespace {

class ScoresWindowTest : public GameWindowsFixture {
 protected:
  // Shows the window through the game's window interface, reads it, and closes it by Enter.
  std::vector<std::pair<QString, QString>> ShowAndRead(const EndScoresView& view) {
    std::vector<std::pair<QString, QString>> rows;
    QTimer::singleShot(0, [this, &rows] {
      auto* window = QApplication::activeModalWidget();
      if (window == nullptr) return;
      for (int i = 0; i < 10; ++i) {
        rows.emplace_back(
            window->findChild<QLabel*>(QString("lblHighScoreNaam(%1)").arg(i))->text(),
            window->findChild<QLabel*>(QString("lblHighScore(%1)").arg(i))->text());
      }
      for (int i = 0; i < 2; ++i) {
        const QLabel* caption = window->findChild<QLabel*>(QString("lblScoreSpeler(%1)").arg(i));
        const QLabel* score = window->findChild<QLabel*>(QString("lblScore(%1)").arg(i));
        colours[i] = caption->palette().color(QPalette::WindowText);
        EXPECT_EQ(score->palette().color(QPalette::WindowText), colours[i]);
        rows.emplace_back(caption->text(), score->text());
      }
      scoresColour = window->findChild<QLabel*>("lblScores")->palette().color(QPalette::WindowText);
      heading = window->findChild<QLabel*>("lblHighscores")->text();
    });
    const auto typing = TypeIntoNextWindow({Key(Qt::Key_Return)});
    windows.ShowEndScores(view);
    EXPECT_TRUE(typing->shown);
    EXPECT_TRUE(typing->closedByStrokes);
    return rows;
  }

  std::array<QColor, 2> colours;
  QColor scoresColour;
  QString heading;
};

// The list as the game hands it in: the players' final scores already entered.
EndScoresView EndOfGame(int score1, int score2, bool twoPlayers, const HighScoreList& list) {
  EndScoresView v;
  v.language = Language::Dutch;
  v.endOfGame = true;
  v.playerNames = {"Ann & Bob", "Cy"};
  v.score = {std::to_string(score1), twoPlayers ? std::to_string(score2) : ""};
  if (!twoPlayers) v.secondPlayerColour = kHidingColour;
  v.highScores = list;
  return v;
}

// One player's score tops a list of empty entries: the names show as typed, every value as a
// number, the player's line under the list; the second player's line all but vanishes.
TEST_F(ScoresWindowTest, TheEndOfAGameShowsTheListWithTheFinalScore) {
  HighScoreList list;
  list.names[0] = "Ann & Bob";
  list.values[0] = 1500;
  const auto rows = ShowAndRead(EndOfGame(1500, 0, false, list));
  EXPECT_EQ(heading, "BESTE SCORES");
  EXPECT_EQ(rows[0], std::make_pair(QString("Ann & Bob"), QString("1500")));
  for (int i = 1; i < 10; ++i) EXPECT_EQ(rows[i], std::make_pair(QString(), QString("0")));
  EXPECT_EQ(rows[10], std::make_pair(QString("Score Ann & Bob:"), QString("1500")));
  EXPECT_EQ(colours[0], QColor(255, 255, 255));
  EXPECT_EQ(colours[1], QColor(0, 0, 192)) << "no second player in a one-player game";
  EXPECT_EQ(scoresColour, QColor(255, 255, 0));
}

// Two players: every rank in its place, both players' lines in white.
TEST_F(ScoresWindowTest, BothPlayersLinesAndEveryRank) {
  HighScoreList list;
  for (int i = 0; i < 10; ++i) {
    list.names[static_cast<std::size_t>(i)] = "P" + std::to_string(i);
    list.values[static_cast<std::size_t>(i)] = 1000 - 100 * i;
  }
  const auto rows = ShowAndRead(EndOfGame(750, 740, true, list));
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(rows[static_cast<std::size_t>(i)],
              std::make_pair(QString("P%1").arg(i), QString::number(1000 - 100 * i)));
  }
  EXPECT_EQ(rows[11], std::make_pair(QString("Score Cy:"), QString("740")));
  EXPECT_EQ(colours[1], QColor(255, 255, 255));
}

// From the menu: the list alone, the players' lines and their heading all but vanish.
// An own level set's list names the set on a line of its own under the window; the game's list
// has no such line.
TEST_F(ScoresWindowTest, AnOwnSetsListNamesTheSet) {
  for (const std::string line : {"Levelset: Kelders && gangen", ""}) {
    EndScoresView v = EndOfGame(254, 0, false, {});
    v.levelSetLine = line;
    frmEindScores window(nullptr, v);
    window.show();
    const QLabel* label = window.findChild<QLabel*>("lblLevelSet");
    if (line.empty()) {
      EXPECT_EQ(label, nullptr);
      continue;
    }
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Levelset: Kelders & gangen");
    EXPECT_TRUE(label->isVisible());
    EXPECT_TRUE(window.rect().contains(label->geometry()));
    const QWidget* button = window.findChild<QWidget*>("cmdSluit");
    EXPECT_GE(label->geometry().top(), button->geometry().bottom()) << "under the button";
  }
}

TEST_F(ScoresWindowTest, FromTheMenuOnlyShowsTheList) {
  EndScoresView menu;
  menu.language = Language::English;
  menu.endOfGame = false;
  menu.playerNames = {"Ann", "Cy"};
  menu.secondPlayerColour = kHidingColour;
  menu.scoresColour = kHidingColour;
  menu.highScores.names[0] = "Dee";
  menu.highScores.values[0] = 900;
  const auto rows = ShowAndRead(menu);
  EXPECT_EQ(heading, "HIGHSCORES");
  EXPECT_EQ(rows[0], std::make_pair(QString("Dee"), QString("900")));
  EXPECT_EQ(colours[0], QColor(0, 0, 192));
  EXPECT_EQ(colours[1], QColor(0, 0, 192));
  EXPECT_EQ(scoresColour, QColor(0, 0, 192));
}

}  // namespace
}  // namespace tumbrix::testing
