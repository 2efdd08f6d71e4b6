/*
 * Builds the program icon as SVG text, draws it with Qt's SVG renderer at each listed pixel size,
 * and writes the PNGs and the SVG into a hicolor folder tree below the game folder. iconSvg
 * assembles the picture, using circleBand for the ball's band and stripes, and has a large and a
 * small variant. iconPicture renders one size and picks the small variant for 24 pixels and less.
 * iconPath maps a size to its relative file path. writeIcons ties these together, creating each
 * folder before writing into it.
 */
#include "icon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace art {

namespace {

// The part of a circle of radius r between the horizontal lines y = y0 and y = y1 (y0 < y1),
// as SVG path data around the origin.
QString circleBand(double r, double y0, double y1) {
  // x0 and x1 are the circle's half-widths at the two heights. The path runs left to right along
  // y0, arcs clockwise (y grows downward in SVG) to (x1, y1), runs back left and arcs up to its
  // start. Neither |y0| nor |y1| may exceed r. For r = 88 and y0 ≈ -24.08, x0 = sqrt(7744 - 580) ≈
  // 84.64.
  const double x0 = std::sqrt(r * r - y0 * y0), x1 = std::sqrt(r * r - y1 * y1);
  return QString::asprintf(
      "M %.2f %.2f L %.2f %.2f A %.2f %.2f 0 0 1 %.2f %.2f L %.2f %.2f A %.2f %.2f 0 0 1 %.2f %.2f "
      "Z",
      -x0, y0, x0, y0, r, r, x1, y1, -x1, y1, r, r, -x0, y0);
}

}  // namespace

const std::vector<int>& iconSizes() {
  // Files are written in this order. Only 16, 22 and 24 get the small variant.
  static const std::vector<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};
  return sizes;
}

QByteArray iconSvg(bool small) {
  // The ball's proportions are those of its sprite (radius 47.5 units): band 13, stripes to 18,
  // dots 33 from the centre.
  const double r = small ? 96 : 88;
  // The small ball is larger and sits higher, so it fills more of a 16-pixel tile.
  const double cx = 128, cy = small ? 130 : 134;
  // Converts sprite units to icon units. For the large ball, unit = 88 / 47.5 ≈ 1.853, so the
  // band's half-width of 13 units is ≈ 24.1 and the dots sit ≈ 61.1 from the centre.
  const double unit = r / 47.5;
  const double band = (small ? 16 : 13) * unit, stripe = 18 * unit, dot = 33 * unit;
  QString svg;
  svg += QStringLiteral(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 "
      "256\">\n"
      " <defs>\n"
      "  <linearGradient id=\"tile\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
      "   <stop offset=\"0\" stop-color=\"#3c5ed6\"/><stop offset=\"1\" stop-color=\"#0e1a56\"/>\n"
      "  </linearGradient>\n"
      "  <radialGradient id=\"light\" cx=\"0.5\" cy=\"0.45\" r=\"0.5\">\n"
      "   <stop offset=\"0\" stop-color=\"#b4dcfc\" stop-opacity=\"0.55\"/>"
      "<stop offset=\"1\" stop-color=\"#b4dcfc\" stop-opacity=\"0\"/>\n"
      "  </radialGradient>\n"
      "  <radialGradient id=\"shade\" cx=\"0.33\" cy=\"0.3\" r=\"0.8\">\n"
      "   <stop offset=\"0\" stop-color=\"#000000\" stop-opacity=\"0\"/>"
      "<stop offset=\"0.5\" stop-color=\"#000000\" stop-opacity=\"0.08\"/>"
      "<stop offset=\"1\" stop-color=\"#00001e\" stop-opacity=\"0.6\"/>\n"
      "  </radialGradient>\n"
      "  <radialGradient id=\"glint\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\">\n"
      "   <stop offset=\"0\" stop-color=\"#ffffff\" stop-opacity=\"0.95\"/>"
      "<stop offset=\"1\" stop-color=\"#ffffff\" stop-opacity=\"0\"/>\n"
      "  </radialGradient>\n"
      " </defs>\n");
  // The small variant gets a thicker tile border (14 instead of 8) so the edge survives
  // downscaling.
  svg += QString::asprintf(
      " <rect x=\"12\" y=\"12\" width=\"232\" height=\"232\" rx=\"48\" fill=\"url(#tile)\" "
      "stroke=\"#0c0a10\" "
      "stroke-width=\"%d\"/>\n",
      small ? 14 : 8);
  if (!small)
    svg += QStringLiteral(
        " <rect x=\"16\" y=\"16\" width=\"224\" height=\"224\" rx=\"44\" fill=\"url(#light)\"/>\n");
  // Everything inside the group is centred on the ball and tilted by 28 degrees. The shading,
  // glint and outline come after the group, so their light does not turn with the ball.
  svg += QString::asprintf(" <g transform=\"translate(%.1f %.1f) rotate(-28)\">\n", cx, cy);
  svg += QString::asprintf("  <circle r=\"%.2f\" fill=\"#f0f0ec\"/>\n", r);
  if (!small) {
    svg += QStringLiteral("  <path fill=\"#1e3caa\" d=\"") + circleBand(r, -stripe, -band) +
           QStringLiteral("\"/>\n");
    svg += QStringLiteral("  <path fill=\"#1e3caa\" d=\"") + circleBand(r, band, stripe) +
           QStringLiteral("\"/>\n");
  }
  // The stripes span from band to stripe on each side, so they meet the red band's edges without
  // overlapping it.
  svg += QStringLiteral("  <path fill=\"#d62824\" d=\"") + circleBand(r, -band, band) +
         QStringLiteral("\"/>\n");
  svg += QString::asprintf("  <circle cy=\"%.2f\" r=\"%.2f\" fill=\"#1e3caa\"/>\n", -dot,
                           (small ? 11 : 8.5) * unit);
  svg += QString::asprintf("  <circle cy=\"%.2f\" r=\"%.2f\" fill=\"#facc1e\"/>\n", dot,
                           (small ? 9 : 6.5) * unit);
  svg += QStringLiteral(" </g>\n");
  svg += QString::asprintf(" <circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.2f\" fill=\"url(#shade)\"/>\n",
                           cx, cy, r);
  if (!small)
    svg += QString::asprintf(
        " <ellipse cx=\"%.1f\" cy=\"%.1f\" rx=\"%.1f\" ry=\"%.1f\" fill=\"url(#glint)\"/>\n",
        cx - 0.36 * r, cy - 0.42 * r, 0.3 * r, 0.24 * r);
  // The outline is drawn last so it covers the edges of the disc and of the shade circle.
  svg += QString::asprintf(
      " <circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.2f\" fill=\"none\" stroke=\"#16141e\" "
      "stroke-width=\"%d\"/>\n",
      cx, cy, r, small ? 14 : 6);
  svg += QStringLiteral("</svg>\n");
  return svg.toUtf8();
}

QImage iconPicture(int size) {
  // QPainter paints into the premultiplied format, and the result is converted to plain ARGB32
  // before it is returned.
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QSvgRenderer svg(iconSvg(size <= 24));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The 256-unit viewBox is scaled into the whole image: at 16 pixels, one pixel covers 16 units.
  svg.render(&p, QRectF(0, 0, size, size));
  p.end();
  return img.convertToFormat(QImage::Format_ARGB32);
}

QString iconPath(int size) {
  // Size 0 is the scalable entry. Any other size n maps to an n x n folder, e.g. 48 gives
  // icons/hicolor/48x48/apps/tumbrix.png.
  if (size == 0) return QStringLiteral("icons/hicolor/scalable/apps/tumbrix.svg");
  return QStringLiteral("icons/hicolor/%1x%1/apps/tumbrix.png").arg(size);
}

bool writeIcons(const QString& gameDir, QString& error, int& filesWritten) {
  // mkpath also succeeds when the folder already exists. On failure the lambda sets error for the
  // caller.
  auto prepare = [&](const QString& path) {
    if (QDir().mkpath(QFileInfo(path).absolutePath())) return true;
    error = QStringLiteral("cannot create the folder of ") + path;
    return false;
  };
  // Stops at the first failure and leaves the files already written. filesWritten is only
  // incremented, never reset, so a full run adds 10 to the caller's count.
  for (int size : iconSizes()) {
    const QString path = gameDir + QLatin1Char('/') + iconPath(size);
    if (!prepare(path)) return false;
    if (!iconPicture(size).save(path, "PNG")) {
      error = QStringLiteral("cannot write ") + path;
      return false;
    }
    ++filesWritten;
  }
  const QString svgPath = gameDir + QLatin1Char('/') + iconPath(0);
  if (!prepare(svgPath)) return false;
  QFile svg(svgPath);
  // The scalable file is always the large variant. A failed open and a failed write give the same
  // message.
  if (!svg.open(QIODevice::WriteOnly) || svg.write(iconSvg(false)) < 0) {
    error = QStringLiteral("cannot write ") + svgPath;
    return false;
  }
  ++filesWritten;
  return true;
}

}  // namespace art
