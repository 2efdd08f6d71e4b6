// The input device list of the options window: the keyboard first, then every joystick that
// answers, and what choosing an entry does.
#pragma once

#include <string>
#include <vector>

#include "game/ports.h"

namespace tumbrix {

// "Toetsenbord" and "Joystick (n knoppen)" for language 0, "Keyboard" and
// "Joystick (n buttons)" otherwise; one joystick entry per button count, in device order.
std::vector<std::string> JoystickListEntries(int language, const std::vector<int>& buttonCounts);

// Entry k >= 1 steers with device k - 1; the keyboard entry (or none) with the keys alone.
void ApplyJoystickChoice(Joysticks& joysticks, int entry);

}  // namespace tumbrix
