// Drawing helpers shared by every design: the cell's unit space, deterministic noise and
// per-pixel painting. Designs draw in units of a cell, 100 wide and 120 high (the board's own
// units), whatever the pixel size of the picture being made.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

#include <cstdint>
#include <functional>

namespace art {

constexpr double kCellW = 100.0;
constexpr double kCellH = 120.0;
constexpr double kTau = 6.283185307179586;

// The dark rim that keeps tiles and sprites readable on every level colour.
inline const QColor kOutline(22, 20, 30);

// What a design needs to know about the picture it draws.
struct Ctx {
  int frame = 0;   // 0-based frame index
  int frames = 1;  // frames in the set
  int width = 80;  // pixel size of the canvas
  int height = 96;
  // Position in the animation loop, 0 <= phase < 1; equal steps, so every loop is seamless.
  double phase() const { return static_cast<double>(frame) / frames; }
  double unitsPerPixel() const { return kCellW / width; }
};

// Small deterministic generator (splitmix64): the same sequence on every machine and library.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  uint64_t next();
  double uniform(double lo = 0.0, double hi = 1.0);

 private:
  uint64_t state_;
};

// 0..1 from integer coordinates.
double hash01(uint32_t seed, int x, int y);

// Smooth value noise, 0..1, over the cell: the lattice has cellsX × cellsY squares across the
// 100 × 120 cell and wraps there, so every texture made from it tiles seamlessly.
double cellNoise(uint32_t seed, double x, double y, int cellsX, int cellsY);
// Sum of octaves of cellNoise (each twice as fine, half as strong), 0..1.
double cellFbm(uint32_t seed, double x, double y, int cellsX, int cellsY, int octaves);

double clamp01(double v);
double smoothstep(double e0, double e1, double v);
QColor mix(const QColor& a, const QColor& b, double t);
QColor shade(const QColor& c, double factor);  // factor < 1 darker, > 1 lighter
QColor withAlpha(QColor c, int alpha);

// A colour for one point of the cell (units), alpha included.
using PixelFn = std::function<QColor(double x, double y)>;

// Evaluates fn for every pixel of the canvas (with supersample² samples each) and paints the
// result over what is there, optionally clipped to a path in units.
void paintPixels(QPainter& p, const Ctx& ctx, const PixelFn& fn, const QPainterPath* clip = nullptr,
                 int supersample = 1);

// Raised-edge shading of a rectangle: light on the top and left, dark on the bottom and right.
void bevel(QPainter& p, const QRectF& r, double width, int lightAlpha, int darkAlpha);

// A pen of a given width in pixels (converted to units), round joins.
QPen pixelPen(const Ctx& ctx, const QColor& c, double pixels);

// Jagged crack from a start point heading in a direction, drawn dark with a light lip.
void crack(QPainter& p, const Ctx& ctx, uint32_t seed, QPointF from, double angleDeg, double length,
           int branches);

}  // namespace art
