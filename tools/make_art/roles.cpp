// The fixed sets: empty cell, lift, explosion, ball, bomb and exit.
#include "designs.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace art {

namespace {
const QColor kInk(22, 20, 30);
constexpr double kTau = 6.283185307179586;
}  // namespace

void drawEmpty(QPainter& p, const Ctx& c) {
  if (c.retro) return;  // the pixel-art set shows the bare level colour
  // Faint dots where four cells meet: a light grid that lets the level colour show.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 46));
  for (QPointF corner : {QPointF(0, 0), QPointF(100, 0), QPointF(0, 120), QPointF(100, 120)})
    p.drawEllipse(corner, 3.2, 3.2);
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
  p.setPen(pixelPen(c, kInk, c.retro ? 4 : 1.5));
  p.drawPath(support);
  // Flickering jet.
  static const double lengths[8] = {30, 36, 28, 40, 33, 38, 27, 35};
  const double len = lengths[c.frame % 8] * (c.retro ? 0.9 : 1.0);
  QPainterPath jet;
  jet.moveTo(41, 60);
  jet.cubicTo(41, 60 + len * 0.5, 50, 60 + len * 0.8, 50, 60 + len);
  jet.cubicTo(50, 60 + len * 0.8, 59, 60 + len * 0.5, 59, 60);
  jet.closeSubpath();
  QLinearGradient jg(0, 58, 0, 60 + len);
  jg.setColorAt(0, QColor(230, 255, 255, 250));
  jg.setColorAt(0.35, QColor(90, 200, 255, 220));
  jg.setColorAt(1, QColor(40, 90, 255, c.retro ? 200 : 0));
  p.setPen(Qt::NoPen);
  p.setBrush(jg);
  p.drawPath(jet);
  // Nozzle.
  QLinearGradient ng(38, 0, 62, 0);
  ng.setColorAt(0, QColor(60, 60, 70));
  ng.setColorAt(0.5, QColor(180, 180, 190));
  ng.setColorAt(1, QColor(50, 50, 60));
  p.setBrush(ng);
  p.setPen(pixelPen(c, kInk, c.retro ? 4 : 1.5));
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
  p.setPen(pixelPen(c, kInk, c.retro ? 4 : 1.5));
  p.drawRoundedRect(slab, 4, 4);
}

void drawExplosion(QPainter& p, const Ctx& c) {
  // Frames 0..4 a fireball growing out of a white flash, 5..9 smoke thinning away.
  const int f = c.frame;
  const QPointF centre(50, 62);
  Rng rng(900 + f);
  p.setPen(Qt::NoPen);
  const int fireFrames = c.frames / 2;
  if (f < fireFrames) {
    const double grow = (f + 1.0) / fireFrames;  // 0.2 .. 1
    const double radius = 20 + 34 * grow;
    Rng layout(77);
    for (int i = 0; i < 9; ++i) {
      const double ang = layout.uniform(0, kTau);
      const double dist = layout.uniform(0.25, 0.55) * radius;
      const double r = radius * layout.uniform(0.45, 0.62) * (1.0 + 0.08 * rng.uniform(-1, 1));
      const QPointF at = centre + QPointF(std::cos(ang), std::sin(ang) * 1.1) * dist;
      QRadialGradient g(at, r);
      g.setColorAt(0, QColor(255, 250, 200, 255));
      g.setColorAt(0.35, QColor(255, 200, 60, 255));
      g.setColorAt(0.7, QColor(235, 90, 20, 235));
      g.setColorAt(1, QColor(160, 30, 10, 0));
      p.setBrush(g);
      p.drawEllipse(at, r, r);
    }
    QRadialGradient core(centre, radius * 0.55);
    core.setColorAt(0, QColor(255, 255, 255, 255 - 30 * f));
    core.setColorAt(1, QColor(255, 240, 160, 0));
    p.setBrush(core);
    p.drawEllipse(centre, radius * 0.55, radius * 0.55);
  } else {
    const double age = (f - fireFrames + 1.0) / (c.frames - fireFrames);  // 0.2 .. 1
    const double radius = 50 + 10 * age;
    const int alpha = static_cast<int>(235 * (1.0 - age) + 25);
    Rng layout(78);
    for (int i = 0; i < 8; ++i) {
      const double ang = layout.uniform(0, kTau);
      const double dist = layout.uniform(0.2, 0.5) * radius;
      const double r = radius * layout.uniform(0.4, 0.55);
      const QPointF at = centre + QPointF(std::cos(ang), std::sin(ang)) * dist -
                         QPointF(0, 14 * age);
      const QColor smoke = mix(QColor(110, 96, 90), QColor(150, 150, 155), age);
      QRadialGradient g(at, r);
      g.setColorAt(0, withAlpha(smoke, alpha));
      g.setColorAt(0.6, withAlpha(shade(smoke, 0.8), alpha * 3 / 4));
      g.setColorAt(1, withAlpha(smoke, 0));
      p.setBrush(g);
      p.drawEllipse(at, r, r);
    }
    if (age < 0.5) {  // last embers glowing in the smoke
      QRadialGradient g(centre, radius * 0.4);
      g.setColorAt(0, QColor(255, 140, 40, 200));
      g.setColorAt(1, QColor(200, 60, 20, 0));
      p.setBrush(g);
      p.drawEllipse(centre, radius * 0.4, radius * 0.4);
    }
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
  p.drawEllipse(QPointF(0, -33), c.retro ? 11 : 8.5, c.retro ? 11 : 8.5);
  p.setBrush(QColor(250, 200, 30));
  p.drawEllipse(QPointF(0, 33), c.retro ? 9 : 6.5, c.retro ? 9 : 6.5);
  p.restore();
  // Light stays put while the markings turn: shade towards the lower right, glint upper left.
  QRadialGradient shadeG(centre + QPointF(-16, -18), r * 1.55);
  shadeG.setColorAt(0, QColor(0, 0, 0, 0));
  shadeG.setColorAt(0.45, QColor(0, 0, 0, 20));
  shadeG.setColorAt(1, QColor(0, 0, 30, c.retro ? 120 : 190));
  p.setPen(Qt::NoPen);
  p.setBrush(shadeG);
  p.drawEllipse(centre, r, r);
  if (!c.retro) {
    QRadialGradient glint(centre + QPointF(-17, -20), 15);
    glint.setColorAt(0, QColor(255, 255, 255, 235));
    glint.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(glint);
    p.drawEllipse(centre + QPointF(-17, -20), 15, 15);
  } else {
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(centre + QPointF(-18, -21), 7, 7);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(pixelPen(c, kInk, c.retro ? 4 : 1.6));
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
  p.setPen(pixelPen(c, kInk, c.retro ? 9 : 4.5));
  p.drawPath(fuse);
  p.setPen(pixelPen(c, QColor(200, 170, 110), c.retro ? 4.5 : 2.6));
  p.drawPath(fuse);
  // Body.
  QRadialGradient g(centre + QPointF(-12, -12), r * 1.3);
  g.setColorAt(0, QColor(110, 112, 128));
  g.setColorAt(0.5, QColor(40, 40, 50));
  g.setColorAt(1, QColor(8, 8, 12));
  p.setBrush(g);
  p.setPen(pixelPen(c, QColor(170, 172, 190), c.retro ? 4 : 1.8));
  p.drawEllipse(centre, r, r);
  // Cap.
  QLinearGradient cg(41, 0, 59, 0);
  cg.setColorAt(0, QColor(90, 90, 100));
  cg.setColorAt(0.5, QColor(210, 210, 220));
  cg.setColorAt(1, QColor(80, 80, 90));
  p.setBrush(cg);
  p.setPen(pixelPen(c, kInk, c.retro ? 3 : 1.4));
  p.drawRect(QRectF(41, 47, 18, 9));
  if (!c.retro) {
    QRadialGradient glint(centre + QPointF(-13, -13), 9);
    glint.setColorAt(0, QColor(255, 255, 255, 200));
    glint.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glint);
    p.drawEllipse(centre + QPointF(-13, -13), 9, 9);
  }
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
  p.setPen(pixelPen(c, QColor(255, 240, 140), c.retro ? 3 : 1.5));
  for (int i = 0; i < 8; ++i) {
    const double a = kTau * (i / 8.0 + c.phase() / 8.0);
    const double len = (i % 2 ? 8 : 14) * pulse;
    p.drawLine(tip, tip + QPointF(std::cos(a), std::sin(a)) * len);
  }
}

void drawExit(QPainter& p, const Ctx& c) {
  // A portal in a stone arch. The stones fill the cell's top-left quarter, which also serves as
  // a background texture.
  const QColor stone(150, 136, 118);
  paintPixels(p, c, [&](double x, double y) {
    const int row = static_cast<int>(y / 20);
    const double off = (row % 2) ? 25 : 0;
    const int col = static_cast<int>((x + off) / 50);
    const double bx = std::fmod(x + off, 50), by = std::fmod(y, 20);
    const double n = cellFbm(31, x, y, 10, 12, 3);
    QColor s = shade(stone, 0.82 + 0.3 * hash01(5, col, row) + 0.25 * (n - 0.5));
    if (bx < 1.6 || by < 1.6) s = QColor(70, 62, 56);
    else if (by < 3.2 || bx < 3.2) s = shade(s, 1.12);
    else if (by > 17.5 || bx > 47.5) s = shade(s, 0.8);
    return s;
  });
  QPainterPath opening;
  opening.setFillRule(Qt::WindingFill);
  opening.addRect(QRectF(22, 44, 56, 76));
  opening.addEllipse(QRectF(22, 16, 56, 56));
  opening = opening.simplified();
  // The swirl.
  const double ph = c.phase();
  paintPixels(p, c, [&](double x, double y) {
    const double dx = x - 50, dy = y - 72;
    const double rr = std::sqrt(dx * dx + dy * dy);
    const double a = std::atan2(dy, dx);
    const double s = 0.5 + 0.5 * std::sin(3 * a + rr * 0.22 - kTau * ph);
    const double core = smoothstep(26, 0, rr);
    QColor col = mix(QColor(40, 10, 90), QColor(120, 60, 230), s);
    if (c.retro) col = s > 0.55 ? QColor(120, 70, 230) : QColor(50, 20, 110);
    col = mix(col, QColor(150, 240, 255), s * s * 0.6);
    col = mix(col, QColor(255, 255, 255), core * core);
    return col;
  }, &opening, c.retro ? 1 : 2);
  // Arch rim.
  p.setBrush(Qt::NoBrush);
  p.setPen(pixelPen(c, kInk, c.retro ? 8 : 6));
  p.drawPath(opening);
  QPen rim(QColor(214, 200, 170), c.retro ? 3.5 : 3.5);
  p.setPen(rim);
  p.drawPath(opening);
  p.setPen(pixelPen(c, kInk, c.retro ? 4 : 1.4));
  p.drawRect(QRectF(0.5, 0.5, 99, 119));
  // Keystone.
  p.setBrush(QColor(226, 210, 176));
  p.setPen(pixelPen(c, kInk, c.retro ? 3 : 1.4));
  QPainterPath key;
  key.moveTo(44, 8);
  key.lineTo(56, 8);
  key.lineTo(54, 20);
  key.lineTo(46, 20);
  key.closeSubpath();
  p.drawPath(key);
}

}  // namespace art
