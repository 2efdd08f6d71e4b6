// The program around the games, driven as the main window drives it: start-up, the menu and
// its choices, the keys, the one-second timer, the windows over a game and the close.
#include "game/program_flow.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "files/settings_file.h"
#include "game/key_input.h"
#include "game/main_menu.h"
#include "support/fake_ports.h"
#include "support/scripted_play.h"
#include "support/temp_folder.h"

namespace tumbrix::testing {
namespace {

class ProgramFlowTest : public ::testing::Test {
 protected:
  ProgramFlowTest() {
    game.state.AppPath = folder.AppPath();
    game.state.StartingUp = false;
    game.settings.PlayerDifficulty = {0, 2, 2};
  }
  // The events from the first one that starts with `first` on.
  std::vector<std::string> EventsFrom(const std::string& first) const {
    auto it = std::find_if(game.events.begin(), game.events.end(),
                           [&](const std::string& e) { return e.starts_with(first); });
    return {it, game.events.end()};
  }
  bool Saw(const std::string& event) const {
    return std::find(game.events.begin(), game.events.end(), event) != game.events.end();
  }

  TempFolder folder;
  FakeGame game;
};

// Start-up runs in order behind the splash, which stays about two seconds, and ends on the
// title with its music and the game timer; keys and clicks meanwhile do nothing.
TEST_F(ProgramFlowTest, StartUpShowsTheSplashThenTheTitle) {
  game.state.StartingUp = true;
  game.host.timeOfDayAtZero = 12 * 3600 * 1000 + 300 - game.host.now;  // 300 ms past a second
  std::int64_t splashShown = 0;
  game.host.onTick = [&](GameContext& ctx, int) {
    if (splashShown == 0) splashShown = game.host.now;
    KeyPress(ctx, 'x');
    TitleClick(ctx);
  };
  StartUp(game.ctx);

  EXPECT_EQ(game.events,
            (std::vector<std::string>{"caption 1", "sound init", "music init", "splash shown",
                                      "window shown", "once " + folder.AppPath() + "Brixel.ogg",
                                      "samples", "title shown"}));
  EXPECT_EQ(game.music.files, std::vector<std::string>{folder.AppPath() + kTitleMusic});
  EXPECT_EQ(game.host.now - splashShown, 1700) << "two seconds from the whole second nearest";
  EXPECT_FALSE(game.state.StartingUp);
  EXPECT_TRUE(game.host.timerRunning);
  EXPECT_EQ(game.state.ArtFolder, "2004/");
}

// What each menu choice leads to; numbers without an entry and no choice do nothing.
TEST_F(ProgramFlowTest, MenuChoicesAndWhatTheyOpen) {
  struct Case {
    MenuChoice choice;
    std::vector<std::string> after;  // the events after the menu
  };
  const Case cases[] = {
      {MenuChoice::HighScores, {"high scores"}},
      {MenuChoice::Options, {"options"}},
      {MenuChoice::Help, {"freeze", "repaint", "help", "release"}},
      {MenuChoice::Credits, {"credits"}},
      {MenuChoice::Quit, {"close requested", "freeze", "repaint", "quit?", "release"}},
      {MenuChoice::None, {}},
      {static_cast<MenuChoice>(6), {}},
      {static_cast<MenuChoice>(8), {}},
  };
  for (const Case& c : cases) {
    FakeGame fresh;
    fresh.state.AppPath = folder.AppPath();
    fresh.state.StartingUp = false;
    fresh.dialogs.quitAnswer = false;
    fresh.dialogs.menuChoices = {c.choice};
    ShowMenu(fresh.ctx);
    ASSERT_FALSE(fresh.events.empty());
    EXPECT_EQ(fresh.events.front(), "menu");
    EXPECT_EQ(std::vector<std::string>(fresh.events.begin() + 1, fresh.events.end()), c.after)
        << static_cast<int>(c.choice);
  }
}

// "X" in the menu opens the extra options with the settings as they are; what is confirmed is
// kept (and saved with the other settings), a cancelled window changes nothing.
TEST_F(ProgramFlowTest, TheExtraOptionsKeepWhatIsConfirmed) {
  game.state.StartingUp = false;
  game.settings.Language = Language::Dutch;
  game.settings.Extras.GhostAlways = true;
  game.dialogs.menuChoices = {MenuChoice::ExtraOptions};
  game.dialogs.extraOptionsAnswer = ExtraSettings{true, false};
  ShowMenu(game.ctx);
  ASSERT_EQ(game.dialogs.extraOptions.size(), 1u);
  EXPECT_EQ(game.dialogs.extraOptions[0].language, Language::Dutch);
  EXPECT_EQ(game.dialogs.extraOptions[0].extras, (ExtraSettings{false, true}));
  EXPECT_EQ(game.settings.Extras, (ExtraSettings{true, false}));
  game.dialogs.menuChoices = {MenuChoice::ExtraOptions};
  game.dialogs.extraOptionsAnswer.reset();
  ShowMenu(game.ctx);
  EXPECT_EQ(game.settings.Extras, (ExtraSettings{true, false})) << "cancelled: as it was";
  EXPECT_EQ(MenuEntryOfCharacter('x'), static_cast<int>(MenuChoice::ExtraOptions));
  EXPECT_EQ(MenuEntryOfCharacter('X'), static_cast<int>(MenuChoice::ExtraOptions));
}

// The menu's scores are the stored list only: nothing to enter, the players' lines hidden.
TEST_F(ProgramFlowTest, HighScoresFromTheMenuOnlyShowTheList) {
  game.dialogs.menuChoices = {MenuChoice::HighScores};
  ShowMenu(game.ctx);
  ASSERT_EQ(game.dialogs.endScores.size(), 1u);
  EXPECT_FALSE(game.dialogs.endScores[0].endOfGame);
  EXPECT_EQ(game.dialogs.endScores[0].secondPlayerColour, kHidingColour);
  EXPECT_EQ(game.dialogs.endScores[0].scoresColour, kHidingColour);
}

// The game type of the number of players chooses the driver, told apart by what is played
// when every level is lost: type 1 plays level by level (each player once, then the next
// level), 0, 2 and 3 play a level until it is won (a lost level passes the turn), others start
// nothing. The timer runs again afterwards.
TEST_F(ProgramFlowTest, TheGameTypeChoosesTheDriver) {
  for (int level = 1; level <= 3; ++level) {
    folder.WriteBytes("1994/s" + std::to_string(level) + ".bal", MapLevelFile({"@", "v"}));
  }
  using Intros = std::vector<std::string>;  // "player:level", three at the most
  struct Case {
    bool twoPlayers;
    int type1, type2;
    Intros played;
  };
  const Intros levelByLevelAlone{"1:1", "1:2", "1:3"}, untilWonAlone{"1:1", "1:1", "1:1"};
  const Intros levelByLevelTwo{"1:1", "2:1", "1:2"}, untilWonTwo{"1:1", "2:1", "1:1"};
  for (const Case& c : {Case{false, 1, 0, levelByLevelAlone}, Case{false, 0, 1, untilWonAlone},
                        Case{false, 3, 1, untilWonAlone}, Case{false, 2, 1, untilWonAlone},
                        Case{true, 0, 1, levelByLevelTwo}, Case{true, 1, 2, untilWonTwo},
                        Case{true, 1, 0, untilWonTwo}, Case{true, 1, 3, untilWonTwo},
                        Case{false, 4, 1, {}}, Case{true, 0, 7, {}}}) {
    FakeGame fresh;
    fresh.state.AppPath = folder.AppPath();
    fresh.settings.TwoPlayers = c.twoPlayers;
    fresh.settings.GameType1 = c.type1;
    fresh.settings.GameType2 = c.type2;
    fresh.settings.PlayerDifficulty = {0, 2, 2};
    Intros played;
    fresh.dialogs.onIntro = [&played](GameContext& ctx, const LevelIntroView& view, int n) {
      played.push_back(std::to_string(ctx.state.CurrentPlayer) + ":" + view.verdieping);
      return n < 3;
    };
    StartNewGame(fresh.ctx);
    EXPECT_EQ(played, c.played) << c.twoPlayers << " " << c.type1 << " " << c.type2;
    EXPECT_TRUE(fresh.host.timerRunning);
  }
}

// The pause costs a second; help and the quit question do not. Each window holds the timer
// and freezes the board, and no key stays held afterwards.
TEST_F(ProgramFlowTest, WindowsOverAGame) {
  game.state.play.TimeLeft = 50;
  game.host.SetGameTimer(true);
  game.state.play.KeyLeft = game.state.play.KeyFire = true;
  ShowPause(game.ctx);
  EXPECT_EQ(game.state.play.TimeLeft, 49);
  EXPECT_FALSE(game.dialogs.timerRunningInDialog);
  EXPECT_TRUE(game.dialogs.frozenInDialog);
  EXPECT_FALSE(game.state.play.KeyLeft || game.state.play.KeyFire);
  EXPECT_TRUE(game.host.timerRunning);
  ShowHelp(game.ctx);
  game.dialogs.quitAnswer = false;
  EXPECT_FALSE(AskQuit(game.ctx));
  game.dialogs.quitAnswer = true;
  EXPECT_TRUE(AskQuit(game.ctx));
  EXPECT_EQ(game.state.play.TimeLeft, 49);
  EXPECT_TRUE(game.host.timerRunning) << "a yes restores the timer too; the close stops it";
}

// The character keys: in a game and on the title.
TEST_F(ProgramFlowTest, CharacterKeys) {
  struct Case {
    int character;
    bool inGame;
    std::string first;  // the first window or action, "" for nothing
  };
  const Case cases[] = {
      {kCharEnter, true, "info"},
      {kCharEnter, false, "menu"},
      {kCharEscape, true, "give up"},
      {kCharEscape, false, "menu"},
      {'p', true, "pause"},
      {'P', false, "menu"},
      {'h', true, "help"},
      {'H', false, "help"},
      {'c', true, "credits"},
      {'M', false, "credits"},
      {'o', true, "options"},
      {'O', false, "options"},
      {'x', true, ""},
      {'x', false, "menu"},
      {' ', false, "menu"},
      {'7', true, ""},
  };
  for (const Case& c : cases) {
    FakeGame fresh;
    fresh.state.StartingUp = false;
    fresh.state.GameActive = c.inGame;
    KeyPress(fresh.ctx, c.character);
    std::string first;
    for (const std::string& e : fresh.events) {
      if (e != "freeze" && e != "repaint") {
        first = e;
        break;
      }
    }
    if (fresh.state.play.Dying) first = "give up";
    EXPECT_EQ(first, c.first) << "key " << c.character
                              << (c.inGame ? " in a game" : " on the title");
  }
}

TEST_F(ProgramFlowTest, TheSteeringKeysHoldTheirFlagsUntilLetGo) {
  SteeringKeyDown(game.state, SteeringKey::Left);
  SteeringKeyDown(game.state, SteeringKey::Right);
  SteeringKeyDown(game.state, SteeringKey::Right);  // a repeat
  EXPECT_TRUE(game.state.play.KeyLeft && game.state.play.KeyRight);
  SteeringKeyUp(game.state, SteeringKey::Left);
  EXPECT_FALSE(game.state.play.KeyLeft);
  EXPECT_TRUE(game.state.play.KeyRight);
  SteeringKeyDown(game.state, SteeringKey::Fire);
  EXPECT_TRUE(game.state.play.KeyFire);
}

// The one-second timer checks the music's repeat always and counts down only in a game.
TEST_F(ProgramFlowTest, TheGameTimerCountsDownOnlyInAGame) {
  game.state.play.TimeLeft = 20;
  OnGameTimer(game.ctx);
  EXPECT_EQ(game.state.play.TimeLeft, 20);
  game.state.GameActive = true;
  OnGameTimer(game.ctx);
  EXPECT_EQ(game.state.play.TimeLeft, 19);
  EXPECT_EQ(game.music.loopChecks, 2);
}

// A close is refused while starting up (without asking) and when the player says no; a yes
// saves, stops and frees everything and shows the notice; a second request passes.
TEST_F(ProgramFlowTest, ClosingAsksSavesAndFrees) {
  game.state.StartingUp = true;
  EXPECT_FALSE(ConfirmClose(game.ctx));
  EXPECT_TRUE(game.events.empty());
  game.state.StartingUp = false;
  game.dialogs.quitAnswer = false;
  EXPECT_FALSE(ConfirmClose(game.ctx));
  EXPECT_FALSE(folder.Exists("Instel.dat"));
  EXPECT_FALSE(game.state.StopRequested);

  game.host.SetGameTimer(true);
  game.dialogs.quitAnswer = true;
  game.events.clear();
  EXPECT_TRUE(ConfirmClose(game.ctx));
  EXPECT_TRUE(folder.Exists("Instel.dat"));
  EXPECT_TRUE(folder.Exists("levels.dat"));
  EXPECT_TRUE(game.state.StopRequested);
  EXPECT_FALSE(game.host.timerRunning);
  EXPECT_EQ(EventsFrom("options closed"),
            (std::vector<std::string>{"options closed", "music closed", "free 1", "free 2",
                                      "free 3", "closing notice"}));
  game.events.clear();
  EXPECT_TRUE(ConfirmClose(game.ctx));
  EXPECT_TRUE(game.events.empty()) << "no second question";
}

// The notice's box writes the marker the moment it is ticked and removes it the moment it is
// cleared; while the marker is there, a later close shows no notice.
TEST_F(ProgramFlowTest, TheClosingNoticeRemembersItsBoxAtOnce) {
  game.settings.Language = Language::Dutch;
  std::vector<bool> markers;
  game.dialogs.onNotice = [&](const ClosingNoticeView& view) {
    EXPECT_EQ(view.language, Language::Dutch);
    ASSERT_TRUE(view.dontShowAgain);
    for (const bool ticked : {true, false, true}) {
      view.dontShowAgain(ticked);
      markers.push_back(folder.Exists("Bugging.no"));
    }
  };
  EXPECT_TRUE(ConfirmClose(game.ctx));
  EXPECT_EQ(markers, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(folder.Read("Bugging.no").substr(0, 24), "Tumbrix 2004 is gratis! ");

  FakeGame next;  // the next run of the program
  next.state.AppPath = folder.AppPath();
  next.state.StartingUp = false;
  EXPECT_TRUE(ConfirmClose(next.ctx));
  EXPECT_TRUE(next.dialogs.notices.empty());
  EXPECT_TRUE(next.state.StopRequested) << "closed all the same";
}

// The menu, and the options window however it is opened, are handed the stored names list.
TEST_F(ProgramFlowTest, TheMenuAndTheOptionsAreHandedTheNamesList) {
  folder.Write("Namen.dat", "Carla\r\n  Dirk \r\n");
  game.dialogs.menuChoices = {MenuChoice::Options};
  ShowMenu(game.ctx);
  KeyPress(game.ctx, 'o');
  const std::vector<std::string> names{"Carla", "Dirk"};
  ASSERT_EQ(game.dialogs.menus.size(), 1u);
  EXPECT_EQ(game.dialogs.menus[0].playerNames, names);
  ASSERT_EQ(game.dialogs.options.size(), 2u);
  EXPECT_EQ(game.dialogs.options[0].playerNames, names);
  EXPECT_EQ(game.dialogs.options[1].playerNames, names);
}

// Closing from the menu during a game ends the game: the play loop sees StopRequested.
TEST_F(ProgramFlowTest, QuitFromTheMenuClosesTheWindow) {
  game.dialogs.menuChoices = {MenuChoice::Quit};
  ShowMenu(game.ctx);
  EXPECT_TRUE(game.host.windowClosed);
  EXPECT_TRUE(Saw("closing notice"));
}

// The session's end (a signal, a logout) closes as a yes to the question would, without asking
// and without the notice, wherever the program is: here in the middle of a level, from the
// message pump. The game ends at once and shows nothing more.
TEST_F(ProgramFlowTest, TheSessionsEndClosesWithoutAskingFromAGame) {
  folder.WriteBytes("1994/s1.bal", MapLevelFile({"@"}));
  game.settings.StartLevel = 1;
  game.host.SetGameTimer(true);
  game.dialogs.onIntro = [this](GameContext&, const LevelIntroView&, int) {
    game.host.StartLevelScript({{20, [](GameContext& ctx) { EndSession(ctx); }}});
    return true;
  };
  StartNewGame(game.ctx);
  EXPECT_TRUE(game.state.StopRequested);
  EXPECT_FALSE(game.host.timerRunning);
  EXPECT_TRUE(folder.Exists("Instel.dat"));
  EXPECT_TRUE(folder.Exists("levels.dat"));
  EXPECT_FALSE(Saw("quit?"));
  EXPECT_FALSE(Saw("closing notice"));
  EXPECT_FALSE(Saw("end scores")) << "nothing after the level";
  EXPECT_EQ(EventsFrom("options closed"),
            (std::vector<std::string>{"options closed", "music closed", "free 1", "free 2",
                                      "free 3", "loop off", "free 2", "free 3", "free 1"}));
  game.events.clear();
  EndSession(game.ctx);
  EXPECT_TRUE(game.events.empty()) << "once only";
  EXPECT_TRUE(ConfirmClose(game.ctx)) << "the window may close then";
}

// A session that ends during the splash stops the start-up there: no title, no title music,
// no game timer; the settings are saved all the same.
TEST_F(ProgramFlowTest, TheSessionsEndDuringTheSplashStopsTheStartUp) {
  game.state.StartingUp = true;
  game.host.onTick = [](GameContext& ctx, int) { EndSession(ctx); };
  StartUp(game.ctx);
  EXPECT_FALSE(Saw("title shown"));
  EXPECT_TRUE(game.music.files.empty());
  EXPECT_FALSE(game.host.timerRunning);
  EXPECT_TRUE(folder.Exists("Instel.dat"));
}

// The desktop's request to save (before a logout) writes the settings and nothing more: the
// game goes on.
TEST_F(ProgramFlowTest, SavingForTheSessionWritesTheSettingsOnly) {
  game.state.GameActive = true;
  game.host.SetGameTimer(true);
  game.settings.StartLevel = 12;
  SaveForSession(game.ctx);
  Settings saved;
  LoadSettings(saved, folder.AppPath(), false);
  EXPECT_EQ(saved.StartLevel, 12);
  EXPECT_FALSE(game.state.StopRequested);
  EXPECT_TRUE(game.host.timerRunning);
  EXPECT_TRUE(game.events.empty());
}

// With a data folder of its own, the game reads and writes its settings there and leaves the
// program folder alone.
TEST_F(ProgramFlowTest, SettingsLiveInTheDataFolder) {
  TempFolder data;
  game.state.DataPath = data.AppPath();
  Settings dutch;
  dutch.Language = Language::Dutch;
  SaveSettings(dutch, data.AppPath());
  game.state.StartingUp = true;
  StartUp(game.ctx);
  EXPECT_EQ(game.settings.Language, Language::Dutch);
  game.settings.StartLevel = 9;
  EndSession(game.ctx);
  Settings saved;
  LoadSettings(saved, data.AppPath(), false);
  EXPECT_EQ(saved.StartLevel, 9);
  EXPECT_FALSE(folder.Exists("Instel.dat"));
  EXPECT_FALSE(folder.Exists("levels.dat"));
}

}  // namespace
}  // namespace tumbrix::testing
