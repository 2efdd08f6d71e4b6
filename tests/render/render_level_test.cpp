// Renders a whole level from fixture art in both art sets and saves the frames as PNG files in
// the test's working folder, to be looked at.
#include <gtest/gtest.h>

#include <QDir>

#include "fixture_art.h"
#include "game/sprite_sets.h"
#include "render/window_screen.h"

namespace tumbrix {
namespace {

struct LevelCase {
  const char* folder;
  const char* png;
};

class RenderLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(RenderLevel, DrawsTheBoardTheBallAndTheLift) {
  const LevelCase& c = GetParam();
  fixture::ProgramFolder folder;
  fixture::WriteGameArt(folder);
  GameState state;
  state.AppPath = folder.AppPath();
  state.ArtFolder = c.folder;
  fixture::SetUpLevel(state);
  state.play.FlagFrame = 2;
  SpriteStore store(state);
  LoadLevelSets(state, store);
  LoadFixedSets(state, store);
  WindowScreen screen(state, store);
  screen.SetWindowSize(QSize(640, 480), 1.0);
  screen.BuildBoardSurface();
  screen.PaintFrame();
  const QImage& image = screen.WindowImage();
  ASSERT_TRUE(image.save(QDir::current().filePath(c.png)));

  // Wall cells (row 10 all across) are the grey block, whose middle is fully opaque.
  for (int c = 1; c <= 16; ++c) {
    const QRgb wall = image.pixel((c - 1) * 40 + 20, 9 * 48 + 24);
    EXPECT_NEAR(qRed(wall), 150, 2);
    EXPECT_NEAR(qBlue(wall), 160, 2);
  }
  // The ball's red body at its centre (units 250, 240 -> pixels 60, 48), not the key colour.
  const QRgb ball = image.pixel(55, 62);
  EXPECT_GT(qRed(ball), 150);
  EXPECT_LT(qGreen(ball), 80);
  EXPECT_LT(qBlue(ball), 80);
  // The lift's platform at the top of column 12, row 7.
  const QRgb lift = image.pixel(11 * 40 + 9, 6 * 48 + 3);
  EXPECT_GT(qRed(lift), 200);
  EXPECT_GT(qGreen(lift), 150);
  // No magenta anywhere: the key and the masks hide every sprite background.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      ASSERT_NE(image.pixel(x, y) & 0xFFFFFF, 0xFF00FFu) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(ArtSets, RenderLevel,
                         ::testing::Values(LevelCase{"2004/", "render_level_2004.png"},
                                           LevelCase{"1994/", "render_level_1994.png"}),
                         [](const auto& info) {
                           return std::string(info.param.folder).substr(0, 4) == "2004" ? "Art2004"
                                                                                        : "Art1994";
                         });

}  // namespace
}  // namespace tumbrix
