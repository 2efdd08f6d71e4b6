/*
 * Blends pictures into 32-bit QImages pixel by pixel, either with one constant opacity or with a
 * per-pixel opacity read from a mask's grey level, plus an optional colour key. Each entry point
 * brings its images to a 32-bit format, cuts the copy rectangle down with Clip, then walks the
 * scan lines of what is left. MaskedSprite applies the same mask rule once into a premultiplied
 * image, so that later draws skip the per-pixel work.
 */
#include "render/fx_effects.h"

#include <algorithm>

namespace tumbrix {
namespace {

// 32-bit pixels to read from; other formats are converted once.
QImage Readable(const QImage& image) {
  // Both 32-bit formats are read as QRgb words; only the red, green and blue bytes are ever taken
  // from them, so ARGB32's alpha is ignored.
  if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32)
    return image;
  return image.convertToFormat(QImage::Format_RGB32);
}

// Converts dst in place so the loops can write QRgb words through scanLine; a dst that is already
// 32-bit is left as it is.
void MakeWritable(QImage& image) {
  if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
    image.convertTo(QImage::Format_RGB32);
}

// Rounded weighted average of one channel: s = 255, d = 0, a = 128 gives (32640 + 127) / 255 =
// 128; a = 255 gives s exactly and a = 0 gives d.
int Blend(int s, int d, int a) { return (s * a + d * (255 - a) + 127) / 255; }

// qGray weights red, green and blue, so white gives 255 and black gives 0.
int MaskOpacity(QRgb maskPixel) { return qGray(maskPixel); }

// The part of a w x h copy that lies inside the destination and inside every source: the
// offsets [i0, i1) x [j0, j1) into the rectangle. Empty when nothing is left.
struct Window {
  int i0, i1, j0, j1;
  bool Empty() const { return i0 >= i1 || j0 >= j1; }
};
// Starts from the part inside dst, then narrows it for each source with origin o: offset i is
// valid when 0 <= o.x() + i < width. For x = -3, w = 10 and a dst 5 wide, i runs over [3, 8),
// which lands on dst columns 0 to 4.
Window Clip(int x, int y, int w, int h, const QSize& dst,
            std::initializer_list<std::pair<QPoint, QSize>> sources) {
  Window r{std::max(0, -x), std::min(w, dst.width() - x), std::max(0, -y),
           std::min(h, dst.height() - y)};
  for (const auto& [o, s] : sources) {
    r.i0 = std::max(r.i0, -o.x());
    r.i1 = std::min(r.i1, s.width() - o.x());
    r.j0 = std::max(r.j0, -o.y());
    r.j1 = std::min(r.j1, s.height() - o.y());
  }
  return r;
}

}  // namespace

void FxAlphaBlend(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy,
                  int opacity) {
  if (dst.isNull() || src.isNull()) return;
  // An opacity outside 0..255 is clamped rather than refused.
  const int a = std::clamp(opacity, 0, 255);
  MakeWritable(dst);
  const QImage s = Readable(src);
  const Window r = Clip(x, y, w, h, dst.size(), {{QPoint(sx, sy), s.size()}});
  if (r.Empty()) return;
  for (int j = r.j0; j < r.j1; ++j) {
    // Both row pointers start at the first clipped column, so i counts from 0 across the window's
    // width.
    auto* d = reinterpret_cast<QRgb*>(dst.scanLine(y + j)) + (x + r.i0);
    const auto* p = reinterpret_cast<const QRgb*>(s.constScanLine(sy + j)) + (sx + r.i0);
    for (int i = 0; i < r.i1 - r.i0; ++i) {
      // qRgb writes alpha 255, so dst stays opaque whatever src carried.
      d[i] = qRgb(Blend(qRed(p[i]), qRed(d[i]), a), Blend(qGreen(p[i]), qGreen(d[i]), a),
                  Blend(qBlue(p[i]), qBlue(d[i]), a));
    }
  }
}

void FxAlphaMask(QImage& dst, int x, int y, int w, int h, const QImage& picture, int px, int py,
                 const QImage& mask, int mx, int my, QRgb colour, int mode) {
  if (dst.isNull() || picture.isNull() || mask.isNull()) return;
  MakeWritable(dst);
  const QImage pic = Readable(picture);
  const QImage msk = Readable(mask);
  const Window r =
      Clip(x, y, w, h, dst.size(), {{QPoint(px, py), pic.size()}, {QPoint(mx, my), msk.size()}});
  if (r.Empty()) return;
  // The key and the picture pixels are compared without their alpha byte.
  const QRgb key = colour & 0xFFFFFF;
  for (int j = r.j0; j < r.j1; ++j) {
    auto* d = reinterpret_cast<QRgb*>(dst.scanLine(y + j)) + (x + r.i0);
    const auto* p = reinterpret_cast<const QRgb*>(pic.constScanLine(py + j)) + (px + r.i0);
    const auto* m = reinterpret_cast<const QRgb*>(msk.constScanLine(my + j)) + (mx + r.i0);
    for (int i = 0; i < r.i1 - r.i0; ++i) {
      // In mode 2 a keyed pixel is transparent whatever its mask says; in any other mode the mask
      // alone decides.
      const int a = (mode == 2 && (p[i] & 0xFFFFFF) == key) ? 0 : MaskOpacity(m[i]);
      // A pixel with opacity 0 leaves dst untouched rather than being blended with weight 0.
      if (a == 0) continue;
      d[i] = qRgb(Blend(qRed(p[i]), qRed(d[i]), a), Blend(qGreen(p[i]), qGreen(d[i]), a),
                  Blend(qBlue(p[i]), qBlue(d[i]), a));
    }
  }
}

QImage MaskedSprite(const QImage& picture, const QImage& mask, QRgb colour, int mode) {
  if (picture.isNull()) return {};
  const QImage pic = Readable(picture);
  const QImage msk = mask.isNull() ? QImage() : Readable(mask);
  QImage out(pic.size(), QImage::Format_ARGB32_Premultiplied);
  out.fill(0);
  const QRgb key = colour & 0xFFFFFF;
  // Only the overlap of picture and mask is filled. A null mask has size 0, so the result then
  // stays wholly transparent from the zero fill.
  const int w = std::min(pic.width(), msk.width());
  const int h = std::min(pic.height(), msk.height());
  for (int row = 0; row < h; ++row) {
    auto* o = reinterpret_cast<QRgb*>(out.scanLine(row));
    const auto* p = reinterpret_cast<const QRgb*>(pic.constScanLine(row));
    const auto* m = reinterpret_cast<const QRgb*>(msk.constScanLine(row));
    for (int i = 0; i < w; ++i) {
      const int a = (mode == 2 && (p[i] & 0xFFFFFF) == key) ? 0 : MaskOpacity(m[i]);
      // Premultiplied: each channel is scaled by the opacity, so red 200 at a = 128 is stored as
      // (25600 + 127) / 255 = 100.
      o[i] = qRgba((qRed(p[i]) * a + 127) / 255, (qGreen(p[i]) * a + 127) / 255,
                   (qBlue(p[i]) * a + 127) / 255, a);
    }
  }
  return out;
}

}  // namespace tumbrix
