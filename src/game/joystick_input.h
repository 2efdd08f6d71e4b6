// What a chosen joystick does to the input flags, apart from how the device is read: the
// stick steers when pushed beyond the middle half of its x range, and buttons 1 and 2 fire.
// The stick and the buttons act on change only, like the keys' presses and releases, so a
// flag the joystick did not change keeps what the keyboard wrote.
#pragma once

#include <cstdint>
#include <vector>

#include "game/state.h"

namespace tumbrix {

// One reading of the device: the stick's position and the buttons held (bit i - 1 for button i).
struct JoystickReading {
  int x = 0, y = 0;
  std::uint32_t buttons = 0;
};

// -1 left, 0 neither way, +1 right: 2 / (xMax - xMin) * (x - xMin) - 1 to the nearest integer,
// halves to the even one. A range of no width steers nowhere.
int JoystickDirection(int x, int xMin, int xMax);

class JoystickInput {
 public:
  // A device chosen, with its x range and its number of buttons (at most 32 are read). All
  // buttons count as up; the last stick position is kept, so a stick that has not moved since
  // the last poll does not steer.
  void Choose(int xMin, int xMax, int buttons);
  // One poll of the chosen device.
  void Poll(GameState& state, const JoystickReading& reading);
  // The device is gone: lets go of the flags it holds down.
  void Release(GameState& state);

 private:
  int JoyXMin = 0, JoyXMax = 0;
  int LastJoyX = 0, LastJoyY = 0;
  int direction_ = 0;             // what the stick last steered
  std::vector<bool> ButtonState;  // index i - 1 for button i; true = down
};

}  // namespace tumbrix
