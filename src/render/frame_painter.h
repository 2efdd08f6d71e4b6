// Paints one frame of the game: every visible cell, the ball (with its explosion while it
// dies) and the lift, into the window image.
// Painting reads the game state and changes nothing in it; the game advances its counters and
// blast cells around the call.
#pragma once

#include <string>

#include <QImage>
#include <QPainter>
#include <QRgb>
#include <string>

#include "game/state.h"
#include "render/board_cells.h"

namespace tumbrix {

// Pixel position on the board surface of board units: (u / 100 - 1) * cellWidth, rounded to
// the nearest integer, halves to even (and the same with 120 units down).
int PixelX(int u, int cellWidth);
int PixelY(int v, int cellHeight);

// Where the board's top-left lies in a window image: a board of whole cells is centred, the
// remainder shared out on both sides (the odd pixel to the right and bottom). A board larger
// than the window gives a negative origin and is cut equally on both sides.
QPoint BoardOrigin(QSize window, QSize board);

// The status line's band over the board (window pixels): along the top edge, or along the bottom
// edge when the ball's sprite would be under the top one, so that it never hides the ball.
QRect StatusLineRect(const QRect& board, int cellHeight, const QRect& ball);

// Opaque copy of the w x h rectangle of src at (sx, sy) to dst at (x, y), clipped to both.
void BlitCell(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy);

class FramePainter {
 public:
  // Paints the state into window, the board centred in it (BoardOrigin) and cut at its edges; a
  // part of the window beyond the board is black. A status text, when one is given, is drawn in
  // its band (StatusLineRect). Nothing happens while the board is not built.
  void Paint(const GameState& state, const BoardCells& cells, QImage& window,
             const std::string& statusText = {});

 private:
  void PaintCaption(const std::string& caption, int cellHeight, QPoint origin);
  // The status band with its text, drawn again only when the text or the band's size changes.
  const QImage& StatusBand(const std::string& text, QSize size);

  QPainter painter_;  // kept, so that a frame allocates no painter
  QImage statusBand_;
  std::string statusBandText_;
};

}  // namespace tumbrix
