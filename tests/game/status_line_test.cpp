// The status line's text: only with the option on and a level in play, in the player's language,
// with what is left of the level and whose turn it is.
#include "game/status_line.h"

#include <gtest/gtest.h>

namespace tumbrix {
namespace {

TEST(StatusLine, SaysWhatIsLeftOnlyWhileALevelIsPlayed) {
  GameState s;
  Settings settings;
  settings.PlayerName = {"", "Ann & Bob", "Cy"};
  s.GameActive = s.LevelInPlay = true;
  s.CurrentPlayer = 2;
  s.play.TimeLeft = 87;
  s.play.FlagsTotal = 6;
  s.play.FlagsTaken = 4;
  s.play.BombsCarried = 1;
  EXPECT_EQ(StatusLineText(s, settings), "") << "off by default";
  settings.Extras.ShowStatusLine = true;
  settings.Language = Language::English;
  EXPECT_EQ(StatusLineText(s, settings), "Time 87   Flags 2   Bombs 1   Cy");
  settings.Language = Language::Dutch;
  s.CurrentPlayer = 1;
  EXPECT_EQ(StatusLineText(s, settings), "Tijd 87   Vlaggen 2   Bommen 1   Ann & Bob");
  s.play.TimeLeft = -2;  // seconds paused while the ball dies
  EXPECT_EQ(StatusLineText(s, settings), "Tijd 0   Vlaggen 2   Bommen 1   Ann & Bob");
  s.LevelInPlay = false;  // the next level's intro: the counters are the last level's
  EXPECT_EQ(StatusLineText(s, settings), "");
  s.LevelInPlay = true;
  s.GameActive = false;
  EXPECT_EQ(StatusLineText(s, settings), "");
}

}  // namespace
}  // namespace tumbrix
