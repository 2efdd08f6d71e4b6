// The board surface and the cell-sized sets built for the current window size.
#pragma once

#include <QImage>

#include "render/sprite_frames.h"

namespace tumbrix {

struct BoardCells {
  int CellWidth = 0, CellHeight = 0;  // kept when a build is refused, like the window did
  QImage BackBuffer;                  // 16 x 10 cells, RGB32; null while not built

  // Stretched copies of the sprites drawn at any position, with their masks.
  SpriteFrames BallCells, BallMaskCells, LiftCells, LiftMaskCells, ExplosionCells,
      ExplosionMaskCells;
  // The same sprites with their masks and the magenta key baked in (premultiplied), so that a
  // masked draw per frame is a plain source-over copy.
  SpriteFrames BallSprites, LiftSprites, ExplosionSprites;
  // Tiles composed over the cell background: drawing one is an opaque copy of a whole cell.
  SpriteFrames BombTiles, BrickTiles, WallTiles, ExplosionTiles, ExitTiles, HazardTiles,
      FlagTiles, EmptyTiles;

  bool Built() const { return !BackBuffer.isNull(); }
};

}  // namespace tumbrix
