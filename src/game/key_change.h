// The two small values that steer a level from outside its play: what its start takes over
// from the level before, and a key change between two ticks.
#pragma once

#include <compare>

#include "game/level_play.h"

namespace tumbrix {

// What the start of a level takes over from the level played before it: the lift's rest
// counter (at difficulties 1 and 2) and whether the ball was riding the lift.
struct CarriedOver {
  int liftPause = 0;
  bool onLift = false;
  auto operator<=>(const CarriedOver&) const = default;
};

// A key change of a key script: after tick `tick` of play (from 1), in the message pump that
// follows it, `key` goes down or up; it acts from tick + 1 on.
struct KeyChange {
  int tick;
  SteeringKey key;
  bool down;
  bool operator==(const KeyChange&) const = default;
};

}  // namespace tumbrix
