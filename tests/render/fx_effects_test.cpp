#include "render/fx_effects.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "fixture_art.h"

namespace tumbrix {
namespace {

using fixture::Solid;
using fixture::SolidMask;

// Channels may differ by one from rounding.
void ExpectNear(QRgb actual, QRgb expected, const std::string& what) {
  EXPECT_NEAR(qRed(actual), qRed(expected), 1) << what;
  EXPECT_NEAR(qGreen(actual), qGreen(expected), 1) << what;
  EXPECT_NEAR(qBlue(actual), qBlue(expected), 1) << what;
}

// A mask pixel's luminance is the picture's opacity: white covers, black leaves the
// destination, grey mixes in proportion.
TEST(FxAlphaMask, MaskLuminanceIsOpacity) {
  struct Case {
    int grey;
    QRgb expected;  // picture (200, 100, 0) over destination (0, 0, 200)
  };
  for (const Case& c : {Case{255, qRgb(200, 100, 0)}, Case{0, qRgb(0, 0, 200)},
                        Case{128, qRgb(100, 50, 100)}, Case{64, qRgb(50, 25, 150)}}) {
    QImage dst = Solid(2, 2, qRgb(0, 0, 200));
    FxAlphaMask(dst, 0, 0, 2, 2, Solid(2, 2, qRgb(200, 100, 0)), 0, 0, SolidMask(2, 2, c.grey), 0,
                0, 0, 0);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x)
        ExpectNear(dst.pixel(x, y), c.expected, "grey " + std::to_string(c.grey));
  }
}

// Mode 2 makes a picture pixel of exactly the key colour transparent even under a white mask;
// mode 0 draws it, and a colour one step off the key is drawn in mode 2 too.
TEST(FxAlphaMask, MagentaKeyOnlyInModeTwoAndOnlyExactly) {
  QImage picture(2, 2, QImage::Format_RGB32);
  picture.setPixel(0, 0, qRgb(255, 0, 255));
  picture.setPixel(1, 0, qRgb(254, 0, 255));
  picture.setPixel(0, 1, qRgb(10, 20, 30));
  picture.setPixel(1, 1, qRgb(255, 0, 255));
  const QRgb under = qRgb(1, 2, 3);

  QImage keyed = Solid(2, 2, under);
  FxAlphaMask(keyed, 0, 0, 2, 2, picture, 0, 0, SolidMask(2, 2, 255), 0, 0, kMagentaKey, 2);
  EXPECT_EQ(keyed.pixel(0, 0), under);
  EXPECT_EQ(keyed.pixel(1, 0), qRgb(254, 0, 255));
  EXPECT_EQ(keyed.pixel(0, 1), qRgb(10, 20, 30));
  EXPECT_EQ(keyed.pixel(1, 1), under);

  QImage plain = Solid(2, 2, under);
  FxAlphaMask(plain, 0, 0, 2, 2, picture, 0, 0, SolidMask(2, 2, 255), 0, 0, kMagentaKey, 0);
  EXPECT_EQ(plain.pixel(0, 0), qRgb(255, 0, 255));
  EXPECT_EQ(plain.pixel(1, 1), qRgb(255, 0, 255));
}

// A sprite drawn partly off the destination draws its visible part at the right offset and
// touches nothing outside the rectangle.
TEST(FxAlphaMask, ClipsAtEveryEdge) {
  QImage picture(2, 2, QImage::Format_RGB32);
  picture.setPixel(0, 0, qRgb(10, 0, 0));
  picture.setPixel(1, 0, qRgb(20, 0, 0));
  picture.setPixel(0, 1, qRgb(30, 0, 0));
  picture.setPixel(1, 1, qRgb(40, 0, 0));
  QImage dst = Solid(3, 3, qRgb(0, 0, 0));
  FxAlphaMask(dst, -1, -1, 2, 2, picture, 0, 0, SolidMask(2, 2, 255), 0, 0, 0, 0);
  EXPECT_EQ(dst.pixel(0, 0), qRgb(40, 0, 0));
  EXPECT_EQ(dst.pixel(1, 0), qRgb(0, 0, 0));
  FxAlphaMask(dst, 2, 2, 2, 2, picture, 0, 0, SolidMask(2, 2, 255), 0, 0, 0, 0);
  EXPECT_EQ(dst.pixel(2, 2), qRgb(10, 0, 0));
  EXPECT_EQ(dst.pixel(1, 2), qRgb(0, 0, 0));
  // A mask smaller than the rectangle limits the draw to the mask.
  QImage small = Solid(3, 3, qRgb(0, 0, 0));
  FxAlphaMask(small, 0, 0, 3, 3, Solid(3, 3, qRgb(9, 9, 9)), 0, 0, SolidMask(1, 1, 255), 0, 0, 0,
              0);
  EXPECT_EQ(small.pixel(0, 0), qRgb(9, 9, 9));
  EXPECT_EQ(small.pixel(1, 1), qRgb(0, 0, 0));
}

TEST(FxAlphaBlend, ConstantOpacityOutOf255) {
  struct Case {
    int opacity;
    QRgb expected;  // (255, 0, 100) over (0, 255, 100)
  };
  for (const Case& c :
       {Case{96, qRgb(96, 159, 100)}, Case{255, qRgb(255, 0, 100)}, Case{0, qRgb(0, 255, 100)}}) {
    QImage dst = Solid(2, 2, qRgb(0, 255, 100));
    FxAlphaBlend(dst, 0, 0, 2, 2, Solid(2, 2, qRgb(255, 0, 100)), 0, 0, c.opacity);
    ExpectNear(dst.pixel(1, 1), c.expected, "opacity " + std::to_string(c.opacity));
  }
}

// The sprite prepared for painting gives, drawn with source-over, what the masked draw gives:
// the per-frame draws may use it in place of FxAlphaMask.
TEST(MaskedSprite, SourceOverMatchesTheMaskedDraw) {
  QImage picture(4, 1, QImage::Format_RGB32);
  picture.setPixel(0, 0, qRgb(255, 0, 255));  // keyed out
  picture.setPixel(1, 0, qRgb(200, 100, 50));
  picture.setPixel(2, 0, qRgb(200, 100, 50));
  picture.setPixel(3, 0, qRgb(200, 100, 50));
  QImage mask(4, 1, QImage::Format_RGB32);
  for (int x = 0; x < 4; ++x) mask.setPixel(x, 0, qRgb(255 - 80 * x, 255 - 80 * x, 255 - 80 * x));
  const QImage sprite = MaskedSprite(picture, mask, kMagentaKey, 2);
  ASSERT_EQ(sprite.format(), QImage::Format_ARGB32_Premultiplied);

  QImage expected = Solid(4, 1, qRgb(20, 140, 240));
  FxAlphaMask(expected, 0, 0, 4, 1, picture, 0, 0, mask, 0, 0, kMagentaKey, 2);
  QImage painted = Solid(4, 1, qRgb(20, 140, 240));
  {
    QPainter p(&painted);
    p.drawImage(0, 0, sprite);
  }
  for (int x = 0; x < 4; ++x)
    ExpectNear(painted.pixel(x, 0), expected.pixel(x, 0), "x " + std::to_string(x));
  EXPECT_EQ(painted.pixel(0, 0), qRgb(20, 140, 240));
}

}  // namespace
}  // namespace tumbrix
