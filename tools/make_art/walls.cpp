// Solid walls: a texture over the whole cell, raised edges, sometimes fitted blocks or rivets.
// No cracks and no chips, so they never look as if a bomb could break them.
#include "designs.h"

#include <QRadialGradient>

namespace art {

void drawWall(QPainter& p, const Ctx& c, const WallStyle& s) {
  paintPixels(p, c, s.texture, nullptr, 2);
  const double bw = 100.0 / s.blocksX, bh = 120.0 / s.blocksY;
  const bool blocks = s.blocksX > 1 || s.blocksY > 1;
  for (int j = 0; j < s.blocksY; ++j)
    for (int i = 0; i < s.blocksX; ++i) {
      const QRectF r(i * bw, j * bh, bw, bh);
      bevel(p, r, blocks ? s.bevelWidth * 0.6 : s.bevelWidth, s.bevelLight, s.bevelDark);
      if (blocks) {
        p.setBrush(Qt::NoBrush);
        p.setPen(pixelPen(c, QColor(22, 20, 30, 170), 1.0));
        p.drawRect(r);
      }
    }
  if (s.rivets) {
    for (QPointF at : {QPointF(11, 11), QPointF(89, 11), QPointF(11, 109), QPointF(89, 109)}) {
      QRadialGradient g(at + QPointF(-1.2, -1.2), 5);
      g.setColorAt(0, QColor(250, 250, 255));
      g.setColorAt(0.5, QColor(160, 164, 176));
      g.setColorAt(1, QColor(60, 62, 72));
      p.setBrush(g);
      p.setPen(pixelPen(c, kOutline, 1.0));
      p.drawEllipse(at, 4.2, 4.2);
    }
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(pixelPen(c, kOutline, 1.4));
  const double m = 0.7 * c.unitsPerPixel();
  p.drawRect(QRectF(m, m, 100 - 2 * m, 120 - 2 * m));
}

void drawBackgroundWall(QPainter& p, const Ctx& c, const BackgroundWallStyle& s) {
  paintPixels(p, c, s.texture, nullptr, 2);
  // The block stands out by its shadow on the bottom and the right; a light edge on the top or
  // left would show in the background patch as a grid.
  bevel(p, QRectF(0, 0, 100, 120), 5, 0, s.shadow);
  p.setPen(pixelPen(c, QColor(22, 20, 30, 200), 1.4));
  const double m = 0.7 * c.unitsPerPixel();
  p.drawLine(QPointF(100 - m, 0), QPointF(100 - m, 120 - m));
  p.drawLine(QPointF(0, 120 - m), QPointF(100 - m, 120 - m));
}

}  // namespace art
