// The art on the board: level backgrounds tile without a seam, stay calm behind the tiles and
// differ from one another; the laser covers its cell; every loop runs on without a jump; the
// explosion is a blast, then smoke; the fixed roles and the hazards never look alike.
#include "art_figures.h"
#include "art_writer.h"
#include "designs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using art::Frame;
using art::SetDesign;

const SetDesign& Design(int number) {
  static const std::vector<SetDesign> all = art::allSetDesigns();
  return all.at(static_cast<size_t>(number));
}

const art::ArtFormat kFormats[] = {art::kFormat2004, art::kFormat1994};

TEST(Backgrounds, TileWithoutASeamAndStayCalmBehindTheTiles) {
  for (int set : art::backgroundSets()) {
    const Frame frame = art::renderFrame(Design(set), 0, art::kFormat2004);
    for (QRgb level : {qRgb(0, 0, 128), qRgb(255, 255, 0)}) {
      const art::PatchFigures p = art::patchFigures(art::blendedPatch(frame.picture, level));
      // Where one cell meets the next, the step is no larger than twice the texture's own step
      // between neighbouring pixels (a quarter level allowed for rounding).
      EXPECT_LE(p.seamX, 2 * p.stepX + 0.25)
          << "set " << set << ": seam between cells side by side";
      EXPECT_LE(p.seamY, 2 * p.stepY + 0.25)
          << "set " << set << ": seam between cells one above the other";
      EXPECT_LE(p.spread, 8.0) << "set " << set << ": too busy behind the tiles";
      EXPECT_GE(p.spread, 1.5) << "set " << set << ": a texture, not a flat fill";
    }
  }
}

TEST(Backgrounds, EveryOneLooksDifferent) {
  std::vector<art::PatchFigures> figures;
  for (int set : art::backgroundSets())
    figures.push_back(art::patchFigures(art::blendedPatch(
        art::renderFrame(Design(set), 0, art::kFormat2004).picture, qRgb(0, 0, 128))));
  const auto& sets = art::backgroundSets();
  for (size_t i = 0; i < figures.size(); ++i)
    for (size_t j = i + 1; j < figures.size(); ++j) {
      const double d =
          std::hypot(figures[i].meanR - figures[j].meanR, figures[i].meanG - figures[j].meanG,
                     figures[i].meanB - figures[j].meanB);
      EXPECT_GE(d, 6.0) << "backgrounds " << sets[i] << " and " << sets[j] << " look alike";
    }
}

TEST(Laser, CoversAtLeastThirtyPercentOfItsCellInEveryFrame) {
  for (const auto& format : kFormats)
    for (int f = 0; f < Design(30).frames; ++f)
      EXPECT_GE(art::coverage(art::renderFrame(Design(30), f, format).mask), 0.30)
          << format.folder << " frame " << f;
}

// The mean colour of the visible part of a frame, and how colourful it is.
struct Tint {
  double red = 0, blue = 0, chroma = 0;
  double covered = 0;
};
Tint TintOf(const Frame& f) {
  Tint t;
  int n = 0;
  for (int y = 0; y < f.picture.height(); ++y)
    for (int x = 0; x < f.picture.width(); ++x) {
      if (qGray(f.mask.pixel(x, y)) < 128) continue;
      const QRgb c = f.picture.pixel(x, y);
      t.red += qRed(c);
      t.blue += qBlue(c);
      t.chroma +=
          std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)});
      ++n;
    }
  if (n > 0) {
    t.red /= n;
    t.blue /= n;
    t.chroma /= n;
  }
  t.covered = static_cast<double>(n) / (f.picture.width() * f.picture.height());
  return t;
}

TEST(Explosion, IsAGrowingFireballThenGreySmoke) {
  const SetDesign& d = Design(5);
  const int fire = d.frames * art::kExplosionFireFrames / art::kExplosionFrames;
  for (const auto& format : kFormats) {
    SCOPED_TRACE(format.folder);
    for (int f = 0; f < d.frames; ++f) {
      const Tint t = TintOf(art::renderFrame(d, f, format));
      if (f < fire) {
        EXPECT_GT(t.red - t.blue, 60) << "frame " << f << " is fire";
      } else if (f >= fire + 2 && t.covered > 0) {
        EXPECT_LT(t.chroma, 30) << "frame " << f << " is smoke";
      }
    }
    EXPECT_GT(TintOf(art::renderFrame(d, fire - 1, format)).covered,
              2 * TintOf(art::renderFrame(d, 0, format)).covered)
        << "the blast grows";
  }
}

class AnimationLoop : public ::testing::TestWithParam<int> {};

TEST_P(AnimationLoop, RunsOnFromItsLastFrameToItsFirstWithoutAJump) {
  const SetDesign& d = Design(GetParam());
  for (const auto& format : kFormats) {
    std::vector<QImage> shown;
    for (int f = 0; f < d.frames; ++f) {
      const Frame frame = art::renderFrame(d, f, format);
      shown.push_back(art::overGrey(frame.picture, frame.mask));
    }
    EXPECT_LE(art::loopJump(shown), 1.25) << format.folder;
  }
}

std::vector<int> LoopingSets() {
  std::vector<int> sets;
  for (const auto& d : art::allSetDesigns())
    if (d.frames > 1 && d.number != 5 && d.number != 7)
      sets.push_back(d.number);  // no loops: blast, roll
  return sets;
}

INSTANTIATE_TEST_SUITE_P(EveryLoop, AnimationLoop, ::testing::ValuesIn(LoopingSets()),
                         [](const auto& info) { return "Set" + std::to_string(info.param); });

TEST(Roles, NoTwoLookAlikeInEitherSet) {
  // The fixed roles, the hazards and one of each tile family, as they show over a grey cell.
  const int sets[] = {1, 2, 3, 6, 7, 8, 10, 11, 25, 30, 53};
  for (const auto& format : kFormats) {
    std::vector<QImage> shown;
    for (int s : sets) {
      const Frame f = art::renderFrame(Design(s), 0, format);
      shown.push_back(art::overGrey(f.picture, f.mask));
    }
    for (size_t i = 0; i < shown.size(); ++i)
      for (size_t j = i + 1; j < shown.size(); ++j)
        EXPECT_GT(art::meanDifference(shown[i], shown[j]), 15.0)
            << format.folder << ": sets " << sets[i] << " and " << sets[j];
  }
}

}  // namespace
