// The level source compiler: any text is either refused with a reason or compiled into a level
// file of exactly its layout that the game reads back as the source says: title, colour,
// picture sets, every cell, the ball's start, the lift and the time.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "files/codepage.h"
#include "fuzz_folder.h"
#include "game/level_loader.h"
#include "game/state.h"
#include "game/level_source.h"

namespace {

// The tile each character of a map stands for: the ball's start and the lift stand on
// empty cells.
int TileOf(char ch) {
  constexpr std::pair<char, int> kTiles[] = {
      {'#', tumbrix::kTileWall},  {'+', tumbrix::kTileBrick},  {'.', tumbrix::kTileSpace},
      {'@', tumbrix::kTileSpace}, {'=', tumbrix::kTileSpace},  {'l', tumbrix::kTileFlag},
      {'o', tumbrix::kTileBomb},  {'v', tumbrix::kTileHazard}, {'*', tumbrix::kTileExit}};
  for (const auto& [c, tile] : kTiles) {
    if (c == ch) return tile;
  }
  return -1;  // a character the parser should have refused
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tumbrix;
  using namespace tumbrix::fuzz;
  const std::string text(reinterpret_cast<const char*>(data), size);
  LevelSource source;
  std::string error;
  if (!ParseLevelSource(text, source, error)) {
    Check(!error.empty(), "a source was refused without a reason");
    return 0;
  }
  Check(size <= kMaxLevelSourceBytes, "an over-sized source was taken");
  const std::vector<unsigned char> bytes = CompileLevel(source);
  const std::string title = Utf8ToCp1252(source.title);
  Check(bytes.size() == 179 + title.size(), "a compiled level is not as long as its layout");

  const LevelData level = ReadLevel(bytes, false);
  Check(level.title == Cp1252ToUtf8(title), "the title differs");
  Check(level.colour.has_value(), "the colour is not a palette colour");
  Check(level.pictureSets ==
            std::array<int, 4>{source.hazard, source.flag, source.brick, source.wall},
        "the picture sets differ");
  Check(level.timeLimit == source.time, "the time differs");
  bool lift = false;
  for (int r = 1; r <= kFieldRows; ++r) {
    for (int c = 1; c <= kFieldColumns; ++c) {
      const char ch = source.map[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
      Check(level.Cell(c, r) == TileOf(ch), "a cell differs");
      if (ch == '@') {
        Check(level.ballX == 100 * c + 50 && level.ballY == 120 * r + 70, "the ball start differs");
      }
      if (ch == '=') {
        lift = true;
        Check(level.liftX == 100 * c && level.liftY == 120 * r &&
                  level.liftVY == (source.liftDirection == 0 ? -10 : 10),
              "the lift differs");
      }
    }
  }
  Check(lift || level.liftVY == 0, "a lift appeared");
  return 0;
}
