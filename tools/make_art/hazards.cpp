// The four deadly tiles: water, fire, electricity and laser. Every animation loops seamlessly
// and every tile joins its neighbours on the left and right.
#include "designs.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace art {

void drawWater(QPainter& p, const Ctx& c) {
  const double ph = c.phase();
  paintPixels(p, c, [&](double x, double y) {
    const double depth = y / 120.0;
    QColor col = mix(QColor(40, 150, 220), QColor(12, 46, 130), depth);
    // Two crossing ripple fields moving in opposite directions give caustic light lines.
    const double w1 =
        std::sin(kTau * (2 * x / 100.0 - ph) + 1.6 * std::sin(kTau * (y / 60.0 + ph)));
    const double w2 =
        std::sin(kTau * (3 * x / 100.0 + 2 * ph) + 1.3 * std::sin(kTau * (y / 40.0 - ph)));
    const double caustic = smoothstep(0.72, 1.0, 0.5 * (w1 + w2) + 0.35);
    col = mix(col, QColor(170, 235, 255), caustic * (0.75 - 0.45 * depth));
    // Surface: a rolling crest near the top.
    const double crest = 7 + 3.0 * std::sin(kTau * (2 * x / 100.0 + ph));
    if (y < crest)
      col = mix(QColor(120, 205, 245), QColor(200, 245, 255), 1.0 - y / crest);
    else if (y < crest + 2.5)
      col = QColor(230, 250, 255);
    return col;
  });
  // Rising bubbles.
  p.setBrush(QColor(210, 245, 255, 70));
  p.setPen(pixelPen(c, QColor(230, 250, 255, 220), 1.2));
  const double xs[4] = {18, 43, 66, 85};
  const double rs[4] = {3.5, 2.5, 4.0, 3.0};
  for (int i = 0; i < 4; ++i) {
    const double t = std::fmod(ph + i / 4.0, 1.0);
    const double y = 116 - t * 100;
    const double x = xs[i] + 2.5 * std::sin(kTau * (t * 2 + i * 0.3));
    const double r = rs[i];
    p.drawEllipse(QPointF(x, y), r, r);
  }
}

void drawFire(QPainter& p, const Ctx& c) {
  // Flames: noise scrolled upwards by exactly one period of its lattice per loop, so that the
  // last frame runs on into the first. Hotter towards the bed of coals.
  const double ph = c.phase();
  paintPixels(
      p, c,
      [&](double x, double y) {
        const double up = y + ph * 120.0;
        const double n = cellFbm(606, x, up, 5, 4, 3);
        const double tongues =
            0.5 + 0.5 * std::sin(kTau * (x / 33.3333 + 0.15 * std::sin(kTau * (y / 120 + ph))));
        const double h = y / 120.0;
        const double heat = 1.45 * h - 0.42 + 0.95 * (n - 0.5) + 0.22 * (tongues - 0.5);
        if (y > 110) {  // glowing bed of coals
          const double k = cellNoise(607, x, y, 10, 12);
          return mix(QColor(90, 14, 6), QColor(255, 120, 30),
                     k * (0.6 + 0.4 * std::sin(kTau * (ph + x / 50))));
        }
        if (heat < 0.16) return QColor(0, 0, 0, 0);
        QColor col;
        if (heat < 0.35)
          col = mix(QColor(150, 20, 10), QColor(235, 70, 15), (heat - 0.16) / 0.19);
        else if (heat < 0.6)
          col = mix(QColor(235, 70, 15), QColor(255, 180, 30), (heat - 0.35) / 0.25);
        else
          col = mix(QColor(255, 180, 30), QColor(255, 250, 210), (heat - 0.6) / 0.4);
        return withAlpha(col, static_cast<int>(255 * smoothstep(0.16, 0.26, heat)));
      },
      nullptr, 2);
}

void drawElectricity(QPainter& p, const Ctx& c) {
  // Two charged rails with arcs jumping between them.
  paintPixels(p, c, [&](double x, double y) {
    const double flicker = 0.6 + 0.4 * hash01(808, c.frame / 3, 0);
    const double band = 0.5 + 0.5 * std::sin(kTau * (x / 50.0 + y / 120.0));
    return QColor(90, 150, 255, static_cast<int>((70 + 40 * band) * flicker));
  });
  // Each arc pattern holds for three frames: at 40 frames a second a new one every frame strobes.
  const int pattern = c.frame / 3;
  Rng rng(8080 + 17 * pattern);
  const int bolts = 2 + (pattern % 2);
  for (int b = 0; b < bolts; ++b) {
    QPainterPath bolt;
    double x = rng.uniform(10, 90);
    const double end = rng.uniform(10, 90);
    bolt.moveTo(x, 12);
    const int steps = 7;
    for (int s = 1; s <= steps; ++s) {
      const double t = static_cast<double>(s) / steps;
      const double base = x + (end - x) * t;
      const double jitter = s == steps ? 0 : rng.uniform(-14, 14);
      bolt.lineTo(base + jitter, 12 + 96 * t);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(pixelPen(c, QColor(80, 160, 255, 90), 7));
    p.drawPath(bolt);
    p.setPen(pixelPen(c, QColor(150, 220, 255), 3));
    p.drawPath(bolt);
    p.setPen(pixelPen(c, QColor(255, 255, 255), 1.3));
    p.drawPath(bolt);
  }
  // Rails.
  for (double top : {0.0, 108.0}) {
    const QRectF rail(0, top, 100, 12);
    QLinearGradient g(0, top, 0, top + 12);
    g.setColorAt(0, QColor(210, 214, 224));
    g.setColorAt(0.5, QColor(130, 134, 150));
    g.setColorAt(1, QColor(60, 62, 76));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(rail);
    p.setPen(pixelPen(c, kOutline, 1.4));
    p.drawLine(QPointF(0, top + 0.5), QPointF(100, top + 0.5));
    p.drawLine(QPointF(0, top + 11.5), QPointF(100, top + 11.5));
    // Insulators.
    p.setBrush(QColor(240, 200, 40));
    for (double x : {25.0, 75.0}) p.drawRect(QRectF(x - 5, top + 2.5, 10, 7));
  }
}

void drawLaser(QPainter& p, const Ctx& c) {
  // A thick beam with a white-hot core inside a wide red glow, between emitter pods. The glow
  // covers well over a third of the cell, so the hazard reads even where cells are small.
  const double ph = c.phase();
  const double pulse = 0.5 + 0.5 * std::sin(kTau * ph);
  p.setPen(Qt::NoPen);
  paintPixels(
      p, c,
      [&](double, double y) {
        const double d = std::abs(y - 60);
        // Glow: nearly opaque near the beam, fading out 36 units away.
        const double glow = 1.0 - smoothstep(14, 36 + 2 * pulse, d);
        QColor col = mix(QColor(150, 10, 24), QColor(250, 50, 50), 1.0 - smoothstep(6, 30, d));
        // The beam: a red band with a white core.
        const double half = 9 + 3 * pulse;
        if (d < half)
          col = mix(QColor(255, 250, 245), QColor(255, 70, 70), smoothstep(half * 0.3, half, d));
        const double a = d < half ? 1.0 : 0.92 * glow;
        return withAlpha(col, static_cast<int>(255 * a));
      },
      nullptr, 2);
  // A bright pulse running along the beam, once across the cell per loop.
  const double x = ph * 100.0;
  for (double dx : {-100.0, 0.0, 100.0}) {
    QRadialGradient spot(QPointF(x + dx, 60), 16);
    spot.setColorAt(0, QColor(255, 255, 255, 250));
    spot.setColorAt(1, QColor(255, 160, 160, 0));
    p.setBrush(spot);
    p.drawEllipse(QPointF(x + dx, 60), 16, 12);
  }
  // Emitter pods on both edges: neighbouring laser cells join them into whole pods.
  for (double ex : {0.0, 100.0}) {
    QRadialGradient pod(QPointF(ex, 54), 22);
    pod.setColorAt(0, QColor(214, 218, 230));
    pod.setColorAt(1, QColor(64, 66, 80));
    p.setBrush(pod);
    p.setPen(pixelPen(c, kOutline, 1.6));
    p.drawEllipse(QPointF(ex, 60), 16, 22);
    p.setBrush(QColor(255, 60 + static_cast<int>(140 * pulse), 60));
    p.drawEllipse(QPointF(ex, 60), 7, 7);
  }
}

}  // namespace art
