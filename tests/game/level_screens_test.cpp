// What the level intro, information, game-completed and end-scores windows are given, and what
// showing them does to the game: the frozen board, the game timer, the input and the time.
#include "game/level_screens.h"

#include <gtest/gtest.h>

#include "files/high_scores.h"
#include "game/frozen_frame.h"
#include "support/scripted_play.h"
#include "support/temp_folder.h"

namespace tumbrix::testing {
namespace {

class LevelScreensTest : public ::testing::Test {
 protected:
  LevelScreensTest() {
    GameState& s = game.state;
    s.AppPath = folder.AppPath();
    s.PlayerLevel = {0, 7, 4};
    s.PlayerScore = {0, 1200, 345};
    s.CurrentPlayer = 1;
    s.play.TimeLimit = 90;
    s.play.FlagsTotal = 3;
    s.play.BombsTotal = 2;
    game.settings.PlayerName = {"", "Ann & Bob", "Cy"};
    game.settings.Language = Language::English;
  }
  void WriteRecord(const std::string& name, int level, int seconds) {
    std::vector<unsigned char> bytes(75, 255);
    bytes[static_cast<std::size_t>(level - 1)] = static_cast<unsigned char>(seconds);
    folder.WriteBytes(name + ".rec", bytes);
  }

  TempFolder folder;
  FakeGame game;
};

TEST_F(LevelScreensTest, IntroInEnglishForOnePlayer) {
  WriteRecord("Ann & Bob", 7, 40);
  WriteRecord("Someone", 7, 35);
  EXPECT_TRUE(ShowLevelIntro(game.ctx, 7, "De & Tocht"));
  ASSERT_EQ(game.dialogs.intros.size(), 1u);
  const LevelIntroView& v = game.dialogs.intros[0];
  EXPECT_EQ(v.speler, "Get ready, Ann && Bob");
  EXPECT_EQ(v.scoreSpeler[0], "Score Ann && Bob:");
  EXPECT_EQ(v.scoreSpeler[1], "Score Cy:");
  EXPECT_EQ(v.score[0], "1200");
  EXPECT_EQ(v.score[1], "") << "a one-player game does not show a second score";
  EXPECT_EQ(v.secondPlayerColour, kHidingColour);
  EXPECT_EQ(v.opmerking, "GOOD LUCK!");
  EXPECT_EQ(v.tijd, "90 sec.");
  EXPECT_EQ(v.jouwRecordTijd, "40 sec.");
  EXPECT_EQ(v.recordTijd, "35 sec.");
  EXPECT_EQ(v.verdieping, "7");
  EXPECT_EQ(v.vlaggen, "3");
  EXPECT_EQ(v.bommen, "2");
}

// The hint beside the level file is shown in the player's language, as a label text; a level
// without one, or without one in that language, shows none. The hint belongs to the level set
// being played: the 2004 set's file is not read for a 1994 level.
TEST_F(LevelScreensTest, IntroShowsTheLevelsHintInThePlayersLanguage) {
  folder.Write("1994/s7.hint", "hint: Pak eerst de vlag & ga\nhint_en: Take the flag & go\n");
  folder.Write("1994/s8.hint", "hint_en: Only English\n");
  folder.Write("2004/s9.hint", "hint: Van 2004\nhint_en: From 2004\n");
  struct Case {
    Language language;
    int level;
    const char* hint;
  };
  const Case cases[] = {
      {Language::English, 7, "Take the flag && go"},
      {Language::Dutch, 7, "Pak eerst de vlag && ga"},
      {Language::English, 8, "Only English"},
      {Language::Dutch, 8, ""},
      {Language::English, 9, ""},
  };
  for (const Case& c : cases) {
    game.settings.Language = c.language;
    ASSERT_TRUE(ShowLevelIntro(game.ctx, c.level, "Tocht"));
    EXPECT_EQ(game.dialogs.intros.back().hint, c.hint) << c.level;
    EXPECT_EQ(game.dialogs.intros.back().opmerking,
              c.language == Language::Dutch ? "Tocht" : "GOOD LUCK!")
        << "the hint comes beside the remark, never instead of it";
  }
  game.settings.PlayerDifficulty[1] = 3;
  game.settings.Language = Language::English;
  ASSERT_TRUE(ShowLevelIntro(game.ctx, 9, "Tocht"));
  EXPECT_EQ(game.dialogs.intros.back().hint, "From 2004");

  // An own level set's hint comes from its source, never from the game's hint files.
  folder.Write("eigen/Mijn/s9.txt", "title: Eigen\nhint_en: Own hint\nmap:\n");
  game.settings.OwnLevelSet = folder.AppPath() + "eigen/Mijn/";
  ASSERT_TRUE(ShowLevelIntro(game.ctx, 9, "Tocht"));
  EXPECT_EQ(game.dialogs.intros.back().hint, "Own hint");
  ASSERT_TRUE(ShowLevelIntro(game.ctx, 7, "Tocht"));
  EXPECT_EQ(game.dialogs.intros.back().hint, "");
}

// In Dutch the remark is the level title, also an empty one; two players show both scores.
// Without records both times read 255 seconds.
TEST_F(LevelScreensTest, IntroInDutchForTwoPlayers) {
  game.settings.Language = Language::Dutch;
  game.settings.TwoPlayers = true;
  game.state.CurrentPlayer = 2;
  for (const std::string title : {"Rock & Roll", ""}) {
    ShowLevelIntro(game.ctx, 4, title);
    const LevelIntroView& v = game.dialogs.intros.back();
    EXPECT_EQ(v.speler, "Maak je klaar, Cy");
    EXPECT_EQ(v.opmerking, title.empty() ? "" : "Rock && Roll");
    EXPECT_EQ(v.score[1], "345");
    EXPECT_FALSE(v.secondPlayerColour.has_value());
    EXPECT_EQ(v.jouwRecordTijd, "255 sec.");
    EXPECT_EQ(v.recordTijd, "255 sec.");
  }
}

TEST_F(LevelScreensTest, IntroForAnUnknownLanguageKeepsTheDesignTexts) {
  game.settings.Language = static_cast<Language>(5);
  ShowLevelIntro(game.ctx, 7, "T");
  const LevelIntroView& v = game.dialogs.intros.back();
  EXPECT_FALSE(v.speler.has_value());
  EXPECT_FALSE(v.scoreSpeler[0].has_value());
  EXPECT_EQ(v.opmerking, "GOOD LUCK!");
}

// The intro draws the new level, freezes it behind the window (one more frame), returns the
// answer, releases the frame, leaves no key held and does not touch the stopped game timer.
TEST_F(LevelScreensTest, IntroFreezesTheNewBoardAndReturnsTheAnswer) {
  for (bool play : {true, false}) {
    game.dialogs.onIntro = [play](GameContext&, const LevelIntroView&, int) { return play; };
    game.state.play.KeyLeft = game.state.play.KeyFire = true;
    const int paintsBefore = game.screen.paints;
    EXPECT_EQ(ShowLevelIntro(game.ctx, 7, "T"), play);
    EXPECT_EQ(game.state.QuitAnswer, play);
    EXPECT_EQ(game.screen.paints - paintsBefore, 2);
    EXPECT_TRUE(game.dialogs.frozenInDialog);
    EXPECT_FALSE(game.screen.frozen);
    EXPECT_FALSE(game.dialogs.timerRunningInDialog);
    EXPECT_FALSE(game.host.timerRunning);
    EXPECT_FALSE(game.state.play.KeyLeft || game.state.play.KeyFire);
  }
}

// Looking at the information costs one second; the timer is held while the window is open and
// runs again afterwards.
TEST_F(LevelScreensTest, InfoShowsTheLevelAndCostsASecond) {
  game.state.play.TimeLeft = 30;
  game.state.play.BombsCarried = 2;
  game.state.CurrentPlayer = 2;
  game.state.play.KeyRight = true;
  game.host.SetGameTimer(true);
  ShowInfo(game.ctx);
  ASSERT_EQ(game.dialogs.infos.size(), 1u);
  const InfoView& v = game.dialogs.infos[0];
  EXPECT_EQ(v.tijd, "30 sec.");
  EXPECT_EQ(v.verdieping, "4");
  EXPECT_EQ(v.bommen, "2");
  EXPECT_EQ(v.score, "345");
  EXPECT_EQ(game.state.play.TimeLeft, 29);
  EXPECT_FALSE(game.dialogs.timerRunningInDialog);
  EXPECT_TRUE(game.dialogs.frozenInDialog);
  EXPECT_TRUE(game.host.timerRunning);
  EXPECT_FALSE(game.state.play.KeyRight);
  EXPECT_EQ(game.events, (std::vector<std::string>{"freeze", "repaint", "info", "release"}));
}

// A timer that was stopped stays stopped after the window.
TEST_F(LevelScreensTest, TheOpenerGivesTheTimerBackItsState) {
  game.host.SetGameTimer(false);
  ShowGameCompleted(game.ctx);
  EXPECT_FALSE(game.host.timerRunning);
  ASSERT_EQ(game.dialogs.completed.size(), 1u);
  EXPECT_EQ(game.dialogs.completed[0].playerName, "Ann & Bob");
  EXPECT_EQ(game.dialogs.completed[0].language, Language::English);
}

// A missing file: the one player's score tops a list of empty entries; the second player's
// score is neither shown nor entered. The list is saved before it is shown.
TEST_F(LevelScreensTest, EndScoresHideTheSecondPlayerInAOnePlayerGame) {
  game.dialogs.onEndScores = [this](const EndScoresView&) {
    EXPECT_TRUE(folder.Exists("scores.dat")) << "saved before the window shows";
  };
  ShowEndScores(game.ctx);
  ASSERT_EQ(game.dialogs.endScores.size(), 1u);
  const EndScoresView& one = game.dialogs.endScores[0];
  EXPECT_TRUE(one.endOfGame);
  EXPECT_EQ(one.score[0], "1200");
  EXPECT_EQ(one.score[1], "");
  EXPECT_EQ(one.secondPlayerColour, kHidingColour);
  EXPECT_FALSE(one.scoresColour.has_value()) << "the game's own scores are shown";
  EXPECT_EQ(one.playerNames[0], "Ann & Bob");
  EXPECT_EQ(one.highScores.names[0], "Ann & Bob");
  EXPECT_EQ(one.highScores.values[0], 1200);
  for (int i = 1; i < 10; ++i) {
    EXPECT_EQ(one.highScores.names[static_cast<std::size_t>(i)], "") << i;
    EXPECT_EQ(one.highScores.values[static_cast<std::size_t>(i)], 0) << i;
  }
  EXPECT_EQ(folder.Read("scores.dat").substr(0, 19), "Ann & Bob\r\n 1200 \r\n")
      << "stored with one ampersand";

  game.settings.TwoPlayers = true;
  ShowEndScores(game.ctx);
  const EndScoresView& two = game.dialogs.endScores[1];
  EXPECT_EQ(two.score[1], "345");
  EXPECT_FALSE(two.secondPlayerColour.has_value());
  EXPECT_EQ(two.highScores.names[2], "Cy");
  EXPECT_EQ(two.highScores.values[2], 345);
}

// Two players both enter, player 1 above player 2 on equal scores and above an equal stored
// score; a score not above the tenth entry stays out, and the file keeps its bytes.
TEST_F(LevelScreensTest, EndScoresEnterBothPlayersInTurnAndSaveTheList) {
  HighScoreList stored;
  for (std::size_t i = 0; i < 10; ++i) {
    stored.names[i] = "P" + std::to_string(i);
    stored.values[i] = 1000 - 100 * static_cast<int>(i);
  }
  ASSERT_TRUE(SaveHighScores(folder.AppPath(), stored));
  game.settings.TwoPlayers = true;
  game.state.PlayerScore = {0, 750, 750};
  ShowEndScores(game.ctx);
  const HighScoreList& shown = game.dialogs.endScores[0].highScores;
  EXPECT_EQ(shown.names[2], "P2");
  EXPECT_EQ(shown.names[3], "Ann & Bob");
  EXPECT_EQ(shown.values[3], 750);
  EXPECT_EQ(shown.names[4], "Cy");
  EXPECT_EQ(shown.names[9], "P7");
  const HighScoreList saved = LoadHighScores(folder.AppPath());
  EXPECT_EQ(saved.names, shown.names);
  EXPECT_EQ(saved.values, shown.values);

  const std::string before = folder.Read("scores.dat");
  game.state.PlayerScore = {0, 0, 0};
  ShowEndScores(game.ctx);
  EXPECT_EQ(folder.Read("scores.dat"), before) << "scores not above the tenth do not enter";
  EXPECT_EQ(game.dialogs.endScores[1].highScores.names, saved.names);
}

// A list that cannot be saved is still shown with the new entries.
TEST_F(LevelScreensTest, EndScoresThatCannotBeSavedAreStillShown) {
  folder.Write("scores.dat/in-the-way", "");
  ShowEndScores(game.ctx);
  ASSERT_EQ(game.dialogs.endScores.size(), 1u);
  EXPECT_EQ(game.dialogs.endScores[0].highScores.names[0], "Ann & Bob");
  EXPECT_EQ(game.dialogs.endScores[0].highScores.values[0], 1200);
}

// From the menu the stored list is only shown: however often, the file stays as it was (here:
// not there at all), and the players' lines and their heading all but vanish.
TEST_F(LevelScreensTest, HighScoresFromTheMenuOnlyShowTheStoredList) {
  HighScoreList stored;
  stored.names[0] = "Dee";
  stored.values[0] = 900;
  for (int i = 0; i < 2; ++i) {
    ShowHighScores(game.ctx);
    const EndScoresView& v = game.dialogs.endScores.back();
    EXPECT_FALSE(v.endOfGame);
    EXPECT_EQ(v.secondPlayerColour, kHidingColour);
    EXPECT_EQ(v.scoresColour, kHidingColour);
    EXPECT_EQ(v.highScores.names[0], "");
    EXPECT_EQ(v.highScores.values[0], 0);
  }
  EXPECT_FALSE(folder.Exists("scores.dat"));
  ASSERT_TRUE(SaveHighScores(folder.AppPath(), stored));
  const std::string before = folder.Read("scores.dat");
  ShowHighScores(game.ctx);
  EXPECT_EQ(game.dialogs.endScores.back().highScores.names[0], "Dee");
  EXPECT_EQ(game.dialogs.endScores.back().highScores.values[0], 900);
  EXPECT_EQ(folder.Read("scores.dat"), before);
}

// With a data folder of its own, the top ten is read from and saved in it.
TEST_F(LevelScreensTest, HighScoresLiveInTheDataFolder) {
  TempFolder data;
  game.state.DataPath = data.AppPath();
  ShowEndScores(game.ctx);
  EXPECT_EQ(LoadHighScores(data.AppPath()).names[0], "Ann & Bob");
  EXPECT_FALSE(folder.Exists("scores.dat"));
}

// While the program is closing no scores window appears and freezing leaves the window alone.
TEST_F(LevelScreensTest, NothingWhileClosing) {
  game.state.StopRequested = true;
  ShowEndScores(game.ctx);
  FreezeFrame(game.ctx, true);
  FreezeFrame(game.ctx, false);
  EXPECT_TRUE(game.dialogs.endScores.empty());
  EXPECT_TRUE(game.events.empty());
  EXPECT_EQ(game.screen.paints, 0);
}

// The record window's texts: the absolute record before the player's own, in both languages,
// with the name's "&" doubled for the label.
TEST(RecordBrokenTexts, AbsoluteOrOwnInBothLanguages) {
  struct Case {
    Language language;
    std::string name;
    RecordOutcome outcome;
    int seconds;
    std::string proficiat, tekst;
  };
  const Case cases[] = {
      {Language::English,
       "B",
       {RecordKind::Absolute, 40},
       35,
       "Congratulations, B!",
       "You have improved the absolute best time for this level (40 sec.)! The new absolute "
       "best time is 35 sec."},
      {Language::Dutch,
       "A",
       {RecordKind::Absolute, 40},
       35,
       "Proficiat, A!",
       "Je hebt de absolute beste tijd voor deze wereld (40 sec.) verbeterd! De nieuwe "
       "absolute beste tijd is 35 sec."},
      {Language::English,
       "B",
       {RecordKind::Own, 50},
       45,
       "Congratulations, B!",
       "You have improved your best time for this level (50 sec.)! Your new best time is 45 "
       "sec."},
      {Language::Dutch,
       "Tom & Jerry",
       {RecordKind::Own, 50},
       45,
       "Proficiat, Tom && Jerry!",
       "Je hebt je eigen beste tijd voor deze wereld (50 sec.) verbeterd! Je nieuwe beste "
       "tijd is 45 sec."},
  };
  for (const Case& c : cases) {
    const RecordBrokenView v = RecordBrokenTexts(c.language, c.name, c.outcome, c.seconds);
    EXPECT_EQ(v.proficiat, c.proficiat);
    EXPECT_EQ(v.tekst, c.tekst);
  }
}

// A won level beating another player's time shows the window; the time is stored either way.
TEST_F(LevelScreensTest, ARecordTimeIsStoredAndAnnounced) {
  WriteRecord("Someone", 7, 35);
  RecordTime(game.ctx, 7, 30);
  ASSERT_EQ(game.dialogs.records.size(), 1u);
  EXPECT_EQ(game.dialogs.records[0].proficiat, "Congratulations, Ann && Bob!");
  EXPECT_EQ(ReadOwnBestTime(folder.AppPath(), "Ann & Bob", 7), 30);
  RecordTime(game.ctx, 7, 31);
  EXPECT_EQ(game.dialogs.records.size(), 1u) << "slower: no record";
}

// With a data folder of its own, best times are read from it and stored in it; record files
// left in the program folder are not looked at.
TEST_F(LevelScreensTest, BestTimesLiveInTheDataFolder) {
  TempFolder data;
  game.state.DataPath = data.AppPath();
  WriteRecord("Someone", 7, 20);  // in the program folder
  std::vector<unsigned char> bytes(75, 255);
  bytes[6] = 50;
  data.WriteBytes("Ann & Bob.rec", bytes);
  ASSERT_TRUE(ShowLevelIntro(game.ctx, 7, "Tocht"));
  EXPECT_EQ(game.dialogs.intros[0].jouwRecordTijd, "50 sec.");
  EXPECT_EQ(game.dialogs.intros[0].recordTijd, "50 sec.");
  RecordTime(game.ctx, 7, 30);
  EXPECT_EQ(ReadOwnBestTime(data.AppPath(), "Ann & Bob", 7), 30);
  EXPECT_FALSE(folder.Exists("Ann & Bob.rec"));
}

}  // namespace
}  // namespace tumbrix::testing
