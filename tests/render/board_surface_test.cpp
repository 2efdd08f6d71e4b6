#include "render/board_surface.h"

#include <gtest/gtest.h>

#include "fixture_art.h"
#include "game/sprite_sets.h"
#include "render/fx_effects.h"

namespace tumbrix {
namespace {

using fixture::ProgramFolder;
using fixture::Solid;
using fixture::SolidMask;

// Cells are the window divided by 16 x 10, halves rounded to even; the board surface is whole
// cells, so it can be narrower or wider than the window.
TEST(BuildBoardSurface, CellSizeFollowsTheWindow) {
  ProgramFolder f;
  fixture::WriteGameArt(f);
  GameState state;
  state.AppPath = f.AppPath();
  fixture::SetUpLevel(state);
  SpriteStore store(state);
  LoadFixedSets(state, store);
  LoadLevelSets(state, store);
  struct Case {
    int width, height, cellWidth, cellHeight, boardWidth, boardHeight;
  };
  for (const Case& c : {Case{640, 480, 40, 48, 640, 480}, Case{648, 480, 40, 48, 640, 480},
                        Case{664, 485, 42, 48, 672, 480}, Case{1920, 1440, 120, 144, 1920, 1440},
                        Case{680, 475, 42, 48, 672, 480}}) {
    BuildBoardSurface(store, c.width, c.height);
    const BoardCells& b = store.Board();
    EXPECT_EQ(b.CellWidth, c.cellWidth) << c.width;
    EXPECT_EQ(b.CellHeight, c.cellHeight) << c.height;
    EXPECT_EQ(b.BoardSize, QSize(c.boardWidth, c.boardHeight)) << c.width;
    ASSERT_NE(b.WallTiles.Frame(1), nullptr);
    EXPECT_EQ(b.WallTiles.Frame(1)->size(), QSize(c.cellWidth, c.cellHeight));
    ASSERT_NE(b.BallSprites.Frame(16), nullptr);
    EXPECT_EQ(b.BallSprites.Frame(16)->size(), QSize(c.cellWidth, c.cellHeight));
  }
}

// Without both the fixed and the level sets a build only frees: the cell size stays.
TEST(BuildBoardSurface, BuildsNothingBeforeTheSetsAreLoaded) {
  ProgramFolder f;
  fixture::WriteGameArt(f);
  GameState state;
  state.AppPath = f.AppPath();
  fixture::SetUpLevel(state);
  SpriteStore store(state);
  BuildBoardSurface(store, 640, 480);
  EXPECT_FALSE(store.Board().Built());
  EXPECT_FALSE(store.Loaded(SpriteKind::Board));
  EXPECT_EQ(store.Board().CellWidth, 0);

  LoadFixedSets(state, store);
  LoadLevelSets(state, store);
  BuildBoardSurface(store, 640, 480);
  ASSERT_TRUE(store.Board().Built());
  FreeSets(state, store, SpriteKind::Level);
  BuildBoardSurface(store, 800, 600);
  EXPECT_FALSE(store.Board().Built()) << "the old board is freed";
  EXPECT_FALSE(store.Loaded(SpriteKind::Board));
  EXPECT_EQ(store.Board().CellWidth, 40) << "the cell size of the last build stays";
}

// The cell background of both art sets, for one 2 x 2 picture under a mask that shows its
// left column only: the right column is the pure cell background.
class ComposedTile : public ::testing::Test {
 protected:
  void SetUp() override {
    f_.Write("2004/object0100.bmp", Solid(2, 2, 0));
    f_.Write("1994/object0100.bmp", Solid(2, 2, 0));
    QImage picture = Solid(2, 2, qRgb(250, 250, 0));
    QImage mask = SolidMask(2, 2, 0);
    mask.setPixel(0, 0, qRgb(255, 255, 255));
    mask.setPixel(0, 1, qRgb(255, 255, 255));
    for (const char* folder : {"2004/", "1994/"}) {
      f_.WriteFrame(folder, 22, 0, picture, &mask);  // bricks
      f_.WriteFrame(folder, 0, 0, picture, &mask);   // the empty cell
    }
    // The background patch is the top-left 40 x 48: white there, black beyond.
    QImage background = Solid(64, 64, qRgb(0, 0, 0));
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 40; ++x) background.setPixel(x, y, qRgb(255, 255, 255));
    f_.Write("2004/object2900.bmp", background);
    state_.AppPath = f_.AppPath();
    state_.LevelBackgroundName = "object2900.bmp";
    state_.BrickObject = "object22";
    state_.LevelColour = 0x204060;
  }
  const QImage& BuildTile(const std::string& folder) {
    state_.ArtFolder = folder;
    FreeSets(state_, store_, SpriteKind::Fixed);
    FreeSets(state_, store_, SpriteKind::Level);
    LoadLevelSets(state_, store_);
    LoadFixedSets(state_, store_);
    BuildBoardSurface(store_, 640, 480);
    return *store_.Board().BrickTiles.Frame(1);
  }

  ProgramFolder f_;
  GameState state_;
  SpriteStore store_{state_};
};

TEST_F(ComposedTile, BackgroundOfBothArtSets) {
  // 1994: the plain level colour.
  const QImage tile1994 = BuildTile("1994/");
  EXPECT_EQ(tile1994.pixel(39, 47), qRgb(0x20, 0x40, 0x60));
  EXPECT_EQ(tile1994.pixel(0, 0), qRgb(250, 250, 0));
  // 2004: white at 96/255 over the level colour, stretched from 40 x 48 to the cell.
  const QImage tile2004 = BuildTile("2004/");
  const auto blend = [](int c) { return (255 * 96 + c * 159 + 127) / 255; };
  EXPECT_EQ(tile2004.pixel(39, 47), qRgb(blend(0x20), blend(0x40), blend(0x60)));
  EXPECT_EQ(tile2004.pixel(39, 3), tile2004.pixel(39, 47)) << "a uniform patch stays uniform";
  EXPECT_EQ(tile2004.pixel(0, 0), qRgb(250, 250, 0));
}

SpriteFrames OneFrame(const QImage& image) { return SpriteFrames{{QImage(), image}}; }

// Pixel art is stretched without smoothing: a 2 x 2 checker stays four hard quarters. The 2004
// set is smoothed, so the middle of the cell mixes the colours.
TEST(ScaleSpriteSet, PixelArtStaysCrispTheShadedSetIsSmoothed) {
  QImage checker(2, 2, QImage::Format_RGB32);
  checker.setPixel(0, 0, qRgb(255, 0, 0));
  checker.setPixel(1, 0, qRgb(0, 0, 255));
  checker.setPixel(0, 1, qRgb(0, 0, 255));
  checker.setPixel(1, 1, qRgb(255, 0, 0));
  const SpriteFrames masks = OneFrame(SolidMask(2, 2, 255));
  SpriteFrames crisp, smooth;
  ScaleSpriteSet(OneFrame(checker), masks, crisp, 40, 48, QSize(2, 2), false, 2);
  ScaleSpriteSet(OneFrame(checker), masks, smooth, 40, 48, QSize(2, 2), true, 2);
  const QImage& c = *crisp.Frame(1);
  const QImage& s = *smooth.Frame(1);
  for (int x : {0, 19}) {
    EXPECT_EQ(c.pixel(x, 0), qRgb(255, 0, 0));
    EXPECT_EQ(c.pixel(x, 23), qRgb(255, 0, 0));
    EXPECT_EQ(c.pixel(x, 24), qRgb(0, 0, 255));
  }
  EXPECT_EQ(c.pixel(20, 0), qRgb(0, 0, 255));
  const QRgb middle = s.pixel(19, 23);
  EXPECT_GT(qRed(middle), 30);
  EXPECT_GT(qBlue(middle), 30);
}

// The key colour and what the mask hides never bleed into a smoothed sprite's edge: a red
// sprite beside magenta (keyed) or blue (masked) keeps no blue anywhere.
TEST(ScaleSpriteSet, SmoothingBlendsInNothingHidden) {
  QImage picture(2, 2, QImage::Format_RGB32);
  picture.setPixel(0, 0, qRgb(255, 0, 0));
  picture.setPixel(0, 1, qRgb(255, 0, 0));
  picture.setPixel(1, 0, qRgb(255, 0, 255));
  picture.setPixel(1, 1, qRgb(0, 0, 255));
  QImage mask = SolidMask(2, 2, 255);
  mask.setPixel(1, 1, qRgb(0, 0, 0));
  SpriteFrames sprites, tiles;
  ScaleSpriteSet(OneFrame(picture), OneFrame(mask), sprites, 40, 48, QSize(2, 2), true, 2);
  mask.setPixel(1, 0, qRgb(0, 0, 0));  // tiles have no key: the mask hides both
  ComposeSpriteSet(OneFrame(picture), tiles, OneFrame(mask), Solid(40, 48, qRgb(0, 0, 0)),
                   QSize(2, 2), true);
  bool partlyRed = false;
  for (const QImage* image : {sprites.Frame(1), tiles.Frame(1)}) {
    ASSERT_NE(image, nullptr);
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 40; ++x) {
        ASSERT_EQ(qBlue(image->pixel(x, y)), 0) << x << "," << y;
        partlyRed |= qRed(image->pixel(x, y)) > 20 && qRed(image->pixel(x, y)) < 235;
      }
    }
  }
  EXPECT_TRUE(partlyRed) << "the edge is smoothed";
}

// Only the reference rectangle of a frame is stretched: a wider frame is cut, not squeezed.
TEST(ScaleSpriteSet, ReadsOnlyTheReferenceRectangle) {
  QImage wide = Solid(4, 2, qRgb(0, 255, 0));
  wide.setPixel(2, 0, qRgb(255, 0, 0));
  wide.setPixel(3, 1, qRgb(255, 0, 0));
  SpriteFrames cells;
  ScaleSpriteSet(OneFrame(wide), OneFrame(SolidMask(4, 2, 255)), cells, 10, 10, QSize(2, 2), false,
                 2);
  const QImage& cell = *cells.Frame(1);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_EQ(cell.pixel(x, y), qRgb(0, 255, 0)) << x << "," << y;
}

// A set that was never created builds nothing; a built set keeps its numbering from 1.
TEST(ScaleSpriteSet, NeverLoadedSetBuildsNothing) {
  SpriteFrames never, cells, tiles;
  ScaleSpriteSet(never, never, cells, 40, 48, QSize(2, 2), true, 2);
  ComposeSpriteSet(never, tiles, never, Solid(40, 48, 0), QSize(2, 2), true);
  EXPECT_FALSE(cells.Created());
  EXPECT_FALSE(tiles.Created());
  EXPECT_EQ(cells.Frame(1), nullptr);
}

}  // namespace
}  // namespace tumbrix
