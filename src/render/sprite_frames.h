// A list of frame pictures numbered from 1, as the sprite sets and the cell-sized sets keep them.
#pragma once

#include <QImage>
#include <vector>

namespace tumbrix {

// Element 0 is never used. An empty list is a set that was never created: building from it
// builds nothing and drawing from it draws nothing. A freed frame is a null image.
struct SpriteFrames {
  std::vector<QImage> frames;

  bool Created() const { return !frames.empty(); }
  int Last() const { return frames.empty() ? 0 : static_cast<int>(frames.size()) - 1; }
  // Frame k, or nullptr when k is out of 1..Last() or the frame holds no picture.
  const QImage* Frame(int k) const {
    if (k < 1 || k > Last()) return nullptr;
    const QImage& f = frames[static_cast<std::size_t>(k)];
    return f.isNull() ? nullptr : &f;
  }
};

// A source set as loaded from the art folder: the frame pictures and their masks.
struct SourceSet {
  SpriteFrames pictures, masks;
};

}  // namespace tumbrix
