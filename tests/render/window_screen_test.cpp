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
    screen.onBusyLabel = [this](bool visible) {
      calls.push_back(visible ? "label on" : "label off");
    };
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

// The board is the largest 4:3 rectangle of the window, centred; a window of another shape
// gets black bars at the sides or above and below.
TEST(WindowScreen, TheBoardIsTheCentredFourToThreePartOfTheWindow) {
  struct Case {
    QSize area;
    QRect board;
  };
  const Case cases[] = {
      {QSize(640, 480), QRect(0, 0, 640, 480)},
      {QSize(1000, 480), QRect(180, 0, 640, 480)},
      {QSize(640, 600), QRect(0, 60, 640, 480)},
      {QSize(1366, 768), QRect(171, 0, 1024, 768)},
      {QSize(801, 600), QRect(0, 0, 800, 600)},
      {QSize(3, 1), QRect(1, 0, 1, 1)},
      {QSize(0, 480), QRect()},
      {QSize(640, -1), QRect()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LetterboxedBoard(c.area), c.board) << c.area.width() << "x" << c.area.height();
  }
}

// In a wide window the frame is painted undistorted in the middle, the bars stay black, and
// cells are fitted to the board, not to the window.
TEST(WindowScreen, AWideWindowShowsTheBoardBetweenBlackBars) {
  Scene scene(QSize(1000, 480));
  EXPECT_EQ(scene.screen.BoardArea(), QRect(180, 0, 640, 480));
  EXPECT_EQ(scene.store.Board().CellWidth, 40);
  EXPECT_EQ(scene.store.Board().CellHeight, 48);
  scene.screen.PaintFrame();
  QImage face(1000, 480, QImage::Format_RGB32);
  face.fill(Qt::white);
  {
    QPainter p(&face);
    scene.screen.PaintExposed(p, QRect(0, 0, 1000, 480));
  }
  EXPECT_EQ(face.copy(180, 0, 640, 480), scene.screen.WindowImage());
  EXPECT_TRUE(IsBlack(face.copy(0, 0, 180, 480)));
  EXPECT_TRUE(IsBlack(face.copy(820, 0, 180, 480)));
  // At a scale factor of 2 the bars and the board keep their places in logical pixels.
  scene.screen.SetWindowSize(QSize(1000, 480), 2.0);
  EXPECT_EQ(scene.screen.BoardArea(), QRect(360, 0, 1280, 960));
  EXPECT_EQ(scene.screen.LogicalBoardArea(), QRectF(180, 0, 640, 480));
}

}  // namespace
}  // namespace tumbrix
