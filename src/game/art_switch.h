// Switching between the 1994 and the 2004 art sets: everything is freed and rebuilt at once,
// also in the middle of a level; the next frame is drawn from the new sets.
#pragma once

#include "game/ports.h"
#include "game/state.h"

namespace tumbrix {

// Which art set to switch to: the 1994 set (the nostalgic one), the 2004 set, or the one in
// force (reloaded as it is).
enum class ArtSetChoice { Art1994, Art2004, Current };

// Art1994 chooses "1994/" and stops the environment loop, Art2004 chooses "2004/" and starts it
// again; Current keeps the folder. Either way every set is freed and reloaded, the board surface
// rebuilt, and the animation counters except the dying explosion's reset to 1.
void SwitchArtSet(GameState& state, Sprites& sprites, Sounds& sounds, Screen& screen,
                  ArtSetChoice choice);

}  // namespace tumbrix
