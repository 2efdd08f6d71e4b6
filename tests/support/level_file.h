// Builds the bytes of a level file from a readable description, for tests.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace tumbrix::testing {

// Rows are 16 characters: '#' solid wall (178), '+' breakable wall (176), '.' empty (space);
// every other character is stored as its own byte ("l" flag, "o" bomb, "v" hazard, "*" exit).
// Positions (lift, ball) are given as cells of the playing field (column 1..16, row 1..10).
struct LevelFile {
  std::string title = "Test";  // bytes as stored (Windows-1252)
  int colour = 1;
  std::array<std::pair<int, int>, 4> picks{{{1, 1}, {1, 43}, {1, 64}, {1, 85}}};
  std::array<std::string, 10> rows{};
  int liftMarker = 0;  // 0 none (4 bytes follow), 1 lift, other: no lift bytes
  int liftDirection = 1;
  int liftColumn = 1, liftRow = 1;
  int ballColumn = 1, ballRow = 1;
  int time = 90;

  std::vector<unsigned char> Bytes() const {
    std::vector<unsigned char> b;
    b.push_back(static_cast<unsigned char>(title.size()));
    for (char ch : title) b.push_back(static_cast<unsigned char>(ch));
    b.push_back(static_cast<unsigned char>(colour));
    for (auto [a, p] : picks) {
      b.push_back(static_cast<unsigned char>(a));
      b.push_back(static_cast<unsigned char>(p));
    }
    for (const std::string& row : rows) {
      for (std::size_t i = 0; i < 16; ++i) {
        const char ch = i < row.size() ? row[i] : '.';
        b.push_back(ch == '#'   ? 178
                    : ch == '+' ? 176
                    : ch == '.' ? ' '
                                : static_cast<unsigned char>(ch));
      }
    }
    b.push_back(static_cast<unsigned char>(liftMarker));
    if (liftMarker == 0 || liftMarker == 1) {
      const int x = 20 * (liftColumn - 1);
      b.push_back(static_cast<unsigned char>(liftDirection));
      b.push_back(static_cast<unsigned char>(x / 2));
      b.push_back(static_cast<unsigned char>(x - x / 2));
      b.push_back(static_cast<unsigned char>(20 * (liftRow - 1)));
    }
    const int x = 20 * (ballColumn - 1);
    b.push_back(static_cast<unsigned char>(x / 2));
    b.push_back(static_cast<unsigned char>(x - x / 2));
    b.push_back(static_cast<unsigned char>(20 * (ballRow - 1)));
    b.push_back(static_cast<unsigned char>(time));
    return b;
  }
};

}  // namespace tumbrix::testing
