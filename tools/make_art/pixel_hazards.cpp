// The four deadly tiles of the 1994 pixel art. Every pattern repeats across the 20 pixels of a
// cell, so neighbouring hazard cells join, and every animation moves in whole pixels by exactly
// one period of its pattern per loop, so the loop has no jump.
#include "designs.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

void pixelWater(PixelCanvas& k, const Ctx& c) {
  // Deep water in bands, a crest rolling along the top, glints drifting and bubbles rising one
  // pixel a frame.
  const int shift = c.frame * 10 / c.frames;  // the crest: one 10-pixel wave per loop
  for (int y = 0; y < k.height(); ++y)
    for (int x = 0; x < k.width(); ++x) {
      const double depth = (y - 3) / 20.0;
      k.set(x, y, dither({kBlue3, kBlue2, kBlue1, kBlue0}, depth, x, y));
    }
  for (int x = 0; x < k.width(); ++x) {
    const int phase = ((x + shift) % 10 + 10) % 10;
    const int crest = phase < 5 ? 1 : 2;  // the wave's height
    for (int y = 0; y < crest; ++y) k.set(x, y, kBlue3);
    k.set(x, crest, phase == 2 || phase == 3 ? kWhite : kBlue4);
    k.set(x, crest + 1, kBlue3);
  }
  // Glints: short light dashes drifting right, two pixels a loop step.
  const int drift = c.frame * 20 / c.frames;
  const int glints[][3] = {{2, 7, 3}, {12, 10, 2}, {6, 14, 2}, {15, 17, 3}};
  for (const auto& g : glints)
    for (int i = 0; i < g[2]; ++i) k.set((g[0] + drift + i) % 20, g[1], kBlue4);
  // Bubbles: each rises a pixel a frame and wraps round in exactly one loop.
  const int bubbles[][2] = {{4, 0}, {9, 9}, {14, 4}, {17, 15}};
  for (const auto& b : bubbles) {
    const int y = 23 - ((c.frame * 24 / c.frames + b[1]) % 24);
    if (y < 4) continue;
    const int x = b[0] + ((y / 4) % 2);
    k.set(x, y, kCyan3);
    k.set(x + 1, y - 1, kWhite);
  }
}

void pixelFire(PixelCanvas& k, const Ctx& c) {
  // Flames from a heat field: hotter towards the coals, with noise scrolled upwards one full
  // lattice period (24 pixels) per loop. The noise flickers the tips more than the body, and
  // no pixel is cooler than the one above it, so the flames stay whole: no dark pocket opens
  // inside them.
  const double up = 24.0 * c.frame / c.frames;
  const int rows = k.height() - 2;
  for (int x = 0; x < k.width(); ++x) {
    std::vector<double> heat(static_cast<size_t>(rows));
    for (int y = rows - 1; y >= 0; --y) {
      const double n = 0.65 * pixelNoise(606, x, y + up, 5, 6, 20, 24) +
                       0.35 * pixelNoise(607, x, y + up, 2, 3, 20, 24);
      const double tongue = std::sin(kTau * (x + 0.5) / 6.6667);
      const double flicker = 0.5 + 0.6 * (1.0 - static_cast<double>(y) / rows);
      double h = 1.5 * y / 24.0 - 0.45 + flicker * (n - 0.5) + 0.12 * tongue;
      if (y + 1 < rows) h = std::min(h, heat[static_cast<size_t>(y + 1)]);
      heat[static_cast<size_t>(y)] = h;
    }
    for (int y = 0; y < rows; ++y) {
      const double h = heat[static_cast<size_t>(y)];
      if (h < 0.16) continue;
      int col = kYellow3;
      if (h < 0.28)
        col = kRed1;
      else if (h < 0.42)
        col = kRed2;
      else if (h < 0.58)
        col = kOrange2;
      else if (h < 0.78)
        col = kYellow2;
      k.set(x, y, col);
    }
  }
  // Coals: two rows, glowing in turn.
  for (int y = k.height() - 2; y < k.height(); ++y)
    for (int x = 0; x < k.width(); ++x) {
      const double glow = hash01(608, x / 2, y) + 0.35 * std::sin(kTau * (c.phase() + x / 10.0));
      k.set(x, y, glow > 0.85 ? kOrange2 : (glow > 0.45 ? kRed2 : kRed0));
    }
}

void pixelElectricity(PixelCanvas& k, const Ctx& c) {
  // Two rails; crackling arcs between them that change every third frame.
  const int pattern = c.frame / 3;
  Rng rng(8080 + 17 * pattern);
  const int bolts = 2 + (pattern % 2);
  for (int b = 0; b < bolts; ++b) {
    int x = static_cast<int>(rng.uniform(2, 18));
    const int end = static_cast<int>(rng.uniform(2, 18));
    int y = 3;
    std::vector<std::pair<int, int>> points{{x, y}};
    for (int s = 1; s <= 6; ++s) {
      const int ny = 3 + s * 17 / 6;
      const int base = x + (end - x) * s / 6;
      const int nx = s == 6 ? end : base + static_cast<int>(rng.uniform(-3.5, 3.5));
      points.emplace_back(nx, ny);
    }
    for (size_t i = 1; i < points.size(); ++i) {  // halo first, then the bright core
      const auto [x0, y0] = points[i - 1];
      const auto [x1, y1] = points[i];
      k.line(x0 - 1, y0, x1 - 1, y1, kBlue2);
      k.line(x0 + 1, y0, x1 + 1, y1, kBlue2);
    }
    for (size_t i = 1; i < points.size(); ++i) {
      const auto [x0, y0] = points[i - 1];
      const auto [x1, y1] = points[i];
      k.line(x0, y0, x1, y1, (b + pattern) % 2 ? kWhite : kCyan3);
    }
  }
  // Rails, with yellow insulators.
  for (int x = 0; x < 20; ++x) {
    k.set(x, 0, kGrey4);
    k.set(x, 1, kGrey3);
    k.set(x, 2, kInk);
    k.set(x, 21, kInk);
    k.set(x, 22, kGrey3);
    k.set(x, 23, kGrey2);
  }
  for (int x : {4, 5, 14, 15}) {
    k.set(x, 1, kYellow2);
    k.set(x, 22, kYellow2);
  }
}

void pixelLaser(PixelCanvas& k, const Ctx& c) {
  // A beam with a white core and a red body inside a dithered glow that thins out over four
  // rows on each side, and emitter pods on both edges that join with the neighbouring cell's.
  const bool bright = c.frame % 8 < 4;      // the beam throbs
  const int run = c.frame * 20 / c.frames;  // a hot spot running along it, once per loop
  for (int y = 4; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const double d = std::abs(y + 0.5 - 12.0);
      const bool hot = ((x - run) % 20 + 20) % 20 < 3;
      int col = kClear;
      if (d < 0.6)
        col = kWhite;
      else if (d < 1.6)
        col = hot ? kYellow3 : (bright ? kRed4 : kRed3);
      else if (d < 2.6)
        col = hot ? kRed3 : kRed2;
      else if (d < 3.6)
        col = (x + y) % 2 || hot ? kRed2 : kRed1;  // the glow, thinning out
      else if (d < 4.6)
        col = (x + y) % 2 ? kRed1 : kClear;
      else if (d < 6.6)
        col = (x % 2 == 0 && (x / 2 + y) % 2 == 0) ? kRed0 : kClear;
      if (col != kClear) k.set(x, y, col);
    }
  // Pods.
  for (int side = 0; side < 2; ++side) {
    const int x0 = side == 0 ? 0 : 17;
    k.rect(x0, 7, 3, 10, kGrey3);
    for (int y = 7; y < 17; ++y) k.set(side == 0 ? 0 : 19, y, kGrey4);
    k.rect(x0, 7, 3, 1, kInk);
    k.rect(x0, 16, 3, 1, kInk);
    k.set(side == 0 ? 2 : 17, 7, kClear);
    k.set(side == 0 ? 2 : 17, 16, kClear);
    for (int y = 8; y < 16; ++y) k.set(side == 0 ? 2 : 17, y, kInk);
    const int lens = c.frame % 6 < 3 ? kYellow3 : kRed3;
    k.set(side == 0 ? 0 : 18, 11, lens);
    k.set(side == 0 ? 1 : 19, 11, lens);
    k.set(side == 0 ? 0 : 18, 12, lens);
    k.set(side == 0 ? 1 : 19, 12, lens);
  }
}

}  // namespace art
