// The ten best scores, best first: a plain value. "scores.dat" holds it (files/high_scores.h).
#pragma once

#include <array>
#include <string>

namespace tumbrix {

struct HighScoreList {
  std::array<std::string, 10> names;  // UTF-8
  std::array<int, 10> values{};
};

}  // namespace tumbrix
