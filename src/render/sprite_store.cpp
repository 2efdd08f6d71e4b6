#include "render/sprite_store.h"

#include <QImageReader>
#include <cstdlib>

#include "files/file_io.h"
#include "files/pad_number.h"

namespace tumbrix {
namespace {

// Decodes by content, so a mask named ".msk" reads like any other picture file. A picture
// larger than any the game can use is refused before it is decoded, so that a file claiming
// a huge size cannot take the memory; a format that tells no size up front is held to the
// allocation limit while decoding and to the same sides after it.
QImage Decode(const std::string& path) {
  if (!IsPlainFile(path)) return QImage();  // a pipe or a device would never end
  QImageReader reader(QString::fromStdString(path));
  reader.setDecideFormatFromContent(true);
  reader.setAllocationLimit(kMaxPictureAllocationMb);
  // A top-down bitmap tells its height as a negative number.
  const QSize size = reader.size();
  if (std::abs(size.width()) > kMaxPictureSide || std::abs(size.height()) > kMaxPictureSide) {
    return QImage();
  }
  QImage image = reader.read();
  if (image.isNull() || image.width() > kMaxPictureSide || image.height() > kMaxPictureSide) {
    return QImage();
  }
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QImage SpriteStore::LoadPictureSurface(const std::string& file) {
  QImage decoded = Decode(state_.AppPath + file);
  if (!decoded.isNull()) scratch_ = std::move(decoded);
  return scratch_;  // shared until someone paints on it, so a run of missing files costs nothing
}

void SpriteStore::AddSpriteFrame(const std::string& file, SpriteFrames& list) {
  if (list.frames.empty()) list.frames.emplace_back();  // element 0
  list.frames.push_back(LoadPictureSurface(file));
}

void SpriteStore::LoadSpriteSet(const std::string& prefix, SourceSet& set) {
  set.pictures.frames.assign(1, QImage());
  set.masks.frames.assign(1, QImage());
  int i = 0;
  do {
    AddSpriteFrame(prefix + PadNumber(i, 2) + "." + spriteExt_, set.pictures);
    AddSpriteFrame(prefix + PadNumber(i, 2) + ".msk", set.masks);
    ++i;
  } while (i < kMaxSetFrames &&
           IsPlainFile(state_.AppPath + prefix + PadNumber(i, 2) + "." + spriteExt_));
}

void SpriteStore::FreeSpriteSet(SpriteFrames& list) {
  for (std::size_t k = 1; k < list.frames.size(); ++k) list.frames[k] = QImage();
}

void SpriteStore::LoadSet(SpriteSet s, const std::string& prefix, FrameCounts& counts) {
  SourceSet& set = sets_[static_cast<std::size_t>(s)];
  LoadSpriteSet(prefix, set);
  counts[static_cast<std::size_t>(s)] = set.pictures.Last();
}

void SpriteStore::FreeSet(SpriteSet s) {
  SourceSet& set = sets_[static_cast<std::size_t>(s)];
  FreeSpriteSet(set.pictures);
  FreeSpriteSet(set.masks);
}

FrameCounts SpriteStore::LoadFixedSprites(const std::string& folder, const std::string& ext) {
  spriteExt_ = ext;
  QImage reference = Decode(state_.AppPath + folder + "object0100." + ext);
  if (!reference.isNull()) scratch_ = std::move(reference);
  spriteSize_ = scratch_.size();
  FrameCounts counts{};
  LoadSet(SpriteSet::Ball, folder + "object07", counts);
  LoadSet(SpriteSet::Explosion, folder + "object05", counts);
  LoadSet(SpriteSet::Bomb, folder + "object10", counts);
  LoadSet(SpriteSet::Lift, folder + "object02", counts);
  LoadSet(SpriteSet::Exit, folder + "object11", counts);
  LoadSet(SpriteSet::Empty, folder + "object00", counts);
  loaded_[Index(SpriteKind::Fixed)] = true;
  return counts;
}

FrameCounts SpriteStore::LoadLevelSprites(const LevelSpriteNames& names) {
  background_ = LoadPictureSurface(names.background);
  FrameCounts counts{};
  LoadSet(SpriteSet::Hazard, names.hazard, counts);
  LoadSet(SpriteSet::Flag, names.flag, counts);
  LoadSet(SpriteSet::Brick, names.brick, counts);
  LoadSet(SpriteSet::Wall, names.wall, counts);
  loaded_[Index(SpriteKind::Level)] = true;
  return counts;
}

void SpriteStore::FreeSprites(SpriteKind kind) {
  const std::size_t k = Index(kind);
  if (k < 1 || k > 3 || !loaded_[k]) return;
  loaded_[k] = false;
  switch (kind) {
    case SpriteKind::Fixed:
      for (SpriteSet s : kFixedSets) FreeSet(s);
      break;
    case SpriteKind::Level:
      background_ = QImage();
      for (SpriteSet s : kLevelSets) FreeSet(s);
      break;
    case SpriteKind::Board: {
      const int w = board_.CellWidth, h = board_.CellHeight;
      board_ = BoardCells{};
      board_.CellWidth = w;
      board_.CellHeight = h;
      break;
    }
  }
}

}  // namespace tumbrix
