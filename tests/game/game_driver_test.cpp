// Whole games on real level files in a temporary program folder, played on a virtual clock:
// turns, scores, best times, level-reached flags, music and the end of a game.
#include "game/game_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "files/high_scores.h"
#include "game/level_preparation.h"
#include "game/play_loop.h"
#include "support/scripted_play.h"
#include "support/temp_folder.h"

namespace tumbrix::testing {
namespace {

// The ball drops straight into the exit (won) or onto the hazard (lost).
std::vector<unsigned char> FallInto(char tile, int time = 90) {
  return MapLevelFile({"@", std::string(1, tile)}, time);
}

Action GiveUpNow() {
  return [](GameContext& ctx) { GiveUp(ctx.state.play, &ctx.sounds); };
}

class GameDriverTest : public ::testing::Test {
 protected:
  GameDriverTest() {
    game.state.AppPath = folder.AppPath();
    game.settings.PlayerName = {"", "Ann", "Bob"};
    game.settings.Language = Language::English;
    game.settings.PlayerDifficulty = {0, 2, 2};  // level folder "1994/"
  }
  void WriteLevel(int n, const std::vector<unsigned char>& bytes) {
    folder.WriteBytes("1994/s" + std::to_string(n) + ".bal", bytes);
  }
  // Intros as "player:level", read from the intro heading and level label.
  std::vector<std::string> IntroOrder() const {
    std::vector<std::string> order;
    for (const LevelIntroView& v : game.dialogs.intros) {
      order.push_back(v.speler->substr(std::string("Get ready, ").size()) + ":" + v.verdieping);
    }
    return order;
  }
  // The intro gives up the level for the intros listed and stops the game at intro stopAt.
  void GiveUpAtIntros(std::vector<int> giveUps, int stopAt = 0) {
    game.dialogs.onIntro = [this, giveUps, stopAt](GameContext&, const LevelIntroView&, int n) {
      if (n == stopAt) return false;
      if (std::find(giveUps.begin(), giveUps.end(), n) != giveUps.end()) {
        game.host.StartLevelScript({At(1, GiveUpNow())});
      }
      return true;
    };
  }
  int Count(const std::string& event) const {
    return static_cast<int>(std::count(game.events.begin(), game.events.end(), event));
  }

  TempFolder folder;
  FakeGame game;
};

// The whole game: 75 levels won one after the other from the first intro to the scores.
TEST_F(GameDriverTest, AWholeGameFromTheFirstIntroToTheScores) {
  for (int n = 1; n <= 75; ++n) WriteLevel(n, FallInto('*'));
  RunGame(game.ctx, 1);
  EXPECT_EQ(game.dialogs.intros.size(), 75u);
  EXPECT_EQ(game.state.PlayerScore[1], 75 * 255) << "each level won within its first second";
  EXPECT_EQ(game.state.PlayerLevel[1], 76);
  ASSERT_EQ(game.dialogs.completed.size(), 1u);
  EXPECT_EQ(game.dialogs.completed[0].playerName, "Ann");
  ASSERT_EQ(game.dialogs.endScores.size(), 1u);
  EXPECT_EQ(game.dialogs.endScores[0].score[0], "19125");
  EXPECT_EQ(folder.Read("scores.dat").substr(0, 14), "Ann\r\n 19125 \r\n")
      << "the final score tops the saved list";
  EXPECT_EQ(game.dialogs.endScores[0].highScores.names[0], "Ann");
  for (int n = 1; n <= 75; ++n) {
    EXPECT_TRUE(game.settings.LevelReached[static_cast<std::size_t>(n)]) << n;
  }
  EXPECT_FALSE(game.state.GameActive);
  EXPECT_FALSE(game.host.hitPumpLimit);
  // Each level's sets and board surface are freed after it; the fixed sets at the end.
  EXPECT_EQ(Count("free 2"), 75);
  EXPECT_EQ(Count("free 3"), 75);
  EXPECT_EQ(Count("free 1"), 1);
  // The end: title picture back, window cleared, title music, scores.
  const std::vector<std::string> tail(game.events.end() - 7, game.events.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"free 1", "title shown", "clear", "freeze", "repaint",
                                            "end scores", "release"}));
  EXPECT_EQ(game.music.files.back(), folder.AppPath() + "muziek/003 Drowsy Maggie.mid");
}

// Losing costs 100 points but never goes below 0; the level is played until it is won.
TEST_F(GameDriverTest, OnePlayerLosesLevelThreeTwiceThenWinsIt) {
  game.settings.StartLevel = 3;
  WriteLevel(3, FallInto('*'));
  WriteLevel(4, FallInto('*'));
  GiveUpAtIntros({1, 2}, 4);
  RunGame(game.ctx, 1);
  EXPECT_EQ(IntroOrder(), (std::vector<std::string>{"Ann:3", "Ann:3", "Ann:3", "Ann:4"}));
  std::vector<std::string> scores;
  for (const LevelIntroView& v : game.dialogs.intros) scores.push_back(v.score[0]);
  EXPECT_EQ(scores, (std::vector<std::string>{"0", "0", "0", "255"}));
  EXPECT_EQ(game.dialogs.endScores.size(), 1u) << "stopping in the intro shows the scores";
}

// The winner keeps the turn; a loss passes it; the other player starts at the start level.
TEST_F(GameDriverTest, TwoPlayersTakeTurnsOnLosing) {
  game.settings.TwoPlayers = true;
  WriteLevel(1, FallInto('*'));
  WriteLevel(2, FallInto('*'));
  WriteLevel(3, FallInto('v'));
  GiveUpAtIntros({}, 7);
  RunGame(game.ctx, 2);
  EXPECT_EQ(IntroOrder(), (std::vector<std::string>{"Ann:1", "Ann:2", "Ann:3", "Bob:1", "Bob:2",
                                                    "Bob:3", "Ann:3"}));
  EXPECT_EQ(game.state.PlayerScore[1], 255 + 255 - 100);
  EXPECT_EQ(game.state.PlayerScore[2], 255 + 255 - 100);
  ASSERT_EQ(game.dialogs.endScores.size(), 1u);
  EXPECT_EQ(game.dialogs.endScores[0].score[1], "410");
}

// A player who has won level 75 is done: the other plays on alone, keeping the turn after a
// loss; when the last player is done the game is over.
TEST_F(GameDriverTest, AfterLevelSeventyFiveOnlyTheOtherPlayerPlays) {
  game.settings.TwoPlayers = true;
  game.settings.StartLevel = 75;
  WriteLevel(75, FallInto('*'));
  GiveUpAtIntros({2, 3});
  RunGame(game.ctx, 2);
  EXPECT_EQ(IntroOrder(), (std::vector<std::string>{"Ann:75", "Bob:75", "Bob:75", "Bob:75"}));
  ASSERT_EQ(game.dialogs.completed.size(), 2u);
  EXPECT_EQ(game.dialogs.completed[0].playerName, "Ann");
  EXPECT_EQ(game.dialogs.completed[1].playerName, "Bob");
  EXPECT_EQ(game.dialogs.endScores.size(), 1u);
}

// Level by level: both players play each level, player 1 first; a loss scores nothing and is
// not repeated; no level is marked reached; the game ends after level 75.
TEST_F(GameDriverTest, LevelByLevelGameForTwoPlayers) {
  game.settings.TwoPlayers = true;
  game.settings.StartLevel = 73;
  WriteLevel(73, FallInto('v'));
  WriteLevel(74, FallInto('*'));
  WriteLevel(75, FallInto('*'));
  GiveUpAtIntros({4});
  RunLevelByLevelGame(game.ctx, 2);
  EXPECT_EQ(IntroOrder(),
            (std::vector<std::string>{"Ann:73", "Bob:73", "Ann:74", "Bob:74", "Ann:75", "Bob:75"}));
  EXPECT_EQ(game.state.PlayerScore[1], 2 * 255);
  EXPECT_EQ(game.state.PlayerScore[2], 255);
  EXPECT_EQ(game.dialogs.completed.size(), 2u);
  EXPECT_EQ(game.dialogs.endScores.size(), 1u);
  const HighScoreList saved = LoadHighScores(folder.AppPath());
  EXPECT_EQ(saved.names[0], "Ann");
  EXPECT_EQ(saved.values[0], 2 * 255);
  EXPECT_EQ(saved.names[1], "Bob");
  EXPECT_EQ(saved.values[1], 255);
  for (bool reached : game.settings.LevelReached) EXPECT_FALSE(reached);
}

// One player still has a second, hidden score of 0.
TEST_F(GameDriverTest, LevelByLevelGameForOnePlayerKeepsAHiddenSecondScore) {
  game.settings.StartLevel = 75;
  WriteLevel(75, FallInto('*'));
  RunLevelByLevelGame(game.ctx, 1);
  ASSERT_EQ(game.state.PlayerScore.size(), 3u);
  EXPECT_EQ(game.state.PlayerScore[2], 0);
  ASSERT_EQ(game.dialogs.endScores.size(), 1u);
  EXPECT_EQ(game.dialogs.endScores[0].secondPlayerColour, kHidingColour);
  const HighScoreList saved = LoadHighScores(folder.AppPath());
  EXPECT_EQ(saved.names[0], "Ann");
  EXPECT_EQ(saved.values[0], 255);
  EXPECT_EQ(saved.names[1], "") << "the hidden second score is not entered";
}

// 20 seconds used of 120 score 235 points; the record holds 21 seconds.
TEST_F(GameDriverTest, ScoreAndRecordedTimeOfAWin) {
  WriteLevel(1, MapLevelFile({"", "", "", "", "", "", "", "", "", "@*"}, 120));
  game.dialogs.onIntro = [this](GameContext&, const LevelIntroView&, int n) {
    // 20 timer seconds pass by tick 800 (25 ms a tick); the 21st only at tick 840.
    game.host.StartLevelScript({Press(810, Key::Right)});
    return n == 1;
  };
  RunGame(game.ctx, 1);
  EXPECT_EQ(game.state.PlayerScore[1], 235);
  EXPECT_EQ(folder.Read("Ann.rec").at(0), 21);
  EXPECT_TRUE(game.dialogs.records.empty()) << "a first time is no record";
}

// Each level set keeps its best times apart: a win at the hard and the extremely hard
// difficulty is recorded in the data folder's "2004/" and "2004/Extreem/", the intro of the
// next game shows that time, and no other set's time.
TEST_F(GameDriverTest, EachLevelSetKeepsItsOwnBestTimes) {
  struct Case {
    int difficulty;
    const char* levels;
    const char* record;
  };
  folder.Write("Ann.rec", std::string(75, static_cast<char>(5)));  // 1994: 5 s everywhere
  for (const Case& c :
       {Case{3, "2004/", "2004/Ann.rec"}, Case{4, "2004/Extreem/", "2004/Extreem/Ann.rec"}}) {
    SCOPED_TRACE(c.levels);
    game.settings.PlayerDifficulty = {0, c.difficulty, c.difficulty};
    folder.WriteBytes(std::string(c.levels) + "s1.bal",
                      MapLevelFile({"", "", "", "", "", "", "", "", "", "@*"}, 120));
    for (int round = 1; round <= 2; ++round) {
      game.dialogs.intros.clear();
      game.dialogs.onIntro = [this](GameContext&, const LevelIntroView&, int n) {
        game.host.StartLevelScript({Press(410, Key::Right)});  // won in 11 s
        return n == 1;
      };
      RunGame(game.ctx, 1);
      ASSERT_FALSE(game.dialogs.intros.empty());
      // Before the first win this set has no time; the 1994 set's 5 s are not shown.
      EXPECT_EQ(game.dialogs.intros[0].recordTijd, round == 1 ? "255 sec." : "11 sec.");
    }
    EXPECT_EQ(folder.Read(c.record).at(0), 11);
  }
  EXPECT_EQ(folder.Read("Ann.rec"), std::string(75, static_cast<char>(5)));
}

// Stopping in the intro ends the game with the scores window, without playing.
TEST_F(GameDriverTest, StopInTheIntro) {
  WriteLevel(1, FallInto('*'));
  GiveUpAtIntros({}, 1);
  RunGame(game.ctx, 1);
  EXPECT_EQ(game.screen.paints, 3) << "the intro's two frames and the one behind the scores";
  EXPECT_TRUE(game.settings.LevelReached[1]) << "reached once prepared";
  EXPECT_EQ(game.state.PlayerScore[1], 0);
  EXPECT_EQ(game.dialogs.endScores.size(), 1u);
  EXPECT_FALSE(game.state.GameActive);
}

// Closing the program mid-level ends the game at once: no scores window, no title music.
TEST_F(GameDriverTest, QuittingMidLevelEndsWithoutAnotherWindow) {
  WriteLevel(1, FallInto('*'));
  game.dialogs.onIntro = [this](GameContext&, const LevelIntroView&, int) {
    game.host.StartLevelScript({Quit(2)});
    return true;
  };
  RunGame(game.ctx, 1);
  EXPECT_EQ(game.dialogs.intros.size(), 1u);
  EXPECT_TRUE(game.dialogs.endScores.empty());
  EXPECT_FALSE(folder.Exists("scores.dat")) << "a game cut short by the close enters no score";
  EXPECT_EQ(Count("title shown"), 0);
  EXPECT_FALSE(game.state.GameActive);
  EXPECT_EQ(game.state.play.DeathSound, 0);
  EXPECT_EQ(game.music.files.size(), 1u) << "only the level's tune";
}

// A missing level file ends the game as a stop in the intro would, and names the file.
TEST_F(GameDriverTest, AMissingLevelFileEndsTheGameCleanly) {
  WriteLevel(1, FallInto('*'));
  ::testing::internal::CaptureStderr();
  RunGame(game.ctx, 1);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find(folder.AppPath() + "1994/s2.bal"), std::string::npos) << err;
  EXPECT_EQ(game.dialogs.intros.size(), 1u);
  EXPECT_EQ(game.dialogs.endScores.size(), 1u);
  EXPECT_EQ(game.state.PlayerScore[1], 255);
  EXPECT_FALSE(game.settings.LevelReached[2]);
}

// The level's tune: the first matching name in byte order, whatever the directory order.
TEST_F(GameDriverTest, LevelMusicIsTheFirstMatchingNameInOrder) {
  for (const char* name : {"007b.mid", "007a.MID", "007 Tune.mid", "007.txt", "0700.mid",
                           "x007.mid", "003 Drowsy Maggie.mid"}) {
    folder.WriteBytes(std::string("muziek/") + name, {});
  }
  std::filesystem::create_directories(folder.path() / "muziek" / "007 dir.mid");
  const std::string music = folder.AppPath() + "muziek/";
  EXPECT_EQ(LevelMusicFile(folder.AppPath(), 7), music + "007 Tune.mid");
  EXPECT_EQ(LevelMusicFile(folder.AppPath(), 3), music + "003 Drowsy Maggie.mid");
  EXPECT_EQ(LevelMusicFile(folder.AppPath(), 70), music + "0700.mid");
  EXPECT_EQ(LevelMusicFile(folder.AppPath(), 12), music) << "no match: the folder itself";
  EXPECT_EQ(LevelMusicFile(folder.AppPath() + "nowhere/", 7), folder.AppPath() + "nowhere/muziek/");
}

// The driver counts flags, bombs and the hazard over the playing field after loading.
TEST_F(GameDriverTest, PreparingALevelCountsItsContents) {
  // The loader reads letters in either case.
  std::vector<unsigned char> bytes =
      MapLevelFile({"llo..v", "", "", "", "", "", "", "", "", "o..............l"});
  bytes[CellByteOffset(bytes, 2, 1)] = 'L';
  bytes[CellByteOffset(bytes, 1, 10)] = 'O';
  WriteLevel(1, bytes);
  game.state.CurrentPlayer = 1;
  ASSERT_TRUE(PrepareLevel(game.ctx, 1));
  EXPECT_EQ(game.state.play.FlagsTotal, 3);
  EXPECT_EQ(game.state.play.BombsTotal, 2);
  EXPECT_TRUE(game.state.play.LevelHasV);
  EXPECT_EQ(game.music.files, std::vector<std::string>{folder.AppPath() + "muziek/"});
  EXPECT_EQ(Count("board surface"), 1);
}

}  // namespace
}  // namespace tumbrix::testing
