// The fixed sets: empty cell, lift, explosion, ball, bomb and exit.
#include "designs.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace art {

void drawEmpty(QPainter&, const Ctx&) {
  // Nothing: the cell shows the level colour and the background patch. Marks at the cell
  // corners would draw a grid over the whole board.
}

void drawLift(QPainter& p, const Ctx& c) {
  // The ball rides on the top edge, so the platform sits at the very top of the cell.
  const QRectF slab(3, 1, 94, 24);
  p.setPen(Qt::NoPen);
  // Support and thruster below the platform.
  QPainterPath support;
  support.moveTo(22, 24);
  support.lineTo(78, 24);
  support.lineTo(60, 52);
  support.lineTo(40, 52);
  support.closeSubpath();
  QLinearGradient sg(22, 0, 78, 0);
  sg.setColorAt(0, QColor(70, 76, 90));
  sg.setColorAt(0.4, QColor(150, 156, 170));
  sg.setColorAt(1, QColor(50, 54, 66));
  p.setBrush(sg);
  p.setPen(pixelPen(c, kOutline, 1.5));
  p.drawPath(support);
  // Flickering jet.
  static const double lengths[8] = {30, 36, 28, 40, 33, 38, 27, 35};
  const double len = lengths[c.frame % 8];
  QPainterPath jet;
  jet.moveTo(41, 60);
  jet.cubicTo(41, 60 + len * 0.5, 50, 60 + len * 0.8, 50, 60 + len);
  jet.cubicTo(50, 60 + len * 0.8, 59, 60 + len * 0.5, 59, 60);
  jet.closeSubpath();
  QLinearGradient jg(0, 58, 0, 60 + len);
  jg.setColorAt(0, QColor(230, 255, 255, 250));
  jg.setColorAt(0.35, QColor(90, 200, 255, 220));
  jg.setColorAt(1, QColor(40, 90, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(jg);
  p.drawPath(jet);
  // Nozzle.
  QLinearGradient ng(38, 0, 62, 0);
  ng.setColorAt(0, QColor(60, 60, 70));
  ng.setColorAt(0.5, QColor(180, 180, 190));
  ng.setColorAt(1, QColor(50, 50, 60));
  p.setBrush(ng);
  p.setPen(pixelPen(c, kOutline, 1.5));
  p.drawRect(QRectF(38, 50, 24, 10));
  // Platform slab.
  QLinearGradient g(0, slab.top(), 0, slab.bottom());
  g.setColorAt(0, QColor(235, 238, 245));
  g.setColorAt(0.45, QColor(170, 176, 190));
  g.setColorAt(1, QColor(95, 100, 115));
  p.setBrush(g);
  p.drawRoundedRect(slab, 4, 4);
  // Warning stripes along the front edge.
  QPainterPath band;
  band.addRect(QRectF(7, 14, 86, 8));
  p.save();
  p.setClipPath(band);
  p.fillRect(QRectF(0, 0, 100, 120), QColor(250, 200, 30));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 28, 30));
  for (double x = -10; x < 110; x += 16) {
    QPainterPath s;
    s.moveTo(x, 22);
    s.lineTo(x + 8, 22);
    s.lineTo(x + 16, 14);
    s.lineTo(x + 8, 14);
    s.closeSubpath();
    p.drawPath(s);
  }
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(pixelPen(c, kOutline, 1.5));
  p.drawRoundedRect(slab, 4, 4);
}

namespace {

// The colour of a billow by its heat, 1 white-hot .. 0 cold smoke: yellow, orange, red, then
// soot that greys and lightens as it thins.
QColor blastColour(double heat) {
  struct Stop {
    double heat;
    QColor colour;
  };
  static const Stop kStops[] = {{0.0, QColor(150, 146, 142)}, {0.16, QColor(92, 84, 80)},
                                {0.3, QColor(88, 46, 30)},    {0.45, QColor(196, 62, 22)},
                                {0.62, QColor(246, 128, 36)}, {0.8, QColor(255, 204, 80)},
                                {1.0, QColor(255, 250, 222)}};
  heat = std::clamp(heat, 0.0, 1.0);
  for (size_t i = 1; i < std::size(kStops); ++i) {
    if (heat <= kStops[i].heat) {
      const double t = (heat - kStops[i - 1].heat) / (kStops[i].heat - kStops[i - 1].heat);
      return mix(kStops[i - 1].colour, kStops[i].colour, t);
    }
  }
  return kStops[std::size(kStops) - 1].colour;
}

}  // namespace

void drawExplosion(QPainter& p, const Ctx& c) {
  // One blast over all its frames: a flash and a glow, and billows that roll out and up from
  // the centre, each on a path of its own, cooling from white through orange and red to soot
  // and thinning into smoke. Every billow moves on a little from frame to frame, so the fire
  // turns into the smoke instead of being swapped for it, and the glow fades under it.
  const double t = static_cast<double>(c.frame) / std::max(1, c.frames - 1);  // 0 .. 1
  const QPointF centre(50, 64);
  p.setPen(Qt::NoPen);
  const double glow = std::exp(-5.0 * t);
  if (glow > 0.03) {
    const double r = 40 + 40 * std::sqrt(t);
    QRadialGradient g(centre, r);
    g.setColorAt(0, QColor(255, 246, 210, static_cast<int>(230 * glow)));
    g.setColorAt(0.45, QColor(255, 190, 90, static_cast<int>(150 * glow)));
    g.setColorAt(1, QColor(255, 120, 40, 0));
    p.setBrush(g);
    p.drawEllipse(centre, r, r);
  }
  struct Billow {
    double angle, reach, size, delay, rise, heat;
  };
  std::vector<Billow> billows;
  Rng layout(77);
  for (int i = 0; i < 15; ++i) {
    Billow b;
    b.angle = kTau * (i + layout.uniform(-0.3, 0.3)) / 15;
    b.reach = layout.uniform(0.35, 1.0);
    b.size = layout.uniform(0.75, 1.15);
    b.delay = layout.uniform(0.0, 0.18);
    b.rise = layout.uniform(0.6, 1.2);
    billows.push_back(b);
  }
  // The inner billows burn longest; cooler ones are drawn first, under the hot ones.
  for (Billow& b : billows) {
    const double local = std::clamp((t - b.delay) / (1.0 - b.delay), 0.0, 1.0);
    b.heat = 1.15 - 1.45 * local - 0.35 * b.reach;
  }
  std::sort(billows.begin(), billows.end(),
            [](const Billow& a, const Billow& b) { return a.heat < b.heat; });
  for (const Billow& b : billows) {
    const double local = std::clamp((t - b.delay) / (1.0 - b.delay), 0.0, 1.0);
    if (t < b.delay) continue;
    const double out = b.reach * 36 * (1.0 - std::exp(-3.2 * local));
    const QPointF at = centre + QPointF(std::cos(b.angle) * out, std::sin(b.angle) * out * 0.8) -
                       QPointF(0, b.rise * 26 * local * local);
    const double r = b.size * (13 + 20 * std::sqrt(local));
    const double fade = 1.0 - smoothstep(0.55, 1.0, local);
    const int alpha = static_cast<int>(255 * fade);
    if (alpha <= 2) continue;
    // Lit from above: the brightest part of a billow lies towards its upper left.
    QRadialGradient g(at, r, at + QPointF(-0.3 * r, -0.35 * r));
    g.setColorAt(0, withAlpha(blastColour(b.heat + 0.18), alpha));
    g.setColorAt(0.55, withAlpha(blastColour(b.heat), alpha));
    g.setColorAt(0.85, withAlpha(blastColour(b.heat - 0.08), alpha * 2 / 3));
    g.setColorAt(1, withAlpha(blastColour(b.heat - 0.1), 0));
    p.setBrush(g);
    p.drawEllipse(at, r, r);
  }
  // Sparks on falling arcs, with fading trails, while the fire is young.
  if (t < 0.5) {
    Rng sparks(4242);
    for (int i = 0; i < 10; ++i) {
      const double angle = sparks.uniform(0, kTau), speed = sparks.uniform(70, 110);
      const QPointF v(std::cos(angle) * speed, std::sin(angle) * speed - 40);
      auto where = [&](double s) { return centre + v * s + QPointF(0, 160 * s * s); };
      const double s = 0.05 + 0.55 * t;
      const int a = static_cast<int>(255 * (1.0 - t / 0.5));
      p.setPen(pixelPen(c, QColor(255, 240, 170, a), 3.0));
      p.drawLine(where(s), where(s - 0.03));
      p.setPen(pixelPen(c, QColor(250, 130, 40, a * 2 / 3), 2.2));
      p.drawLine(where(s - 0.03), where(std::max(0.0, s - 0.08)));
    }
    p.setPen(Qt::NoPen);
  }
}

void drawBall(QPainter& p, const Ctx& c) {
  // One cell: the ball's bottom touches the cell's bottom edge (its floor).
  const QPointF centre(50, 71);
  const double r = 47.5;
  QPainterPath disc;
  disc.addEllipse(centre, r, r);
  p.save();
  p.setClipPath(disc);
  p.fillPath(disc, QColor(240, 240, 236));
  // The markings turn with the roll: clockwise when the ball rolls to the right.
  p.translate(centre);
  p.rotate(360.0 * c.frame / c.frames);
  p.setPen(Qt::NoPen);
  p.fillRect(QRectF(-60, -13, 120, 26), QColor(214, 40, 36));
  p.fillRect(QRectF(-60, -18, 120, 5), QColor(30, 60, 170));
  p.fillRect(QRectF(-60, 13, 120, 5), QColor(30, 60, 170));
  p.setBrush(QColor(30, 60, 170));
  p.drawEllipse(QPointF(0, -33), 8.5, 8.5);
  p.setBrush(QColor(250, 200, 30));
  p.drawEllipse(QPointF(0, 33), 6.5, 6.5);
  p.restore();
  // Light stays put while the markings turn: shade towards the lower right, glint upper left.
  QRadialGradient shadeG(centre + QPointF(-16, -18), r * 1.55);
  shadeG.setColorAt(0, QColor(0, 0, 0, 0));
  shadeG.setColorAt(0.45, QColor(0, 0, 0, 20));
  shadeG.setColorAt(1, QColor(0, 0, 30, 190));
  p.setPen(Qt::NoPen);
  p.setBrush(shadeG);
  p.drawEllipse(centre, r, r);
  QRadialGradient glint(centre + QPointF(-17, -20), 15);
  glint.setColorAt(0, QColor(255, 255, 255, 235));
  glint.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(glint);
  p.drawEllipse(centre + QPointF(-17, -20), 15, 15);
  p.setBrush(Qt::NoBrush);
  p.setPen(pixelPen(c, kOutline, 1.6));
  p.drawEllipse(centre, r - 0.8, r - 0.8);
}

void drawBomb(QPainter& p, const Ctx& c) {
  const QPointF centre(50, 84);
  const double r = 33;
  // Fuse first, so the body covers its root.
  QPainterPath fuse;
  fuse.moveTo(50, 52);
  fuse.cubicTo(52, 36, 66, 40, 70, 24);
  p.setBrush(Qt::NoBrush);
  p.setPen(pixelPen(c, kOutline, 4.5));
  p.drawPath(fuse);
  p.setPen(pixelPen(c, QColor(200, 170, 110), 2.6));
  p.drawPath(fuse);
  // Body.
  QRadialGradient g(centre + QPointF(-12, -12), r * 1.3);
  g.setColorAt(0, QColor(110, 112, 128));
  g.setColorAt(0.5, QColor(40, 40, 50));
  g.setColorAt(1, QColor(8, 8, 12));
  p.setBrush(g);
  p.setPen(pixelPen(c, QColor(170, 172, 190), 1.8));
  p.drawEllipse(centre, r, r);
  // Cap.
  QLinearGradient cg(41, 0, 59, 0);
  cg.setColorAt(0, QColor(90, 90, 100));
  cg.setColorAt(0.5, QColor(210, 210, 220));
  cg.setColorAt(1, QColor(80, 80, 90));
  p.setBrush(cg);
  p.setPen(pixelPen(c, kOutline, 1.4));
  p.drawRect(QRectF(41, 47, 18, 9));
  QRadialGradient glint(centre + QPointF(-13, -13), 9);
  glint.setColorAt(0, QColor(255, 255, 255, 200));
  glint.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glint);
  p.drawEllipse(centre + QPointF(-13, -13), 9, 9);
  // Spark at the end of the fuse.
  const QPointF tip(70, 22);
  const double pulse = 0.75 + 0.25 * std::sin(kTau * c.phase() * 2);
  QRadialGradient glow(tip, 15 * pulse);
  glow.setColorAt(0, QColor(255, 255, 220, 255));
  glow.setColorAt(0.4, QColor(255, 200, 40, 200));
  glow.setColorAt(1, QColor(255, 90, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(tip, 15 * pulse, 15 * pulse);
  p.setPen(pixelPen(c, QColor(255, 240, 140), 1.5));
  for (int i = 0; i < 8; ++i) {
    const double a = kTau * (i / 8.0 + c.phase() / 8.0);
    const double len = (i % 2 ? 8 : 14) * pulse;
    p.drawLine(tip, tip + QPointF(std::cos(a), std::sin(a)) * len);
  }
}

void drawExit(QPainter& p, const Ctx& c) {
  // A swirling portal in a low stone archway. The top-left quarter of the cell is plain
  // stonework, because it is also a level background; the archway stays in the lower half.
  paintPixels(p, c, stoneBlockTexture(11, QColor(150, 136, 118), QColor(118, 106, 92)), nullptr, 2);
  const QRectF outer(6, 61, 88, 70);   // the ring of arch stones, top at y = 61
  const QRectF inner(14, 69, 72, 54);  // the opening
  QPainterPath ring;
  ring.setFillRule(Qt::WindingFill);
  ring.addEllipse(outer);
  ring.addRect(QRectF(outer.left(), outer.center().y(), outer.width(), 120 - outer.center().y()));
  ring = ring.simplified();
  QPainterPath opening;
  opening.setFillRule(Qt::WindingFill);
  opening.addEllipse(inner);
  opening.addRect(
      QRectF(inner.left(), inner.center().y(), inner.width(), 120 - inner.center().y()));
  opening = opening.simplified();
  // Arch stones, with joints pointing at the opening's centre.
  p.save();
  p.setClipPath(ring.subtracted(opening));
  QRadialGradient stones(QPointF(50, 96), 46);
  stones.setColorAt(0, QColor(222, 206, 172));
  stones.setColorAt(1, QColor(170, 152, 124));
  p.fillRect(QRectF(0, 55, 100, 65), stones);
  p.setPen(pixelPen(c, QColor(96, 84, 70), 1.2));
  for (int i = 0; i <= 8; ++i) {
    const double a = M_PI + M_PI * i / 8.0;
    const QPointF dir(std::cos(a), std::sin(a));
    p.drawLine(QPointF(50, 96) + QPointF(dir.x() * 36, dir.y() * 27),
               QPointF(50, 96) + QPointF(dir.x() * 46, dir.y() * 37));
  }
  p.restore();
  // The swirl.
  const double ph = c.phase();
  paintPixels(
      p, c,
      [&](double x, double y) {
        const double dx = x - 50, dy = y - 100;
        const double rr = std::sqrt(dx * dx + dy * dy);
        const double a = std::atan2(dy, dx);
        const double s = 0.5 + 0.5 * std::sin(3 * a + rr * 0.22 - kTau * ph);
        const double core = smoothstep(24, 0, rr);
        QColor col = mix(QColor(40, 10, 90), QColor(120, 60, 230), s);
        col = mix(col, QColor(150, 240, 255), s * s * 0.6);
        col = mix(col, QColor(255, 255, 255), core * core);
        return col;
      },
      &opening, 2);
  p.setBrush(Qt::NoBrush);
  p.setPen(pixelPen(c, kOutline, 2.0));
  p.drawPath(opening);
  p.drawPath(ring);
  // Keystone.
  QPainterPath key;
  key.moveTo(44, 61.5);
  key.lineTo(56, 61.5);
  key.lineTo(54, 72);
  key.lineTo(46, 72);
  key.closeSubpath();
  p.setBrush(QColor(236, 222, 190));
  p.setPen(pixelPen(c, kOutline, 1.4));
  p.drawPath(key);
  // Shadow along the bottom and the right edge only: a line on the top or left would show in
  // the background patch as a grid.
  bevel(p, QRectF(0, 0, 100, 120), 4, 0, 100);
}

}  // namespace art
