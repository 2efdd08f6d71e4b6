// Which levels a new game plays: every own set can be reached from the new-game window, page by
// page; the choice made in the options is the window's default and is stored by name; a set
// that has gone away falls back to the game's levels without a word; and a game in an own set
// enters its scores into that set's own top ten, never into the game's.
#include "game/level_set_choice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/high_scores.h"
#include "game/game_driver.h"
#include "game/key_input.h"
#include "game/level_screens.h"
#include "game/new_game_wizard.h"
#include "game/options_editor.h"
#include "game/program_flow.h"
#include "support/fake_ports.h"
#include "support/scripted_play.h"
#include "support/temp_folder.h"

namespace tumbrix::testing {
namespace {

// The ball falls straight into the exit below it: won without a key.
const std::vector<std::string> kFallIn = {"@...............", "*..............."};

class LevelSetChoice : public ::testing::Test {
 protected:
  LevelSetChoice() {
    game.state.AppPath = folder.AppPath();
    game.state.StartingUp = false;
    game.settings.PlayerName = {"", "Ann", "Bob"};
  }
  std::string Data() const { return game.state.DataFolder(); }
  // Own sets "Set 1".."Set n", one level each.
  void MakeSets(int count) {
    EditedLevel level = BlankLevel();
    level.source = MapSource(kFallIn);
    for (int i = 1; i <= count; ++i) {
      ASSERT_TRUE(SaveOwnLevel(Data(), "Set " + std::to_string(i), 1, level));
    }
  }
  // The wizard through players, names, game type and difficulty to the level set step.
  static void ToLevelSetStep(NewGameWizard& wizard) {
    for (const int key : {int('1'), kCharEnter, int('1'), int('1')}) wizard.KeyPress(key);
    ASSERT_EQ(wizard.Step(), NewGameStep::LevelSet);
  }
  TempFolder folder;
  FakeGame game;
  FakeJoysticks joysticks;
};

// Each page: the game's levels at 1, up to seven sets at 2..8 and, with more than one page, the
// row that "9" turns to the next page with, round to the first again.
TEST_F(LevelSetChoice, EveryOwnSetIsReachedPageByPage) {
  MakeSets(16);
  NewGameWizard wizard(game.settings, Data());
  ToLevelSetStep(wizard);
  EXPECT_EQ(wizard.LevelSetPageCount(), 3);
  // Sets in name order: "Set 1", "Set 10".."Set 16", "Set 2".."Set 9".
  const std::vector<std::string> pages[] = {
      {"The game's levels", "Set 1", "Set 10", "Set 11", "Set 12", "Set 13", "Set 14", "Set 15",
       "More level sets: page 2 of 3"},
      {"The game's levels", "Set 16", "Set 2", "Set 3", "Set 4", "Set 5", "Set 6", "Set 7",
       "More level sets: page 3 of 3"},
      {"The game's levels", "Set 8", "Set 9", "More level sets: page 1 of 3"},
      {"The game's levels", "Set 1", "Set 10", "Set 11", "Set 12", "Set 13", "Set 14", "Set 15",
       "More level sets: page 2 of 3"},
  };
  for (std::size_t page = 0; page < std::size(pages); ++page) {
    EXPECT_EQ(wizard.LevelSetPage(), static_cast<int>(page % 3));
    EXPECT_EQ(wizard.LevelSetChoices(Language::English), pages[page]) << "page " << page;
    wizard.KeyPress('9');
    EXPECT_FALSE(wizard.Finished()) << "turning the page chooses nothing";
  }
  // Now on page 2: its third set, and a digit beyond its rows does nothing.
  ASSERT_EQ(wizard.LevelSetPage(), 1);
  wizard.KeyPress('9');
  ASSERT_EQ(wizard.LevelSetPage(), 2);
  wizard.KeyPress('5');
  EXPECT_FALSE(wizard.Finished()) << "page 3 has no fifth row";
  wizard.KeyPress('3');
  EXPECT_TRUE(wizard.Completed());
  EXPECT_EQ(game.settings.Extras.LevelSet, "Set 9");
  EXPECT_EQ(game.settings.OwnLevelSet, OwnSetFolder(Data(), "Set 9"));
}

// With sets enough for one page "9" is no choice; "1" goes back to the game's levels.
TEST_F(LevelSetChoice, OnePageOfSetsAndTheGamesLevelsAgain) {
  MakeSets(5);
  game.settings.Extras.LevelSet = "Set 4";
  NewGameWizard wizard(game.settings, Data());
  ToLevelSetStep(wizard);
  EXPECT_EQ(wizard.LevelSetPageCount(), 1);
  EXPECT_EQ(wizard.LevelSetChoices(Language::Dutch).size(), 6u);
  EXPECT_EQ(wizard.LevelSetChoices(Language::Dutch)[0], "Levels van het spel");
  EXPECT_EQ(wizard.KeptChoice(), 5);
  wizard.KeyPress('9');
  EXPECT_FALSE(wizard.Finished());
  EXPECT_EQ(wizard.LevelSetPage(), 0);
  wizard.KeyPress('1');
  EXPECT_TRUE(wizard.Completed());
  EXPECT_EQ(game.settings.Extras.LevelSet, "");
  EXPECT_EQ(game.settings.OwnLevelSet, "");
}

// The set chosen before (in the options) is what Enter keeps, its page shown first; a set that
// is gone, or has no level that reads any more, is the game's levels.
TEST_F(LevelSetChoice, EnterKeepsTheStoredSetAndAGoneSetFallsBackQuietly) {
  MakeSets(9);
  std::filesystem::create_directories(OwnSetsFolder(Data()) + "Leeg");  // no level at all
  struct Case {
    std::string stored;
    int page, kept;
    std::string played;  // the set Enter plays ("" the game's levels)
  };
  const Case cases[] = {
      {"Set 8", 1, 2, "Set 8"}, {"Set 3", 0, 4, "Set 3"}, {"", 0, 1, ""},
      {"Weg", 0, 1, ""},        {"Leeg", 0, 1, ""},
  };
  for (const Case& c : cases) {
    game.settings.Extras.LevelSet = c.stored;
    game.settings.OwnLevelSet = "/stale/";
    NewGameWizard wizard(game.settings, Data());
    ToLevelSetStep(wizard);
    EXPECT_EQ(wizard.LevelSetPage(), c.page) << c.stored;
    EXPECT_EQ(wizard.KeptChoice(), c.kept) << c.stored;
    wizard.KeyPress(kCharEnter);
    EXPECT_TRUE(wizard.Completed());
    EXPECT_EQ(game.settings.Extras.LevelSet, c.played) << c.stored;
    EXPECT_EQ(game.settings.OwnLevelSet, c.played.empty() ? "" : OwnSetFolder(Data(), c.played))
        << c.stored;
  }
}

// Without the new-game window the options' choice is what a new game plays; once the set's
// folder is gone the next game plays the game's levels, and the choice is forgotten.
TEST_F(LevelSetChoice, TheOptionsChoiceIsPlayedUntilItsSetIsGone) {
  MakeSets(2);
  game.settings.OptionsAtNewGame = false;
  OptionsEditor editor(game.settings, game.state,
                       {game.sounds, game.music, game.sprites, game.screen, joysticks});
  editor.ChooseLevelSet("Set 2");
  EXPECT_NE(FormatExtraSettings(game.settings.Extras).find("\nLevelSet=Set 2\n"),
            std::string::npos);
  StartNewGame(game.ctx);
  ASSERT_EQ(game.dialogs.intros.size(), 1u);
  EXPECT_TRUE(OwnLevelsReached(OwnSetFolder(Data(), "Set 2"))[1]);
  EXPECT_FALSE(OwnLevelsReached(OwnSetFolder(Data(), "Set 1"))[1]);
  EXPECT_FALSE(game.settings.LevelReached[1]);

  std::filesystem::remove_all(OwnSetFolder(Data(), "Set 2"));
  StartNewGame(game.ctx);  // the game's levels: this test folder has none to play
  EXPECT_EQ(game.dialogs.intros.size(), 1u) << "no level of the gone set was played";
  EXPECT_EQ(game.settings.OwnLevelSet, "");
  EXPECT_EQ(game.settings.Extras.LevelSet, "");
  EXPECT_FALSE(std::filesystem::exists(OwnSetFolder(Data(), "Set 2")));
}

// A game in an own set enters its own top ten, which its end shows; the game's top ten, and
// that of another set, never see the score.
TEST_F(LevelSetChoice, AnOwnSetKeepsItsOwnTopTen) {
  MakeSets(2);
  HighScoreList shipped;
  shipped.names[0] = "Zoë";
  shipped.values[0] = 5;
  ASSERT_TRUE(SaveHighScores(Data(), shipped));
  const std::string shippedBytes = folder.Read("scores.dat");

  for (const char* set : {"Set 1", "Set 1", "Set 2"}) {
    game.settings.Extras.LevelSet = set;
    game.settings.PlayerName[1] = std::string(set) == "Set 2" ? "Bob" : "Ann";
    game.settings.OptionsAtNewGame = false;
    StartNewGame(game.ctx);
  }
  ASSERT_EQ(game.dialogs.endScores.size(), 3u);
  const int score = std::stoi(game.dialogs.endScores[0].score[0]);
  EXPECT_GT(score, 5);
  // Shown at each game's end: the set's own list with the new score in it.
  EXPECT_EQ(game.dialogs.endScores[0].highScores.names[0], "Ann");
  EXPECT_EQ(game.dialogs.endScores[0].highScores.names[1], "");
  EXPECT_EQ(game.dialogs.endScores[1].highScores.names[1], "Ann") << "the second game of Set 1";
  EXPECT_EQ(game.dialogs.endScores[2].highScores.names[0], "Bob");
  EXPECT_EQ(game.dialogs.endScores[2].highScores.names[1], "") << "Set 2 has its own list";
  EXPECT_EQ(game.dialogs.endScores[0].levelSetLine, "Level set: Set 1");
  EXPECT_EQ(game.dialogs.endScores[2].levelSetLine, "Level set: Set 2");
  // Kept in each set's folder, in the game's format; the game's list is untouched.
  const HighScoreList set1 = LoadHighScores(OwnSetFolder(Data(), "Set 1"));
  EXPECT_EQ(set1.names[0], "Ann");
  EXPECT_EQ(set1.values[0], score);
  EXPECT_EQ(set1.names[1], "Ann");
  EXPECT_EQ(LoadHighScores(OwnSetFolder(Data(), "Set 2")).names[0], "Bob");
  EXPECT_EQ(folder.Read("scores.dat"), shippedBytes);
  // From the menu: the game's list.
  ShowHighScores(game.ctx);
  EXPECT_EQ(game.dialogs.endScores.back().highScores.names[0], "Zoë");
  EXPECT_EQ(game.dialogs.endScores.back().levelSetLine, "");
}

}  // namespace
}  // namespace tumbrix::testing
