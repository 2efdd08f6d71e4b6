#include "render/frame_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "render/fx_effects.h"

namespace tumbrix {
namespace {

// The explosion over a dying ball: five copies around the ball, in this order.
constexpr int kBlastOffsets[5][2] = {{-25, -25}, {0, 0}, {25, 25}, {25, -25}, {-25, 25}};

const SpriteFrames* TileSet(const BoardCells& c, int code) {
  switch (code) {
    case kTileExit: return &c.ExitTiles;
    case kTileFlag: return &c.FlagTiles;
    case kTileBomb: return &c.BombTiles;
    case kTileHazard: return &c.HazardTiles;
    case kTileBrick: return &c.BrickTiles;
    case kTileWall: return &c.WallTiles;
    default: return &c.EmptyTiles;
  }
}

int TileFrame(const GameState& s, int code) {
  switch (code) {
    case kTileExit: return s.play.ExitFrame;
    case kTileFlag: return s.play.FlagFrame;
    case kTileBomb: return s.play.BombFrame;
    case kTileHazard: return s.play.HazardFrame;
    case kTileBrick: return s.play.BrickFrame;
    case kTileWall: return s.play.WallFrame;
    default: return s.play.EmptyFrame;
  }
}

}  // namespace

int PixelX(int u, int cellWidth) {
  return static_cast<int>(std::nearbyint((u / 100.0 - 1.0) * cellWidth));
}

int PixelY(int v, int cellHeight) {
  return static_cast<int>(std::nearbyint((v / 120.0 - 1.0) * cellHeight));
}

void BlitCell(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy) {
  if (dst.isNull() || src.isNull()) return;
  // Clip against the destination and the source alike.
  const int i0 = std::max({0, -x, -sx});
  const int i1 = std::min({w, dst.width() - x, src.width() - sx});
  const int j0 = std::max({0, -y, -sy});
  const int j1 = std::min({h, dst.height() - y, src.height() - sy});
  if (i0 >= i1 || j0 >= j1) return;
  if (dst.depth() == 32 && src.depth() == 32) {
    const std::size_t bytes = static_cast<std::size_t>(i1 - i0) * 4;
    for (int j = j0; j < j1; ++j) {
      std::memcpy(dst.scanLine(y + j) + static_cast<std::ptrdiff_t>(x + i0) * 4,
                  src.constScanLine(sy + j) + static_cast<std::ptrdiff_t>(sx + i0) * 4, bytes);
    }
    return;
  }
  QPainter p(&dst);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(x + i0, y + j0, src, sx + i0, sy + j0, i1 - i0, j1 - j0);
}

void FramePainter::PaintCaption(const std::string& caption, int cellHeight) {
  // In the top border, white on a dark shadow so it reads on every background.
  QFont font = painter_.font();
  font.setBold(true);
  font.setPixelSize(std::max(10, cellHeight * 2 / 5));
  painter_.setFont(font);
  const QString text = QString::fromStdString(caption);
  const int x = std::max(4, cellHeight / 6);
  const int y = std::max(12, cellHeight * 2 / 5 + 4);
  painter_.setPen(QColor(0, 0, 0));
  painter_.drawText(x + 2, y + 2, text);
  painter_.setPen(QColor(255, 255, 255));
  painter_.drawText(x, y, text);
}

void FramePainter::Paint(const GameState& state, const BoardCells& cells, QImage& window) {
  if (!cells.Built() || window.isNull()) return;
  const int w = cells.CellWidth, h = cells.CellHeight;

  // Cells: every visible cell is overwritten, so the board is never cleared. A blast cell
  // shows the explosion frame its code names; a code beyond the set leaves the cell as it was.
  for (int c = 1; c <= kBoardColumns - 2; ++c) {
    for (int r = 1; r <= kBoardRows - 2; ++r) {
      const int code = state.play.Board(c, r);
      const QImage* tile = code >= 1 && code <= 31
                               ? cells.ExplosionTiles.Frame(code)
                               : TileSet(cells, code)->Frame(TileFrame(state, code));
      if (tile) BlitCell(window, (c - 1) * w, (r - 1) * h, w, h, *tile, 0, 0);
    }
  }

  // A window wider or taller than the whole cells shows black beyond the board.
  const QSize board = cells.BoardSize;
  if (window.width() > board.width() || window.height() > board.height()) {
    const QRgb black = qRgb(0, 0, 0);
    for (int y = 0; y < window.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(window.scanLine(y));
      const int from = y < board.height() ? std::min(board.width(), window.width()) : 0;
      std::fill(line + from, line + window.width(), black);
    }
  }

  // Sprites, premultiplied with their masks when the board was built, clipped to the board.
  if (painter_.begin(&window)) {
    if (window.width() > board.width() || window.height() > board.height())
      painter_.setClipRect(QRect(QPoint(0, 0), board));
    auto draw = [&](const SpriteFrames& set, int frame, int u, int v) {
      if (const QImage* sprite = set.Frame(frame))
        painter_.drawImage(PixelX(u, w), PixelY(v, h), *sprite);
    };
    // The ghost of a raced run, half seen, under the real ball.
    if (state.overlay.ghostShown) {
      painter_.setOpacity(0.45);
      draw(cells.BallSprites, state.overlay.ghostFrame, state.overlay.ghostX - 50,
           state.overlay.ghostY - 70);
      painter_.setOpacity(1.0);
    }
    const int ballU = state.play.BallX - 50, ballV = state.play.BallY - 70;
    if (state.play.Dying) {
      if (state.play.ExplosionFrame < cells.ExplosionSprites.Last() / 2.0)
        draw(cells.BallSprites, state.play.BallFrame, ballU, ballV);
      for (const auto& [dx, dy] : kBlastOffsets)
        draw(cells.ExplosionSprites, state.play.ExplosionFrame, ballU + dx, ballV + dy);
    } else {
      draw(cells.BallSprites, state.play.BallFrame, ballU, ballV);
    }
    draw(cells.LiftSprites, state.play.LiftFrame, state.play.LiftX, state.play.LiftY);
    if (!state.overlay.caption.empty()) PaintCaption(state.overlay.caption, h);
    painter_.end();
  }
}

}  // namespace tumbrix
