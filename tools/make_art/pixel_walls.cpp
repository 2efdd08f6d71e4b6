// Breakable and solid walls of the 1994 pixel art. Breakable walls have an ink rim, cracks and
// chipped corners; solid walls have none of these, only a raised edge, so the two never look
// alike. Every material is laid out in its colour's ramp, pixel by pixel.
#include "designs.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace art {

namespace {

// A crack: a one-pixel ink line wandering from a start pixel in a main direction, with a light
// lip on one side.
void pixelCrack(PixelCanvas& k, uint32_t seed, int x, int y, int dx, int dy, int length, int lip) {
  // Each step inks the current pixel and then moves one pixel along (dx, dy). A hash below 0.3 or
  // above 0.7 also shifts it one pixel sideways, so hashes from 0.3 to 0.7 keep the line straight.
  for (int i = 0; i < length; ++i) {
    k.set(x, y, kInk);
    // The lip is the neighbour across the main direction. For a crack running down (dx 0, dy 1) it
    // is the pixel to the right; for one running left (dx -1, dy 0) it is the pixel below. A
    // negative lip skips it, and a neighbour that is already ink is left dark.
    if (lip >= 0 && k.at(x + (dy != 0), y + (dx != 0)) != kInk)
      k.set(x + (dy != 0), y + (dx != 0), lip);
    // The hash is keyed by the seed and the step index, so one seed always draws the same crack.
    const double h = hash01(seed, i, 0);
    x += dx;
    y += dy;
    // The sideways shift is perpendicular to the main direction: x moves ±1 on a vertical crack, y
    // moves ±1 on a horizontal one.
    if (h < 0.3) {
      x += dy != 0 ? -1 : 0;
      y += dx != 0 ? -1 : 0;
    } else if (h > 0.7) {
      x += dy != 0 ? 1 : 0;
      y += dx != 0 ? 1 : 0;
    }
  }
}

// Every tile gets two cracks. One runs down 11 pixels from row 1, starting at column 6 plus up to
// 8 more. The other runs left 6 pixels from column 18, starting at row 14 plus up to 6 more. The
// separate seeds seed*3+1 and seed*3+2 make them wander independently.
void cracks(PixelCanvas& k, uint32_t seed, int lip) {
  pixelCrack(k, seed * 3 + 1, 6 + static_cast<int>(8 * hash01(seed, 1, 1)), 1, 0, 1, 11, lip);
  pixelCrack(k, seed * 3 + 2, 18, 14 + static_cast<int>(6 * hash01(seed, 2, 2)), -1, 0, 6, lip);
}

// Light top and left rows, dark bottom and right rows of a rectangle, shading what is there.
// The ramp entry for t in 0..1 without dithering: neighbouring pixels of one tone make patches,
// as a pixel artist shades, instead of the checkerboard of single pixels a dither leaves.
int clustered(const std::vector<int>& ramp, double t) {
  // t is scaled by the ramp size and clamped. With three entries, t 0.5 gives 1.5 and so index 1,
  // t 0.99 gives index 2, and t at or above 1 pins to the last entry.
  const int n = static_cast<int>(ramp.size());
  return ramp[static_cast<size_t>(std::clamp(static_cast<int>(t * n), 0, n - 1))];
}

// Every current pixel is stepped rather than replaced, so the rim keeps the material's own
// pattern. The top and bottom rows span the full width. The side columns skip those rows, so each
// corner is stepped only once: top corners lighter, bottom corners darker.
void raisedEdge(PixelCanvas& k, int x0, int y0, int w, int h, int light, int dark) {
  for (int x = x0; x < x0 + w; ++x) {
    k.set(x, y0, stepped(k.at(x, y0), light));
    k.set(x, y0 + h - 1, stepped(k.at(x, y0 + h - 1), -dark));
  }
  for (int y = y0 + 1; y < y0 + h - 1; ++y) {
    k.set(x0, y, stepped(k.at(x0, y), light));
    k.set(x0 + w - 1, y, stepped(k.at(x0 + w - 1, y), -dark));
  }
}

}  // namespace

void pixelBricks(PixelCanvas& k, const Ctx&, const BrickStyle& s) {
  // Without glow (zero alpha) the mortar stays plain, because kClear turns the glow test off.
  const int brick = nearestPal(s.brick), mortar = nearestPal(s.mortar);
  const int glow = s.glow.alpha() > 0 ? nearestPal(s.glow) : kClear;
  // Course height uses integer division: 24 rows over 4 courses gives 6-pixel courses.
  const int ch = k.height() / s.courses;
  for (int y = 0; y < k.height(); ++y)
    for (int x = 0; x < k.width(); ++x) {
      const int row = y / ch, by = y % ch;
      // Odd courses shift by half a brick. Width 20 with 2 bricks per course gives an offset of 5.
      const int off = (row % 2) ? k.width() / s.perCourse / 2 : 0;
      // Wrapping xx carries shifted bricks across the tile's edge, so the tile repeats seamlessly.
      const int xx = (x + off) % k.width();
      // A brick's column, start and width all come from the same multiply-then-divide. With width
      // 20 and 2 bricks, xx 13 lies in column 1, which starts at 10 and is 10 wide, so bx is 3.
      const int col = xx * s.perCourse / k.width();
      const int start = col * k.width() / s.perCourse;
      const int bw = (col + 1) * k.width() / s.perCourse - start;
      const int bx = xx - start;
      // Mortar is one pixel on each brick's first column and first row. With glow, pixels whose
      // hash exceeds 0.45 glow instead.
      if (bx == 0 || by == 0) {
        k.set(x, y, glow != kClear && hash01(s.seed, x, y) > 0.45 ? glow : mortar);
        continue;
      }
      int c = brick;
      // The hash is per brick, so a whole brick shares one tone. The dark band is 1.5 times wider:
      // at variation 0.1, v below 0.15 darkens and v above 0.9 lightens.
      const double v = hash01(s.seed, col + 7 * row, row);
      if (v < s.variation * 1.5)
        c = stepped(c, -1);
      else if (v > 1.0 - s.variation)
        c = stepped(c, 1);
      // The second row and column are lit and the last ones shaded, which bevels each brick. Grain
      // falls only inside; keying the hash by x/2 gives pixel pairs one hash, and grain 0.5 means
      // a threshold of 0.2.
      if (by == 1 || bx == 1)
        c = stepped(c, 1);
      else if (by == ch - 1 || bx == bw - 1)
        c = stepped(c, -1);
      else if (by > 1 && hash01(s.seed + 1, x / 2, y) < s.grain * 0.4)
        c = stepped(c, -1);  // grain in short streaks, not single pixels
      // Chipped corners show the mortar.
      if (hash01(s.seed + 9, col, row) > 0.6 && bx + by <= 3) c = stepped(mortar, -1);
      k.set(x, y, c);
    }
  // Cracks come after the fill so they cross both bricks and mortar, and their lip is two steps
  // lighter than the brick.
  cracks(k, s.seed, stepped(brick, 2));
  // The outer ink rim is drawn last, so no crack or edge covers it.
  k.box(0, 0, k.width(), k.height(), kInk);
}

void pixelCrate(PixelCanvas& k, const Ctx&, QColor woodColour, uint32_t seed) {
  const int wood = nearestPal(woodColour);
  for (int y = 0; y < k.height(); ++y)
    for (int x = 0; x < k.width(); ++x) {
      // Planks are five rows tall. Each plank's tone is hashed per plank, and the first row of
      // each is a seam three steps darker.
      const int plank = y / 5;
      int c = hash01(seed, plank, 0) > 0.5 ? wood : stepped(wood, -1);
      if (y % 5 == 0)
        c = stepped(wood, -3);
      else if (hash01(seed + 1, x / 3, y) > 0.8)
        c = stepped(c, -1);
      k.set(x, y, c);
    }
  // Frame and cross brace.
  const int frame = stepped(wood, 1);
  // The fixed coordinates frame an inner panel of columns 3..16 and rows 3..20, with a three-pixel
  // border around it.
  for (int y = 0; y < k.height(); ++y)
    for (int x = 0; x < k.width(); ++x)
      if (x < 3 || x > 16 || y < 3 || y > 20) k.set(x, y, frame);
  k.box(2, 2, 16, 20, kInk);
  // The brace climbs from (3,19) to (16,3): i 13 gives y = 19 − 16 = 3, and i 6 gives 19 − 7 = 12.
  // Each step is two frame pixels over an ink shadow pixel.
  for (int i = 0; i <= 13; ++i) {
    const int x = 3 + i, y = 19 - i * 16 / 13;
    k.set(x, y, frame);
    k.set(x, y - 1, frame);
    k.set(x, y + 1, kInk);
  }
  // The grey pixels sit on the frame's four corners, inside the outer ink rim.
  for (auto [x, y] : {std::pair{1, 1}, std::pair{18, 1}, std::pair{1, 22}, std::pair{18, 22}})
    k.set(x, y, kGrey4);
  // This crack runs six pixels up from (12,20) across the lower panel.
  pixelCrack(k, seed + 40, 12, 20, 0, -1, 6, stepped(wood, 2));
  k.box(0, 0, k.width(), k.height(), kInk);
}

void pixelCrackedSlab(PixelCanvas& k, const Ctx&, QColor baseColour, QColor veinColour, bool glassy,
                      uint32_t seed) {
  const int base = nearestPal(baseColour), vein = nearestPal(veinColour);
  // Three tones give clustered its patches: one step darker, the base, and one step lighter.
  const std::vector<int> ramp{stepped(base, -1), base, stepped(base, 1)};
  for (int y = 0; y < k.height(); ++y)
    for (int x = 0; x < k.width(); ++x) {
      const double n = pixelNoise(seed, x, y, 5, 6, 20, 24);
      // Scaling into 0.1 + 0.8·n keeps t off both ends of the ramp for noise between 0 and 1.
      int c = clustered(ramp, 0.1 + 0.8 * n);
      // Veins follow lines where x·0.25 + y·0.3 plus the warped noise nears a multiple of π,
      // because |sin| is below 0.1 only there.
      const double v = std::abs(std::sin(x * 0.25 + y * 0.3 + 4.0 * n));
      if (v < 0.1) c = vein;
      const int streak = (x / 2 + y) % 12;  // glints two pixels wide, stepping down
      // A glass slab gets diagonal glints, kept to columns 3..16: streak 3 is white and streak 4
      // is two steps lighter.
      if (glassy && (streak == 3 || streak == 4) && x > 2 && x < 17)
        c = streak == 3 ? kWhite : stepped(base, 2);
      k.set(x, y, c);
    }
  // The edge starts one pixel in, so the ink box drawn after it keeps the outermost ring.
  raisedEdge(k, 1, 1, k.width() - 2, k.height() - 2, 2, 1);
  cracks(k, seed, stepped(base, 2));
  k.box(0, 0, k.width(), k.height(), kInk);
}

void pixelWall(PixelCanvas& k, const Ctx&, const PixelWallStyle& s) {
  const int base = nearestPal(s.base), accent = nearestPal(s.accent);
  const int w = k.width(), h = k.height();
  const std::vector<int> ramp3{stepped(base, -1), base, stepped(base, 1)};
  // Cobbles: the nearest and second-nearest of a jittered 4 × 4 grid of centres (wrapping).
  auto cobble = [&](int x, int y, int& stone) {
    double d1 = std::numeric_limits<double>::max(), d2 = d1;
    for (int j = -1; j <= 4; ++j)
      for (int i = -1; i <= 4; ++i) {
        const int wi = (i + 4) % 4, wj = (j + 4) % 4;
        const double cx = (i + 0.25 + 0.5 * hash01(s.seed, wi, wj)) * 5.0;
        const double cy = (j + 0.25 + 0.5 * hash01(s.seed + 1, wi, wj)) * 6.0;
        const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
        if (d < d1) {
          d2 = d1;
          d1 = d;
          stone = wi + 4 * wj;
        } else if (d < d2) {
          d2 = d;
        }
      }
    return d2 - d1;
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double n = pixelNoise(s.seed, x, y, 5, 6, w, h);
      int c = base;
      switch (s.material) {
        case Material::Marble: {
          c = clustered(ramp3, 0.2 + 0.6 * n);
          const double v = std::abs(
              std::sin(x * 0.3 + y * 0.24 + 5.0 * pixelNoise(s.seed + 3, x, y, 10, 12, w, h)));
          if (v < 0.13)
            c = accent;
          else if (v < 0.3)
            c = stepped(base, -1);
          break;
        }
        case Material::Wood: {
          // Row 0 of each plank is a seam and row 1 a highlight. The accent grain depends on x,
          // the plank and the noise, and each plank has one joint at a hashed column.
          const int plank = y / s.plank, py = y % s.plank;
          c = hash01(s.seed, plank, 0) > 0.5 ? base : stepped(base, -1);
          if (py == 0)
            c = stepped(accent, -1);
          else if (py == 1)
            c = stepped(c, 1);
          else if ((x * 3 + plank * 7 + static_cast<int>(6 * n)) % 11 == 0)
            c = accent;
          if (x == static_cast<int>(20 * hash01(s.seed + 5, plank, 0)) && py != 0)
            c = stepped(accent, -1);
          break;
        }
        case Material::Granite: {
          // Mottled in patches of one tone; the grains are small pebbles of two by two pixels,
          // lit on top and shaded below, on a coarser grid so that they never crowd.
          c = clustered(ramp3, 0.05 + 0.9 * n);
          // One speck value covers a 2 × 3 block. Row 1 of a high speck is lit and row 2 shaded; a
          // low speck darkens rows 1 and 2 and leaves row 0 unchanged.
          const double speck = hash01(s.seed + 7, x / 2, y / 3);
          if (speck > 0.84 && y % 3 == 1)
            c = accent;
          else if (speck > 0.84 && y % 3 == 2)
            c = stepped(base, -1);
          else if (speck < 0.06 && y % 3 != 0)
            c = stepped(base, -2);
          break;
        }
        case Material::Cobble: {
          int stone = 0;
          const double gap = cobble(x, y, stone);
          // A gap below 1 pixel marks a border between stones. Otherwise each stone takes −1, 0 or
          // +1 steps from its id's hash. A pixel just under a border is lit and one just over a
          // border is shaded; the rows above and below wrap.
          if (gap < 1.0) {
            c = accent;
          } else {
            c = stepped(base, static_cast<int>(hash01(s.seed + 4, stone, 0) * 3) - 1);
            int above = 0, below = 0;
            if (cobble(x, (y + h - 1) % h, above) < 1.0)
              c = stepped(c, 1);
            else if (cobble(x, (y + 1) % h, below) < 1.0)
              c = stepped(c, -1);
          }
          break;
        }
        case Material::Weave: {
          // Each 2 × 2 block alternates between base and accent, and every second pixel across the
          // thread is shaded.
          const bool warpOver = ((x / 2) + (y / 2)) % 2 == 0;
          c = warpOver ? base : accent;
          if ((warpOver ? x : y) % 2 == 1) c = stepped(c, -1);
          break;
        }
        case Material::Brushed: {
          // Each row has one tone. Lighter flecks five pixels long come from the x/5 hash, and
          // every 24 pixels a three-pixel diagonal sheen steps the colour up.
          const double streak = hash01(s.seed, 0, y);
          c = streak < 0.3 ? stepped(base, -1) : (streak > 0.8 ? stepped(base, 1) : base);
          if (hash01(s.seed + 1, x / 5, y) > 0.9) c = stepped(base, 2);
          if ((x + 2 * y) % 24 < 3) c = stepped(c, 1);
          break;
        }
        case Material::Tread: {
          // Raised bars crossing block by block, each a run of pixels with its shadow.
          c = base;
          // Within each 5 × 6 block, bars alternate between horizontal and vertical. Each bar is a
          // lit line with a shadow line beside it.
          const int bx = x % 5, by = y % 6, across = ((x / 5) + (y / 6)) % 2;
          if (across && bx >= 1 && bx <= 3 && (by == 2 || by == 3))
            c = stepped(base, by == 2 ? 2 : -2);
          if (!across && by >= 1 && by <= 4 && (bx == 2 || bx == 3))
            c = stepped(base, bx == 2 ? 2 : -2);
          break;
        }
        case Material::Mosaic: {
          static const int tiles[] = {kBlue2, kYellow2, kRed2, kCyan1, kSand3};
          if (x % 4 == 0 || y % 4 == 0) {
            c = accent;
          } else {
            // Every fourth row and column is accent grout. Each 3 × 3 tile takes one of five fixed
            // colours and lights its top-left pixel.
            c = tiles[static_cast<int>(hash01(s.seed, x / 4, y / 4) * 5) % 5];
            if (x % 4 == 1 && y % 4 == 1) c = stepped(c, 1);
          }
          break;
        }
        case Material::Slate: {
          // The noise warps every column by 0 or 1 row, so the four-row bands wobble. Each band's
          // top row is accent and its next row lit.
          const int warp = static_cast<int>(2.0 * pixelNoise(s.seed + 2, x, 0, 5, 24, w, h));
          const int band = (y + warp) / 4, f = (y + warp) % 4;
          c = stepped(base, static_cast<int>(hash01(s.seed, band, 0) * 3) - 1);
          if (f == 0)
            c = accent;
          else if (f == 1)
            c = stepped(c, 1);
          break;
        }
        case Material::Quilt: {
          const int u = x % 10, v = y % 12;
          // At the cell centre u 5, v 6, d is 0; at the corner u 0, v 0, d is 30 + 30.
          const int d = std::abs(u - 5) * 6 + std::abs(v - 6) * 5;  // 0 centre .. 60 corner
          c = d < 14 ? stepped(base, 1) : (d > 24 ? stepped(base, -1) : base);
          if (std::abs(d - 30) < 6) c = stepped(base, -2);  // stitches two pixels thick
          if (u <= 1 && v == 0) c = accent;                 // buttons where the stitches meet
          break;
        }
        case Material::Plates: {
          const int col = x / 5;
          // Plates are five columns wide, and odd columns drop three rows so their joints are
          // staggered.
          const int yy = (y + (col % 2) * 3) % h;
          const int bx = x % 5, by = yy % 6;
          c = hash01(s.seed, col, yy / 6) > 0.5 ? base : stepped(base, -1);
          if (bx == 0 || by == 0)
            c = accent;
          else if (bx == 1 || by == 1)
            c = stepped(c, 1);
          else if (bx == 4 || by == 5)
            c = stepped(c, -1);
          break;
        }
        case Material::Chequer: {
          // The squares are 5 × 6 and alternate accent and base, with their first row and column
          // lit and their last row and column shaded.
          const bool dark = ((x / 5) + (y / 6)) % 2 == 1;
          c = dark ? accent : base;
          if (x % 5 == 0 || y % 6 == 0)
            c = stepped(c, 1);
          else if (x % 5 == 4 || y % 6 == 5)
            c = stepped(c, -1);
          break;
        }
      }
      k.set(x, y, c);
    }
  // Every block gets its own raised edge: blocksX 2 on a width of 20 gives 10-pixel blocks.
  const int bw = w / s.blocksX, bh = h / s.blocksY;
  for (int j = 0; j < s.blocksY; ++j)
    for (int i = 0; i < s.blocksX; ++i) raisedEdge(k, i * bw, j * bh, bw, bh, 2, 2);
  // The rivets are 2 × 2 at fixed points: a white top-left pixel, grey sides and a darker
  // bottom-right.
  if (s.rivets)
    for (auto [x, y] : {std::pair{2, 2}, std::pair{16, 2}, std::pair{2, 20}, std::pair{16, 20}}) {
      k.set(x, y, kWhite);
      k.set(x + 1, y, kGrey4);
      k.set(x, y + 1, kGrey4);
      k.set(x + 1, y + 1, kGrey2);
    }
}

}  // namespace art
