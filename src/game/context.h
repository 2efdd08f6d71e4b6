// Everything a game routine works on: the one game state, the settings and the ports to the
// clock, the window, the pictures, the sounds, the music and the dialogs. Passed by reference.
#pragma once

#include "files/settings.h"
#include "game/dialogs.h"
#include "game/ports.h"
#include "game/state.h"

namespace tumbrix {

struct GameContext {
  GameState& state;
  Settings& settings;
  Host& host;
  Screen& screen;
  Sprites& sprites;
  Sounds& sounds;
  Music& music;
  Dialogs& dialogs;
};

}  // namespace tumbrix
