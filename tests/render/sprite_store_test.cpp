#include "render/sprite_store.h"

#include <gtest/gtest.h>

#include <QFile>

#include "fixture_art.h"
#include "game/sprite_sets.h"

namespace tumbrix {
namespace {

using fixture::ProgramFolder;
using fixture::Solid;
using fixture::SolidMask;

QRgb Colour(int k) { return qRgb(10 * k + 5, 100, 200 - 10 * k); }

// Writes the given frames of set 07 in "2004/", frame k in Colour(k), masks where asked.
void WriteBallFrames(const ProgramFolder& f, std::initializer_list<int> frames,
                     std::initializer_list<int> withMask) {
  for (int k : frames) {
    const QImage mask = SolidMask(2, 2, 255);
    const bool masked = std::find(withMask.begin(), withMask.end(), k) != withMask.end();
    f.WriteFrame("2004/", 7, k, Solid(2, 2, Colour(k)), masked ? &mask : nullptr);
  }
}

struct CountCase {
  std::vector<int> pictures;
  std::vector<int> masks;
  int frames;
};

// A set runs over consecutive picture files from 00: a gap ends it, a missing mask does not,
// a set without even frame 00 still has one frame, and frame 00 is attempted even when missing.
TEST(LoadSpriteSet, FrameCountsFollowThePictureFiles) {
  for (const CountCase& c :
       {CountCase{{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, 5}, CountCase{{0, 1, 3}, {0, 1, 3}, 2},
        CountCase{{0, 1, 2}, {0, 2}, 3}, CountCase{{0, 1, 2}, {}, 3}, CountCase{{2}, {2}, 1},
        CountCase{{1, 2}, {1, 2}, 3}}) {
    ProgramFolder f;
    for (int k : c.pictures) {
      const QImage mask = SolidMask(2, 2, 255);
      const bool masked = std::find(c.masks.begin(), c.masks.end(), k) != c.masks.end();
      f.WriteFrame("2004/", 7, k, Solid(2, 2, Colour(k)), masked ? &mask : nullptr);
    }
    GameState state;
    state.AppPath = f.AppPath();
    SpriteStore store(state);
    const FrameCounts counts = store.LoadFixedSprites("2004/", "bmp");
    const SourceSet& ball = store.Set(SpriteSet::Ball);
    EXPECT_EQ(ball.pictures.Last(), c.frames) << c.frames;
    EXPECT_EQ(ball.masks.Last(), c.frames) << "one mask per frame";
    EXPECT_EQ(counts[static_cast<std::size_t>(SpriteSet::Ball)], c.frames) << "reported";
  }
}

// Every picture that cannot be read turns into a copy of the picture decoded just before it:
// a missing mask is usually its frame's picture, a missing frame 00 the previous set's last.
TEST(LoadSpriteSet, AMissingPictureCopiesThePictureDecodedBeforeIt) {
  ProgramFolder f;
  WriteBallFrames(f, {0, 1}, {0});
  f.Write("2004/object0500.bmp", Solid(2, 2, qRgb(1, 2, 3)));
  f.Write("2004/object0500.msk", SolidMask(2, 2, 77));
  // The exit set's only picture is a truncated bitmap: it reads as missing.
  f.Write("2004/object1100.bmp", Solid(2, 2, qRgb(50, 60, 70)));
  {
    QFile file(QString::fromStdString(f.AppPath() + "2004/object1100.bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.resize(20);
  }
  // The bomb set ("object10") has no files at all; it loads right after the explosion.
  GameState state;
  state.AppPath = f.AppPath();
  SpriteStore store(state);
  store.LoadFixedSprites("2004/", "bmp");

  const SourceSet& ball = store.Set(SpriteSet::Ball);
  EXPECT_EQ(ball.pictures.Frame(2)->pixel(0, 0), Colour(1));
  EXPECT_EQ(ball.masks.Frame(2)->pixel(0, 0), Colour(1)) << "missing mask = its picture";
  EXPECT_EQ(ball.masks.Frame(1)->pixel(0, 0), qRgb(255, 255, 255));

  const SourceSet& bomb = store.Set(SpriteSet::Bomb);
  ASSERT_EQ(bomb.pictures.Last(), 1);
  EXPECT_EQ(bomb.pictures.Frame(1)->pixel(1, 1), qRgb(77, 77, 77))
      << "the explosion's mask was decoded last";
  EXPECT_EQ(bomb.masks.Frame(1)->pixel(1, 1), qRgb(77, 77, 77));

  const SourceSet& exit = store.Set(SpriteSet::Exit);  // loads after the lift, which is missing
  ASSERT_EQ(exit.pictures.Last(), 1);
  EXPECT_EQ(exit.pictures.Frame(1)->pixel(0, 0), qRgb(77, 77, 77));
}

// Masks are decoded by their content, whatever their extension says.
TEST(LoadSpriteSet, MaskFilesAreDecodedByContent) {
  ProgramFolder f;
  f.WriteFrame("1994/", 2, 0, Solid(3, 2, qRgb(9, 9, 9)), nullptr);
  f.Write("1994/object0200.msk", SolidMask(3, 2, 128));
  GameState state;
  state.AppPath = f.AppPath();
  SpriteStore store(state);
  store.LoadFixedSprites("1994/", "bmp");
  const QImage* mask = store.Set(SpriteSet::Lift).masks.Frame(1);
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->size(), QSize(3, 2));
  EXPECT_EQ(mask->pixel(2, 1), qRgb(128, 128, 128));
}

// A picture larger than the store decodes is refused, like a file that cannot be read: a real
// picture one pixel too wide, a header that claims 30000 x 30000 pixels with nothing behind it,
// and a top-down header 2049 rows tall (its negative height tells no size up front) all become
// the picture decoded before them. A set ends at frame 99.
TEST(LoadSpriteSet, OverSizedPicturesAndFramesPastTwoDigitsAreNotLoaded) {
  ProgramFolder f;
  f.WriteFrame("2004/", 7, 0, Solid(kMaxPictureSide, 1, Colour(0)), nullptr);
  f.WriteFrame("2004/", 7, 1, Solid(kMaxPictureSide + 1, 1, Colour(1)), nullptr);
  const char huge[] =
      "BM\x36\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x30\x75\0\0\x30\x75\0\0\x01\0\x18\0";
  QFile header(QString::fromStdString(f.AppPath() + "2004/object0702.bmp"));
  ASSERT_TRUE(header.open(QIODevice::WriteOnly));
  header.write(huge, sizeof huge - 1);
  header.close();
  const char topDown[] =
      "BM\x36\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\xff\xf7\xff\xff\x01\0\x18\0";
  QFile tall(QString::fromStdString(f.AppPath() + "2004/object0703.bmp"));
  ASSERT_TRUE(tall.open(QIODevice::WriteOnly));
  tall.write(topDown, sizeof topDown - 1);
  tall.write(QByteArray(4 * (kMaxPictureSide + 1), '\0'));  // its rows, one pixel padded to 4 bytes
  tall.close();
  for (int k = 0; k <= 100; ++k) f.WriteFrame("2004/", 5, k, Solid(1, 1, Colour(k % 20)), nullptr);

  GameState state;
  state.AppPath = f.AppPath();
  SpriteStore store(state);
  store.LoadFixedSprites("2004/", "bmp");
  const SourceSet& ball = store.Set(SpriteSet::Ball);
  ASSERT_EQ(ball.pictures.Last(), 4);
  EXPECT_EQ(ball.pictures.Frame(1)->size(), QSize(kMaxPictureSide, 1));
  EXPECT_EQ(ball.pictures.Frame(2)->size(), QSize(kMaxPictureSide, 1)) << "one pixel too wide";
  EXPECT_EQ(ball.pictures.Frame(3)->size(), QSize(kMaxPictureSide, 1)) << "a huge header";
  EXPECT_EQ(ball.pictures.Frame(4)->size(), QSize(kMaxPictureSide, 1)) << "a top-down header";
  EXPECT_EQ(store.Set(SpriteSet::Explosion).pictures.Last(), kMaxSetFrames);
}

// The reference picture fixes the rectangle read from every frame; without one the size of the
// picture decoded before stays.
TEST(LoadFixedSprites, ReferenceSizeComesFromObject0100) {
  ProgramFolder f;
  f.Write("2004/object0100.bmp", Solid(80, 96, qRgb(0, 0, 0)));
  f.Write("1994/object0700.bmp", Solid(20, 24, qRgb(0, 0, 0)));
  GameState state;
  state.AppPath = f.AppPath();
  SpriteStore store(state);
  store.LoadFixedSprites("2004/", "bmp");
  EXPECT_EQ(store.SpriteSize(), QSize(80, 96));
  store.FreeSprites(SpriteKind::Fixed);
  store.LoadFixedSprites("1994/", "bmp");  // no reference picture in 1994/
  EXPECT_EQ(store.SpriteSize(), QSize(80, 96)) << "the size of the picture decoded before stays";
}

// The background always comes from "2004/", also when the 1994 art is chosen; the level sets
// come from the art folder.
TEST(LoadLevelSprites, BackgroundFromThe2004FolderWhateverTheArtSet) {
  ProgramFolder f;
  f.Write("2004/object2900.bmp", Solid(40, 48, qRgb(0, 200, 0)));
  f.Write("1994/object2900.bmp", Solid(40, 48, qRgb(200, 0, 0)));
  f.WriteFrame("1994/", 21, 0, Solid(2, 2, qRgb(7, 7, 7)), nullptr);
  f.WriteFrame("1994/", 21, 1, Solid(2, 2, qRgb(8, 8, 8)), nullptr);
  f.WriteFrame("2004/", 21, 0, Solid(2, 2, qRgb(9, 9, 9)), nullptr);
  GameState state;
  state.AppPath = f.AppPath();
  state.ArtFolder = "1994/";
  state.LevelBackgroundName = "object2900.bmp";
  state.FlagObject = "object21";
  SpriteStore store(state);
  LoadLevelSets(state, store);
  EXPECT_EQ(store.Background().pixel(0, 0), qRgb(0, 200, 0));
  EXPECT_EQ(state.play.Frames(SpriteSet::Flag), 2);
  EXPECT_EQ(store.Set(SpriteSet::Flag).pictures.Frame(2)->pixel(0, 0), qRgb(8, 8, 8));
}

// Freeing works only on what is loaded: twice in a row and kinds out of range do nothing, and
// freeing one kind leaves the others and clears its frame counts.
TEST(FreeSprites, FreesOnlyLoadedKindsAndClearsTheirCounts) {
  ProgramFolder f;
  fixture::WriteGameArt(f);
  GameState state;
  state.AppPath = f.AppPath();
  fixture::SetUpLevel(state);
  SpriteStore store(state);
  auto free = [&](int kind) { FreeSets(state, store, static_cast<SpriteKind>(kind)); };
  for (int kind : {-1, 0, 1, 2, 3, 4}) free(kind);  // nothing loaded yet
  LoadFixedSets(state, store);
  LoadLevelSets(state, store);
  EXPECT_EQ(state.play.Frames(SpriteSet::Ball), 16);
  EXPECT_EQ(state.play.Frames(SpriteSet::Hazard), 4);

  for (int kind : {0, 4, -1, 99}) free(kind);
  EXPECT_TRUE(store.Loaded(SpriteKind::Fixed));
  EXPECT_TRUE(store.Loaded(SpriteKind::Level));

  free(2);
  free(2);
  EXPECT_FALSE(store.Loaded(SpriteKind::Level));
  EXPECT_TRUE(store.Background().isNull());
  EXPECT_EQ(store.Set(SpriteSet::Flag).pictures.Frame(1), nullptr);
  for (SpriteSet s : {SpriteSet::Hazard, SpriteSet::Flag, SpriteSet::Brick, SpriteSet::Wall})
    EXPECT_EQ(state.play.Frames(s), 0);
  EXPECT_EQ(state.play.Frames(SpriteSet::Ball), 16) << "the fixed sets stay";
  ASSERT_NE(store.Set(SpriteSet::Ball).pictures.Frame(16), nullptr);

  LoadLevelSets(state, store);
  EXPECT_TRUE(store.Loaded(SpriteKind::Level));
  EXPECT_EQ(state.play.Frames(SpriteSet::Flag), 4);
  free(1);
  free(1);
  for (SpriteSet s : {SpriteSet::Ball, SpriteSet::Bomb, SpriteSet::Lift, SpriteSet::Explosion,
                      SpriteSet::Exit, SpriteSet::Empty})
    EXPECT_EQ(state.play.Frames(s), 0);
  EXPECT_EQ(state.play.Frames(SpriteSet::Flag), 4);
}

}  // namespace
}  // namespace tumbrix
