#include "render/frame_painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fixture_art.h"
#include "render/board_surface.h"
#include "render/fx_effects.h"

namespace tumbrix {
namespace {

using fixture::Solid;
using fixture::SolidMask;

constexpr int kW = 40, kH = 48;

// Frame k of a tile set: a distinct colour per set and frame.
QRgb TileColour(int set, int frame) { return qRgb(set * 20, frame * 20, 100); }

void FillTiles(SpriteFrames& s, int set, int frames) {
  s.frames.assign(1, QImage());
  for (int k = 1; k <= frames; ++k) s.frames.push_back(Solid(kW, kH, TileColour(set, k)));
}

void FillSprites(SpriteFrames& s, int frames, QRgb colour, int maskGrey) {
  s.frames.assign(1, QImage());
  for (int k = 1; k <= frames; ++k)
    s.frames.push_back(
        MaskedSprite(Solid(kW, kH, colour), SolidMask(kW, kH, maskGrey), kMagentaKey, 2));
}

// A board built by hand: two frames per tile set, eight explosion frames, opaque sprites.
BoardCells MakeCells() {
  BoardCells b;
  b.CellWidth = kW;
  b.CellHeight = kH;
  b.BoardSize = QSize(16 * kW, 10 * kH);
  FillTiles(b.EmptyTiles, 1, 2);
  FillTiles(b.ExitTiles, 2, 2);
  FillTiles(b.FlagTiles, 3, 2);
  FillTiles(b.BombTiles, 4, 2);
  FillTiles(b.HazardTiles, 5, 2);
  FillTiles(b.BrickTiles, 6, 2);
  FillTiles(b.WallTiles, 7, 2);
  FillTiles(b.ExplosionTiles, 8, 8);
  FillSprites(b.BallSprites, 16, qRgb(0, 255, 0), 255);
  FillSprites(b.LiftSprites, 1, qRgb(255, 255, 0), 255);
  FillSprites(b.ExplosionSprites, 8, qRgb(255, 255, 255), 255);
  return b;
}

// A state with an empty board and the sprites far outside it.
GameState QuietState() {
  GameState s;
  s.play.BallX = s.play.BallY = -10000;
  s.play.LiftX = s.play.LiftY = 0;
  return s;
}

QRgb CellPixel(const QImage& image, int c, int r) {
  return image.pixel((c - 1) * kW + kW / 2, (r - 1) * kH + kH / 2);
}

TEST(PixelPosition, RoundsHalvesToEven) {
  EXPECT_EQ(PixelX(150, 40), 20);
  EXPECT_EQ(PixelX(150, 5), 2);   // 2.5
  EXPECT_EQ(PixelX(350, 3), 8);   // 7.5
  EXPECT_EQ(PixelX(125, 2), 0);   // 0.5
  EXPECT_EQ(PixelX(0, 40), -40);  // the lift of a level without one
  EXPECT_EQ(PixelY(180, 48), 24);
  EXPECT_EQ(PixelY(180, 5), 2);  // 2.5
  EXPECT_EQ(PixelY(300, 1), 2);  // 1.5
  EXPECT_EQ(PixelY(0, 48), -48);
}

// Each tile code is drawn from its set at its counter; blast codes name the explosion frame;
// codes of 32 and more without a set of their own are empty cells.
TEST(FramePainter, EachTileCodeFromItsSetAndCounter) {
  BoardCells cells = MakeCells();
  GameState s = QuietState();
  s.play.EmptyFrame = 2;
  s.play.ExitFrame = 1;
  s.play.FlagFrame = 2;
  s.play.BombFrame = 1;
  s.play.HazardFrame = 2;
  s.play.BrickFrame = 1;
  s.play.WallFrame = 2;
  struct Case {
    int code;
    QRgb expected;
  };
  const std::vector<Case> cases = {{kTileEmpty, TileColour(1, 2)}, {kTileSpace, TileColour(1, 2)},
                                   {kTileExit, TileColour(2, 1)},  {kTileFlag, TileColour(3, 2)},
                                   {kTileBomb, TileColour(4, 1)},  {kTileHazard, TileColour(5, 2)},
                                   {kTileBrick, TileColour(6, 1)}, {kTileWall, TileColour(7, 2)},
                                   {1, TileColour(8, 1)},          {5, TileColour(8, 5)},
                                   {8, TileColour(8, 8)},          {200, TileColour(1, 2)},
                                   {33, TileColour(1, 2)}};
  for (std::size_t i = 0; i < cases.size(); ++i)
    s.play.SetBoard(1 + static_cast<int>(i), 3, cases[i].code);
  QImage window = Solid(640, 480, 0);
  FramePainter painter;
  painter.Paint(s, cells, window);
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(CellPixel(window, 1 + static_cast<int>(i), 3), cases[i].expected)
        << "code " << cases[i].code;
  EXPECT_EQ(window.pixel(0, 0), TileColour(1, 2));
  EXPECT_EQ(window.pixel(639, 479), TileColour(1, 2));
}

// A blast code beyond the explosion set draws nothing: the cell keeps what it showed.
TEST(FramePainter, BlastCodeBeyondTheSetKeepsTheCell) {
  BoardCells cells = MakeCells();
  GameState s = QuietState();
  s.play.SetBoard(4, 4, kTileWall);
  QImage window = Solid(640, 480, 0);
  FramePainter painter;
  painter.Paint(s, cells, window);
  s.play.SetBoard(4, 4, 20);  // eight explosion frames only
  painter.Paint(s, cells, window);
  EXPECT_EQ(CellPixel(window, 4, 4), TileColour(7, 1));
}

// Painting reads the state and writes nothing: counters, blast cells and exit ticks stay.
TEST(FramePainter, ChangesNothingInTheState) {
  BoardCells cells = MakeCells();
  GameState s = QuietState();
  s.play.SetBoard(2, 2, 3);
  s.play.SetBoard(3, 2, 8);
  s.play.SetBoard(4, 2, 31);
  s.play.Dying = true;
  s.play.Exiting = true;
  s.play.ExitTicks = 4;
  s.play.ExplosionFrame = 8;
  s.play.BallX = 500;
  s.play.BallY = 500;
  s.play.BallFrame = 16;
  s.play.EmptyFrame = s.play.WallFrame = 2;
  const GameState before = s;
  QImage window = Solid(640, 480, 0);
  FramePainter painter;
  for (int i = 0; i < 3; ++i) painter.Paint(s, cells, window);
  EXPECT_TRUE(s.play == before.play);
}

// While dying the explosion is drawn five times around the ball. Half-opaque white over black
// shows how many copies cover a pixel.
TEST(FramePainter, ExplosionDrawnFiveTimesWhileDying) {
  BoardCells cells = MakeCells();
  FillTiles(cells.EmptyTiles, 0, 1);
  cells.EmptyTiles.frames[1].fill(qRgb(0, 0, 0));
  FillSprites(cells.ExplosionSprites, 8, qRgb(255, 255, 255), 128);
  GameState s = QuietState();
  s.play.EmptyFrame = 1;
  s.play.Dying = true;
  s.play.ExplosionFrame = 6;  // the ball is hidden from frame 4 of 8 on
  s.play.BallX = 850;         // sprite top-left at units (800, 480): pixels (280, 144)
  s.play.BallY = 550;
  QImage window = Solid(640, 480, 0);
  FramePainter painter;
  painter.Paint(s, cells, window);
  // Copies at pixel offsets (-10,-10), (0,0), (10,10), (10,-10), (-10,10), each 40 x 48.
  const int x0 = 280, y0 = 144;
  struct Probe {
    int dx, dy, layers;
  };
  for (const Probe& p :
       {Probe{-5, -5, 1}, Probe{20, 20, 5}, Probe{45, -5, 1}, Probe{45, 20, 2}, Probe{-5, 20, 2},
        Probe{5, 5, 2}, Probe{45, 50, 1}, Probe{-11, 20, 0}, Probe{20, 60, 0}}) {
    int expected = 0;
    for (int i = 0; i < p.layers; ++i) expected = 128 + expected * 127 / 255;
    const QRgb got = window.pixel(x0 + p.dx, y0 + p.dy);
    EXPECT_NEAR(qRed(got), expected, 3) << p.dx << "," << p.dy << " layers " << p.layers;
  }
}

// The ball stays visible under its explosion only while the explosion frame is below half the
// set's frame count.
TEST(FramePainter, BallHiddenFromHalfTheExplosionSetOn) {
  struct Case {
    int frames, explosionFrame;
    bool dying, ballVisible;
  };
  for (const Case& c : {Case{10, 1, true, true}, Case{10, 4, true, true}, Case{10, 5, true, false},
                        Case{9, 4, true, true}, Case{9, 5, true, false}, Case{9, 9, true, false},
                        Case{10, 5, false, true}}) {
    BoardCells cells = MakeCells();
    FillSprites(cells.ExplosionSprites, c.frames, qRgb(255, 255, 255), 0);  // invisible
    GameState s = QuietState();
    s.play.Dying = c.dying;
    s.play.ExplosionFrame = c.explosionFrame;
    s.play.BallX = 850;
    s.play.BallY = 550;
    QImage window = Solid(640, 480, 0);
    FramePainter painter;
    painter.Paint(s, cells, window);
    const bool green = window.pixel(300, 170) == qRgb(0, 255, 0);
    EXPECT_EQ(green, c.ballVisible) << c.frames << " frames, frame " << c.explosionFrame;
  }
}

// A level without a lift has it at (0, 0), a cell above and left of the board: no trace.
TEST(FramePainter, LiftAtTheOriginLeavesNoTrace) {
  BoardCells cells = MakeCells();
  GameState s = QuietState();
  QImage window = Solid(640, 480, 0);
  FramePainter painter;
  painter.Paint(s, cells, window);
  for (int y = 0; y < 480; y += 7)
    for (int x = 0; x < 640; x += 7)
      ASSERT_EQ(window.pixel(x, y), TileColour(1, 1)) << x << "," << y;
  s.play.LiftX = 1200;
  s.play.LiftY = 7 * 120;
  painter.Paint(s, cells, window);
  EXPECT_EQ(window.pixel(11 * kW + 1, 6 * kH + 1), qRgb(255, 255, 0));
}

// The board is centred in the window: a wider window gets black on both sides that no sprite
// reaches, a narrower one loses the same on both sides. Before the board is built nothing is
// drawn.
TEST(FramePainter, TheBoardIsCentredInTheWindow) {
  BoardCells cells = MakeCells();
  GameState s = QuietState();
  s.play.BallX = 1670;  // the sprite spans pixels 608..647, past the board's right edge
  s.play.BallY = 550;
  FramePainter painter;
  QImage wide = Solid(664, 485, qRgb(9, 9, 9));  // 24 and 5 pixels to share out
  painter.Paint(s, cells, wide);
  EXPECT_EQ(wide.pixel(12, 2), TileColour(1, 1)) << "the board's first pixel";
  EXPECT_EQ(wide.pixel(12 + 639, 2 + 479), TileColour(1, 1)) << "and its last";
  EXPECT_EQ(wide.pixel(11, 100), qRgb(0, 0, 0));
  EXPECT_EQ(wide.pixel(12 + 640, 100), qRgb(0, 0, 0));
  EXPECT_EQ(wide.pixel(100, 1), qRgb(0, 0, 0));
  EXPECT_EQ(wide.pixel(100, 2 + 480), qRgb(0, 0, 0));
  EXPECT_EQ(wide.pixel(12 + 639, 2 + 170), qRgb(0, 255, 0));
  EXPECT_EQ(wide.pixel(12 + 640, 2 + 170), qRgb(0, 0, 0)) << "the ball is cut at the board";
  QImage narrow = Solid(600, 400, qRgb(9, 9, 9));  // 40 and 80 pixels cut
  s.play.BallX = 150;
  s.play.BallY = 190;  // the top-left cell, pixels 0..39 x 0..47 of the board
  painter.Paint(s, cells, narrow);
  EXPECT_EQ(narrow.pixel(0, 20), TileColour(1, 1)) << "20 and 40 pixels cut at the top left";
  EXPECT_EQ(narrow.pixel(599, 399), TileColour(1, 1));
  EXPECT_EQ(narrow.pixel(19, 7), qRgb(0, 255, 0)) << "the ball's last column, 20 cut";

  BoardCells none;
  QImage untouched = Solid(640, 480, qRgb(9, 9, 9));
  painter.Paint(s, none, untouched);
  EXPECT_EQ(untouched.pixel(320, 240), qRgb(9, 9, 9));
}

// Cells are whole pixels, so at many window sizes the board is a few pixels smaller or larger
// than the window: the difference is shared out between both sides.
TEST(FramePainter, TheRemainderIsSharedOutAtCommonSizes) {
  struct Case {
    int width, height;
    QPoint origin;
  };
  for (const Case& c : {Case{1000, 750, {4, 0}}, Case{900, 675, {2, -3}}, Case{700, 525, {-2, 2}},
                        Case{640, 480, {0, 0}}, Case{648, 486, {4, -2}}}) {
    const QSize board(16 * CellSize(c.width, 16), 10 * CellSize(c.height, 10));
    const QPoint origin = BoardOrigin(QSize(c.width, c.height), board);
    EXPECT_EQ(origin, c.origin) << c.width << "x" << c.height;
    const int right = c.width - (origin.x() + board.width());
    const int bottom = c.height - (origin.y() + board.height());
    EXPECT_LE(std::abs(right - origin.x()), 1) << c.width;
    EXPECT_LE(std::abs(bottom - origin.y()), 1) << c.height;
  }
}

// The status line runs along the top edge, or along the bottom one whenever the ball's sprite
// would be under it; it never covers the ball, wherever the ball is, at any cell size.
TEST(StatusLine, NeverCoversTheBall) {
  for (const int cellHeight : {24, 48, 75, 144}) {
    const int cellWidth = cellHeight * 5 / 6;
    const QRect board(7, 3, 16 * cellWidth, 10 * cellHeight);
    for (int v = 0; v <= 9 * 120; v += 5) {  // every height of the ball's sprite on the board
      const QRect ball(board.left() + 3 * cellWidth, board.top() + PixelY(v + 120, cellHeight),
                       cellWidth, cellHeight);
      const QRect band = StatusLineRect(board, cellHeight, ball);
      ASSERT_FALSE(band.intersects(ball)) << cellHeight << " at " << v;
      EXPECT_TRUE(band.top() == board.top() || band.bottom() == board.bottom()) << v;
      EXPECT_EQ(band.width(), board.width());
      EXPECT_GE(band.height(), 14) << "high enough to read";
    }
  }
  const QRect board(0, 0, 640, 480);
  EXPECT_EQ(StatusLineRect(board, 48, QRect(0, 200, 40, 48)).top(), 0) << "the ball mid-board";
  EXPECT_EQ(StatusLineRect(board, 48, QRect(0, 10, 40, 48)).bottom(), 479) << "near the top";
}

// The painter draws the line in its band, over the board and clear of the ball; without a
// text the frame is the board alone.
TEST(StatusLine, IsPaintedInItsBandOverTheBoard) {
  BoardCells cells = MakeCells();
  GameState s = QuietState();
  s.play.BallX = 850;
  s.play.BallY = 550;
  FramePainter painter;
  QImage plain = Solid(640, 480, 0);
  painter.Paint(s, cells, plain);
  QImage withLine = Solid(640, 480, 0);
  painter.Paint(s, cells, withLine, "Time 12   Flags 3   Bombs 0   Ann");
  const QRect band = StatusLineRect(QRect(0, 0, 640, 480), kH, QRect(280, 144, kW, kH));
  int changed = 0, white = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (plain.pixel(x, y) == withLine.pixel(x, y)) continue;
      ASSERT_TRUE(band.contains(x, y)) << "changed outside the band at " << x << "," << y;
      ++changed;
      white += qRed(withLine.pixel(x, y)) > 200 && qGreen(withLine.pixel(x, y)) > 200;
    }
  }
  EXPECT_EQ(changed, band.width() * band.height()) << "the band darkens all it covers";
  EXPECT_GT(white, 100) << "light lettering on it";
  EXPECT_EQ(withLine.pixel(300, 170), qRgb(0, 255, 0)) << "the ball stays as it was";
}

// A set that was never loaded draws nothing: cells of its code keep their earlier pixels.
TEST(FramePainter, NeverLoadedSetDrawsNothing) {
  BoardCells cells = MakeCells();
  cells.WallTiles = SpriteFrames{};
  cells.BallSprites = SpriteFrames{};
  GameState s = QuietState();
  s.play.BallX = 850;
  s.play.BallY = 550;
  QImage window = Solid(640, 480, 0);
  FramePainter painter;
  painter.Paint(s, cells, window);
  s.play.SetBoard(5, 5, kTileWall);
  painter.Paint(s, cells, window);
  EXPECT_EQ(CellPixel(window, 5, 5), TileColour(1, 1));
  EXPECT_EQ(window.pixel(300, 170), TileColour(1, 1));
}

}  // namespace
}  // namespace tumbrix
