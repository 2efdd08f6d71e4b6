// How far apart empty cells, breakable walls and solid walls lie on a level's board, measured
// in grey levels on the board composed as the game paints it, from the art in a program folder.
#pragma once

#include <QImage>
#include <cstdint>
#include <optional>
#include <string>

#include "game/level_source.h"

namespace tumbrix::pictures {

struct BoardGreys {
  double empty = 0, brick = 0, wall = 0;  // mean grey (0..255) of each kind of cell
  bool hasBrick = false, hasWall = false;
  double EmptyToWall() const;
  double BrickToWall() const;
  double BrickToEmpty() const;
};

// The least the grey levels may differ on a readable board.
constexpr double kEmptyToWall = 40;
constexpr double kBrickToWall = 25;
constexpr double kBrickToEmpty = 25;

bool Readable(const BoardGreys& greys);

// The dark blue of the game's windows, which open over the board (the level intro first).
constexpr std::uint32_t kWindowsBlue = 0x000080;
// A level colour that reads calmly behind the tiles and apart from the windows: a grey (black
// to white) or a colour of half intensity, none of the palette's full-intensity colours (pure
// yellow, blue, magenta, ...), not the windows' blue, and not the purple that shares that blue
// (the translucent windows melt into both).
bool CalmLevelColour(std::uint32_t rgb);
// The level's colour as the game reads it from the compiled level (0xRRGGBB).
std::uint32_t LevelColourOf(const LevelSource& level);

// The board of level `number` (its background) in art folder "1994/" or "2004/" of the program
// folder gameDir, painted at 640 x 480 as the game paints its first frame. Nothing when the art
// cannot be loaded.
std::optional<QImage> ComposeBoard(const std::string& gameDir, const std::string& artFolder,
                                   const LevelSource& level, int number);
// The grey levels of the composed board, leaving out the cells the ball and the lift cover.
BoardGreys MeasureGreys(const QImage& board, const LevelSource& level);

}  // namespace tumbrix::pictures
