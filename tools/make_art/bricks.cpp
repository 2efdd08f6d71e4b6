// Breakable walls. They must read as breakable at a glance: bricks with mortar, cracks running
// through, chipped corners; crates and cracked slabs for variety.
#include "designs.h"

#include <QLinearGradient>

#include <cmath>

namespace art {

namespace {

// Insets the rectangle by half the 1.4-pixel pen, so the stroke stays inside the 100 × 120 cell.
void cellOutline(QPainter& p, const Ctx& c) {
  p.setBrush(Qt::NoBrush);
  p.setPen(pixelPen(c, kOutline, 1.4));
  const double m = 0.7 * c.unitsPerPixel();
  p.drawRect(QRectF(m, m, 100 - 2 * m, 120 - 2 * m));
}

// Derives three separate seeds from one, so the three cracks differ from each other yet repeat for
// the same seed.
void cracks(QPainter& p, const Ctx& c, uint32_t seed) {
  Rng rng(seed);
  // One long crack from an edge towards the middle, one shorter from a corner.
  crack(p, c, seed * 3 + 1, QPointF(rng.uniform(30, 70), 0), rng.uniform(70, 110), 70, 1);
  crack(p, c, seed * 3 + 2, QPointF(100, rng.uniform(70, 100)), rng.uniform(170, 200), 42, 1);
  crack(p, c, seed * 3 + 3, QPointF(0, rng.uniform(20, 50)), rng.uniform(-20, 20), 28, 0);
}
}  // namespace

// Lays courses of bricks in a running bond, with odd rows shifted half a brick and 2.6-unit mortar
// joints. For example, 6 courses and 4 per course give 20-unit rows and 25-unit bricks, and row 1
// shifts by 12.5.
void drawBricks(QPainter& p, const Ctx& c, const BrickStyle& s) {
  const double courseH = 120.0 / s.courses;
  const double brickW = 100.0 / s.perCourse;
  const double joint = 2.6;
  paintPixels(
      p, c,
      [&](double x, double y) {
        const int row = static_cast<int>(y / courseH);
        const double off = (row % 2) ? brickW / 2 : 0;
        // Wrapping x at 100 carries a shifted brick over the right edge back in at the left, so
        // the pattern tiles side by side.
        const double xx = std::fmod(x + off, 100.0);
        const int col = static_cast<int>(xx / brickW);
        const double bx = std::fmod(xx, brickW), by = std::fmod(y, courseH);
        const double n = cellFbm(s.seed, x, y, 10, 12, 3);
        // Within half a joint of any brick edge the pixel is mortar. It blends toward glow when a
        // glow colour is set, else gets a noise-shaded mortar.
        if (bx < joint / 2 || bx > brickW - joint / 2 || by < joint / 2 ||
            by > courseH - joint / 2) {
          if (s.glow.alpha() > 0) return mix(s.mortar, s.glow, n);
          return shade(s.mortar, 0.85 + 0.3 * n);
        }
        // Each brick gets one tone, hashed from its column and row, within 1 ± variation. Noise
        // grain varies it within the brick.
        const double tone = 1.0 + s.variation * (hash01(s.seed, col + 7 * row, row) * 2 - 1);
        QColor b = shade(s.brick, tone + s.grain * (n - 0.5));
        // Chipped corner on some bricks: a dent shows the mortar.
        if (hash01(s.seed + 9, col, row) > 0.6) {
          const double cx = bx - joint / 2, cy = by - joint / 2;
          // The chip is a triangle at the brick's top-left corner whose size is between 7 and 11
          // units, set by a second hash.
          if (cx + cy < 7 + 4 * hash01(s.seed + 3, col, row)) return shade(s.mortar, 0.7);
        }
        // Rounded edges.
        const double inner = std::min(
            {bx - joint / 2, brickW - joint / 2 - bx, by - joint / 2, courseH - joint / 2 - by});
        // A 2.5-unit rim rounds the brick: top and left edges are lit, bottom and right edges are
        // shaded.
        if (inner < 2.5) {
          if (by - joint / 2 < 2.5 || bx - joint / 2 < 2.5) return shade(b, 1.22);
          return shade(b, 0.72);
        }
        return b;
      },
      nullptr, 2);
  // Cracks and outline are drawn after the pixel fill, so they lie on top of it.
  cracks(p, c, s.seed);
  cellOutline(p, c);
}

void drawCrate(QPainter& p, const Ctx& c, QColor wood, uint32_t seed) {
  paintPixels(
      p, c,
      [&](double x, double y) {
        // Planks are 24 units high, five to a 120-unit cell. Each plank has its own noise seed and
        // hashed tone.
        const int plank = static_cast<int>(y / 24);
        const double gy = std::fmod(y, 24);
        const double grain = cellFbm(seed + plank, x, y * 4, 4, 48, 2);
        QColor col = shade(wood, 0.85 + 0.35 * grain + 0.1 * hash01(seed, plank, 0));
        // The first 1.6 units of each plank is a dark gap and the next band a highlight, which
        // gives each plank a lit upper edge.
        if (gy < 1.6)
          col = shade(wood, 0.35);
        else if (gy < 3.2)
          col = shade(col, 1.15);
        return col;
      },
      nullptr, 2);
  // Frame and cross brace.
  const QColor frame = shade(wood, 0.8);
  p.setPen(pixelPen(c, kOutline, 1.4));
  p.setBrush(frame);
  // A border 10 units thick. The brace is an 8-unit band from the top-left corner to the
  // bottom-right inside the border.
  const double t = 10;
  p.drawRect(QRectF(0.5, 0.5, 99, t));
  p.drawRect(QRectF(0.5, 120 - t - 0.5, 99, t));
  p.drawRect(QRectF(0.5, 0.5, t, 119));
  p.drawRect(QRectF(100 - t - 0.5, 0.5, t, 119));
  QPainterPath brace;
  brace.moveTo(t, t + 8);
  brace.lineTo(t + 8, t);
  brace.lineTo(100 - t, 120 - t - 8);
  brace.lineTo(100 - t - 8, 120 - t);
  brace.closeSubpath();
  p.drawPath(brace);
  // Nails.
  p.setBrush(QColor(150, 150, 160));
  for (QPointF n : {QPointF(5, 5), QPointF(95, 5), QPointF(5, 115), QPointF(95, 115)})
    p.drawEllipse(n, 2, 2);
  crack(p, c, seed + 40, QPointF(60, 120 - t), -100, 30, 0);
  cellOutline(p, c);
}

void drawCrackedSlab(QPainter& p, const Ctx& c, QColor base, QColor vein, bool glassy,
                     uint32_t seed) {
  paintPixels(
      p, c,
      [&](double x, double y) {
        const double n = cellFbm(seed, x, y, 5, 6, 4);
        QColor col = mix(shade(base, 0.8), shade(base, 1.15), n);
        if (glassy) {
          // A sheen band across the block.
          const double sheen = smoothstep(0.9, 1.0, std::sin((x + y) * 0.05) * 0.5 + 0.5);
          col = mix(col, QColor(255, 255, 255), 0.5 * sheen);
        }
        // Veins follow the lines where this sine is near zero. The noise term bends them, and
        // below 0.18 the colour fades into vein.
        const double v = std::abs(std::sin((x * 0.04 + y * 0.05 + 5 * n)));
        return mix(vein, col, smoothstep(0.0, 0.18, v));
      },
      nullptr, 2);
  // Glassy slabs get a stronger bevel (140 against 80) to go with their sheen.
  bevel(p, QRectF(0, 0, 100, 120), 6, glassy ? 140 : 80, 100);
  cracks(p, c, seed);
  cellOutline(p, c);
}

}  // namespace art
