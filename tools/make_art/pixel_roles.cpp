// The fixed sets of the 1994 pixel art: empty cell, lift, explosion, ball, bomb and exit, placed
// pixel by pixel on the 20 × 24 canvas (one pixel is 5 × 5 board units).
#include "designs.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

void pixelEmpty(PixelCanvas&, const Ctx&) {
  // The bare level colour.
}

void pixelLift(PixelCanvas& k, const Ctx& c) {
  // Platform: the top five rows (the ball rides on its top edge), warning stripes on its front.
  k.rect(0, 0, 20, 5, kGrey3);
  k.rect(1, 0, 18, 1, kGrey4);
  for (int x = 1; x < 19; ++x) {
    k.set(x, 0, kWhite);
    k.set(x, 1, kGrey4);
    for (int y = 2; y <= 3; ++y) k.set(x, y, ((x + y) / 2) % 2 ? kYellow2 : kInk);
  }
  k.box(0, 0, 20, 5, kInk);
  // Support narrowing down to the nozzle.
  for (int y = 5; y <= 9; ++y) {
    const int half = 6 - (y - 5);
    for (int x = 10 - half; x < 10 + half; ++x)
      k.set(x, y, x < 10 - half / 2 ? kGrey4 : (x < 10 + half / 2 ? kGrey3 : kGrey2));
    k.set(10 - half, y, kInk);
    k.set(9 + half, y, kInk);
  }
  k.rect(7, 10, 6, 2, kGrey3);
  k.set(8, 10, kGrey4);
  k.box(7, 10, 6, 2, kInk);
  // Flickering jet.
  static const int lengths[8] = {5, 7, 4, 8, 6, 7, 4, 6};
  const int len = lengths[c.frame % 8];
  for (int i = 0; i < len; ++i) {
    const int y = 12 + i;
    const bool tip = i >= len - 2;
    k.set(9, y, tip ? kCyan2 : kWhite);
    k.set(10, y, tip ? kBlue3 : kCyan3);
    if (i < len - 2) {
      k.set(8, y, kBlue3);
      k.set(11, y, kBlue2);
    }
  }
}

void pixelExplosion(PixelCanvas& k, const Ctx& c) {
  // The blast as pixel art: a white flash, then puffs that roll out and up on paths of their
  // own. The fire is hottest at the blast's heart and cools outwards and with time, stepping
  // down the ramp (white, yellow, orange, red) into soot and smoke, each step a patch of one
  // colour; the puffs are lit from the upper left and have ragged rims instead of an outline.
  // At the end the smoke puffs shrink and go one by one.
  const double t = static_cast<double>(c.frame) / std::max(1, c.frames - 1);  // 0 .. 1
  const double cx = 10, cy = 13.5 - 5.0 * t * t;  // the heart rises with the smoke
  static const std::vector<int> kHeatRamp = {kGrey3,  kGrey2,  kBrown1,  kRed1, kRed2,
                                             kOrange2, kYellow2, kYellow3, kWhite};
  struct Puff {
    double angle, reach, size, delay, rise, end;
  };
  std::vector<Puff> puffs;
  Rng layout(505);
  for (int i = 0; i < 9; ++i)
    puffs.push_back({kTau * (i + layout.uniform(-0.3, 0.3)) / 9, layout.uniform(0.3, 1.0),
                     layout.uniform(0.8, 1.15), layout.uniform(0.0, 0.18),
                     layout.uniform(0.6, 1.2), layout.uniform(0.8, 1.02)});
  for (int y = 0; y < k.height(); ++y)
    for (int x = 0; x < k.width(); ++x) {
      bool covered = false;
      double light = -1;
      for (const Puff& p : puffs) {
        if (t < p.delay || t > p.end) continue;
        const double local = std::clamp((t - p.delay) / (1.0 - p.delay), 0.0, 1.0);
        const double out = p.reach * 7.5 * (1.0 - std::exp(-3.2 * local));
        const double px = 10 + std::cos(p.angle) * out,
                     py = 13.5 + std::sin(p.angle) * out * 0.8 - p.rise * 6.5 * local * local;
        const double r =
            p.size * (2.4 + 4.2 * std::sqrt(local)) * (1.0 - 0.4 * smoothstep(0.7, 1.0, t));
        const double dx = x + 0.5 - px, dy = y + 0.5 - py, d = std::hypot(dx, dy) / r;
        if (d > 1.0 || (d > 0.72 && hash01(507, x / 2, y / 2) < 0.4)) continue;
        covered = true;
        light = std::max(light, -(dx + dy) / (r * 1.41));  // towards the upper left
      }
      if (!covered) continue;
      const double fromHeart = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      const double heat = 1.25 - 1.45 * t - 0.05 * fromHeart + 0.09 * light;
      const int step = static_cast<int>(std::clamp(heat, 0.0, 0.999) * kHeatRamp.size());
      k.set(x, y, kHeatRamp[static_cast<size_t>(step)]);
    }
  // The flash at the heart of the first frames.
  if (t < 0.12) k.disc(10, 13.5, 3.2 - 10 * t, 3.0 - 10 * t, kWhite);
  // Sparks on falling arcs while the fire is young.
  if (t > 0.05 && t < 0.45) {
    Rng sparks(506);
    for (int i = 0; i < 7; ++i) {
      const double angle = sparks.uniform(0, kTau), speed = sparks.uniform(17, 24);
      const double s = 0.05 + 0.5 * t;
      const double x = cx + std::cos(angle) * speed * s,
                   y = cy + (std::sin(angle) * speed - 8) * s + 30 * s * s;
      k.set(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)),
            t < 0.25 ? kYellow3 : kOrange2);
    }
  }
}

void pixelBall(PixelCanvas& k, const Ctx& c) {
  // Eighteen pixels across, resting on the bottom row. The band and the two dots turn with the
  // roll; the light stays in the upper left.
  const double cx = 10, cy = 15, r = 9.0;
  const double turn = kTau * c.frame / c.frames;
  const double cs = std::cos(turn), sn = std::sin(turn);
  for (int y = 0; y < k.height(); ++y)
    for (int x = 0; x < k.width(); ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      if (dx * dx + dy * dy > r * r) continue;
      // Into the ball's own frame (clockwise on screen as the frames advance).
      const double u = dx * cs + dy * sn, v = -dx * sn + dy * cs;
      int col = kWhite;
      if (std::abs(v) < 2.6)
        col = kRed2;
      else if (std::abs(v) < 3.7)
        col = kBlue1;
      else if (std::hypot(u, v + 6.4) < 2.1)
        col = kBlue1;
      else if (std::hypot(u, v - 6.4) < 1.9)
        col = kYellow2;
      const double light = (-dx * 0.6 - dy * 0.8) / r;
      if (light < -0.25) col = stepped(col, -1);
      if (light < -0.7) col = stepped(col, -1);
      k.set(x, y, col);
    }
  k.outline(kInk);
  k.set(6, 9, kWhite);
  k.set(7, 9, kWhite);
  k.set(6, 10, kWhite);
}

void pixelBomb(PixelCanvas& k, const Ctx& c) {
  // Body.
  k.disc(10, 17, 6.6, 6.6, kGrey1);
  for (int y = 0; y < k.height(); ++y)
    for (int x = 0; x < k.width(); ++x)
      if (k.at(x, y) == kGrey1 && (x + 0.5 - 10) + (y + 0.5 - 17) > 3) k.set(x, y, kInk);
  k.outline(kGrey3);  // a light rim, so the bomb reads on black
  k.set(7, 13, kGrey4);
  k.set(8, 13, kGrey3);
  k.set(7, 14, kGrey3);
  // Cap and fuse.
  k.rect(8, 9, 4, 2, kGrey4);
  k.set(11, 9, kGrey2);
  k.set(11, 10, kGrey2);
  const int fuse[][2] = {{10, 8}, {10, 7}, {11, 6}, {12, 5}, {13, 5}, {14, 4}};
  for (const auto& p : fuse) k.set(p[0], p[1], kBrown3);
  // Spark: a star that flickers between two shapes and sizes.
  const int sx = 15, sy = 3;
  const bool big = (c.frame / 2) % 2 == 0;
  if (c.frame % 2 == 0) {
    k.set(sx - 1, sy, kYellow2);
    k.set(sx + 1, sy, kYellow2);
    k.set(sx, sy - 1, kYellow2);
    k.set(sx, sy + 1, kYellow2);
    if (big) {
      k.set(sx - 2, sy, kOrange2);
      k.set(sx + 2, sy, kOrange2);
      k.set(sx, sy - 2, kOrange2);
    }
  } else {
    k.set(sx - 1, sy - 1, kOrange2);
    k.set(sx + 1, sy - 1, kOrange2);
    k.set(sx - 1, sy + 1, kOrange2);
    k.set(sx + 1, sy + 1, kOrange2);
    if (big) {
      k.set(sx + 2, sy - 2, kYellow2);
      k.set(sx - 2, sy - 2, kYellow2);
    }
  }
  k.set(sx, sy, kWhite);
}

void pixelExit(PixelCanvas& k, const Ctx& c) {
  // A stone wall with an arched doorway; a purple swirl turns inside.
  for (int y = 0; y < k.height(); ++y)
    for (int x = 0; x < k.width(); ++x) {
      const int row = y / 4;
      const int off = (row % 2) ? 5 : 0;
      const int bx = (x + off) % 10, by = y % 4;
      int col = hash01(11, (x + off) / 10, row) > 0.5 ? kSand1 : kSand2;
      if (by == 0 || bx == 0)
        col = kSand0;
      else if (by == 1 && hash01(12, x, y) > 0.4)
        col = stepped(col, 1);
      k.set(x, y, col);
    }
  auto inDoor = [](int x, int y, double grow) {
    const double dx = x + 0.5 - 10, dy = y + 0.5 - 10;
    if (y + 0.5 >= 10) return std::abs(dx) < 6 + grow;
    return dx * dx + dy * dy < (6 + grow) * (6 + grow);
  };
  for (int y = 0; y < k.height(); ++y)
    for (int x = 0; x < k.width(); ++x) {
      if (inDoor(x, y, 0)) {
        const double dx = x + 0.5 - 10, dy = y + 0.5 - 14;
        const double rr = std::hypot(dx, dy);
        const double s = std::sin(3 * std::atan2(dy, dx) + rr * 1.1 - kTau * c.phase());
        int col = s > 0.35 ? kPurple2 : (s > -0.35 ? kPurple1 : kPurple0);
        if (s > 0.85) col = kCyan3;
        if (rr < 1.6) col = kWhite;
        k.set(x, y, col);
      } else if (inDoor(x, y, 1.0)) {
        k.set(x, y, kInk);
      } else if (inDoor(x, y, 2.0)) {
        k.set(x, y, kSand3);
      }
    }
  k.rect(9, 1, 2, 2, kSand3);  // keystone
  k.set(9, 3, kSand2);
  k.set(10, 3, kSand2);
}

}  // namespace art
