// The board fitted to the current window size: the cell size and the cell-sized sets.
//
// The board is painted straight into the window image, which is already off-screen (the window
// widget shows it on each paint request): a separate board surface would add one full-window
// copy per frame, half the cost of a frame at 1920 x 1440, and show exactly the same.
#pragma once

#include <QImage>
#include <QSize>

#include "render/sprite_frames.h"

namespace tumbrix {

struct BoardCells {
  int CellWidth = 0, CellHeight = 0;  // kept when a build is refused
  QSize BoardSize;                    // 16 x 10 cells; empty while not built

  // The sprites drawn at any position, stretched with their masks and the magenta key baked in
  // (premultiplied), so that a masked draw per frame is a plain source-over copy.
  SpriteFrames BallSprites, LiftSprites, ExplosionSprites;
  // Tiles composed over the cell background: drawing one is an opaque copy of a whole cell.
  SpriteFrames BombTiles, BrickTiles, WallTiles, ExplosionTiles, ExitTiles, HazardTiles, FlagTiles,
      EmptyTiles;

  bool Built() const { return !BoardSize.isEmpty(); }
};

}  // namespace tumbrix
