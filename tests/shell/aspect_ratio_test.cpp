// The aspect-ratio keeper's correction of a dragged window rectangle: the inner area stays 4:3
// and the window never gets smaller than the first rectangle of the run.
#include "shell/aspect_ratio.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tumbrix {

std::ostream& operator<<(std::ostream& out, const WindowRect& r) {
  return out << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}

namespace {

// A frame of 8 x 27 pixels around a 640 x 480 inner area at (100, 100).
constexpr int kBW = 8, kBH = 27;
constexpr WindowRect kStart{100, 100, 100 + 640 + kBW, 100 + 480 + kBH};

// A keeper whose minimum was fixed by a first drag that proposed the start rectangle.
AspectRatioKeeper KeeperFromStart() {
  AspectRatioKeeper keeper;
  keeper.Correct(kStart, static_cast<int>(SizingEdge::BottomRight), kBW, kBH);
  return keeper;
}

// Every edge and corner: which side follows so the inner area stays 4:3.
TEST(AspectRatioKeeper, EachEdgeAndCornerKeepsTheInnerAreaFourToThree) {
  struct Case {
    SizingEdge edge;
    WindowRect proposed, corrected;
  };
  const int r = kStart.right, b = kStart.bottom;
  const Case cases[] = {
      // Dragging the right edge 160 pixels wider makes it 120 taller: 800 x 600 inside.
      {SizingEdge::Right, {100, 100, r + 160, b}, {100, 100, r + 160, b + 120}},
      {SizingEdge::Left, {20, 100, r, b}, {20, 100, r, b + 60}},
      // The top edge up: the right edge follows, also for the top-left corner.
      {SizingEdge::Top, {100, 40, r, b}, {100, 40, r + 80, b}},
      {SizingEdge::TopLeft, {60, 40, r, b}, {60, 40, r + 40, b}},
      {SizingEdge::TopRight, {100, 40, r + 300, b}, {100, 40, r + 80, b}},
      {SizingEdge::Bottom, {100, 100, r, b + 90}, {100, 100, r + 120, b + 90}},
      {SizingEdge::BottomLeft, {0, 100, r, b + 500}, {0, 100, r, b + 75}},
      {SizingEdge::BottomRight, {100, 100, r + 200, b + 7}, {100, 100, r + 200, b + 150}},
  };
  for (const Case& c : cases) {
    AspectRatioKeeper keeper = KeeperFromStart();
    const WindowRect got = keeper.Correct(c.proposed, static_cast<int>(c.edge), kBW, kBH);
    EXPECT_EQ(got, c.corrected) << "edge " << static_cast<int>(c.edge);
    EXPECT_EQ((got.Width() - kBW) * 3, (got.Height() - kBH) * 4)
        << "edge " << static_cast<int>(c.edge);
  }
}

// The moved edge's coordinate rounds to the nearest pixel, halves to even: with the window at
// y 100 and a 27-pixel frame, 2 pixels wider put the bottom at 608.5, which goes to 608 (1
// taller inside), and 6 wider at 611.5, which goes to 612 (5 taller); 1 wider 0.75 taller goes
// to 1, 5 wider 3.75 to 4; 2 taller make 2.67 wider, to 3.
TEST(AspectRatioKeeper, UnevenSizesRoundHalvesToEven) {
  struct Case {
    SizingEdge edge;
    int grow;
    int width, height;
  };
  const Case cases[] = {
      {SizingEdge::Right, 2, 642, 481},  {SizingEdge::Right, 1, 641, 481},
      {SizingEdge::Right, 5, 645, 484},  {SizingEdge::Right, 6, 646, 485},
      {SizingEdge::Bottom, 2, 643, 482}, {SizingEdge::Bottom, 3, 644, 483},
  };
  for (const Case& c : cases) {
    AspectRatioKeeper keeper = KeeperFromStart();
    WindowRect proposed = kStart;
    if (c.edge == SizingEdge::Right)
      proposed.right += c.grow;
    else
      proposed.bottom += c.grow;
    const WindowRect got = keeper.Correct(proposed, static_cast<int>(c.edge), kBW, kBH);
    EXPECT_EQ(got.Width() - kBW, c.width) << static_cast<int>(c.edge) << " +" << c.grow;
    EXPECT_EQ(got.Height() - kBH, c.height) << static_cast<int>(c.edge) << " +" << c.grow;
  }
}

// The first drag fixes the minimum from its proposed rectangle: after growing, the window
// shrinks back to it but no further, at the side the drag leaves free.
TEST(AspectRatioKeeper, TheFirstDragFixesTheMinimum) {
  AspectRatioKeeper keeper;
  EXPECT_EQ(keeper.MinWindowSize(), (std::array<int, 2>{0, 0}));
  const WindowRect first{100, 100, 100 + 700, 100 + 500};  // not 4:3 inside: as proposed
  keeper.Correct(first, static_cast<int>(SizingEdge::Right), kBW, kBH);
  EXPECT_EQ(keeper.MinWindowSize(), (std::array<int, 2>{700, 500}));
  keeper.Correct({100, 100, 1000, 800}, static_cast<int>(SizingEdge::BottomRight), kBW, kBH);
  EXPECT_EQ(keeper.MinWindowSize(), (std::array<int, 2>{700, 500})) << "fixed for the run";

  struct Case {
    SizingEdge edge;
    WindowRect proposed, corrected;
  };
  const Case cases[] = {
      // Too narrow and, with it, too short: the dragged side gives way.
      {SizingEdge::Right, {100, 100, 300, 600}, {100, 100, 800, 600}},
      {SizingEdge::Left, {600, 100, 800, 600}, {100, 100, 800, 600}},
      {SizingEdge::BottomLeft, {600, 100, 800, 200}, {100, 100, 800, 600}},
      // The height too: the top edge moves up for a drag at the top.
      {SizingEdge::Top, {100, 500, 800, 600}, {100, 100, 800, 600}},
      {SizingEdge::TopLeft, {500, 500, 800, 600}, {500, 100, 1200, 600}},
      {SizingEdge::Bottom, {100, 100, 800, 150}, {100, 100, 800, 600}},
  };
  for (const Case& c : cases) {
    const WindowRect got = keeper.Correct(c.proposed, static_cast<int>(c.edge), kBW, kBH);
    EXPECT_EQ(got, c.corrected) << "edge " << static_cast<int>(c.edge);
  }
}

// A message for no edge changes nothing but still counts as the first.
TEST(AspectRatioKeeper, AnEdgeOutsideOneToEightChangesNothing) {
  for (int edge : {0, 9, -1}) {
    AspectRatioKeeper keeper;
    const WindowRect odd{0, 0, 333, 111};
    EXPECT_EQ(keeper.Correct(odd, edge, kBW, kBH), odd) << edge;
    EXPECT_EQ(keeper.MinWindowSize(), (std::array<int, 2>{333, 111})) << edge;
  }
}

// The edge a window manager's resize moved, read from the rectangles before and after.
TEST(AspectRatioKeeper, TheDraggedEdgeIsTheSideThatMoved) {
  const WindowRect from{10, 10, 110, 90};
  struct Case {
    WindowRect to;
    SizingEdge edge;
  };
  const Case cases[] = {
      {{0, 10, 110, 90}, SizingEdge::Left},         {{10, 10, 120, 90}, SizingEdge::Right},
      {{10, 0, 110, 90}, SizingEdge::Top},          {{0, 0, 110, 90}, SizingEdge::TopLeft},
      {{10, 0, 120, 90}, SizingEdge::TopRight},     {{10, 10, 110, 99}, SizingEdge::Bottom},
      {{0, 10, 110, 99}, SizingEdge::BottomLeft},   {{10, 10, 120, 99}, SizingEdge::BottomRight},
      {{10, 10, 110, 90}, SizingEdge::BottomRight},
  };
  for (const Case& c : cases) EXPECT_EQ(DraggedEdge(from, c.to), c.edge) << c.to;
}

// A new window asks for 640 x 480 inside, or less where the screen has no room for that with
// its frame: at a scale factor of 2 a 1024 x 768 screen has 512 x 384 to offer.
TEST(FirstWindowSize, FitsTheScreenAndStaysFourToThree) {
  struct Case {
    int availableW, availableH, frameW, frameH;
    InnerSize size;
  };
  const Case cases[] = {
      {1920, 1080, 16, 40, {640, 480}}, {656, 520, 16, 40, {640, 480}},
      {640, 480, 0, 0, {640, 480}},     {640, 480, 16, 40, {584, 438}},
      {512, 384, 16, 40, {456, 342}},   {2000, 300, 16, 40, {344, 258}},
      {10, 10, 16, 40, {4, 3}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstWindowSize({640, 480}, c.availableW, c.availableH, c.frameW, c.frameH), c.size)
        << c.availableW << "x" << c.availableH;
  }
}

}  // namespace
}  // namespace tumbrix
