#include "render/sprite_store.h"

#include <QImageReader>
#include <filesystem>

#include "files/pad_number.h"

namespace tumbrix {
namespace {

// Decodes by content, so a mask named ".msk" reads like any other picture file.
QImage Decode(const std::string& path) {
  QImageReader reader(QString::fromStdString(path));
  reader.setDecideFormatFromContent(true);
  QImage image = reader.read();
  if (image.isNull()) return image;
  return image.convertToFormat(QImage::Format_RGB32);
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

QImage SpriteStore::LoadPictureSurface(const std::string& file) {
  QImage decoded = Decode(state_.AppPath + file);
  if (!decoded.isNull()) scratch_ = std::move(decoded);
  return scratch_.copy();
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
  } while (FileExists(state_.AppPath + prefix + PadNumber(i, 2) + "." + spriteExt_));
}

void SpriteStore::FreeSpriteSet(SpriteFrames& list) {
  for (std::size_t k = 1; k < list.frames.size(); ++k) list.frames[k] = QImage();
}

void SpriteStore::LoadSet(SpriteSet s, const std::string& prefix) {
  SourceSet& set = sets_[static_cast<std::size_t>(s)];
  LoadSpriteSet(prefix, set);
  state_.FrameCount[static_cast<std::size_t>(s)] = set.pictures.Last();
}

void SpriteStore::FreeSet(SpriteSet s) {
  SourceSet& set = sets_[static_cast<std::size_t>(s)];
  FreeSpriteSet(set.pictures);
  FreeSpriteSet(set.masks);
  state_.FrameCount[static_cast<std::size_t>(s)] = 0;
}

void SpriteStore::LoadFixedSprites(const std::string& folder, const std::string& ext) {
  spriteExt_ = ext;
  QImage reference = Decode(state_.AppPath + folder + "object0100." + ext);
  if (!reference.isNull()) scratch_ = std::move(reference);
  spriteSize_ = scratch_.size();
  LoadSet(SpriteSet::Ball, folder + "object07");
  LoadSet(SpriteSet::Explosion, folder + "object05");
  LoadSet(SpriteSet::Bomb, folder + "object10");
  LoadSet(SpriteSet::Lift, folder + "object02");
  LoadSet(SpriteSet::Exit, folder + "object11");
  LoadSet(SpriteSet::Empty, folder + "object00");
  loaded_[1] = true;
}

void SpriteStore::LoadLevelSprites() {
  background_ = LoadPictureSurface("2004/" + state_.LevelBackgroundName);
  LoadSet(SpriteSet::Hazard, state_.ArtFolder + state_.HazardObject);
  LoadSet(SpriteSet::Flag, state_.ArtFolder + state_.FlagObject);
  LoadSet(SpriteSet::Brick, state_.ArtFolder + state_.BrickObject);
  LoadSet(SpriteSet::Wall, state_.ArtFolder + state_.WallObject);
  loaded_[2] = true;
}

void SpriteStore::FreeSprites(int kind) {
  if (kind < 1 || kind > 3 || !loaded_[kind]) return;
  loaded_[kind] = false;
  switch (kind) {
    case 1:
      for (SpriteSet s : {SpriteSet::Ball, SpriteSet::Bomb, SpriteSet::Lift, SpriteSet::Explosion,
                          SpriteSet::Exit, SpriteSet::Empty})
        FreeSet(s);
      break;
    case 2:
      background_ = QImage();
      for (SpriteSet s : {SpriteSet::Hazard, SpriteSet::Flag, SpriteSet::Brick, SpriteSet::Wall})
        FreeSet(s);
      break;
    case 3: {
      const int w = board_.CellWidth, h = board_.CellHeight;
      board_ = BoardCells{};
      board_.CellWidth = w;
      board_.CellHeight = h;
      break;
    }
  }
}

}  // namespace tumbrix
