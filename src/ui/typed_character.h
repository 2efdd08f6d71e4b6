// The character a key press types, as the game's key tables read it.
#pragma once

class QKeyEvent;

namespace tumbrix {

// Enter (either key) is 13 and Escape 27; otherwise the first character of the typed text, or
// 0 when the key types nothing (arrows, shifts, function keys).
int TypedCharacter(const QKeyEvent& event);

}  // namespace tumbrix
