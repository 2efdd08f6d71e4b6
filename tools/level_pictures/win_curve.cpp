/*
 * Draws a 1000 x 520 chart of a level folder. The levels run along x from 1 to 75, and seconds run
 * up y to a rounded top. The grid, labels and title come first. Then, for each level with a win
 * found, a translucent bar shows the limits the rules allow. The time-limit and fastest-win lines
 * are drawn over the bars, and a legend goes in the top left. Levels without a win are left out of
 * the bars and of both lines.
 */
#include "win_curve.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace tumbrix::pictures {

QImage DrawWinCurve(const std::vector<verifier::LevelFacts>& levels,
                    const verifier::FolderRules& rules) {
  constexpr int kWidth = 1000, kHeight = 520;
  constexpr int kLeft = 60, kRight = 20, kTop = 50, kBottom = 50;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  int top = 60;
  // The scale reaches at least 60 s and covers every limit and every fastest win.
  for (const auto& f : levels) top = std::max({top, f.level.time, f.fastestWin});
  // The top is rounded up to a multiple of 20 and capped at 255, e.g. 143 gives 160 and 250 gives
  // 255.
  top = std::min(255, (top + 19) / 20 * 20);
  const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
  // The plot is 920 pixels wide, and level n is centred in its slot, so level 0.5 falls on the
  // left edge and level 75.5 on the right.
  auto x = [&](double level) { return kLeft + (level - 0.5) / 75.0 * plotW; };
  auto y = [&](double seconds) {
    // Values above the top are clamped to the top edge, and a larger value gives a smaller y.
    return kTop + plotH - std::min<double>(seconds, top) / top * plotH;
  };

  // Grid and axes.
  p.setPen(QColor(225, 225, 225));
  for (int s = 0; s <= top; s += 20)
    p.drawLine(QPointF(kLeft, y(s)), QPointF(kWidth - kRight, y(s)));
  for (int l = 5; l <= 75; l += 5) p.drawLine(QPointF(x(l), kTop), QPointF(x(l), kTop + plotH));
  p.setPen(Qt::black);
  p.drawRect(QRectF(kLeft, kTop, plotW, plotH));
  QFont font = p.font();
  font.setPixelSize(12);
  p.setFont(font);
  for (int s = 0; s <= top; s += 20) {
    p.drawText(QRectF(0, y(s) - 8, kLeft - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
               QString::number(s));
  }
  for (int l = 5; l <= 75; l += 5) {
    p.drawText(QRectF(x(l) - 15, kTop + plotH + 4, 30, 16), Qt::AlignCenter, QString::number(l));
  }
  p.drawText(QRectF(kLeft, kHeight - 22, plotW, 18), Qt::AlignCenter, QStringLiteral("level"));
  // save and restore keep the rotation from turning the title and the legend.
  p.save();
  p.translate(14, kTop + plotH / 2);
  p.rotate(-90);
  p.drawText(QRectF(-60, -8, 120, 16), Qt::AlignCenter, QStringLiteral("seconds"));
  p.restore();
  font.setPixelSize(15);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRectF(kLeft, 8, plotW, 20), Qt::AlignLeft,
             QStringLiteral("Level folder %1: fastest win found and time limit")
                 .arg(QString::fromStdString(rules.folder)));

  // The allowed band: minRatio..maxRatio times the fastest win, and the limits and wins.
  QPainterPath band;
  std::vector<const verifier::LevelFacts*> won;
  for (const auto& f : levels) {
    if (f.fastestWin > 0) won.push_back(&f);
  }
  for (const auto* f : won) {
    // The lower edge is the larger of the two rules, e.g. minRatio 1.5, margin 10 and a win of 12
    // give max(18, 22) = 22.
    const double low =
        std::max<double>(rules.minRatio * f->fastestWin, f->fastestWin + rules.margin);
    // Each bar is 0.8 of a level wide and spans from maxRatio times the win down to the lower
    // edge.
    band.addRect(QRectF(x(f->number - 0.4), y(rules.maxRatio * f->fastestWin), x(1.8) - x(1),
                        y(low) - y(rules.maxRatio * f->fastestWin)));
  }
  // An alpha of 120 keeps the grid visible through the bars.
  p.fillPath(band, QColor(255, 220, 150, 120));
  // The value argument picks the field to plot. Won levels are joined directly, so a level without
  // a win leaves no break in the line.
  auto series = [&](auto value, QColor colour) {
    QPainterPath line;
    bool first = true;
    for (const auto* f : won) {
      const QPointF point(x(f->number), y(value(*f)));
      if (first)
        line.moveTo(point);
      else
        line.lineTo(point);
      first = false;
    }
    p.setPen(QPen(colour, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    p.setBrush(colour);
    // The filled dots mark the levels actually measured along each line.
    for (const auto* f : won) p.drawEllipse(QPointF(x(f->number), y(value(*f))), 2.5, 2.5);
  };
  series([](const verifier::LevelFacts& f) { return f.level.time; }, QColor(200, 80, 20));
  series([](const verifier::LevelFacts& f) { return f.fastestWin; }, QColor(30, 90, 200));

  // Legend.
  font.setBold(false);
  font.setPixelSize(12);
  p.setFont(font);
  const QString legend[] = {
      QStringLiteral("time limit"), QStringLiteral("fastest win found"),
      QStringLiteral("%1x to %2x the fastest win").arg(rules.minRatio).arg(rules.maxRatio)};
  // The band's swatch is opaque, so its colour differs from the translucent fill above.
  const QColor colours[] = {QColor(200, 80, 20), QColor(30, 90, 200), QColor(255, 200, 120)};
  for (int i = 0; i < 3; ++i) {
    // Legend rows sit 18 pixels apart inside the plot's top-left corner.
    const double lx = kLeft + 12, ly = kTop + 10 + i * 18;
    p.fillRect(QRectF(lx, ly + 3, 18, 8), colours[i]);
    p.setPen(Qt::black);
    p.drawText(QRectF(lx + 24, ly - 2, 300, 18), Qt::AlignLeft | Qt::AlignVCenter, legend[i]);
  }
  return image;
}

}  // namespace tumbrix::pictures
