// A flag on a pole with a waving cloth. The cloth is drawn per pixel: each point is mapped back
// onto the flat cloth, so any pattern waves and catches the light the same way.
#include "designs.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace art {

void drawFlag(QPainter& p, const Ctx& c, const FlagStyle& s) {
  const double poleX = 20;
  const double x0 = poleX + 3, y0 = 15, w = 70, h = 48;
  const double ph = c.phase();
  const double amp = 4.5;
  auto wave = [&](double u) { return amp * u * std::sin(kTau * (1.2 * u - ph)); };
  auto light = [&](double u) { return 1.0 + 0.28 * u * std::cos(kTau * (1.2 * u - ph)); };
  const double edge = 1.3 * c.unitsPerPixel();

  // Plinth, pole and knob.
  p.setPen(pixelPen(c, kOutline, 1.4));
  QLinearGradient bg(12, 0, 38, 0);
  bg.setColorAt(0, QColor(90, 90, 100));
  bg.setColorAt(0.4, QColor(190, 190, 200));
  bg.setColorAt(1, QColor(70, 70, 80));
  p.setBrush(bg);
  p.drawRoundedRect(QRectF(poleX - 12, 110, 24, 9), 2, 2);
  QLinearGradient pg(poleX - 3, 0, poleX + 3, 0);
  pg.setColorAt(0, shade(s.pole, 0.6));
  pg.setColorAt(0.4, shade(s.pole, 1.35));
  pg.setColorAt(1, shade(s.pole, 0.55));
  p.setBrush(pg);
  p.drawRect(QRectF(poleX - 3, 12, 6, 99));
  QRadialGradient kg(QPointF(poleX - 1.5, 8), 6);
  kg.setColorAt(0, shade(s.knob, 1.5));
  kg.setColorAt(1, shade(s.knob, 0.7));
  p.setBrush(kg);
  p.drawEllipse(QPointF(poleX, 9.5), 5.5, 5.5);

  // Cloth.
  paintPixels(
      p, c,
      [&](double x, double y) {
        const double u = (x - x0) / w;
        if (u < 0 || u > 1) return QColor(0, 0, 0, 0);
        const double v = (y - y0 - wave(u)) / h;
        double inside;  // distance to the cloth's edge in units; negative outside
        const double du = std::min(u, 1 - u) * w;
        switch (s.shape) {
          case ClothShape::Pennant: {
            const double halfH = 0.5 * (1 - u);
            inside = std::min(du, (halfH - std::abs(v - 0.5)) * h * 0.9);
            break;
          }
          case ClothShape::Swallowtail: {
            const double notch = 0.28 * (1 - std::abs(2 * v - 1));  // V cut into the fly end
            const double dv = std::min(v, 1 - v) * h;
            inside = std::min({u * w, (1 - notch - u) * w * 0.7, dv});
            break;
          }
          default: inside = std::min(du, std::min(v, 1 - v) * h);
        }
        if (inside < 0) return QColor(0, 0, 0, 0);
        if (inside < edge) return kOutline;
        return shade(s.pattern(u, v), light(u));
      },
      nullptr, 2);
}

}  // namespace art
