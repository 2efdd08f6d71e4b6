#include "art_writer.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>

namespace art {

namespace {

// The pixel-art palette: 48 colours in short ramps.
constexpr std::array<QRgb, 48> kPalette = {
    0x000000, 0x34323e, 0x5e5c6a, 0x8e8c98, 0xbebcc6, 0xf4f2f0,  // greys
    0x5a1414, 0x9c2424, 0xd83c34, 0xf8806a,                      // reds
    0xa04c14, 0xe07c24, 0xf8b434, 0xf8e064, 0xfcf4b8,            // oranges, yellows
    0x143c1c, 0x2c7c30, 0x54b444, 0xa4e074,                      // greens
    0x141c54, 0x2444a4, 0x4078e0, 0x88c4fc,                      // blues
    0x247c7c, 0x5cd4d0,                                          // cyans
    0x3c2414, 0x744820, 0xac7440, 0xdcac7c,                      // browns
    0x4c1c64, 0x8c40b4, 0xd074e4, 0x1c1828,                      // purples
    0x3c4c70, 0x5c74a4, 0x90a4cc,                                // slate blues
    0xc87c84, 0xf0b4b4,                                          // pinks
    0x6c7030, 0xa4a848,                                          // olives
    0xe8cc94, 0xc4a468, 0x8c7c6c, 0x5c5048, 0x7c3c2c,            // sand, stone, rust
    0x18484c, 0x3c9c6c, 0xb4ecf4,                                // teal, jade, ice
};

QRgb nearestPaletteColour(int r, int g, int b) {
  QRgb best = kPalette[0];
  long bestD = -1;
  for (QRgb c : kPalette) {
    const long dr = qRed(c) - r, dg = qGreen(c) - g, db = qBlue(c) - b;
    const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (bestD < 0 || d < bestD) {
      bestD = d;
      best = c;
    }
  }
  return best;
}

QImage greyMask(int w, int h) {
  QImage m(w, h, QImage::Format_Indexed8);
  QList<QRgb> table;
  for (int i = 0; i < 256; ++i) table.append(qRgb(i, i, i));
  m.setColorTable(table);
  return m;
}

// Drawn at the 2004 size in unit space; antialiased.
QImage renderCanvas(const SetDesign& design, int frame, int w, int h, bool retro) {
  QImage canvas(w, h, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  QPainter p(&canvas);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.scale(w / kCellW, h / kCellH);
  Ctx ctx;
  ctx.frame = frame;
  ctx.frames = design.frames;
  ctx.retro = retro;
  ctx.width = w;
  ctx.height = h;
  if (design.draw) design.draw(p, ctx);
  p.end();
  return canvas.convertToFormat(QImage::Format_ARGB32);
}

// Under transparent pixels the picture takes the colour of its nearest visible neighbours, so
// that stretching picture and mask separately leaves no dark fringe.
void bleedColours(QImage& rgba, int passes) {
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
        if (n) next.setPixel(x, y, qRgba(r / n, g / n, b / n, 1));
      }
    rgba = next;
  }
}

QRgb avoidKey(QRgb c) {
  // Exactly 0xFF00FF is the renderer's transparent key; keep pictures clear of it.
  return (c & 0xFFFFFF) == 0xFF00FF ? qRgb(0xFE, 0x00, 0xFF) : (c | 0xFF000000);
}

Frame render2004(const SetDesign& design, int frame, const ArtFormat& f) {
  QImage rgba = renderCanvas(design, frame, f.width, f.height, false);
  Frame out{QImage(f.width, f.height, QImage::Format_RGB32), greyMask(f.width, f.height)};
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x) out.mask.setPixel(x, y, static_cast<uint>(qAlpha(rgba.pixel(x, y))));
  bleedColours(rgba, 3);
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x) {
      const QRgb c = rgba.pixel(x, y);
      out.picture.setPixel(x, y, avoidKey(qAlpha(c) ? c : qRgb(0, 0, 0)));
    }
  return out;
}

Frame render1994(const SetDesign& design, int frame, const ArtFormat& f) {
  // Drawn four times larger with bolder shapes, averaged down, then cut to the palette with a
  // hard mask.
  const int k = 4;
  const QImage big = renderCanvas(design, frame, f.width * k, f.height * k, true)
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  Frame out{QImage(f.width, f.height, QImage::Format_RGB32), greyMask(f.width, f.height)};
  std::vector<int> opaque(static_cast<size_t>(f.width * f.height));
  std::vector<QRgb> colour(opaque.size());
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x) {
      long r = 0, g = 0, b = 0, a = 0;
      for (int j = 0; j < k; ++j)
        for (int i = 0; i < k; ++i) {
          const QRgb c = big.pixel(x * k + i, y * k + j);
          r += qRed(c);
          g += qGreen(c);
          b += qBlue(c);
          a += qAlpha(c);
        }
      const size_t idx = static_cast<size_t>(y * f.width + x);
      opaque[idx] = a >= 128 * k * k;
      colour[idx] = a ? qRgb(static_cast<int>(r * 255 / a), static_cast<int>(g * 255 / a),
                             static_cast<int>(b * 255 / a))
                      : qRgb(0, 0, 0);
    }
  long sumR = 0, sumG = 0, sumB = 0, count = 0;
  for (size_t i = 0; i < opaque.size(); ++i)
    if (opaque[i]) {
      sumR += qRed(colour[i]);
      sumG += qGreen(colour[i]);
      sumB += qBlue(colour[i]);
      ++count;
    }
  const int meanR = count ? static_cast<int>(sumR / count) : 0;
  const int meanG = count ? static_cast<int>(sumG / count) : 0;
  const int meanB = count ? static_cast<int>(sumB / count) : 0;
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x) {
      const size_t idx = static_cast<size_t>(y * f.width + x);
      QRgb c = colour[idx];
      if (opaque[idx] && design.spriteOutline) {
        auto clear = [&](int nx, int ny) {
          return nx >= 0 && ny >= 0 && nx < f.width && ny < f.height &&
                 !opaque[static_cast<size_t>(ny * f.width + nx)];
        };
        // A line one pixel thin (a pole, a fuse) keeps its colour, or it would vanish on dark
        // level colours.
        auto clearNear = [&](int dx, int dy) { return clear(x + dx, y + dy) || clear(x + 2 * dx, y + 2 * dy); };
        const bool thin = (clearNear(-1, 0) && clearNear(1, 0)) || (clearNear(0, -1) && clearNear(0, 1));
        if (!thin && (clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) || clear(x, y + 1)))
          c = qRgb(qRed(c) * 2 / 5, qGreen(c) * 2 / 5, qBlue(c) * 2 / 5);
      }
      // Texture differences are stretched before they meet the coarse palette, or fine
      // grain would round away to one flat colour.
      auto ch = [&](int v, int m) { return std::clamp(m + (v - m) * 8 / 5, 0, 255); };
      out.picture.setPixel(x, y, avoidKey(opaque[idx] ? nearestPaletteColour(ch(qRed(c), meanR), ch(qGreen(c), meanG),
                                                                             ch(qBlue(c), meanB))
                                                      : qRgb(0, 0, 0)));
      out.mask.setPixel(x, y, opaque[idx] ? 255u : 0u);
    }
  return out;
}

}  // namespace

QString frameBaseName(int set, int frame) {
  return QStringLiteral("object%1%2").arg(set, 2, 10, QLatin1Char('0')).arg(frame, 2, 10, QLatin1Char('0'));
}

Frame renderFrame(const SetDesign& design, int frame, const ArtFormat& format) {
  return format.retro ? render1994(design, frame, format) : render2004(design, frame, format);
}

bool writeArtFolder(const QString& gameDir, const ArtFormat& format, QString& error, int& filesWritten) {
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
    QFile::remove(folder + QLatin1Char('/') + frameBaseName(design.number, design.frames) + QStringLiteral(".bmp"));
  }
  return true;
}

}  // namespace art
