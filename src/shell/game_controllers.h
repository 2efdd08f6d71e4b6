// Game controllers that SDL knows by their layout play without being chosen in the options
// window: the d-pad and the left stick are the Left and Right arrow keys, the lower face button
// (A on most pads) is the space bar, and Start is P. Their presses and releases go to the window
// that has the keyboard focus, as the keyboard's would, so a controller pauses a game, sets off
// a bomb and closes a window exactly as those keys do.
//
// SDL reads the mappings of SDL_GAMECONTROLLERCONFIG (and SDL_GAMECONTROLLERCONFIG_FILE) when it
// starts; Start adds those of "gamecontrollerdb.txt" in the program folder and then in the data
// folder, so the player's own mappings win.
#pragma once

#include <SDL.h>

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

namespace tumbrix {

class GameControllers : public QObject {
 public:
  GameControllers();
  ~GameControllers() override;
  GameControllers(const GameControllers&) = delete;
  GameControllers& operator=(const GameControllers&) = delete;

  // Reads the mapping files of the folders (each with a trailing "/"), in order, and starts
  // looking at the controllers.
  void Start(const std::vector<std::string>& folders);

  // One look: controllers plugged in or pulled out, and what changed on each as key events.
  // The timer calls it; tests call it directly.
  void Poll();

  // The controllers in use.
  int Count() const { return static_cast<int>(pads_.size()); }

  // The keys a controller presses.
  enum Key { kLeft, kRight, kFire, kPause, kKeyCount };

 private:
  struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    std::array<bool, kKeyCount> down{};
    std::array<QPointer<QWidget>, kKeyCount> pressedOn{};  // where each press went
  };

  void TakeUpNewControllers();
  void Read(Pad& pad);
  void Change(Pad& pad, Key key, bool down);
  void LetGo(Pad& pad);

  bool available_ = false;
  std::vector<Pad> pads_;
  std::vector<SDL_JoystickID> refused_;  // devices that would not open as a controller
  QTimer timer_;
};

// Adds the mappings of one file in SDL's mapping format (as "gamecontrollerdb.txt" is) and
// returns how many SDL took; a missing, unreadable or damaged file adds none. Only a plain file
// is read, and only its first 4 MiB up to the last whole line.
int AddControllerMappings(const std::string& path);

}  // namespace tumbrix
