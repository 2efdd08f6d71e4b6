// Flags of the 1994 pixel art: a pole with a knob on a small plinth and a cloth whose columns
// ripple up and down in whole pixels, lit and shaded along the wave.
#include "designs.h"

#include <cmath>

namespace art {

void pixelFlag(PixelCanvas& k, const Ctx& c, const FlagStyle& s) {
  const int clothX = 5, clothW = 14, clothY = 3, clothH = 10;
  PixelCanvas cloth(k.width(), k.height());
  const double ph = c.phase();
  for (int i = 0; i < clothW; ++i) {
    const double u = (i + 0.5) / clothW;
    const int lift = static_cast<int>(std::lround(1.6 * u * std::sin(kTau * (1.2 * u - ph))));
    const double light = u * std::cos(kTau * (1.2 * u - ph));
    for (int j = 0; j < clothH; ++j) {
      const double v = (j + 0.5) / clothH;
      bool inside = true;
      switch (s.shape) {
        case ClothShape::Pennant: inside = std::abs(v - 0.5) < 0.5 * (1.0 - u) + 0.06; break;
        case ClothShape::Swallowtail: inside = u < 1.0 - 0.3 * (1.0 - std::abs(2 * v - 1)); break;
        default: break;
      }
      if (!inside) continue;
      int col = nearestPal(s.pattern(u, v));
      if (light > 0.35)
        col = stepped(col, 1);
      else if (light < -0.35)
        col = stepped(col, -1);
      cloth.set(clothX + i, clothY + j + lift, col);
    }
  }
  // Pole, knob and plinth.
  const int pole = nearestPal(s.pole);
  for (int y = 2; y < 22; ++y) {
    k.set(3, y, stepped(pole, 1));
    k.set(4, y, stepped(pole, -1));
  }
  const int knob = nearestPal(s.knob);
  k.set(3, 0, stepped(knob, 1));
  k.set(4, 0, knob);
  k.set(3, 1, knob);
  k.set(4, 1, stepped(knob, -1));
  k.rect(1, 22, 6, 2, kGrey3);
  k.rect(1, 22, 6, 1, kGrey4);
  for (int y = 0; y < k.height(); ++y)
    for (int x = 0; x < k.width(); ++x)
      if (cloth.opaque(x, y)) k.set(x, y, cloth.at(x, y));
  k.outerRim(kInk);
}

}  // namespace art
