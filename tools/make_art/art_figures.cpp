/*
 * Measures rendered art as numbers and prints them as a report. Background pictures have their
 * top-left patch blended over a level colour, then `patchFigures` measures the step between
 * neighbouring pixels, the step across the wrap-around edge, the grey spread and the mean colour.
 * Masks get a coverage share, animations get ratios built from `meanDifference` between frames,
 * and pictures get a share of isolated pixels. `figuresReport` renders each set through
 * `renderFrame`, runs these measures and formats the table; `blend` and `channelStep` underlie
 * almost all of them.
 */
#include "art_figures.h"

#include "art_writer.h"
#include "designs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace art {

namespace {

constexpr int kPatchW = 40, kPatchH = 48, kPatchOpacity = 96;

// Rounded integer alpha blend: a = 255 gives s, a = 0 gives d. For example, s = 200, d = 0, a = 96
// gives (19200 + 127) / 255 = 75.
int blend(int s, int d, int a) { return (s * a + d * (255 - a) + 127) / 255; }

// Mean absolute difference of the three colour channels, ignoring alpha, in 0..255. For example,
// (10,20,30) against (40,20,0) gives (30 + 0 + 30) / 3 = 20.
double channelStep(QRgb a, QRgb b) {
  return (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
          std::abs(qBlue(a) - qBlue(b))) /
         3.0;
}

}  // namespace

// Reads pixels 0..39 × 0..47, so the picture must be at least that large. Each channel keeps
// 96/255 of the picture and 159/255 of the level colour.
QImage blendedPatch(const QImage& picture, QRgb levelColour) {
  QImage patch(kPatchW, kPatchH, QImage::Format_RGB32);
  for (int y = 0; y < kPatchH; ++y)
    for (int x = 0; x < kPatchW; ++x) {
      const QRgb s = picture.pixel(x, y);
      patch.setPixel(x, y,
                     qRgb(blend(qRed(s), qRed(levelColour), kPatchOpacity),
                          blend(qGreen(s), qGreen(levelColour), kPatchOpacity),
                          blend(qBlue(s), qBlue(levelColour), kPatchOpacity)));
    }
  return patch;
}

// Averages each step over its pair count. Horizontal steps use (w-1)·h pairs, seams use one pair
// per row. The patch must be at least 2 pixels in each direction.
PatchFigures patchFigures(const QImage& patch) {
  const int w = patch.width(), h = patch.height();
  PatchFigures f;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x + 1 < w; ++x)
      f.stepX += channelStep(patch.pixel(x, y), patch.pixel(x + 1, y));
    // The right column against the left column: the pixels that touch when the patch repeats side
    // by side.
    f.seamX += channelStep(patch.pixel(w - 1, y), patch.pixel(0, y));
  }
  f.stepX /= (w - 1) * h;
  f.seamX /= h;
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y + 1 < h; ++y)
      f.stepY += channelStep(patch.pixel(x, y), patch.pixel(x, y + 1));
    f.seamY += channelStep(patch.pixel(x, h - 1), patch.pixel(x, 0));
  }
  f.stepY /= w * (h - 1);
  f.seamY /= w;
  double sum = 0, sumSq = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const QRgb c = patch.pixel(x, y);
      const double g = qGray(c);
      sum += g;
      sumSq += g * g;
      f.meanR += qRed(c);
      f.meanG += qGreen(c);
      f.meanB += qBlue(c);
    }
  const double n = static_cast<double>(w) * h;
  // Spread is sqrt(E[g²] − E[g]²). The max keeps a rounding error just below zero from reaching
  // sqrt.
  f.spread = std::sqrt(std::max(0.0, sumSq / n - (sum / n) * (sum / n)));
  f.meanR /= n;
  f.meanG /= n;
  f.meanB /= n;
  return f;
}

// A mask pixel counts as covered from grey 128 up. The result is the covered count over all
// pixels.
double coverage(const QImage& mask) {
  long covered = 0;
  for (int y = 0; y < mask.height(); ++y)
    for (int x = 0; x < mask.width(); ++x)
      if (qGray(mask.pixel(x, y)) >= 128) ++covered;
  return static_cast<double>(covered) / (static_cast<double>(mask.width()) * mask.height());
}

// Uses the mask grey as opacity over mid-grey 128: mask 255 shows the picture, mask 0 shows plain
// grey. The mask must be at least the picture's size.
QImage overGrey(const QImage& picture, const QImage& mask) {
  QImage out(picture.size(), QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb s = picture.pixel(x, y);
      const int a = qGray(mask.pixel(x, y));
      out.setPixel(x, y,
                   qRgb(blend(qRed(s), 128, a), blend(qGreen(s), 128, a), blend(qBlue(s), 128, a)));
    }
  return out;
}

// Walks a's size, so b must be at least as large. The result is the mean channelStep per pixel.
double meanDifference(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) sum += channelStep(a.pixel(x, y), b.pixel(x, y));
  return sum / (static_cast<double>(a.width()) * a.height());
}

// For example, inside steps 4, 6 and 5 with a wrap of 3 give 3/6 = 0.5. Two frames always give 1,
// since the wrap is the same pair. A loop with no inside change but a nonzero wrap gets the 1e9
// marker.
double loopJump(const std::vector<QImage>& frames) {
  if (frames.size() < 2) return 0;
  double largest = 0;
  for (size_t i = 0; i + 1 < frames.size(); ++i)
    largest = std::max(largest, meanDifference(frames[i], frames[i + 1]));
  const double wrap = meanDifference(frames.back(), frames.front());
  return largest > 0 ? wrap / largest : (wrap > 0 ? 1e9 : 0);
}

// For example, steps 2, 2 and 8 have a mean of 4, so the result is 8/4 = 2. All-equal frames
// return 0 rather than dividing by zero.
double largestStep(const std::vector<QImage>& frames) {
  if (frames.size() < 2) return 0;
  double largest = 0, sum = 0;
  for (size_t i = 0; i + 1 < frames.size(); ++i) {
    const double step = meanDifference(frames[i], frames[i + 1]);
    largest = std::max(largest, step);
    sum += step;
  }
  const double mean = sum / static_cast<double>(frames.size() - 1);
  return mean > 0 ? largest / mean : 0;
}

// A pixel is alone when no in-bounds four-neighbour has exactly its value. Edge and corner pixels
// check only the neighbours they have.
double isolatedShare(const QImage& picture) {
  const int w = picture.width(), h = picture.height();
  if (w == 0 || h == 0) return 0;
  int isolated = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const QRgb c = picture.pixel(x, y);
      bool alone = true;
      for (auto [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
        const int nx = x + dx, ny = y + dy;
        // Compares the full QRgb, so a one-level difference already counts as another colour.
        if (nx >= 0 && ny >= 0 && nx < w && ny < h && picture.pixel(nx, ny) == c) alone = false;
      }
      isolated += alone ? 1 : 0;
    }
  return static_cast<double>(isolated) / (static_cast<double>(w) * h);
}

QString figuresReport() {
  QString out;
  const auto designs = allSetDesigns();
  out += QStringLiteral(
      "Backgrounds (2004 frame 00, top-left 40 x 48 blended at 96/255 over level colour 1):\n");
  out += QStringLiteral("set  stepX seamX ratio  stepY seamY ratio  spread  mean RGB\n");
  std::vector<PatchFigures> figures;
  // Indexes designs by set number, so the design list's position must equal each set's number. The
  // same holds for designs[30] and designs[5] below.
  for (int set : backgroundSets()) {
    const Frame f = renderFrame(designs[static_cast<size_t>(set)], 0, kFormat2004);
    const PatchFigures p = patchFigures(blendedPatch(f.picture, qRgb(0, 0, 128)));
    figures.push_back(p);
    out += QString::asprintf(
        "%02d  %5.2f %5.2f %5.2f  %5.2f %5.2f %5.2f  %6.2f  %3.0f %3.0f %3.0f\n", set, p.stepX,
        p.seamX, p.seamX / std::max(p.stepX, 0.01), p.stepY, p.seamY,
        p.seamY / std::max(p.stepY, 0.01), p.spread, p.meanR, p.meanG, p.meanB);
  }
  // Finds the pair of backgrounds whose mean colours lie closest in RGB space. The figures entries
  // follow backgroundSets() order, which maps i and j back to set numbers. With fewer than two
  // sets the line prints 00, 00 and 1e9.
  double closest = 1e9;
  int a = 0, b = 0;
  for (size_t i = 0; i < figures.size(); ++i)
    for (size_t j = i + 1; j < figures.size(); ++j) {
      const double d =
          std::hypot(figures[i].meanR - figures[j].meanR, figures[i].meanG - figures[j].meanG,
                     figures[i].meanB - figures[j].meanB);
      if (d < closest) {
        closest = d;
        a = backgroundSets()[i];
        b = backgroundSets()[j];
      }
    }
  out += QString::asprintf(
      "closest two backgrounds: %02d and %02d, mean colours %.1f levels apart\n\n", a, b, closest);

  out += QStringLiteral(
      "Laser (set 30), share of the cell at least half opaque, least over the frames:\n");
  // The worst frame decides, so the minimum starts at full coverage (1) and only falls.
  for (const auto& format : {kFormat2004, kFormat1994}) {
    double least = 1;
    for (int k = 0; k < designs[30].frames; ++k)
      least = std::min(least, coverage(renderFrame(designs[30], k, format).mask));
    out += QString::asprintf("  %s: %.0f %%\n", format.folder, 100 * least);
  }
  out += QStringLiteral(
      "\nLoops: change from the last frame to the first / largest change inside the loop:\n");
  for (const auto& d : designs) {
    if (d.frames < 2 || d.number == 5 || d.number == 7)
      continue;  // the explosion and the ball are no loops
    // Cuts the name to 52 characters so the per-format columns line up.
    out += QString::asprintf("  %02d %-52s", d.number, d.name.substr(0, 52).c_str());
    for (const auto& format : {kFormat2004, kFormat1994}) {
      std::vector<QImage> shown;
      for (int k = 0; k < d.frames; ++k) {
        const Frame f = renderFrame(d, k, format);
        shown.push_back(overGrey(f.picture, f.mask));
      }
      out += QString::asprintf("  %s %.2f", format.folder, loopJump(shown));
    }
    out += QLatin1Char('\n');
  }
  // Duration assumes 40 frames a second. For example, 12 frames gives 0.300 s.
  out += QString::asprintf(
      "\nExplosion: %d frames, %.3f s at 40 frames a second; largest step "
      "between frames over the mean step:",
      designs[5].frames, designs[5].frames / 40.0);
  for (const auto& format : {kFormat2004, kFormat1994}) {
    std::vector<QImage> shown;
    for (int f = 0; f < designs[5].frames; ++f) {
      const Frame frame = renderFrame(designs[5], f, format);
      shown.push_back(overGrey(frame.picture, frame.mask));
    }
    out += QString::asprintf("  %s %.2f", format.folder, largestStep(shown));
  }
  out += QStringLiteral("\n\n1994 walls and bricks, share of isolated single pixels:\n");
  for (const auto& d : designs) {
    if (d.family != "wall" && d.family != "brick") continue;
    // Breaks the line after each set number ending in 7 modulo 8, so about eight entries share a
    // row.
    out += QString::asprintf("%02d %4.1f %%%s", d.number,
                             100 * isolatedShare(renderFrame(d, 0, kFormat1994).picture),
                             d.number % 8 == 7 ? "\n" : "   ");
  }
  out += QLatin1Char('\n');
  return out;
}

}  // namespace art
