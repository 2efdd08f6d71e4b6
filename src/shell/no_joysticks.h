// The joysticks as the program sees them until the joystick input is built: none answers, so
// the options window lists the keyboard alone.
#pragma once

#include <vector>

#include "game/ports.h"

namespace tumbrix {

class NoJoysticks : public Joysticks {
 public:
  std::vector<int> ListDevices() override { return {}; }
  void UseDevice(int) override {}
};

}  // namespace tumbrix
