// The scores window: at the end of a game it enters the final scores into "scores.dat"; from
// the menu it shows the stored list unchanged, with the players' lines hidden.
#include "ui/frmEindScores.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "files/high_scores.h"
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

EndScoresView EndOfGame(int score1, int score2, bool twoPlayers) {
  EndScoresView v;
  v.language = 0;
  v.endOfGame = true;
  v.twoPlayers = twoPlayers;
  v.playerNames = {"Ann & Bob", "Cy"};
  v.finalScores = {score1, twoPlayers ? score2 : 0};
  v.score = {std::to_string(score1), twoPlayers ? std::to_string(score2) : ""};
  if (!twoPlayers) v.secondPlayerColour = kHidingColour;
  return v;
}

// A missing file: the one player's score tops a list of empty entries, shown and written.
TEST_F(ScoresWindowTest, TheEndOfAGameEntersTheFinalScore) {
  const auto rows = ShowAndRead(EndOfGame(1500, 0, false));
  EXPECT_EQ(heading, "BESTE SCORES");
  EXPECT_EQ(rows[0], std::make_pair(QString("Ann & Bob"), QString("1500")));
  for (int i = 1; i < 10; ++i) EXPECT_EQ(rows[i], std::make_pair(QString(), QString("0")));
  EXPECT_EQ(rows[10], std::make_pair(QString("Score Ann & Bob:"), QString("1500")));
  EXPECT_EQ(colours[0], QColor(255, 255, 255));
  EXPECT_EQ(colours[1], QColor(0, 0, 192)) << "no second player in a one-player game";
  EXPECT_EQ(scoresColour, QColor(255, 255, 0));

  const HighScoreList stored = LoadHighScores(folder.AppPath());
  EXPECT_EQ(stored.names[0], "Ann & Bob") << "stored with one ampersand";
  EXPECT_EQ(stored.values[0], 1500);
  EXPECT_EQ(folder.Read("scores.dat").substr(0, 19), "Ann & Bob\r\n 1500 \r\n");
}

// Two players both enter, player 1 above player 2 on equal scores; a score not above the
// tenth entry stays out.
TEST_F(ScoresWindowTest, BothPlayersEnterInTurn) {
  HighScoreList list;
  for (int i = 0; i < 10; ++i) {
    list.names[static_cast<std::size_t>(i)] = "P" + std::to_string(i);
    list.values[static_cast<std::size_t>(i)] = 1000 - 100 * i;
  }
  ASSERT_TRUE(SaveHighScores(folder.AppPath(), list));
  const auto rows = ShowAndRead(EndOfGame(750, 750, true));
  EXPECT_EQ(rows[2].first, "P2");
  EXPECT_EQ(rows[3], std::make_pair(QString("Ann & Bob"), QString("750")));
  EXPECT_EQ(rows[4], std::make_pair(QString("Cy"), QString("750")));
  EXPECT_EQ(rows[9].first, "P7");
  EXPECT_EQ(colours[1], QColor(255, 255, 255));
  EXPECT_EQ(LoadHighScores(folder.AppPath()).names[4], "Cy");

  const std::string before = folder.Read("scores.dat");
  ShowAndRead(EndOfGame(0, 0, true));
  EXPECT_EQ(folder.Read("scores.dat"), before) << "scores not above the tenth do not enter";
}

// From the menu the list is only shown: however often, the file stays as it was (here: not
// there at all), and the players' lines and their heading all but vanish.
TEST_F(ScoresWindowTest, FromTheMenuOnlyShowsTheList) {
  EndScoresView menu;
  menu.language = 1;
  menu.endOfGame = false;
  menu.finalScores = {5000, 5000};
  menu.playerNames = {"Ann", "Cy"};
  menu.secondPlayerColour = kHidingColour;
  menu.scoresColour = kHidingColour;
  for (int i = 0; i < 2; ++i) {
    const auto rows = ShowAndRead(menu);
    EXPECT_EQ(heading, "HIGHSCORES");
    EXPECT_EQ(rows[0], std::make_pair(QString(), QString("0")));
    EXPECT_EQ(colours[0], QColor(0, 0, 192));
    EXPECT_EQ(colours[1], QColor(0, 0, 192));
    EXPECT_EQ(scoresColour, QColor(0, 0, 192));
  }
  EXPECT_FALSE(folder.Exists("scores.dat"));
}

}  // namespace
}  // namespace tumbrix::testing
