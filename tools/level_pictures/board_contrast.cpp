/*
 * Judges whether a level's board is easy to read. ComposeBoard sets up a game state from the
 * program folder, loads the fixed and level sprite sets and paints one 640 x 480 frame.
 * MeasureGreys splits that image into a 16 x 10 grid and averages the luminance of the empty,
 * brick and wall cells. Readable then checks the gaps between those means against the thresholds,
 * skipping any kind the level lacks. CalmLevelColour judges the level's own colour apart from the
 * tiles.
 */
#include "board_contrast.h"

#include <algorithm>
#include <cmath>

#include "files/level_backgrounds.h"
#include "game/level_loader.h"
#include "game/sprite_sets.h"
#include "render/sprite_store.h"
#include "render/window_screen.h"

namespace tumbrix::pictures {

// The gaps are absolute, so a dark wall on light ground counts the same as the reverse.
double BoardGreys::EmptyToWall() const { return std::abs(empty - wall); }
double BoardGreys::BrickToWall() const { return std::abs(brick - wall); }
double BoardGreys::BrickToEmpty() const { return std::abs(brick - empty); }

// For example, a level with no bricks but with walls, with empty at 100 and wall at 130, fails
// because 30 is below 40.
bool Readable(const BoardGreys& g) {
  return (!g.hasWall || g.EmptyToWall() >= kEmptyToWall) &&
         (!g.hasBrick || g.BrickToEmpty() >= kBrickToEmpty) &&
         (!g.hasBrick || !g.hasWall || g.BrickToWall() >= kBrickToWall);
}

// For example, 0xC0C000 has a highest channel of 0xC0 and is calm, 0xFFFF00 is not, and 0xFFFFFF
// passes as a grey.
bool CalmLevelColour(std::uint32_t rgb) {
  const std::uint32_t red = rgb >> 16 & 0xFF, green = rgb >> 8 & 0xFF, blue = rgb & 0xFF;
  const bool grey = red == green && green == blue;
  return (grey || std::max({red, green, blue}) <= 0xC0) && rgb != kWindowsBlue && rgb != 0x800080;
}

std::uint32_t LevelColourOf(const LevelSource& level) {
  // A level that sets no colour reads as 0, black, which counts as a grey.
  return ReadLevel(CompileLevel(level), false).colour.value_or(0);
}

std::optional<QImage> ComposeBoard(const std::string& gameDir, const std::string& artFolder,
                                   const LevelSource& level, int number) {
  GameState state;
  state.AppPath = gameDir.ends_with("/") ? gameDir : gameDir + "/";
  state.ArtFolder = artFolder;
  InitLevelBackgrounds(state.LevelBackground);
  // Numbers outside 1..75 fall back to the first background.
  const std::size_t n = number >= 1 && number <= 75 ? static_cast<std::size_t>(number) : 1;
  ApplyLevel(state, ReadLevel(CompileLevel(level), false), state.LevelBackground[n]);
  SpriteStore store(state);
  LoadFixedSets(state, store);
  LoadLevelSets(state, store);
  for (SpriteSet set : {SpriteSet::Empty, SpriteSet::Brick, SpriteSet::Wall}) {
    // A set with no frames means its art did not load, so no board is painted.
    if (state.play.Frames(set) == 0) return std::nullopt;
  }
  WindowScreen screen(state, store);
  screen.SetWindowSize(QSize(640, 480), 1.0);
  screen.BuildBoardSurface();
  screen.PaintFrame();
  // copy() gives an image with its own pixel data, not shared with the screen's image.
  return screen.WindowImage().copy();
}

namespace {

double CellGrey(const QImage& board, int column, int row) {
  // With a 640 x 480 board each cell is 40 x 48 pixels.
  const int w = board.width() / 16, h = board.height() / 10;
  double sum = 0;
  for (int y = row * h; y < (row + 1) * h; ++y) {
    for (int x = column * w; x < (column + 1) * w; ++x) {
      const QRgb p = board.pixel(x, y);
      // The standard luma weights are used, so 255 is white and green weighs most.
      sum += 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
    }
  }
  return sum / (w * h);
}

}  // namespace

BoardGreys MeasureGreys(const QImage& board, const LevelSource& level) {
  double sums[3] = {0, 0, 0};
  int counts[3] = {0, 0, 0};
  for (int r = 0; r < 10; ++r) {
    for (int c = 0; c < 16; ++c) {
      const char ch = level.map[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      const int kind = ch == '.' ? 0 : ch == '+' ? 1 : ch == '#' ? 2 : -1;
      // The ball and the lift stand over the cells of '@' and '=' and the cell above the lift.
      const bool covered =
          r + 1 < 10 &&
          level.map[static_cast<std::size_t>(r + 1)][static_cast<std::size_t>(c)] == '=';
      // '@' and '=' are already kind -1; covered also drops the cell above a lift.
      if (kind < 0 || covered) continue;
      sums[kind] += CellGrey(board, c, r);
      ++counts[kind];
    }
  }
  BoardGreys g;
  g.empty = counts[0] > 0 ? sums[0] / counts[0] : 0;
  g.brick = counts[1] > 0 ? sums[1] / counts[1] : 0;
  g.wall = counts[2] > 0 ? sums[2] / counts[2] : 0;
  // The flags let Readable skip a missing kind, whose mean would otherwise read as a false 0.
  g.hasBrick = counts[1] > 0;
  g.hasWall = counts[2] > 0;
  return g;
}

}  // namespace tumbrix::pictures
