// Loading and freeing the sprite sets through the sprite store, with the frame counts the
// store reports written into the game state, where the animations read them.
#pragma once

#include "game/ports.h"
#include "game/state.h"

namespace tumbrix {

// The fixed sets from the art folder.
void LoadFixedSets(GameState& state, Sprites& sprites);
// The level's background and its four sets, as the state names them.
void LoadLevelSets(GameState& state, Sprites& sprites);
// Frees one kind; the frame counts of its sets become 0.
void FreeSets(GameState& state, Sprites& sprites, SpriteKind kind);

}  // namespace tumbrix
