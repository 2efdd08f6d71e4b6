// The art generator: every set the game and the levels can ask for exists, has the frame count
// its role needs, fits the folder's size, keeps clear of the transparent key colour, the 1994
// set keeps to its palette with hard edges, and the tool refuses loudly when it cannot write.
#include "art_writer.h"
#include "designs.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using art::SetDesign;

const std::map<int, SetDesign>& designsByNumber() {
  static const std::map<int, SetDesign> all = [] {
    std::map<int, SetDesign> m;
    for (const auto& d : art::allSetDesigns()) m.emplace(d.number, d);
    return m;
  }();
  return all;
}

TEST(ArtCatalogue, HasEverySetOnceWithTheFramesItsRoleNeeds) {
  const auto all = art::allSetDesigns();
  ASSERT_EQ(all.size(), 62u);
  for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].number, static_cast<int>(i));
  const auto& d = designsByNumber();
  EXPECT_EQ(d.at(7).frames, 16);  // the ball's roll positions
  // A death lasts as long as the explosion: 0.4 to 0.6 seconds at 40 frames a second.
  EXPECT_GE(d.at(5).frames, 16);
  EXPECT_LE(d.at(5).frames, 24);
  for (int hazard : {1, 6, 8, 30}) {
    EXPECT_EQ(d.at(hazard).family, "hazard") << hazard;
    EXPECT_GT(d.at(hazard).frames, 1) << hazard;
  }
  // Level backgrounds: the sets of the game's background table, and nothing else.
  EXPECT_EQ(std::set<int>(art::backgroundSets().begin(), art::backgroundSets().end()),
            (std::set<int>{4, 11, 17, 21, 22, 29, 31, 38, 39, 44, 45, 48, 52, 56, 59, 61}));
  for (int bg : art::backgroundSets())
    EXPECT_TRUE(d.at(bg).family == "wall" || bg == 11)
        << "background set " << bg << " is a " << d.at(bg).family;
  std::map<std::string, int> families;
  for (const auto& s : all) families[s.family]++;
  EXPECT_GE(families["flag"], 6);
  EXPECT_GE(families["brick"], 6);
  EXPECT_GE(families["wall"], 6);
}

class ArtSet : public ::testing::TestWithParam<int> {};

TEST_P(ArtSet, FramesFitTheFolderAndAvoidTheKeyColour) {
  const SetDesign& design = designsByNumber().at(GetParam());
  for (const auto& format : {art::kFormat2004, art::kFormat1994}) {
    SCOPED_TRACE(format.folder);
    for (int f = 0; f < design.frames; ++f) {
      const art::Frame frame = art::renderFrame(design, f, format);
      ASSERT_EQ(frame.picture.size(), QSize(format.width, format.height));
      ASSERT_EQ(frame.mask.size(), frame.picture.size());
      long opacity = 0;
      int soft = 0, offPalette = 0;
      std::set<QRgb> colours;
      for (int y = 0; y < format.height; ++y)
        for (int x = 0; x < format.width; ++x) {
          const QRgb c = frame.picture.pixel(x, y) & 0xFFFFFF;
          ASSERT_NE(c, 0xFF00FFu) << "frame " << f << " at " << x << "," << y;
          const int m = qGray(frame.mask.pixel(x, y));
          opacity += m;
          if (m != 0 && m != 255) ++soft;
          if (m == 0) continue;
          colours.insert(c);
          if (std::find(art::palette().begin(), art::palette().end(), c) == art::palette().end())
            ++offPalette;
        }
      const double coverage = static_cast<double>(opacity) / (255.0 * format.width * format.height);
      if (format.retro) {
        EXPECT_EQ(soft, 0) << "the pixel-art masks are hard";
        EXPECT_EQ(offPalette, 0) << "frame " << f << ": the pixel art keeps to its palette";
        EXPECT_LE(colours.size(), 24u) << "frame " << f << ": a few colours per picture";
      }
      if (design.family == "wall" || design.family == "brick") {
        EXPECT_EQ(coverage, 1.0) << "tiles cover their cell";
      }
      if (design.number == 0) {
        EXPECT_LT(coverage, 0.1) << "the empty cell lets the level colour show";
      }
      if (design.family == "flag" || design.number == 7 || design.number == 10) {
        EXPECT_GT(coverage, 0.1);
        EXPECT_LT(coverage, 0.9) << "sprites stand on the level colour";
      }
    }
  }
}

TEST_P(ArtSet, DrawsTheSameBytesEveryTime) {
  const SetDesign& design = designsByNumber().at(GetParam());
  const int last = design.frames - 1;
  for (const auto& format : {art::kFormat2004, art::kFormat1994}) {
    const art::Frame a = art::renderFrame(design, last, format);
    const art::Frame b = art::renderFrame(design, last, format);
    EXPECT_EQ(a.picture, b.picture);
    EXPECT_EQ(a.mask, b.mask);
  }
}

INSTANTIATE_TEST_SUITE_P(AllSets, ArtSet, ::testing::Range(0, 62));

TEST(ArtWriter, WritesEveryFrameAndMaskAndEndsEachSetCleanly) {
  tumbrix::testing::TempFolder dir;
  // A frame left over from a longer version of the ball would lengthen the set in the game.
  dir.WriteBytes("1994/object0716.bmp", {1, 2, 3});
  const QString game = QString::fromStdString(dir.path().string());
  QString error;
  int files = 0;
  ASSERT_TRUE(art::writeArtFolder(game, art::kFormat1994, error, files)) << error.toStdString();
  int expected = 0;
  for (const auto& d : art::allSetDesigns()) expected += 2 * d.frames;
  EXPECT_EQ(files, expected);
  EXPECT_FALSE(QFile::exists(game + "/1994/object0716.bmp"));
  QImage reference(game + "/1994/object0100.bmp", "BMP");
  EXPECT_EQ(reference.size(), QSize(20, 24));
  QImage mask(game + "/1994/object0715.msk", "BMP");  // the extension does not choose the decoder
  EXPECT_EQ(mask.size(), QSize(20, 24));
}

TEST(ArtWriter, FailsAndNamesThePathWhenTheFolderCannotBeMade) {
  tumbrix::testing::TempFolder dir;
  dir.WriteBytes("game", {0});  // a file where the program folder should be
  const QString game = QString::fromStdString((dir.path() / "game").string());
  QString error;
  int files = 0;
  EXPECT_FALSE(art::writeArtFolder(game, art::kFormat2004, error, files));
  EXPECT_TRUE(error.contains(game)) << error.toStdString();
  EXPECT_EQ(files, 0);
}

}  // namespace
