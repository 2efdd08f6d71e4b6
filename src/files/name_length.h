// How long a player name can be in the game's files.
#pragma once

#include <cstddef>

namespace tumbrix {

// Bytes of Windows-1252: the settings file gives a name's length in one byte, and every other
// file holds a name to the same length, so that a name reads back the same from each of them.
constexpr std::size_t kMaxNameBytes = 255;

}  // namespace tumbrix
