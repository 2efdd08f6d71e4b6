// The pit under a lift: a ball that drops into the shaft while the lift is up lands in the cell
// the lift stands in at the bottom of its run. Where that cell is walled on both sides and has a
// floor, the ball stays there alive for good: the lift passes over it and the ball cannot climb.
// A board must not have one: the cell is opened to a side, its floor made deadly, or the shaft
// closed to a ball coming from the side while the lift is away.
#pragma once

#include <optional>
#include <utility>

#include "game/level_loader.h"

namespace tumbrix::verifier {

// The cell (column, row, with the border) of such a pit that a ball can fall into, played at the
// difficulty (the lift rests at the ends of its run at difficulties 1 and 2); nothing when the
// level has no lift or its home cell lets a ball out or cannot be fallen into.
std::optional<std::pair<int, int>> LiftPit(const LevelData& level, int difficulty);

}  // namespace tumbrix::verifier
