// Paints one frame of the game: every visible cell, the ball (with its explosion while it
// dies) and the lift, into the window image.
// Painting reads the game state and changes nothing in it; the game advances its counters and
// blast cells around the call.
#pragma once

#include <string>

#include <QImage>
#include <QPainter>
#include <QRgb>

#include "game/state.h"
#include "render/board_cells.h"

namespace tumbrix {

// Pixel position on the board surface of board units: (u / 100 - 1) * cellWidth, rounded to
// the nearest integer, halves to even (and the same with 120 units down).
int PixelX(int u, int cellWidth);
int PixelY(int v, int cellHeight);

// Opaque copy of the w x h rectangle of src at (sx, sy) to dst at (x, y), clipped to both.
void BlitCell(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy);

class FramePainter {
 public:
  // Paints the state into window, the board from (0, 0) cut at the window's size; a part of
  // the window beyond the board is black. Nothing happens while the board is not built.
  void Paint(const GameState& state, const BoardCells& cells, QImage& window);

 private:
  void PaintCaption(const std::string& caption, int cellHeight);
  QPainter painter_;  // kept, so that a frame allocates no painter
};

}  // namespace tumbrix
