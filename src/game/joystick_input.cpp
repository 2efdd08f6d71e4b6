/*
 * Turns joystick readings into the play's input flags: Poll compares each reading with the last
 * one kept, rewrites left and right only when the stick moved and fire only when button 1 or 2
 * changed, and Release clears just the flags the joystick itself set.
 */
#include "game/joystick_input.h"

#include <algorithm>
#include <cmath>

namespace tumbrix {
namespace {

constexpr int kReadableButtons = 32;

bool IsFireButton(std::size_t index) { return index < 2; }  // buttons 1 and 2

}  // namespace

int JoystickDirection(int x, int xMin, int xMax) {
  if (xMax == xMin) return 0;
  // With xMin 0 and xMax 100, x 75 gives 0.5, which rounds to the even 0, and x 76 gives 0.52, so
  // 1; readings outside the range clamp to -1 or +1.
  const double f = 2.0 / (static_cast<double>(xMax) - xMin) * (static_cast<double>(x) - xMin) - 1.0;
  return static_cast<int>(std::clamp(std::nearbyint(f), -1.0, 1.0));
}

void JoystickInput::Choose(int xMin, int xMax, int buttons) {
  JoyXMin = xMin;
  JoyXMax = xMax;
  ButtonState.assign(static_cast<std::size_t>(std::clamp(buttons, 0, kReadableButtons)), false);
}

void JoystickInput::Poll(GameState& s, const JoystickReading& r) {
  if (r.x != LastJoyX || r.y != LastJoyY) {
    LastJoyX = r.x;
    LastJoyY = r.y;
    direction_ = JoystickDirection(r.x, JoyXMin, JoyXMax);
    s.play.KeyLeft = direction_ < 0;
    s.play.KeyRight = direction_ > 0;
  }
  for (std::size_t i = 0; i < ButtonState.size(); ++i) {
    const bool down = (r.buttons >> i) & 1u;
    if (down == ButtonState[i]) continue;
    ButtonState[i] = down;
    if (IsFireButton(i)) s.play.KeyFire = down;
  }
}

void JoystickInput::Release(GameState& s) {
  if (direction_ < 0) s.play.KeyLeft = false;
  if (direction_ > 0) s.play.KeyRight = false;
  direction_ = 0;
  for (std::size_t i = 0; i < ButtonState.size(); ++i) {
    if (ButtonState[i] && IsFireButton(i)) s.play.KeyFire = false;
    ButtonState[i] = false;
  }
}

}  // namespace tumbrix
