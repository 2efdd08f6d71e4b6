// Play held while the main window has lost the focus: free of charge, the frame frozen with its
// caption, and on again when the focus is back.
#include "game/focus_pause.h"

#include <gtest/gtest.h>

#include "game/key_input.h"
#include "game/play_loop.h"
#include "support/scripted_play.h"

namespace tumbrix::testing {
namespace {

const Action kLoseFocus = [](GameContext& ctx) { MainWindowActivated(ctx, false); };
const Action kGetFocus = [](GameContext& ctx) { MainWindowActivated(ctx, true); };
const Action kGiveUp = [](GameContext& ctx) { GiveUp(ctx.state.play, &ctx.sounds); };

// Five seconds away from the window cost no level time and play no tick: the level ends with
// the clock and the ticks of the same play without them, where a running clock would have
// taken five seconds more.
TEST(FocusPause, TheClockStandsWhileTheWindowHasNoFocus) {
  int heldPumps = 0;
  bool frozenWhileHeld = true;
  std::string captionWhileHeld;
  LevelSetup setup;
  setup.map = {"@", "#"};
  std::multimap<int, Action> script{At(10, kLoseFocus), At(210, kGetFocus), At(300, kGiveUp)};
  // PlayMap runs the real play loop; the hold's pumps count as pumps of the script.
  script.insert(At(100, [&](GameContext& ctx) {
    heldPumps = ctx.state.FocusPaused ? 1 : 0;
    frozenWhileHeld = static_cast<RecordingScreen&>(ctx.screen).frozen;
    captionWhileHeld = static_cast<RecordingScreen&>(ctx.screen).caption;
  }));
  const PlayResult held = PlayMap(setup, script);
  const PlayResult plain = PlayMap(setup, {At(100, kGiveUp)});
  EXPECT_FALSE(held.hung);
  EXPECT_EQ(heldPumps, 1) << "still held 90 pumps after the focus went";
  EXPECT_TRUE(frozenWhileHeld);
  EXPECT_EQ(captionWhileHeld, "PAUSED\nClick the game to play on");
  EXPECT_EQ(held.state.play.TimeLeft, plain.state.play.TimeLeft);
  EXPECT_EQ(plain.state.play.TimeLeft, 98);
  // Painted frames: the same ticks, and the one frame drawn as play is frozen (as for a pause).
  EXPECT_EQ(held.ticks, plain.ticks + 1) << "no tick is played while held";
  EXPECT_FALSE(held.state.FocusPaused);
}

// The game's own windows over the frozen game take the focus without holding play, nor does a
// window that loses its focus outside a game; a key typed on the main window ends a hold.
TEST(FocusPause, OnlyAGameInPlayIsHeld) {
  FakeGame game;
  game.state.StartingUp = false;
  struct Case {
    bool gameActive;
    int openDialogs;
    bool held;
  };
  for (const Case& c : {Case{true, 0, true}, Case{true, 1, false}, Case{false, 0, false}}) {
    game.state.GameActive = c.gameActive;
    game.state.OpenGameDialogs = c.openDialogs;
    game.state.FocusPaused = false;
    MainWindowActivated(game.ctx, false);
    EXPECT_EQ(game.state.FocusPaused, c.held) << c.gameActive << c.openDialogs;
  }
  game.state.GameActive = true;
  game.state.OpenGameDialogs = 0;
  MainWindowActivated(game.ctx, false);
  KeyPress(game.ctx, 'x');
  EXPECT_FALSE(game.state.FocusPaused);
  EXPECT_TRUE(game.dialogs.menus.empty()) << "the key only ends the hold";
}

}  // namespace
}  // namespace tumbrix::testing
