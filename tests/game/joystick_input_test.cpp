// A chosen joystick writes the same flags as the keys: the stick beyond the middle half of its
// x range steers, buttons 1 and 2 fire, each on change only.
#include "game/joystick_input.h"

#include <gtest/gtest.h>

namespace tumbrix {
namespace {

// The direction at the ends of the middle half, for the ranges devices report, including an
// odd-width range where x lands exactly on a half, a range of no width and x outside the range.
TEST(JoystickDirection, SteersBeyondTheMiddleHalfOfTheRange) {
  struct Case {
    int xMin, xMax, x, direction;
  };
  const Case cases[] = {
      {0, 65535, 0, -1},
      {0, 65535, 16383, -1},
      {0, 65535, 16384, 0},
      {0, 65535, 32768, 0},
      {0, 65535, 49151, 0},
      {0, 65535, 49152, 1},
      {0, 65535, 65535, 1},
      {0, 4, 0, -1},
      {0, 4, 1, 0},  // -0.5 goes to 0
      {0, 4, 3, 0},
      {0, 4, 4, 1},
      {-32768, 32767, -16385, -1},
      {-32768, 32767, -16384, 0},
      {-32768, 32767, 16383, 0},
      {-32768, 32767, 16384, 1},
      {7, 7, 7, 0},
      {7, 7, 0, 0},
      {7, 7, 100, 0},
      {0, 255, -40, -1},
      {0, 255, 900, 1},
      {255, 0, 0, 1},  // a range given reversed
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JoystickDirection(c.x, c.xMin, c.xMax), c.direction)
        << "x " << c.x << " in " << c.xMin << ".." << c.xMax;
  }
}

class JoystickInputTest : public ::testing::Test {
 protected:
  JoystickInputTest() { input.Choose(0, 65535, 4); }
  void Poll(int x, int y, std::uint32_t buttons = 0) { input.Poll(state, {x, y, buttons}); }

  GameState state;
  JoystickInput input;
};

// A stick held to one side keeps steering; the flags change only when the stick moves, so a
// key written meanwhile stays until then. Moving only y re-reads x.
TEST_F(JoystickInputTest, TheStickWritesTheSteeringFlagsWhenItMoves) {
  Poll(0, 32768);
  EXPECT_TRUE(state.play.KeyLeft);
  EXPECT_FALSE(state.play.KeyRight);
  state.play.KeyRight = true;  // the right arrow pressed
  Poll(0, 32768);
  EXPECT_TRUE(state.play.KeyRight) << "an unmoved stick leaves the keys alone";
  EXPECT_TRUE(state.play.KeyLeft);
  Poll(0, 0);
  EXPECT_FALSE(state.play.KeyRight) << "moved: the stick writes both flags again";
  EXPECT_TRUE(state.play.KeyLeft);
  Poll(65535, 0);
  EXPECT_FALSE(state.play.KeyLeft);
  EXPECT_TRUE(state.play.KeyRight);
  Poll(30000, 0);
  EXPECT_FALSE(state.play.KeyLeft);
  EXPECT_FALSE(state.play.KeyRight);
}

// A new choice keeps the last position: the first poll steers only when the stick has moved.
TEST_F(JoystickInputTest, ANewChoiceSteersOnlyOnceTheStickMoves) {
  Poll(0, 0);
  state.play.KeyLeft = false;
  input.Choose(0, 65535, 4);
  Poll(0, 0);
  EXPECT_FALSE(state.play.KeyLeft);
  Poll(1, 0);
  EXPECT_TRUE(state.play.KeyLeft);
}

// One press of button 1 or 2 is one fire press: held, it does not fire again after the play
// loop used it; let go and pressed again, it does. Other buttons do not fire.
TEST_F(JoystickInputTest, ButtonsOneAndTwoFireOnEachPress) {
  Poll(32768, 0, 0b0001);
  EXPECT_TRUE(state.play.KeyFire);
  state.play.KeyFire = false;  // the play loop set off a bomb
  Poll(32768, 0, 0b0001);
  EXPECT_FALSE(state.play.KeyFire) << "held: no second bomb";
  Poll(32768, 0, 0b0000);
  EXPECT_FALSE(state.play.KeyFire);
  Poll(32768, 0, 0b0010);
  EXPECT_TRUE(state.play.KeyFire) << "button 2";
  Poll(32768, 0, 0b0000);
  EXPECT_FALSE(state.play.KeyFire) << "let go";
  Poll(32768, 0, 0b1100);
  EXPECT_FALSE(state.play.KeyFire) << "buttons 3 and 4 do not fire";
  state.play.KeyFire = true;  // the space bar
  Poll(32768, 0, 0b0100);
  EXPECT_TRUE(state.play.KeyFire) << "a change of another button leaves fire alone";
}

// Buttons beyond the device's count are not read.
TEST_F(JoystickInputTest, OnlyTheDevicesButtonsAreRead) {
  input.Choose(0, 65535, 1);
  Poll(32768, 0, 0b0010);
  EXPECT_FALSE(state.play.KeyFire);
}

// An unplugged device lets go of what it held; the keyboard's flags stay.
TEST_F(JoystickInputTest, ReleaseLetsGoOfWhatTheDeviceHeld) {
  Poll(65535, 0, 0b0001);
  state.play.KeyLeft = true;  // the left arrow
  input.Release(state);
  EXPECT_FALSE(state.play.KeyRight);
  EXPECT_FALSE(state.play.KeyFire);
  EXPECT_TRUE(state.play.KeyLeft);
  Poll(65535, 0, 0b0001);
  EXPECT_TRUE(state.play.KeyFire) << "after a release, a held button is a new press";
}

}  // namespace
}  // namespace tumbrix
