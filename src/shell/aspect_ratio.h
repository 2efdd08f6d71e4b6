// The aspect-ratio keeper's rules, apart from any window system: the correction of a window
// rectangle while one of its edges or corners is dragged, so that the inner area stays 4:3 and
// the window never gets smaller than the first rectangle asked for in the run; and the first
// window size that fits a screen. (Where the board sits in a window of another shape is the
// renderer's: render/window_screen.h.)
#pragma once

#include <array>

namespace tumbrix {

// Inner height = 0.75 x inner width.
constexpr double kAspectRatio = 0.75;

// A window's outer rectangle in screen pixels; right and bottom are one past the last pixel.
struct WindowRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const WindowRect&) const = default;
};

// What is dragged.
enum class SizingEdge : int {
  Left = 1,
  Right = 2,
  Top = 3,
  TopLeft = 4,
  TopRight = 5,
  Bottom = 6,
  BottomLeft = 7,
  BottomRight = 8,
};

// The edge or corner whose movement turned `from` into `to`; the bottom-right corner when only
// the size changed without either side moving alone.
SizingEdge DraggedEdge(const WindowRect& from, const WindowRect& to);

class AspectRatioKeeper {
 public:
  // The rectangle proposed while `edge` (1..8) is dragged, corrected: the side that follows
  // the drag keeps the inner area 4:3 (frameWidth and frameHeight are outer minus inner), and
  // a window narrower or shorter than the minimum is widened or heightened at the side the
  // drag leaves free. The first call of the run fixes the minimum from its proposed rectangle.
  // An edge outside 1..8 changes nothing.
  WindowRect Correct(const WindowRect& proposed, int edge, int frameWidth, int frameHeight);

  // Outer width and height; 0 until the first call.
  const std::array<int, 2>& MinWindowSize() const { return MinWindowSize_; }

 private:
  std::array<int, 2> MinWindowSize_{};
};

struct InnerSize {
  int width = 0, height = 0;
  bool operator==(const InnerSize&) const = default;
};

// The inner size a new window gets: `wanted` (4:3), or the largest 4:3 size below it whose
// window, with its frame, fits the screen's available area. Never below 4 x 3.
InnerSize FirstWindowSize(InnerSize wanted, int availableWidth, int availableHeight, int frameWidth,
                          int frameHeight);

}  // namespace tumbrix
