// The two blending effects the board is built and drawn with, over 32-bit QImages.
#pragma once

#include <QImage>

namespace tumbrix {

constexpr QRgb kMagentaKey = 0xFF00FF;

// Blends the w x h rectangle of src at (sx, sy) over dst at (x, y) with a constant opacity
// out of 255: dst = (src * opacity + dst * (255 - opacity)) / 255. Clipped to both images.
void FxAlphaBlend(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy,
                  int opacity);

// Draws the w x h rectangle of picture at (px, py) over dst at (x, y) through the mask at
// (mx, my): a mask pixel's luminance is the picture pixel's opacity (white opaque, black
// transparent). In mode 2 a picture pixel that equals `colour` (0xRRGGBB) is transparent as
// well. Clipped to all three images; dst stays opaque.
void FxAlphaMask(QImage& dst, int x, int y, int w, int h, const QImage& picture, int px, int py,
                 const QImage& mask, int mx, int my, QRgb colour, int mode);

// The picture with its mask (and the colour key of mode 2) baked into a premultiplied image:
// drawing it with source-over gives what FxAlphaMask gives, but at the speed of a plain copy.
QImage MaskedSprite(const QImage& picture, const QImage& mask, QRgb colour, int mode);

}  // namespace tumbrix
