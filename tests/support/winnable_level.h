// The smallest level an own set can hold: the ball rolls along a floor to the exit.
#pragma once

#include "game/level_editor.h"

namespace tumbrix::testing {

inline EditedLevel WinnableLevel() {
  EditedLevel level = BlankLevel();
  level.source.title = "Rol";
  level.source.map = {"@..............*", "################", "................",
                      "................", "................", "................",
                      "................", "................", "................",
                      "................"};
  return level;
}

}  // namespace tumbrix::testing
