// The joysticks through SDL's joystick and game-controller subsystems (no SDL video): lists the
// devices for the options window, opens the chosen one and, at each tick of the window's
// joystick timer, reads it into the input flags. A device plugged in while the game runs is
// listed the next time the list is asked for; one pulled out lets go of what it held and is
// taken up again when a device is back at its number.
#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

#include "game/joystick_input.h"
#include "game/ports.h"
#include "game/state.h"

namespace tumbrix {

class SdlJoysticks : public Joysticks {
 public:
  explicit SdlJoysticks(GameState& state);
  ~SdlJoysticks() override;
  SdlJoysticks(const SdlJoysticks&) = delete;
  SdlJoysticks& operator=(const SdlJoysticks&) = delete;

  // Joysticks
  std::vector<int> ListDevices() override;
  void UseDevice(int device) override;

  // The joystick timer's tick: one reading of the chosen device.
  void PollJoystick();
  // The device number chosen, -1 for the keyboard alone.
  int JoyId() const { return JoyId_; }

  // Starts (true) or stops the window's joystick timer, which calls PollJoystick.
  std::function<void(bool)> onPolling;

 private:
  bool Open();
  void Close();
  JoystickReading Read() const;

  GameState& state_;
  bool available_ = false;
  int JoyId_ = -1;
  SDL_Joystick* joystick_ = nullptr;
  SDL_GameController* controller_ = nullptr;  // when SDL knows the device's layout
  JoystickInput input_;
};

}  // namespace tumbrix
