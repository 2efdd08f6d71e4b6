/*
 * Supplies the numeric and drawing helpers the designs build on. Rng and hash01 give repeatable
 * pseudo-random values. cellNoise interpolates hash01 on a lattice that wraps at the cell's edges,
 * and cellFbm stacks octaves of it. paintPixels samples a per-point colour function in cell units
 * and draws the result over the unit rectangle, so it relies on the painter already mapping the
 * 100 × 120 units onto the canvas. bevel and crack draw through the same painter and restore its
 * state afterwards.
 */
#include "paint.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace art {

// Each call advances the state by a fixed step and scrambles a copy of it, so the output depends
// only on the seed and on how many calls came before.
uint64_t Rng::next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Rng::uniform(double lo, double hi) {
  // next() >> 11 keeps 53 bits and the divisor is 2^53, so the fraction lies in [0, 1) and the
  // result never reaches hi.
  return lo + (hi - lo) * (static_cast<double>(next() >> 11) / 9007199254740992.0);
}

// Mixes the seed and both coordinates into one 32-bit value, and dividing by 2^32 − 1 gives a
// range of 0..1 with both ends possible. Negative coordinates are cast to unsigned, so they hash
// too.
double hash01(uint32_t seed, int x, int y) {
  uint32_t h = seed * 0x27d4eb2du ^ static_cast<uint32_t>(x) * 0x85ebca6bu ^
               static_cast<uint32_t>(y) * 0xc2b2ae35u;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  return static_cast<double>(h) / 4294967295.0;
}

namespace {
// A modulo that stays in 0..n−1 for negative v, e.g. wrap(−1, 4) = 3.
int wrap(int v, int n) { return ((v % n) + n) % n; }
double fade(double t) { return t * t * (3.0 - 2.0 * t); }
}  // namespace

// Blends the four lattice corners around the point bilinearly, eased by fade. The corner indices
// are wrapped, so with cellsX = 4 the point x = 100 gives gx = 4 and index 0, the same value as x
// = 0, and opposite edges of the cell match.
double cellNoise(uint32_t seed, double x, double y, int cellsX, int cellsY) {
  const double gx = x / kCellW * cellsX;
  const double gy = y / kCellH * cellsY;
  const int x0 = static_cast<int>(std::floor(gx));
  const int y0 = static_cast<int>(std::floor(gy));
  const double fx = fade(gx - x0);
  const double fy = fade(gy - y0);
  auto at = [&](int ix, int iy) { return hash01(seed, wrap(ix, cellsX), wrap(iy, cellsY)); };
  const double a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
  const double b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
  return a + (b - a) * fy;
}

double cellFbm(uint32_t seed, double x, double y, int cellsX, int cellsY, int octaves) {
  double sum = 0.0, weight = 1.0, total = 0.0;
  for (int o = 0; o < octaves; ++o) {
    // Each octave doubles the lattice (cellsX << o), so it still wraps at the cell. It also
    // offsets the seed by 101·o so that octaves do not repeat one another.
    sum += weight * cellNoise(seed + 101u * o, x, y, cellsX << o, cellsY << o);
    total += weight;
    weight *= 0.5;
  }
  // Dividing by the summed weights keeps the result in 0..1: three octaves weigh 1 + 0.5 + 0.25 =
  // 1.75.
  return sum / total;
}

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

double smoothstep(double e0, double e1, double v) {
  const double t = clamp01((v - e0) / (e1 - e0));
  return t * t * (3.0 - 2.0 * t);
}

QColor mix(const QColor& a, const QColor& b, double t) {
  t = clamp01(t);
  auto m = [t](int u, int v) { return static_cast<int>(std::lround(u + (v - u) * t)); };
  return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()),
                m(a.alpha(), b.alpha()));
}

QColor shade(const QColor& c, double factor) {
  // Up to 1 the colour blends from black. Above 1 it blends towards white, so 1.5 is halfway to
  // white and 2 or more is white. Alpha is kept either way.
  if (factor <= 1.0) return mix(QColor(0, 0, 0, c.alpha()), c, factor);
  return mix(c, QColor(255, 255, 255, c.alpha()), factor - 1.0);
}

QColor withAlpha(QColor c, int alpha) {
  c.setAlpha(std::clamp(alpha, 0, 255));
  return c;
}

void paintPixels(QPainter& p, const Ctx& ctx, const PixelFn& fn, const QPainterPath* clip,
                 int supersample) {
  // Samples are weighted by their alpha before averaging, so each channel stays at or below the
  // alpha, as the premultiplied format needs, and transparent samples add no colour.
  QImage img(ctx.width, ctx.height, QImage::Format_ARGB32_Premultiplied);
  // Units per pixel: at 80 pixels wide, sx = 1.25. With supersample 2, the samples fall at a
  // quarter and three quarters of each pixel.
  const double sx = kCellW / ctx.width;
  const double sy = kCellH / ctx.height;
  const int n = std::max(1, supersample);
  for (int py = 0; py < ctx.height; ++py) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(py));
    for (int px = 0; px < ctx.width; ++px) {
      double r = 0, g = 0, b = 0, a = 0;
      for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
          const QColor c = fn((px + (i + 0.5) / n) * sx, (py + (j + 0.5) / n) * sy);
          const double al = c.alpha() / 255.0;
          r += c.red() * al;
          g += c.green() * al;
          b += c.blue() * al;
          a += al;
        }
      }
      const double k = 1.0 / (n * n);
      line[px] =
          qRgba(static_cast<int>(std::lround(r * k)), static_cast<int>(std::lround(g * k)),
                static_cast<int>(std::lround(b * k)), static_cast<int>(std::lround(a * k * 255)));
    }
  }
  p.save();
  if (clip) p.setClipPath(*clip, Qt::IntersectClip);
  // The image is stretched onto the unit rectangle, so it lands pixel for pixel when the painter's
  // transform maps 100 × 120 units to width × height.
  p.drawImage(QRectF(0, 0, kCellW, kCellH), img);
  p.restore();
}

// The two strips meet at the corners along diagonals. The light strip covers the top and left
// edges and the dark strip the bottom and right, each width units deep.
void bevel(QPainter& p, const QRectF& r, double width, int lightAlpha, int darkAlpha) {
  p.save();
  p.setPen(Qt::NoPen);
  QPainterPath light;
  light.moveTo(r.topLeft());
  light.lineTo(r.topRight());
  light.lineTo(r.topRight() + QPointF(-width, width));
  light.lineTo(r.topLeft() + QPointF(width, width));
  light.lineTo(r.bottomLeft() + QPointF(width, -width));
  light.lineTo(r.bottomLeft());
  light.closeSubpath();
  QPainterPath dark;
  dark.moveTo(r.bottomRight());
  dark.lineTo(r.bottomLeft());
  dark.lineTo(r.bottomLeft() + QPointF(width, -width));
  dark.lineTo(r.bottomRight() + QPointF(-width, -width));
  dark.lineTo(r.topRight() + QPointF(-width, width));
  dark.lineTo(r.topRight());
  dark.closeSubpath();
  p.fillPath(light, QColor(255, 255, 255, lightAlpha));
  p.fillPath(dark, QColor(0, 0, 0, darkAlpha));
  p.restore();
}

QPen pixelPen(const Ctx& ctx, const QColor& c, double pixels) {
  // Converts pixels to units: on an 80-pixel canvas, 2.3 pixels become 2.3 × 1.25 = 2.875 units.
  QPen pen(c, pixels * ctx.unitsPerPixel());
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

void crack(QPainter& p, const Ctx& ctx, uint32_t seed, QPointF from, double angleDeg, double length,
           int branches) {
  Rng rng(seed);
  QPainterPath path;
  // Each call walks five segments, turning by up to 28° either way per step. At the third step it
  // starts one child at ±50°, with 0.45 of the length and one less depth, so branches = 2 gives
  // three strokes in a chain.
  std::function<void(QPointF, double, double, int)> grow = [&](QPointF at, double ang, double len,
                                                               int depth) {
    path.moveTo(at);
    const int steps = 5;
    QPointF cur = at;
    for (int s = 0; s < steps; ++s) {
      ang += rng.uniform(-28, 28);
      const double rad = ang * M_PI / 180.0;
      cur += QPointF(std::cos(rad), std::sin(rad)) * (len / steps);
      path.lineTo(cur);
      if (depth > 0 && s == 2) {
        const QPointF keep = cur;
        grow(cur, ang + (rng.uniform() < 0.5 ? -50 : 50), len * 0.45, depth - 1);
        // Returns to the branch point, so the parent's next segment continues from there and not
        // from the child's tip.
        path.moveTo(keep);
      }
    }
  };
  grow(from, angleDeg, length, branches);
  const double w = 2.3;
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(pixelPen(ctx, QColor(255, 255, 255, 110), w));
  // The light lip is the same path shifted 0.9 pixels down and right and drawn first, so the dark
  // stroke on top leaves it showing only on that side.
  p.translate(0.9 * ctx.unitsPerPixel(), 0.9 * ctx.unitsPerPixel());
  p.drawPath(path);
  p.restore();
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(pixelPen(ctx, QColor(20, 12, 8, 230), w));
  p.drawPath(path);
  p.restore();
}

}  // namespace art
