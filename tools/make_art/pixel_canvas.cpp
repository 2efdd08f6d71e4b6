/*
 * Holds the fixed palette and the tools that keep the pixel art within it. Pal values index
 * kPalette, and ramps() cuts the palette into runs at each group's first enum value; rampOf,
 * stepped and dither walk these runs to shade a colour. nearestPal maps free RGB colours onto the
 * palette. PixelCanvas stores one palette index per pixel, with kClear for none. Every drawing
 * call goes through set, which drops pixels that fall off the canvas, and picture and mask then
 * split the result into colours and transparency.
 */
#include "pixel_canvas.h"

#include "paint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace art {

namespace {

// Entries must stay in the order of the Pal enum, because enum values index this array and ramps()
// cuts it at each group's first value.
constexpr std::array<QRgb, kPaletteSize> kPalette = {
    0x0c0a10, 0x24202e, 0x3e3c4a, 0x62606e, 0x8e8c98, 0xbebcc6, 0xf4f2ec,  // greys
    0x4a1014, 0x8c1c20, 0xcc3430, 0xf06a50, 0xf8b0a0,                      // reds
    0x843810, 0xc8641c, 0xf09830, 0xf8c870,                                // oranges
    0x8c6c10, 0xd8b020, 0xf8e050, 0xfcf6b8,                                // yellows
    0x103418, 0x1e6428, 0x3c9c3c, 0x7cd060, 0xc0f0a0,                      // greens
    0x101848, 0x20388c, 0x3468d0, 0x68a8f4, 0xb4dcfc,                      // blues
    0x124448, 0x1e7c80, 0x40c0c4, 0xa4f0f0,                                // cyans
    0x2c1a10, 0x5a3418, 0x8c5828, 0xc08c50, 0xe8c490,                      // browns
    0x341448, 0x642c90, 0x9c50cc, 0xd494f0,                                // purples
    0x8c3c54, 0xd0708c, 0xf4b4c8,                                          // roses
    0x6c6050, 0x9c8c74, 0xc8b48c, 0xeadcb4,                                // sand and stone
    0x34405c, 0x566c94, 0x8ca0c8,                                          // slate blues
};

const std::vector<std::vector<int>>& ramps() {
  // Built once, on first use. The trailing kPaletteSize closes the last group, so each ramp runs
  // from its own start up to the next group's start: kRed0 to kOrange0 gives five reds.
  static const std::vector<std::vector<int>> all = [] {
    const int starts[] = {kBlack,  kRed0,    kOrange0, kYellow0, kGreen0, kBlue0,      kCyan0,
                          kBrown0, kPurple0, kRose0,   kSand0,   kSlate0, kPaletteSize};
    std::vector<std::vector<int>> r;
    for (size_t i = 0; i + 1 < std::size(starts); ++i) {
      std::vector<int> ramp;
      for (int c = starts[i]; c < starts[i + 1]; ++c) ramp.push_back(c);
      r.push_back(ramp);
    }
    return r;
  }();
  return all;
}

}  // namespace

const std::array<QRgb, kPaletteSize>& palette() { return kPalette; }

const std::vector<int>& rampOf(int colour) {
  for (const auto& r : ramps())
    if (std::find(r.begin(), r.end(), colour) != r.end()) return r;
  // A value that is in no ramp, such as kClear, falls back to the greys.
  return ramps().front();
}

int stepped(int colour, int steps) {
  const auto& r = rampOf(colour);
  const auto i = std::find(r.begin(), r.end(), colour) - r.begin();
  // Held at the ramp's ends: kRed3 stepped +1 gives kRed4, and stepped +2 also gives kRed4.
  const auto j = std::clamp<long>(i + steps, 0, static_cast<long>(r.size()) - 1);
  return r[static_cast<size_t>(j)];
}

int nearestPal(const QColor& c) {
  int best = 0;
  long bestD = -1;
  for (int i = 0; i < kPaletteSize; ++i) {
    const long dr = qRed(kPalette[i]) - c.red(), dg = qGreen(kPalette[i]) - c.green(),
               db = qBlue(kPalette[i]) - c.blue();
    // Squared distance with green weighted most and blue least. Alpha is ignored, and on a tie the
    // lower index is kept, because only a strictly smaller distance replaces the best.
    const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (bestD < 0 || d < bestD) {
      bestD = d;
      best = i;
    }
  }
  return best;
}

int bayer4(int x, int y) {
  static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // The double modulo keeps negative coordinates inside the 4 × 4 tile.
  return m[((y % 4) + 4) % 4][((x % 4) + 4) % 4];
}

int dither(const std::vector<int>& ramp, double t, int x, int y) {
  const double pos = std::clamp(t, 0.0, 1.0) * static_cast<double>(ramp.size() - 1);
  int i = static_cast<int>(std::floor(pos));
  // Steps up when the fraction between two entries exceeds this pixel's threshold. For a 4-entry
  // ramp and t = 0.5, pos = 1.5; the fraction 0.5 exceeds (m + 0.5)/16 for m ≤ 7, so 8 of every 16
  // pixels take entry 2 and the rest take entry 1.
  if (pos - i > (bayer4(x, y) + 0.5) / 16.0) ++i;
  return ramp[static_cast<size_t>(std::clamp<int>(i, 0, static_cast<int>(ramp.size()) - 1))];
}

double pixelNoise(uint32_t seed, double x, double y, int px, int py, int w, int h) {
  // The lattice repeats every nx × ny squares: with px = 5 and w = 20, nx = 4, so x = 20 wraps to
  // the same corner as x = 0.
  const int nx = w / px, ny = h / py;
  const double gx = x / px, gy = y / py;
  const int x0 = static_cast<int>(std::floor(gx)), y0 = static_cast<int>(std::floor(gy));
  const double fx = gx - x0, fy = gy - y0;
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  auto at = [&](int i, int j) { return hash01(seed, ((i % nx) + nx) % nx, ((j % ny) + ny) % ny); };
  const double a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const double b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return a + (b - a) * sy;
}

PixelCanvas::PixelCanvas(int width, int height)
    : w_(width), h_(height), px_(static_cast<size_t>(width * height), kClear) {}

int PixelCanvas::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return kClear;
  return px_[static_cast<size_t>(y * w_ + x)];
}

void PixelCanvas::set(int x, int y, int colour) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  px_[static_cast<size_t>(y * w_ + x)] = colour;
}

void PixelCanvas::fill(int colour) { std::fill(px_.begin(), px_.end(), colour); }

// Each pixel goes through set, so the part off the canvas is dropped. Zero or negative sizes draw
// nothing.
void PixelCanvas::rect(int x, int y, int w, int h, int colour) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) set(i, j, colour);
}

void PixelCanvas::box(int x, int y, int w, int h, int colour) {
  for (int i = x; i < x + w; ++i) {
    set(i, y, colour);
    set(i, y + h - 1, colour);
  }
  for (int j = y; j < y + h; ++j) {
    set(x, j, colour);
    set(x + w - 1, j, colour);
  }
}

// Integer Bresenham that works in all eight directions. err tracks the offset from the ideal line,
// and x or y steps when twice the error crosses dy or dx. Both end points are drawn.
void PixelCanvas::line(int x0, int y0, int x1, int y1, int colour) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    set(x0, y0, colour);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void PixelCanvas::disc(double cx, double cy, double rx, double ry, int colour) {
  // Tests every pixel's centre against the ellipse, so the cost grows with the canvas, not with
  // the disc.
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
      if (u * u + v * v <= 1.0) set(x, y, colour);
    }
}

void PixelCanvas::outline(int colour) {
  // Writes into a copy and tests the original, so a pixel just recoloured still counts as opaque
  // for its neighbours, and the edge stays one pixel thick.
  std::vector<int> next = px_;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      if (!opaque(x, y)) continue;
      auto clear = [&](int i, int j) {
        return i >= 0 && j >= 0 && i < w_ && j < h_ && !opaque(i, j);
      };
      if (clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) || clear(x, y + 1))
        next[static_cast<size_t>(y * w_ + x)] = colour;
    }
  px_ = next;
}

void PixelCanvas::outerRim(int colour) {
  // Follows the same copy rule, so pixels added in this pass do not make the rim grow outwards.
  // Outside the canvas opaque() is false, so only neighbours on the canvas count.
  std::vector<int> next = px_;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      if (opaque(x, y)) continue;
      if (opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) || opaque(x, y + 1))
        next[static_cast<size_t>(y * w_ + x)] = colour;
    }
  px_ = next;
}

QImage PixelCanvas::picture() const {
  QImage img(w_, h_, QImage::Format_RGB32);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      const int c = at(x, y);
      img.setPixel(x, y,
                   c == kClear ? qRgb(0, 0, 0) : (kPalette[static_cast<size_t>(c)] | 0xFF000000u));
    }
  return img;
}

QImage PixelCanvas::mask() const {
  QImage m(w_, h_, QImage::Format_Indexed8);
  QList<QRgb> table;
  // A grey colour table, so index 0 shows as black and 255 as white.
  for (int i = 0; i < 256; ++i) table.append(qRgb(i, i, i));
  m.setColorTable(table);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) m.setPixel(x, y, opaque(x, y) ? 255u : 0u);
  return m;
}

}  // namespace art
