// The input device list of the options window: the keyboard first, then every joystick that
// answers, and what choosing an entry does.
#pragma once

#include <string>
#include <vector>

#include "files/language.h"
#include "game/ports.h"

namespace tumbrix {

// The keyboard ("Keyboard"), then one joystick entry per button count, in device order
// ("Joystick (4 buttons)").
std::vector<std::string> JoystickListEntries(Language language,
                                             const std::vector<int>& buttonCounts);

// Entry k >= 1 steers with device k - 1; the keyboard entry (or none) with the keys alone.
void ApplyJoystickChoice(Joysticks& joysticks, int entry);

}  // namespace tumbrix
