/*
 * Window geometry for a 4:3 inner area. DraggedEdge works out which edge a resize moved.
 * AspectRatioKeeper::Correct recomputes the side the drag does not set, then enforces the minimum
 * size taken from its first call. FirstWindowSize shrinks a wanted size in 4:3 steps until the
 * framed window fits the screen.
 */
#include "shell/aspect_ratio.h"

#include <algorithm>
#include <cmath>

namespace tumbrix {
namespace {

// nearbyint rounds halves to even under the default rounding mode.
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

void HeightFromWidth(WindowRect& r, int bw, int bh) {
  // Inner width times 0.75 plus the frame: with left 0, right 816, bw 16, top 0 and bh 39, the
  // inner width 800 gives bottom 600 + 39 = 639.
  r.bottom = Round((r.right - r.left - bw) * kAspectRatio + r.top + bh);
}

void WidthFromHeight(WindowRect& r, int bw, int bh) {
  r.right = Round((r.bottom - r.top - bh) / kAspectRatio + r.left + bw);
}

}  // namespace

SizingEdge DraggedEdge(const WindowRect& from, const WindowRect& to) {
  const bool left = to.left != from.left, right = to.right != from.right;
  const bool top = to.top != from.top, bottom = to.bottom != from.bottom;
  // Corners are tested before single edges, and a rectangle with no side moved counts as the
  // bottom-right corner.
  if (left && top) return SizingEdge::TopLeft;
  if (right && top) return SizingEdge::TopRight;
  if (left && bottom) return SizingEdge::BottomLeft;
  if (right && bottom) return SizingEdge::BottomRight;
  if (left) return SizingEdge::Left;
  if (right) return SizingEdge::Right;
  if (top) return SizingEdge::Top;
  if (bottom) return SizingEdge::Bottom;
  return SizingEdge::BottomRight;
}

WindowRect AspectRatioKeeper::Correct(const WindowRect& proposed, int edge, int bw, int bh) {
  WindowRect r = proposed;
  // The minimum is taken before the edge check, so even a call with an invalid edge fixes it; a
  // width of zero marks it as unset.
  if (MinWindowSize_[0] == 0) MinWindowSize_ = {r.Width(), r.Height()};
  if (edge < 1 || edge > 8) return r;
  const auto e = static_cast<SizingEdge>(edge);
  switch (e) {
    case SizingEdge::Left:
    case SizingEdge::Right:
    case SizingEdge::BottomLeft:
    case SizingEdge::BottomRight: HeightFromWidth(r, bw, bh); break;
    case SizingEdge::TopLeft:
      WidthFromHeight(r, bw, bh);
      HeightFromWidth(r, bw, bh);
      break;
    case SizingEdge::Top:
    case SizingEdge::TopRight:
    case SizingEdge::Bottom: WidthFromHeight(r, bw, bh); break;
  }
  const int minW = MinWindowSize_[0], minH = MinWindowSize_[1];
  if (r.Width() < minW) {
    if (e == SizingEdge::Left || e == SizingEdge::BottomLeft)
      r.left = r.right - minW;
    else
      r.right = r.left + minW;
  }
  if (r.Height() < minH) {
    if (e == SizingEdge::Top || e == SizingEdge::TopLeft || e == SizingEdge::TopRight) {
      r.top = r.bottom - minH;
    } else {
      r.bottom = r.top + minH;
    }
  }
  return r;
}

InnerSize FirstWindowSize(InnerSize wanted, int availableWidth, int availableHeight, int frameWidth,
                          int frameHeight) {
  const int roomW = availableWidth - frameWidth, roomH = availableHeight - frameHeight;
  if (wanted.width <= roomW && wanted.height <= roomH) return wanted;
  // Whole steps of 4 x 3 keep the ratio exact.
  const int steps = std::max(1, std::min({roomW / 4, roomH / 3, wanted.width / 4}));
  return {4 * steps, 3 * steps};
}

}  // namespace tumbrix
