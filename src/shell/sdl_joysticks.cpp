#include "shell/sdl_joysticks.h"

#include <algorithm>

namespace tumbrix {
namespace {

// SDL reports every axis in this range.
constexpr int kAxisMin = -32768;
constexpr int kAxisMax = 32767;
constexpr int kReadButtons = 32;  // the button mask's width

}  // namespace

SdlJoysticks::SdlJoysticks(GameState& state) : state_(state) {
  // The program handles SIGINT and SIGTERM itself; SDL's own handlers would swallow them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  available_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!available_) return;
  // The devices are read, not listened to: nothing takes events off SDL's queue.
  SDL_JoystickEventState(SDL_IGNORE);
  SDL_GameControllerEventState(SDL_IGNORE);
}

SdlJoysticks::~SdlJoysticks() {
  Close();
  if (available_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::vector<int> SdlJoysticks::ListDevices() {
  std::vector<int> buttons;
  if (!available_) return buttons;
  SDL_JoystickUpdate();  // takes in the devices plugged in (and out) since the last look
  for (int d = 0; d < SDL_NumJoysticks(); ++d) {
    SDL_Joystick* joystick = SDL_JoystickOpen(d);  // counted: the chosen one stays open
    if (joystick == nullptr) break;                // the list ends at the first that fails
    buttons.push_back(SDL_JoystickNumButtons(joystick));
    SDL_JoystickClose(joystick);
  }
  return buttons;
}

void SdlJoysticks::UseDevice(int device) {
  input_.Release(state_);
  Close();
  JoyId_ = std::max(device, -1);
  if (JoyId_ >= 0 && available_) {
    SDL_JoystickUpdate();
    Open();
  }
  if (onPolling) onPolling(JoyId_ >= 0);
}

void SdlJoysticks::PollJoystick() {
  if (JoyId_ < 0 || !available_) return;
  SDL_JoystickUpdate();
  if (joystick_ != nullptr && !SDL_JoystickGetAttached(joystick_)) {
    input_.Release(state_);
    Close();
  }
  if (joystick_ == nullptr && !Open()) return;
  input_.Poll(state_, Read());
}

bool SdlJoysticks::Open() {
  if (JoyId_ >= SDL_NumJoysticks()) return false;
  if (SDL_IsGameController(JoyId_)) {
    controller_ = SDL_GameControllerOpen(JoyId_);
    joystick_ = controller_ != nullptr ? SDL_GameControllerGetJoystick(controller_) : nullptr;
  }
  if (joystick_ == nullptr) joystick_ = SDL_JoystickOpen(JoyId_);
  if (joystick_ == nullptr) return false;
  const int buttons =
      controller_ != nullptr ? SDL_CONTROLLER_BUTTON_MAX : SDL_JoystickNumButtons(joystick_);
  input_.Choose(kAxisMin, kAxisMax, std::min(buttons, kReadButtons));
  return true;
}

void SdlJoysticks::Close() {
  if (controller_ != nullptr) {
    SDL_GameControllerClose(controller_);
  } else if (joystick_ != nullptr) {
    SDL_JoystickClose(joystick_);
  }
  controller_ = nullptr;
  joystick_ = nullptr;
}

// A known game controller is read by its layout: the left stick, and the buttons in SDL's
// order (A and B fire). Any other device by its first two axes and its buttons in order. The
// direction pad and the first hat steer as the stick pushed all the way.
JoystickReading SdlJoysticks::Read() const {
  JoystickReading r;
  bool padLeft = false, padRight = false;
  if (controller_ != nullptr) {
    r.x = SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTX);
    r.y = SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTY);
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX && b < kReadButtons; ++b) {
      if (SDL_GameControllerGetButton(controller_, static_cast<SDL_GameControllerButton>(b))) {
        r.buttons |= 1u << b;
      }
    }
    padLeft = SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    padRight = SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  } else {
    if (SDL_JoystickNumAxes(joystick_) > 0) r.x = SDL_JoystickGetAxis(joystick_, 0);
    if (SDL_JoystickNumAxes(joystick_) > 1) r.y = SDL_JoystickGetAxis(joystick_, 1);
    const int buttons = std::min(SDL_JoystickNumButtons(joystick_), kReadButtons);
    for (int b = 0; b < buttons; ++b) {
      if (SDL_JoystickGetButton(joystick_, b)) r.buttons |= 1u << b;
    }
  }
  // A layout may leave the hat unmapped; read it directly as well.
  if (SDL_JoystickNumHats(joystick_) > 0) {
    const Uint8 hat = SDL_JoystickGetHat(joystick_, 0);
    padLeft = padLeft || (hat & SDL_HAT_LEFT) != 0;
    padRight = padRight || (hat & SDL_HAT_RIGHT) != 0;
  }
  if (padLeft != padRight) r.x = padLeft ? kAxisMin : kAxisMax;
  return r;
}

}  // namespace tumbrix
