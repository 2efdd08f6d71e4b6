// Level files: any bytes read into a level whose every value lies in its range, the same
// whether read from memory or loaded from the program folder; a short file reads as if padded
// with zeros, bytes past the layout change nothing, and mirroring only mirrors. A file read back
// into a level source is either refused with a reason or compiles to the same level.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "files/codepage.h"
#include "fuzz_folder.h"
#include "game/level_loader.h"
#include "game/level_source.h"
#include "support/fake_ports.h"

namespace tumbrix::fuzz {
namespace {

// File x is the sum of two bytes (0..510), mirrored 300 - x; y is one byte. A cell is 20 file
// units, 100 x 120 board units, counted from the border.
constexpr int kLowX = (300 - 510 + 20) * 5, kHighX = (510 + 20) * 5;
constexpr int kLowY = 20 * 6, kHighY = (255 + 20) * 6;

bool InRange(int v, int low, int high) { return v >= low && v <= high; }

void CheckRanges(const LevelData& level) {
  Check(Utf8ToCp1252(level.title).size() <= 255, "a title longer than its length byte");
  if (level.colour) {
    bool known = false;
    for (std::uint32_t c : kLevelPalette) known = known || c == *level.colour;
    Check(known, "a colour outside the palette");
  }
  for (int set : level.pictureSets) Check(InRange(set, 0, 61), "a picture set outside 0..61");
  for (int code : level.cells) {
    Check(InRange(code, 0, 255), "a cell code outside a byte");
    Check(!InRange(code, 'A', 'Z'), "an upper-case cell code");
  }
  const bool lift = level.liftVY != 0;
  Check(!lift || level.liftVY == -10 || InRange(level.liftVY, 2, 255),
        "a lift speed no byte gives");
  if (lift) {
    Check(InRange(level.liftX, kLowX, kHighX) && InRange(level.liftY, kLowY, kHighY),
          "a lift position outside what the bytes can give");
  } else {
    Check(level.liftX == 0 && level.liftY == 0, "a lift position without a lift");
  }
  Check(InRange(level.ballX, kLowX + 50, kHighX + 50) &&
            InRange(level.ballY, kLowY + 70, kHighY + 70),
        "a ball position outside what the bytes can give");
  Check(InRange(level.timeLimit, 0, 255), "a time limit outside a byte");
}

bool SameHeader(const LevelData& a, const LevelData& b) {
  return a.title == b.title && a.colour == b.colour && a.pictureSets == b.pictureSets &&
         a.liftY == b.liftY && a.liftVY == b.liftVY && a.ballY == b.ballY &&
         a.timeLimit == b.timeLimit;
}
bool Same(const LevelData& a, const LevelData& b) {
  return SameHeader(a, b) && a.cells == b.cells && a.liftX == b.liftX && a.ballX == b.ballX;
}

}  // namespace
}  // namespace tumbrix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tumbrix;
  using namespace tumbrix::fuzz;
  const std::span<const unsigned char> bytes(data, size);
  const LevelData level = ReadLevel(bytes, false);
  CheckRanges(level);

  // As the same bytes padded with zeros to the longest layout, but a title cut short by the
  // file's end is only as long as its bytes.
  std::vector<unsigned char> padded(data, data + std::min(size, kMaxLevelFileBytes));
  padded.resize(kMaxLevelFileBytes, 0);
  LevelData full = ReadLevel(padded, false);
  Check(full.title.compare(0, level.title.size(), level.title) == 0 &&
            full.title.find_first_not_of('\0', level.title.size()) == std::string::npos,
        "a cut title differs from its bytes");
  full.title = level.title;
  Check(Same(full, level), "a short or long file differs from its layout");

  const LevelData mirrored = ReadLevel(bytes, true);
  CheckRanges(mirrored);
  Check(SameHeader(level, mirrored), "mirroring changed more than left and right");
  for (int r = 1; r <= kFieldRows; ++r) {
    for (int c = 1; c <= kFieldColumns; ++c) {
      Check(mirrored.Cell(c, r) == level.Cell(kFieldColumns + 1 - c, r), "a cell mirrored wrongly");
    }
  }
  Check(level.ballX + mirrored.ballX == 1800, "the ball mirrored wrongly");
  Check(level.liftVY == 0 || level.liftX + mirrored.liftX == 1700, "the lift mirrored wrongly");

  // A file a source can say comes back as the same level from the source's bytes.
  std::string error;
  if (const std::optional<LevelSource> source = DecompileLevel(bytes, error)) {
    LevelData again = ReadLevel(CompileLevel(*source), false);
    Check(Same(again, level), "a level read back from its source differs");
  } else {
    Check(!error.empty(), "a level refused as a source without a reason");
  }

  // The same bytes as a file in the program folder, loaded into a game.
  static FuzzFolder folder;
  folder.Clear();
  folder.Write("1994/s1.bal", std::string_view(reinterpret_cast<const char*>(data), size));
  testing::FakeGame game;
  game.state.AppPath = folder.AppPath();
  game.state.PlayerLevel = {0, 1};
  game.settings.PlayerDifficulty = {0, 2, 2};
  game.settings.GameType1 = size % 4;  // the best-time readers too, on an empty folder
  Check(LoadLevel(game.state, game.settings, game.sprites, "1994/s1.bal", false, "object0100.bmp"),
        "an existing level file did not load");
  const GameState& s = game.state;
  Check(s.LevelTitle == level.title && s.play.BallX == level.ballX && s.play.BallY == level.ballY &&
            s.play.LiftX == level.liftX && s.play.LiftY == level.liftY && s.play.LiftVY == level.liftVY &&
            s.play.TimeLimit == level.timeLimit,
        "the loaded level differs from the level read");
  for (int r = 0; r < kBoardRows; ++r) {
    for (int c = 0; c < kBoardColumns; ++c) {
      const bool border = r == 0 || c == 0 || r == kBoardRows - 1 || c == kBoardColumns - 1;
      Check(s.play.Board(c, r) == (border ? kTileWall : level.Cell(c, r)), "a board cell differs");
    }
  }
  folder.CheckOnly({"1994", "1994/s1.bal"});
  return 0;
}
