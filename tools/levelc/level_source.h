// Level sources: a readable text form of a level, compiled into the game's ".bal" files.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tumbrix {

// A level source is a few hundred bytes; anything larger than this is not one.
constexpr std::size_t kMaxLevelSourceBytes = 64 * 1024;

struct LevelSource {
  std::string title;                                // UTF-8
  int colour = 1;                                   // palette index 0..15
  int hazard = 1, flag = 3, brick = 16, wall = 61;  // picture-set numbers 1..61
  int time = 90;
  int liftDirection = 1;         // 0 up, 1 down
  std::vector<std::string> map;  // 10 rows of 16 characters
};

// Parses a level source; on failure returns false and says why in error.
bool ParseLevelSource(const std::string& text, LevelSource& level, std::string& error);
// The ".bal" bytes of a parsed level. The map must hold exactly one ball start.
std::vector<unsigned char> CompileLevel(const LevelSource& level);

}  // namespace tumbrix
