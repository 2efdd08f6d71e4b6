// The small level the tape and run fuzzers replay on: a lift, a bomb, a brick, a flag and the
// exit.
#pragma once

#include <vector>

#include "game/level_source.h"

namespace tumbrix::fuzz {

inline const std::vector<unsigned char>& FuzzLevel() {
  static const std::vector<unsigned char> level = [] {
    LevelSource source;
    source.title = "Fuzz";
    source.map = {"................", "..l.......o.....", "########+####.##", "................",
                  "................", "................", "................", "................",
                  "@.............=*", "################"};
    return CompileLevel(source);
  }();
  return level;
}

}  // namespace tumbrix::fuzz
