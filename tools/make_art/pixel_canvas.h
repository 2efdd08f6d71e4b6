// The 1994 set is pixel art: every picture is placed pixel by pixel at its own size (20 × 24),
// in the colours of one fixed palette, with hard edges and no blending. This is its canvas.
#pragma once

#include <QColor>
#include <QImage>

#include <array>
#include <cstdint>
#include <vector>

namespace art {

// Palette indices, grouped in ramps from dark to light so that a design shades a colour by
// stepping along its ramp.
enum Pal : int {
  kClear = -1,  // transparent
  // greys
  kBlack = 0,
  kInk,
  kGrey1,
  kGrey2,
  kGrey3,
  kGrey4,
  kWhite,
  // reds
  kRed0,
  kRed1,
  kRed2,
  kRed3,
  kRed4,
  // oranges
  kOrange0,
  kOrange1,
  kOrange2,
  kOrange3,
  // yellows
  kYellow0,
  kYellow1,
  kYellow2,
  kYellow3,
  // greens
  kGreen0,
  kGreen1,
  kGreen2,
  kGreen3,
  kGreen4,
  // blues
  kBlue0,
  kBlue1,
  kBlue2,
  kBlue3,
  kBlue4,
  // cyans
  kCyan0,
  kCyan1,
  kCyan2,
  kCyan3,
  // browns
  kBrown0,
  kBrown1,
  kBrown2,
  kBrown3,
  kBrown4,
  // purples
  kPurple0,
  kPurple1,
  kPurple2,
  kPurple3,
  // roses
  kRose0,
  kRose1,
  kRose2,
  // sand and stone
  kSand0,
  kSand1,
  kSand2,
  kSand3,
  // slate blues
  kSlate0,
  kSlate1,
  kSlate2,
  kPaletteSize
};

const std::array<QRgb, kPaletteSize>& palette();

// The ramp a palette colour belongs to, dark to light.
const std::vector<int>& rampOf(int colour);
// One step lighter (steps > 0) or darker along the colour's ramp, held at the ramp's ends.
int stepped(int colour, int steps);
// The palette colour nearest to an RGB colour.
int nearestPal(const QColor& c);

// 4 × 4 ordered-dither threshold, 0..15.
int bayer4(int x, int y);
// The ramp entry for t in 0..1, dithered between neighbouring entries by pixel position.
int dither(const std::vector<int>& ramp, double t, int x, int y);

// Smooth value noise, 0..1, on a lattice of px × py pixels that wraps every w × h pixels.
double pixelNoise(uint32_t seed, double x, double y, int px, int py, int w, int h);

class PixelCanvas {
 public:
  PixelCanvas(int width, int height);

  int width() const { return w_; }
  int height() const { return h_; }

  int at(int x, int y) const;  // kClear outside the canvas
  bool opaque(int x, int y) const { return at(x, y) != kClear; }
  void set(int x, int y, int colour);  // outside the canvas: ignored
  void fill(int colour);
  void rect(int x, int y, int w, int h, int colour);  // filled
  void box(int x, int y, int w, int h, int colour);   // one-pixel outline
  void line(int x0, int y0, int x1, int y1, int colour);
  // Pixels whose centre lies inside the ellipse.
  void disc(double cx, double cy, double rx, double ry, int colour);
  // Recolours the shape's edge: opaque pixels with a transparent neighbour (left, right, up or
  // down). The canvas border does not count as transparent, so full tiles keep their edges.
  void outline(int colour);
  // Transparent pixels next to the shape become the colour: a rim around the outside.
  void outerRim(int colour);

  QImage picture() const;  // RGB32; transparent pixels black
  QImage mask() const;     // Indexed8 grey: 255 opaque, 0 transparent

 private:
  int w_, h_;
  std::vector<int> px_;
};

}  // namespace art
