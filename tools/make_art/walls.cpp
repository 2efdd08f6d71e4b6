// Solid walls: a texture over the whole cell, raised edges, sometimes fitted blocks or rivets.
// No cracks and no chips, so they never look as if a bomb could break them.
#include "designs.h"

#include <QRadialGradient>

#include <algorithm>

namespace art {

namespace {
const QColor kInk(22, 20, 30);
}

void drawWall(QPainter& p, const Ctx& c, const WallStyle& s) {
  paintPixels(p, c, s.texture, nullptr, c.retro ? 1 : 2);
  const double bw = 100.0 / s.blocksX, bh = 120.0 / s.blocksY;
  for (int j = 0; j < s.blocksY; ++j)
    for (int i = 0; i < s.blocksX; ++i) {
      const QRectF r(i * bw, j * bh, bw, bh);
      const double width = (s.blocksX > 1 || s.blocksY > 1) ? s.bevelWidth * 0.6 : s.bevelWidth;
      if (c.retro)
        bevel(p, r, std::max(width, 5.0), std::min(255, s.bevelLight + 70), std::min(255, s.bevelDark + 60));
      else
        bevel(p, r, width, s.bevelLight, s.bevelDark);
      if (s.blocksX > 1 || s.blocksY > 1) {
        p.setBrush(Qt::NoBrush);
        p.setPen(pixelPen(c, QColor(22, 20, 30, 170), c.retro ? 3 : 1.0));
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
      p.setPen(pixelPen(c, kInk, c.retro ? 3 : 1.0));
      p.drawEllipse(at, 4.2, 4.2);
    }
  }
  if (!s.rim && !c.retro) return;
  p.setBrush(Qt::NoBrush);
  p.setPen(pixelPen(c, kInk, c.retro ? 4 : 1.4));
  const double m = (c.retro ? 2.0 : 0.7) * c.unitsPerPixel();
  p.drawRect(QRectF(m, m, 100 - 2 * m, 120 - 2 * m));
}

}  // namespace art
