// Pictures and masks through the sprite store: any bytes as a frame picture, its mask and the
// level background give sets with a frame and a mask for every picture file, each a picture no
// larger than the store decodes (or none before any picture was decoded), in the store's
// format; nothing is written.
//
// Input: one byte (bit 0: a second frame follows), the mask's length as 4 bytes little-endian,
// the mask, then the picture.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_folder.h"
#include "game/state.h"
#include "render/sprite_store.h"

namespace {

using tumbrix::fuzz::Check;

void CheckPicture(const QImage& picture) {
  if (picture.isNull()) return;
  Check(picture.width() <= tumbrix::kMaxPictureSide && picture.height() <= tumbrix::kMaxPictureSide,
        "a picture larger than the store decodes");
  Check(picture.format() == QImage::Format_RGB32, "a picture in another format");
}

void CheckSet(const tumbrix::SourceSet& set, int frames) {
  Check(set.pictures.Last() == frames && set.masks.Last() == frames,
        "a set without one picture and one mask a frame");
  for (int k = 1; k <= frames; ++k) {
    CheckPicture(set.pictures.frames[static_cast<std::size_t>(k)]);
    CheckPicture(set.masks.frames[static_cast<std::size_t>(k)]);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tumbrix;
  using namespace tumbrix::fuzz;
  static FuzzFolder folder;
  folder.Clear();
  if (size < 5) return 0;
  const bool twoFrames = (data[0] & 1) != 0;
  const std::size_t maskLength =
      std::min<std::size_t>(size - 5, data[1] | std::size_t{data[2]} << 8 |
                                          std::size_t{data[3]} << 16 | std::size_t{data[4]} << 24);
  const std::string mask(reinterpret_cast<const char*>(data) + 5, maskLength);
  const std::string picture(reinterpret_cast<const char*>(data) + 5 + maskLength,
                            size - 5 - maskLength);
  // Frame 00 of the ball is the reference picture too; a second frame without a mask.
  folder.Write("2004/object0100.bmp", picture);
  folder.Write("2004/object0700.bmp", picture);
  folder.Write("2004/object0700.msk", mask);
  if (twoFrames) folder.Write("2004/object0701.bmp", mask);

  GameState state;
  state.AppPath = folder.AppPath();
  SpriteStore store(state);
  const FrameCounts fixed = store.LoadFixedSprites("2004/", "bmp");
  Check(fixed[static_cast<std::size_t>(SpriteSet::Ball)] == (twoFrames ? 2 : 1),
        "the ball set has the wrong frames");
  for (SpriteSet s : kFixedSets) {
    CheckSet(store.Set(s), s == SpriteSet::Ball && twoFrames ? 2 : 1);
  }
  Check(store.SpriteSize().width() <= kMaxPictureSide &&
            store.SpriteSize().height() <= kMaxPictureSide,
        "a reference size larger than the store decodes");

  const FrameCounts level = store.LoadLevelSprites(
      {"2004/object0700.msk", "2004/object07", "2004/object01", "2004/object99", "2004/object07"});
  CheckPicture(store.Background());
  for (SpriteSet s : kLevelSets) {
    const int frames = level[static_cast<std::size_t>(s)];
    Check(frames >= 1, "a level set without a frame");
    CheckSet(store.Set(s), frames);
  }
  store.FreeSprites(SpriteKind::Level);
  store.FreeSprites(SpriteKind::Fixed);
  Check(store.Background().isNull(), "the background was not freed");

  std::set<std::string> allowed{"2004", "2004/object0100.bmp", "2004/object0700.bmp",
                                "2004/object0700.msk"};
  if (twoFrames) allowed.insert("2004/object0701.bmp");
  folder.CheckOnly(allowed);
  return 0;
}
