/*
 * Renders each frame of a design into a picture plus grey mask, in one of two ways. The 2004
 * format draws with an antialiasing painter through `drawDesign`, turns alpha into the mask,
 * spreads colour under transparent pixels and keeps pictures off the transparent key. The 1994
 * format lets the design's `pixels` callback fill a `PixelCanvas`. `writeArtFolder` walks every
 * design and frame through `renderFrame` and saves each pair as BMP files named by
 * `frameBaseName`.
 */
#include "art_writer.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>

namespace art {

namespace {

// The palette maps index i to grey i, so writing an alpha value as the index stores the same grey
// level.
QImage greyMask(int w, int h) {
  QImage m(w, h, QImage::Format_Indexed8);
  QList<QRgb> table;
  for (int i = 0; i < 256; ++i) table.append(qRgb(i, i, i));
  m.setColorTable(table);
  return m;
}

// Under transparent pixels the picture takes the colour of its nearest visible neighbours, so
// that stretching picture and mask separately leaves no dark fringe.
void bleedColours(QImage& rgba, int passes) {
  // Each pass reads rgba and writes a copy, so colour spreads one pixel per pass. Three passes
  // reach three pixels beyond a visible edge.
  for (int pass = 0; pass < passes; ++pass) {
    QImage next = rgba.copy();
    for (int y = 0; y < rgba.height(); ++y)
      for (int x = 0; x < rgba.width(); ++x) {
        if (qAlpha(rgba.pixel(x, y)) != 0) continue;
        int r = 0, g = 0, b = 0, n = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= rgba.width() || ny >= rgba.height()) continue;
            const QRgb c = rgba.pixel(nx, ny);
            if (qAlpha(c) == 0) continue;
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
            ++n;
          }
        // Alpha 1 marks the pixel as filled, so the next pass averages it too. The mask is taken
        // before bleeding and stays 0 there.
        if (n) next.setPixel(x, y, qRgba(r / n, g / n, b / n, 1));
      }
    rgba = next;
  }
}

// Also forces alpha to opaque. The key colour moves one red level to 0xFE00FF.
QRgb avoidKey(QRgb c) {
  // Exactly 0xFF00FF is the renderer's transparent key; keep pictures clear of it.
  return (c & 0xFFFFFF) == 0xFF00FF ? qRgb(0xFE, 0x00, 0xFF) : (c | 0xFF000000);
}

Frame render2004(const SetDesign& design, int frame, const ArtFormat& f) {
  QImage rgba = drawDesign(design, frame, f.width, f.height).convertToFormat(QImage::Format_ARGB32);
  Frame out{QImage(f.width, f.height, QImage::Format_RGB32), greyMask(f.width, f.height)};
  // The mask must be read before bleedColours: bleeding sets alpha 1 on filled pixels, which would
  // otherwise leak into the mask.
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x)
      out.mask.setPixel(x, y, static_cast<uint>(qAlpha(rgba.pixel(x, y))));
  bleedColours(rgba, 3);
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x) {
      const QRgb c = rgba.pixel(x, y);
      // Pixels that are still fully transparent after three passes become black.
      out.picture.setPixel(x, y, avoidKey(qAlpha(c) ? c : qRgb(0, 0, 0)));
    }
  return out;
}

Frame render1994(const SetDesign& design, int frame, const ArtFormat& f) {
  PixelCanvas canvas(f.width, f.height);
  Ctx ctx;
  ctx.frame = frame;
  ctx.frames = design.frames;
  ctx.width = f.width;
  ctx.height = f.height;
  // A design without a pixels callback returns the canvas untouched.
  if (design.pixels) design.pixels(canvas, ctx);
  return {canvas.picture(), canvas.mask()};
}

}  // namespace

QImage drawDesign(const SetDesign& design, int frame, int width, int height) {
  QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  QPainter p(&canvas);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  // Designs draw in cell units; this scale maps one cell onto the requested width × height.
  p.scale(width / kCellW, height / kCellH);
  Ctx ctx;
  ctx.frame = frame;
  ctx.frames = design.frames;
  ctx.width = width;
  ctx.height = height;
  if (design.draw) design.draw(p, ctx);
  p.end();
  return canvas;
}

// Two-digit, zero-padded fields: set 5, frame 3 becomes "object0503".
QString frameBaseName(int set, int frame) {
  return QStringLiteral("object%1%2")
      .arg(set, 2, 10, QLatin1Char('0'))
      .arg(frame, 2, 10, QLatin1Char('0'));
}

Frame renderFrame(const SetDesign& design, int frame, const ArtFormat& format) {
  return format.retro ? render1994(design, frame, format) : render2004(design, frame, format);
}

// Stops at the first file that fails, leaving earlier files written. filesWritten is added to
// rather than reset, so one counter can span both folders.
bool writeArtFolder(const QString& gameDir, const ArtFormat& format, QString& error,
                    int& filesWritten) {
  const QString folder = gameDir + QLatin1Char('/') + QLatin1String(format.folder);
  if (!QDir().mkpath(folder)) {
    error = QStringLiteral("cannot create folder ") + folder;
    return false;
  }
  for (const SetDesign& design : allSetDesigns()) {
    for (int f = 0; f < design.frames; ++f) {
      const Frame frame = renderFrame(design, f, format);
      const QString base = folder + QLatin1Char('/') + frameBaseName(design.number, f);
      if (!frame.picture.save(base + QStringLiteral(".bmp"), "BMP")) {
        error = QStringLiteral("cannot write ") + base + QStringLiteral(".bmp");
        return false;
      }
      if (!frame.mask.save(base + QStringLiteral(".msk"), "BMP")) {
        error = QStringLiteral("cannot write ") + base + QStringLiteral(".msk");
        return false;
      }
      filesWritten += 2;
    }
    // A stale frame after the last one would lengthen the set when the game loads it.
    QFile::remove(folder + QLatin1Char('/') + frameBaseName(design.number, design.frames) +
                  QStringLiteral(".bmp"));
  }
  return true;
}

}  // namespace art
