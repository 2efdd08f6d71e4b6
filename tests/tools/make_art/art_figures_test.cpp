// The art on the board: level backgrounds tile without a seam, stay calm behind the tiles and
// differ from one another; the laser covers its cell; every loop runs on without a jump at a
// calm pace; the explosion billows from fire into smoke; the 1994 walls are shaded in patches
// and its flames are whole; the fixed roles and the hazards never look alike.
#include "art_figures.h"
#include "art_writer.h"
#include "designs.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The blast starts as fire, grows, and ends as grey smoke that has risen, with no cut on the
// way: no step between two frames is more than two and a half times the mean step (a swap
// from a fire picture to a smoke picture stood out five times over).
TEST(Explosion, BillowsFromFireIntoRisingSmokeWithoutACut) {
  const SetDesign& d = Design(5);
  for (const auto& format : kFormats) {
    SCOPED_TRACE(format.folder);
    std::vector<QImage> shown;
    std::vector<Tint> tints;
    std::vector<double> heights;  // the visible part's centre, pixels from the top
    for (int f = 0; f < d.frames; ++f) {
      const Frame frame = art::renderFrame(d, f, format);
      shown.push_back(art::overGrey(frame.picture, frame.mask));
      tints.push_back(TintOf(frame));
      double sum = 0, n = 0;
      for (int y = 0; y < frame.mask.height(); ++y)
        for (int x = 0; x < frame.mask.width(); ++x)
          if (qGray(frame.mask.pixel(x, y)) >= 128) sum += y, n += 1;
      heights.push_back(n > 0 ? sum / n / frame.mask.height() : 0);
    }
    const Frame flash = art::renderFrame(d, 0, format);
    int brightest = 0;
    for (int y = 0; y < flash.picture.height(); ++y)
      for (int x = 0; x < flash.picture.width(); ++x)
        if (qGray(flash.mask.pixel(x, y)) >= 128)
          brightest = std::max(brightest, qGray(flash.picture.pixel(x, y)));
    EXPECT_GE(brightest, 235) << "the blast starts with a white flash";
    const Tint early = tints[static_cast<size_t>(d.frames / 5)];
    EXPECT_GT(early.red - early.blue, 60) << "the early frames are fire";
    EXPECT_GT(tints[static_cast<size_t>(d.frames / 3)].covered, 2 * tints[0].covered)
        << "the blast grows";
    for (size_t f = static_cast<size_t>(d.frames * 3 / 4); f < tints.size(); ++f) {
      if (tints[f].covered > 0.02) {
        EXPECT_LT(tints[f].chroma, 30) << "frame " << f << " is smoke";
      }
    }
    const size_t late = static_cast<size_t>(d.frames * 3 / 4);
    EXPECT_LT(heights[late], heights[0] - 0.05) << "the smoke rises";
    const double step = art::largestStep(shown);
    RecordProperty(std::string(format.folder) + "largest_step", std::to_string(step));
    EXPECT_LT(step, 2.5);
  }
}

// At 40 frames a second a loop of few frames races: flags wave at most once in 0.8 s, water
// and fire loop in 1.2 s or more, electricity and the laser in 0.6 s or more.
TEST(Animations, FlagsAndHazardsMoveAtACalmPace) {
  for (const auto& d : art::allSetDesigns()) {
    const int least = d.family == "flag"                ? 32
                      : d.number == 1 || d.number == 6  ? 48
                      : d.number == 8 || d.number == 30 ? 24
                                                        : 1;
    EXPECT_GE(d.frames, least) << d.number;
    EXPECT_LE(d.frames, 100) << d.number << ": more frames than the game reads";
  }
}

// 1994 walls and breakable walls are shaded in patches, as pixel art is: single pixels of
// their own colour scattered over them read as noise (up to 42 % of a tile did).
TEST(PixelArt, WallsAndBricksShadeInPatchesNotNoise) {
  for (const auto& d : art::allSetDesigns()) {
    if (d.family != "wall" && d.family != "brick") continue;
    const double share = art::isolatedShare(art::renderFrame(d, 0, art::kFormat1994).picture);
    EXPECT_LE(share, 0.12) << "set " << d.number;
  }
}

// The 1994 fire burns whole: going down a column of a flame, no pixel is darker than the one
// above it until the coals, so no dark hole opens inside the flames in any frame.
TEST(PixelArt, FireFramesHaveNoHoleInTheFlame) {
  const SetDesign& fire = Design(6);
  for (int f = 0; f < fire.frames; ++f) {
    const Frame frame = art::renderFrame(fire, f, art::kFormat1994);
    for (int x = 0; x < frame.picture.width(); ++x) {
      bool burning = false;
      int last = 0;
      for (int y = 0; y < frame.picture.height() - 2; ++y) {
        const bool flame = qGray(frame.mask.pixel(x, y)) >= 128;
        const int grey = qGray(frame.picture.pixel(x, y));
        if (burning) {
          ASSERT_TRUE(flame) << "frame " << f << " column " << x << " row " << y;
          EXPECT_GE(grey + 40, last) << "frame " << f << " column " << x << " row " << y;
        }
        if (flame) burning = true, last = grey;
      }
    }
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
