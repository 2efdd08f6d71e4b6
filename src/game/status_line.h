// The status line the player may ask for (Extras.ShowStatusLine): time left, flags left, bombs
// carried and whose turn it is, drawn over the board during play.
#pragma once

#include <string>

#include "files/settings.h"
#include "game/state.h"

namespace tumbrix {

// The line's text in the player's language; "" when the option is off or no level is in play.
std::string StatusLineText(const GameState& state, const Settings& settings);

}  // namespace tumbrix
