#include "game/joystick_list.h"

namespace tumbrix {

std::vector<std::string> JoystickListEntries(int language, const std::vector<int>& buttonCounts) {
  const bool dutch = language == 0;
  std::vector<std::string> entries{dutch ? "Toetsenbord" : "Keyboard"};
  for (const int buttons : buttonCounts) {
    entries.push_back("Joystick (" + std::to_string(buttons) + (dutch ? " knoppen)" : " buttons)"));
  }
  return entries;
}

void ApplyJoystickChoice(Joysticks& joysticks, int entry) {
  joysticks.UseDevice(entry >= 1 ? entry - 1 : -1);
}

}  // namespace tumbrix
