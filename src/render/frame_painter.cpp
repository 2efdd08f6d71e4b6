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

QPoint BoardOrigin(QSize window, QSize board) {
  const auto share = [](int remainder) {
    return remainder >= 0 ? remainder / 2 : -((-remainder + 1) / 2);
  };
  return QPoint(share(window.width() - board.width()), share(window.height() - board.height()));
}

QRect StatusLineRect(const QRect& board, int cellHeight, const QRect& ball) {
  // Under half a cell high, never so low that the lettering cannot be read.
  const int height = std::max(14, (cellHeight * 9 + 10) / 20);
  const QRect top(board.left(), board.top(), board.width(), height);
  if (!top.intersects(ball)) return top;
  return QRect(board.left(), board.bottom() + 1 - height, board.width(), height);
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

void FramePainter::PaintCaption(const std::string& caption, int cellHeight, QPoint origin) {
  // In the top border, white on a dark shadow so it reads on every background.
  QFont font = painter_.font();
  font.setBold(true);
  font.setPixelSize(std::max(10, cellHeight * 2 / 5));
  painter_.setFont(font);
  const QString text = QString::fromStdString(caption);
  const int x = origin.x() + std::max(4, cellHeight / 6);
  const int y = origin.y() + std::max(12, cellHeight * 2 / 5 + 4);
  painter_.setPen(QColor(0, 0, 0));
  painter_.drawText(x + 2, y + 2, text);
  painter_.setPen(QColor(255, 255, 255));
  painter_.drawText(x, y, text);
}

void FramePainter::Paint(const GameState& state, const BoardCells& cells, QImage& window,
                         const std::string& statusText) {
  if (!cells.Built() || window.isNull()) return;
  const int w = cells.CellWidth, h = cells.CellHeight;
  const QSize board = cells.BoardSize;
  const QPoint origin = BoardOrigin(window.size(), board);
  const QRect boardRect(origin, board);

  // Cells: every visible cell is overwritten, so the board is never cleared. A blast cell
  // shows the explosion frame its code names; a code beyond the set leaves the cell as it was.
  for (int c = 1; c <= kBoardColumns - 2; ++c) {
    for (int r = 1; r <= kBoardRows - 2; ++r) {
      const int code = state.play.Board(c, r);
      const QImage* tile = code >= 1 && code <= 31
                               ? cells.ExplosionTiles.Frame(code)
                               : TileSet(cells, code)->Frame(TileFrame(state, code));
      if (tile)
        BlitCell(window, origin.x() + (c - 1) * w, origin.y() + (r - 1) * h, w, h, *tile, 0, 0);
    }
  }

  // A window wider or taller than the whole cells shows black around the board.
  const bool margins = !boardRect.contains(window.rect());
  if (margins) {
    const QRgb black = qRgb(0, 0, 0);
    const int left = std::clamp(boardRect.left(), 0, window.width());
    const int right = std::clamp(boardRect.right() + 1, 0, window.width());
    for (int y = 0; y < window.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(window.scanLine(y));
      if (y < boardRect.top() || y > boardRect.bottom()) {
        std::fill(line, line + window.width(), black);
      } else {
        std::fill(line, line + left, black);
        std::fill(line + right, line + window.width(), black);
      }
    }
  }

  // Sprites, premultiplied with their masks when the board was built, clipped to the board.
  if (painter_.begin(&window)) {
    if (margins) painter_.setClipRect(boardRect);
    auto draw = [&](const SpriteFrames& set, int frame, int u, int v) {
      if (const QImage* sprite = set.Frame(frame))
        painter_.drawImage(origin.x() + PixelX(u, w), origin.y() + PixelY(v, h), *sprite);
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
    if (!state.overlay.caption.empty()) PaintCaption(state.overlay.caption, h, origin);
    if (!statusText.empty()) {
      const QRect ball(origin.x() + PixelX(ballU, w), origin.y() + PixelY(ballV, h), w, h);
      const QRect band = StatusLineRect(boardRect, h, ball);
      painter_.drawImage(band.topLeft(), StatusBand(statusText, band.size()));
    }
    painter_.end();
  }
}

const QImage& FramePainter::StatusBand(const std::string& text, QSize size) {
  if (statusBand_.size() == size && statusBandText_ == text) return statusBand_;
  statusBandText_ = text;
  statusBand_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
  statusBand_.fill(QColor(0, 0, 0, 170));
  QPainter p(&statusBand_);
  QFont font;
  font.setFamilies({"Impact", "Roboto Condensed"});
  font.setBold(true);
  const QString shown = QString::fromStdString(text);
  // As large as the band allows, smaller while the text is wider than the band.
  int pixels = std::max(9, size.height() * 3 / 4);
  font.setPixelSize(pixels);
  while (pixels > 8 && QFontMetrics(font).horizontalAdvance(shown) > size.width() - 8) {
    font.setPixelSize(--pixels);
  }
  p.setFont(font);
  p.setPen(QColor(255, 255, 255));
  p.drawText(statusBand_.rect().adjusted(4, 0, -4, 0), Qt::AlignCenter, shown);
  return statusBand_;
}

}  // namespace tumbrix
