// Full-cell textures. Each one tiles seamlessly from cell to cell; the background walls squeeze
// theirs to repeat every half cell, so that the cell's top-left quarter tiles by itself.
#include "designs.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace art {

// Marble veins run where the sine is near zero: pow(v, 0.35) lifts every other value towards 1, so
// only a narrow band stays close to the vein colour (v = 0.01 gives about 0.2, v = 0.5 about
// 0.78). The sine's argument grows by π every 50 units across and 60 down, so the veins repeat at
// the cell's edges.
PixelFn marbleTexture(uint32_t seed, QColor base, QColor vein) {
  return [=](double x, double y) {
    const double n = cellFbm(seed, x, y, 4, 4, 5);
    const double v = std::abs(std::sin(3.14159265 * (x / 50.0 + y / 60.0) + 7.0 * n));
    QColor col = mix(shade(base, 0.92), shade(base, 1.06), cellFbm(seed + 1, x, y, 5, 6, 3));
    col = mix(vein, col, std::pow(v, 0.35));
    return col;
  };
}

PixelFn woodTexture(uint32_t seed, QColor light, QColor dark, double plankHeight) {
  return [=](double x, double y) {
    // Each plank is a horizontal strip plankHeight high; py is the position inside it, and the
    // plank index offsets the noise seed and the ring phase so that neighbouring planks differ.
    const int plank = static_cast<int>(y / plankHeight);
    const double py = std::fmod(y, plankHeight);
    const double n = cellFbm(seed + plank * 13, x, y, 4, 24, 3);
    const double rings = 0.5 + 0.5 * std::sin(py * 0.9 + 14 * n + plank * 2.1);
    QColor col = mix(light, dark, 0.25 + 0.55 * rings * rings);
    col = shade(col, 0.92 + 0.16 * hash01(seed, plank, 3));
    // Checked in this order on purpose: the first 2.6 units of a plank are the dark gap, the next
    // band up to 4.2 is its lit top edge, and the last 2 units are shaded; a plank body only shows
    // between them.
    if (py < 2.6) return shade(dark, 0.45);
    if (py < 4.2) return shade(col, 1.12);
    if (py > plankHeight - 2.0) return shade(col, 0.8);
    // Butt joints: every plank has one seam at its own place.
    const double seam = 100.0 * hash01(seed + 5, plank, 0);
    // The seam is a dark line about 2.6 units wide (1.3 on each side) at an x chosen per plank
    // from the hash.
    const double d = std::abs(x - seam);
    if (d < 1.3) return shade(dark, 0.45);
    return col;
  };
}

PixelFn graniteTexture(uint32_t seed, QColor base, QColor speck) {
  return [=](double x, double y) {
    const double n = cellFbm(seed, x, y, 10, 12, 3);
    QColor col = shade(base, 0.8 + 0.4 * n);
    const double fine = cellNoise(seed + 7, x, y, 50, 60);
    // Only the brightest noise becomes speck, blended in proportion to how far it lies above 0.78
    // (0.9 gives a weight of 0.48); the darkening below 0.16 never meets it, since the two ranges
    // do not overlap.
    if (fine > 0.78) col = mix(col, speck, (fine - 0.78) * 4);
    if (fine < 0.16) col = shade(col, 0.7);
    return col;
  };
}

PixelFn cobbleTexture(uint32_t seed, QColor stone, QColor joint) {
  // Cells of a jittered 4 × 5 grid (wrapping) make rounded cobbles.
  constexpr int gx = 4, gy = 5;
  return [=](double x, double y) {
    // A Voronoi pattern: cobbles are 25 × 24 units, each with one seed point jittered within the
    // middle 60 % of its grid cell, so the 3 × 3 neighbourhood always holds the nearest two
    // points.
    const double cw = 100.0 / gx, ch = 120.0 / gy;
    const int cx = static_cast<int>(x / cw), cy = static_cast<int>(y / ch);
    double d1 = std::numeric_limits<double>::max(), d2 = d1;
    int best = 0;
    for (int j = -1; j <= 1; ++j)
      for (int i = -1; i <= 1; ++i) {
        const int ix = cx + i, iy = cy + j;
        // Wrapping the index for the hash makes the points repeat every 4 × 5 grid cells, i.e.
        // once per cell, so cobbles meet seamlessly at the cell edges; -1 wraps to 3 with the
        // added gx.
        const int wx = ((ix % gx) + gx) % gx, wy = ((iy % gy) + gy) % gy;
        const double px = (ix + 0.2 + 0.6 * hash01(seed, wx, wy)) * cw;
        const double py = (iy + 0.2 + 0.6 * hash01(seed + 1, wx, wy)) * ch;
        const double d = std::hypot(x - px, y - py);
        if (d < d1) {
          d2 = d1;
          d1 = d;
          // best names the nearest cobble (wx < 4, so wx + 31 * wy is unique) and gives the whole
          // cobble one tone through the hash below.
          best = wx + 31 * wy;
        } else if (d < d2) {
          d2 = d;
        }
      }
    // d2 - d1 is zero on the line halfway between two points, so a small gap marks the joint
    // between cobbles and a larger one the body.
    const double gap = d2 - d1;
    if (gap < 2.2) return shade(joint, 0.8 + 0.3 * cellNoise(seed + 3, x, y, 20, 24));
    const double n = cellFbm(seed + 2, x, y, 10, 12, 2);
    QColor col = shade(stone, 0.8 + 0.35 * hash01(seed + 4, best, 0) + 0.2 * (n - 0.5));
    col = shade(col, 0.8 + 0.35 * smoothstep(2.2, 9.0, gap));  // rounded: darker at the rim
    return col;
  };
}

PixelFn weaveTexture(uint32_t seed, QColor warp, QColor weft) {
  return [=](double x, double y) {
    const double t = 10.0;  // thread width in units; 100 and 120 are multiples of 2t
    const int ix = static_cast<int>(x / t), iy = static_cast<int>(y / t);
    const double fx = std::fmod(x, t) / t, fy = std::fmod(y, t) / t;
    const bool warpOver = ((ix + iy) % 2) == 0;
    // round is 0 at both edges of a thread and 1 along its middle, taken across the thread that
    // lies on top in this square.
    const double round = warpOver ? std::sin(3.14159265 * fx) : std::sin(3.14159265 * fy);
    QColor col = warpOver ? warp : weft;
    col = shade(col, 0.7 + 0.4 * round);
    return shade(col, 0.92 + 0.16 * cellNoise(seed, x, y, 20, 24));
  };
}

PixelFn brushedTexture(uint32_t seed, QColor base) {
  return [=](double x, double y) {
    const double streak =
        cellNoise(seed, x, y, 2, 120) * 0.6 + cellNoise(seed + 1, x, y, 5, 240) * 0.4;
    // One sine period per cell in each direction, so the sheen lines up from cell to cell.
    const double sheen = 0.5 + 0.5 * std::sin(kTau * (x / 100.0 + y / 120.0));
    return shade(base, 0.82 + 0.22 * streak + 0.18 * sheen);
  };
}

PixelFn treadTexture(uint32_t seed, QColor base) {
  return [=](double x, double y) {
    const double n = cellFbm(seed, x, y, 5, 6, 2);
    QColor col = shade(base, 0.85 + 0.2 * n);
    // Raised lozenges, alternating direction, on a 20 × 20 grid.
    const int ix = static_cast<int>(x / 20), iy = static_cast<int>(y / 20);
    const double fx = std::fmod(x, 20) - 10, fy = std::fmod(y, 20) - 10;
    // The lozenge direction flips with the parity of the 20-unit square, and 100 and 120 are both
    // multiples of 40, so the alternation continues across cells.
    const double a = ((ix + iy) % 2) ? 0.7071 : -0.7071;
    const double u = (fx + a * fy) * 0.7071, v = (-a * fx + fy) * 0.7071;
    // Inside the ellipse with half-axes 7 and about 1.6 the lozenge is raised: the side where u +
    // v < 0 is lit, the other shaded.
    const double d = (u * u) / 49.0 + (v * v) / 2.6;
    if (d < 1.0) return shade(col, (u + v) < 0 ? 1.35 : 0.75);
    return col;
  };
}

PixelFn mosaicTexture(uint32_t seed, std::vector<QColor> colours, QColor grout) {
  return [=](double x, double y) {
    const double t = 10.0;
    const int ix = static_cast<int>(x / t), iy = static_cast<int>(y / t);
    const double fx = std::fmod(x, t), fy = std::fmod(y, t);
    // Grout is drawn only along the left and top of each 10-unit tile; the next tile's grout
    // closes the other two sides.
    if (fx < 1.2 || fy < 1.2) return grout;
    // The modulo keeps k inside the palette even when the product reaches colours.size().
    const auto k = static_cast<size_t>(hash01(seed, ix, iy) * colours.size()) % colours.size();
    QColor col = shade(colours[k], 0.9 + 0.2 * hash01(seed + 1, ix, iy));
    if (fx < 2.4 || fy < 2.4) col = shade(col, 1.18);
    return col;
  };
}

PixelFn slateTexture(uint32_t seed, QColor base) {
  return [=](double x, double y) {
    // Split layers: wavy bands of slightly different tone, with thin dark cleavage lines.
    const double warp = 6.0 * cellFbm(seed, x, y, 4, 4, 2);
    const double band = (y + warp) / 12.0;
    const int layer = static_cast<int>(std::floor(band));
    // std::floor keeps the layer index right when y + warp goes below zero; f is then the position
    // inside the 12-unit band, from 0 to 1.
    const double f = band - layer;
    const double layers = cellFbm(seed + 1, x, y * 3, 5, 36, 3);
    QColor c = shade(base, 0.88 + 0.18 * hash01(seed, layer, 0) + 0.2 * (layers - 0.5));
    // The first 8 % of a band (about one unit) is the dark cleavage line, the next 12 % a lighter
    // edge.
    if (f < 0.08) return shade(base, 0.55);
    if (f < 0.2) return shade(c, 1.1);
    return c;
  };
}

PixelFn quiltTexture(uint32_t seed, QColor base) {
  return [=](double x, double y) {
    // Padded diamonds 50 × 60 with buttons at the stitched corners.
    const double u = std::fmod(x, 50.0) / 50.0, v = std::fmod(y, 60.0) / 60.0;
    // d equal to 0.5 passes through the tile's edge midpoints, so the stitching draws the
    // diamonds; d is 1 at the tile corners.
    const double d = std::abs(u - 0.5) + std::abs(v - 0.5);  // 0 centre .. 1 corner
    QColor col = shade(base, 1.15 - 0.45 * d * d);
    col = shade(col, 1.0 - 0.25 * (v - 0.5) * (1 - d));
    if (std::abs(d - 0.5) < 0.018) col = shade(base, 0.55);  // stitching
    // bd is the distance to the nearest point where x is a multiple of 50 and y of 60, the tile
    // corners: a light centre inside 1.5 units, a dark ring out to 3.2.
    const double bd = std::hypot(std::fmod(x + 25, 50.0) - 25, std::fmod(y + 30, 60.0) - 30);
    if (bd < 3.2) return shade(base, bd < 1.5 ? 1.3 : 0.5);
    return shade(col, 0.96 + 0.08 * cellNoise(seed, x, y, 25, 30));
  };
}

PixelFn hexTexture(uint32_t seed, QColor base) {
  return [=](double x, double y) {
    // Staggered rounded plates, 25 × 30 units, in columns offset by half a plate.
    const double w = 25, h = 30;
    const int ix = static_cast<int>(x / w);
    // Odd columns move down by half a plate; with four columns per cell the offset pattern repeats
    // at the cell's edge.
    const double off = (ix % 2) ? h / 2 : 0;
    const double fx = std::fmod(x, w) - w / 2, fy = std::fmod(y + off, h) - h / 2;
    const double d = std::max(std::abs(fx) / (w / 2),
                              std::abs(fy) / (h / 2) * 0.8 + std::abs(fx) / (w / 2) * 0.35);
    QColor col = shade(base, 0.9 + 0.2 * hash01(seed, ix, static_cast<int>((y + off) / h)));
    if (d > 0.92) return shade(base, 0.35);
    // The rim between 0.8 and 0.92 is lit on its upper left (fx + fy < 0) and shaded opposite;
    // beyond 0.92 is the dark seam.
    if (d > 0.8) return shade(col, fy + fx < 0 ? 1.35 : 0.7);
    return shade(col, 1.0 + 0.1 * (fx - fy) / 20);
  };
}

PixelFn stoneBlockTexture(uint32_t seed, QColor stone, QColor joint) {
  // Courses 15 units high of blocks 25 units long, every other course shifted by half a block:
  // the pattern repeats every 50 × 60 units. The joints keep clear of the pattern's own edges,
  // where one background cell meets the next.
  return [=](double x, double y) {
    // The shifts keep joints off x = 0 and y = 0: at x = 0, y = 0, qx is 6.25 and qy 7.5, well
    // inside a block of row 0.
    const double qx = std::fmod(x + 6.25, 50.0), qy = std::fmod(y + 7.5, 60.0);
    const int row = static_cast<int>(qy / 15);
    const double off = (row % 2) ? 12.5 : 0;
    const double sx = std::fmod(qx + off, 50.0);
    const int col = static_cast<int>(sx / 25);
    const double bx = std::fmod(sx, 25.0), by = std::fmod(qy, 15.0);
    const double n = cellFbm(seed, qx * 2, qy * 2, 10, 12, 3);
    // Joints lie along each block's left and top 1.2 units; the band out to 2.6 on those sides is
    // a slight highlight.
    if (bx < 1.2 || by < 1.2) return shade(joint, 0.96 + 0.08 * n);
    QColor s = shade(stone, 0.95 + 0.08 * hash01(seed, col, row) + 0.08 * (n - 0.5));
    if (by < 2.6 || bx < 2.6) s = shade(s, 1.05);
    return s;
  };
}

PixelFn halfCellCalm(PixelFn texture, double keep, QPointF offset) {
  // The mean is sampled once, when the function is made, on a 2.5-unit grid of sample centres over
  // the whole cell.
  double r = 0, g = 0, b = 0;
  int n = 0;
  for (double y = 1.25; y < kCellH; y += 2.5)
    for (double x = 1.25; x < kCellW; x += 2.5) {
      const QColor c = texture(x, y);
      r += c.red();
      g += c.green();
      b += c.blue();
      ++n;
    }
  const QColor mean(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
  return [=](double x, double y) {
    // Each half cell shows the whole texture at double scale: x = kCellW / 2 + 10 reads the
    // texture at 20 + offset.x(), wrapped into the cell. keep blends from the flat mean (0) to the
    // texture itself (1).
    const double tx = std::fmod(std::fmod(x, kCellW / 2) * 2 + offset.x(), kCellW);
    const double ty = std::fmod(std::fmod(y, kCellH / 2) * 2 + offset.y(), kCellH);
    return mix(mean, texture(tx, ty), keep);
  };
}

}  // namespace art
