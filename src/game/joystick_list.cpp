/*
 * Builds the options window's device list, keyboard at index 0 and one joystick per button count
 * after it, and maps a chosen index back to a device.
 */
#include "game/joystick_list.h"

#include "game/texts.h"

namespace tumbrix {

std::vector<std::string> JoystickListEntries(Language language,
                                             const std::vector<int>& buttonCounts) {
  std::vector<std::string> entries{std::string(Text(TextId::JoystickKeyboard, language))};
  for (const int buttons : buttonCounts) {
    entries.push_back(FillText(TextId::JoystickDevice, language, {std::to_string(buttons)}));
  }
  return entries;
}

void ApplyJoystickChoice(Joysticks& joysticks, int entry) {
  // Entry 0 or any negative entry gives -1; entry 3 gives device 2.
  joysticks.UseDevice(entry >= 1 ? entry - 1 : -1);
}

}  // namespace tumbrix
