#include "render/window_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_art.h"
#include "game/sprite_sets.h"

namespace tumbrix {
namespace {

// A level loaded from fixture art into a screen of the given window size.
struct Scene {
  explicit Scene(QSize logical, qreal dpr = 1.0) {
    fixture::WriteGameArt(folder);
    state.AppPath = folder.AppPath();
    fixture::SetUpLevel(state);
    LoadFixedSets(state, store);
    LoadLevelSets(state, store);
    screen.SetWindowSize(logical, dpr);
    screen.BuildBoardSurface();
    screen.onBusyLabel = [this](bool visible) { calls.push_back(visible ? "label on" : "label off"); };
    screen.onPresent = [this] { calls.push_back("present"); };
  }
  fixture::ProgramFolder folder;
  GameState state;
  SpriteStore store{state};
  WindowScreen screen{state, store};
  std::vector<std::string> calls;
};

bool IsBlack(const QImage& image) {
  for (int y = 0; y < image.height(); y += 5)
    for (int x = 0; x < image.width(); x += 5)
      if ((image.pixel(x, y) & 0xFFFFFF) != 0) return false;
  return true;
}

// The frozen frame is the retained image: a dialog painted over the window and moved away is
// wiped out by the repaint of the uncovered rectangle.
TEST(WindowScreen, FrozenFrameRepaintsWhatADialogUncovers) {
  Scene scene(QSize(640, 480));
  scene.screen.SetFrozen(true);
  scene.screen.PaintFrame();
  ASSERT_TRUE(scene.screen.Frozen());
  const QImage frozen = scene.screen.WindowImage().copy();
  ASSERT_FALSE(IsBlack(frozen));

  QImage face(640, 480, QImage::Format_RGB32);  // what the window shows
  {
    QPainter p(&face);
    scene.screen.PaintExposed(p, QRect(0, 0, 640, 480));
    p.fillRect(QRect(100, 100, 200, 150), Qt::darkBlue);  // the dialog
  }
  {
    QPainter p(&face);
    scene.screen.PaintExposed(p, QRect(100, 100, 200, 150));  // moved away: the part uncovered
  }
  EXPECT_EQ(face, frozen);
}

// Freezing hides the busy label; releasing clears the window to black and shows it again.
TEST(WindowScreen, ReleaseClearsTheWindowAndShowsTheBusyLabel) {
  Scene scene(QSize(640, 480));
  scene.screen.SetFrozen(true);
  scene.screen.PaintFrame();
  scene.screen.SetFrozen(false);
  EXPECT_FALSE(scene.screen.Frozen());
  EXPECT_TRUE(IsBlack(scene.screen.WindowImage()));
  EXPECT_EQ(scene.calls, (std::vector<std::string>{"label off", "present", "present", "label on"}));
}

// While the game is being abandoned neither the freeze nor the release touches the window.
TEST(WindowScreen, FreezeAndReleaseDoNothingWhileStopping) {
  Scene scene(QSize(640, 480));
  scene.screen.PaintFrame();
  const QImage before = scene.screen.WindowImage().copy();
  scene.calls.clear();
  scene.state.StopRequested = true;
  scene.screen.SetFrozen(true);
  EXPECT_FALSE(scene.screen.Frozen());
  scene.screen.SetFrozen(false);
  EXPECT_EQ(scene.screen.WindowImage(), before);
  EXPECT_TRUE(scene.calls.empty());
}

// At a scale factor of 2 the board is built and drawn at the device pixels: cells twice the
// size, and the image shown at the logical size.
TEST(WindowScreen, DrawsAtDevicePixels) {
  Scene scene(QSize(640, 480), 2.0);
  EXPECT_EQ(scene.screen.DeviceSize(), QSize(1280, 960));
  EXPECT_EQ(scene.store.Board().CellWidth, 80);
  EXPECT_EQ(scene.store.Board().CellHeight, 96);
  scene.screen.PaintFrame();
  const QImage& image = scene.screen.WindowImage();
  EXPECT_EQ(scene.screen.DevicePixelRatio(), 2.0);
  // Shown on a window of the same scale factor, every device pixel lands unscaled.
  QImage face(1280, 960, QImage::Format_RGB32);
  face.setDevicePixelRatio(2.0);
  {
    QPainter p(&face);
    scene.screen.PaintExposed(p, QRect(0, 0, 640, 480));
  }
  face.setDevicePixelRatio(1.0);
  EXPECT_EQ(face, image);
  // The wall at column 1, row 3 fills device pixels 0..79 by 192..287; above it is empty.
  EXPECT_EQ(image.pixel(5, 240), image.pixel(74, 250));
  EXPECT_NE(image.pixel(5, 240), image.pixel(324, 250));
  EXPECT_NE(image.pixel(5, 240), image.pixel(5, 180));
}

// A resize keeps what the window showed at the top-left until the next frame.
TEST(WindowScreen, ResizeKeepsTheShownFrame) {
  Scene scene(QSize(640, 480));
  scene.screen.PaintFrame();
  const QRgb corner = scene.screen.WindowImage().pixel(10, 10);
  scene.screen.SetWindowSize(QSize(800, 600), 1.0);
  EXPECT_EQ(scene.screen.WindowImage().size(), QSize(800, 600));
  EXPECT_EQ(scene.screen.WindowImage().pixel(10, 10), corner);
  EXPECT_EQ(scene.screen.WindowImage().pixel(700, 550), qRgb(0, 0, 0));
}

}  // namespace
}  // namespace tumbrix
