// The input device list: the keyboard first, then one entry per joystick that answers; an
// entry chooses its device.
#include "game/joystick_list.h"

#include <gtest/gtest.h>

#include "support/fake_ports.h"

namespace tumbrix::testing {
namespace {

TEST(JoystickList, KeyboardThenEachJoystickWithItsButtons) {
  EXPECT_EQ(JoystickListEntries(Language::Dutch, {}), std::vector<std::string>{"Toetsenbord"});
  EXPECT_EQ(
      JoystickListEntries(Language::Dutch, {4, 1}),
      (std::vector<std::string>{"Toetsenbord", "Joystick (4 knoppen)", "Joystick (1 knoppen)"}));
  EXPECT_EQ(JoystickListEntries(Language::English, {12}),
            (std::vector<std::string>{"Keyboard", "Joystick (12 buttons)"}));
}

TEST(JoystickList, AnEntryChoosesItsDeviceAndTheKeyboardNone) {
  FakeJoysticks joysticks;
  for (const auto& [entry, device] :
       {std::pair{2, 1}, std::pair{1, 0}, std::pair{0, -1}, std::pair{-1, -1}}) {
    joysticks.chosen = 99;
    ApplyJoystickChoice(joysticks, entry);
    EXPECT_EQ(joysticks.chosen, device) << "entry " << entry;
  }
}

}  // namespace
}  // namespace tumbrix::testing
