// The sprite store: decodes the numbered pictures of the art folder into sprite sets, keeps
// them until they are freed, and holds the board surface built from them.
#pragma once

#include <QImage>
#include <QSize>
#include <array>
#include <string>

#include "game/ports.h"
#include "game/state.h"
#include "render/board_cells.h"
#include "render/sprite_frames.h"

namespace tumbrix {

// The largest picture the store decodes, in pixels a side: many times the largest frame or
// background the game draws. A larger picture counts as one that cannot be decoded.
constexpr int kMaxPictureSide = 2048;
// What decoding one picture may allocate, in megabytes: a picture of the largest size.
constexpr int kMaxPictureAllocationMb = 32;
// Frames are numbered with two digits: 00 to 99.
constexpr int kMaxSetFrames = 100;

// Reads the state (AppPath, the art folder, the level's colour) and never writes it.
class SpriteStore : public Sprites {
 public:
  explicit SpriteStore(const GameState& state) : state_(state) {}

  // The reference size from folder "object0100", then the six fixed sets of the folder.
  FrameCounts LoadFixedSprites(const std::string& folder, const std::string& ext) override;
  // The level background, then the four level sets.
  FrameCounts LoadLevelSprites(const LevelSpriteNames& names) override;
  // The fixed sets, the background and the level sets, or the board surface and the
  // cell-sized sets; only while that kind is loaded. Other kinds do nothing.
  void FreeSprites(SpriteKind kind) override;

  // Decodes AppPath + file. A missing, undecodable or over-sized file gives a copy of the
  // picture decoded before it (null before any picture has been decoded). Never reports
  // anything.
  QImage LoadPictureSurface(const std::string& file);
  // Appends the decoded picture as the next frame of the list.
  void AddSpriteFrame(const std::string& file, SpriteFrames& list);
  // Frames prefix + "00", "01", ... while the next picture file exists, up to "99"; at least
  // one frame, and one mask per frame whether or not its mask file exists.
  void LoadSpriteSet(const std::string& prefix, SourceSet& set);
  // Drops every frame's picture; the list keeps its length until the next load.
  static void FreeSpriteSet(SpriteFrames& list);

  bool Loaded(SpriteKind kind) const {
    return Index(kind) < loaded_.size() && loaded_[Index(kind)];
  }
  void SetBoardBuilt() { loaded_[Index(SpriteKind::Board)] = true; }

  const SourceSet& Set(SpriteSet s) const { return sets_[static_cast<std::size_t>(s)]; }
  const QImage& Background() const { return background_; }
  QSize SpriteSize() const { return spriteSize_; }
  BoardCells& Board() { return board_; }
  const BoardCells& Board() const { return board_; }
  const GameState& State() const { return state_; }

 private:
  static std::size_t Index(SpriteKind kind) { return static_cast<std::size_t>(kind); }
  void LoadSet(SpriteSet s, const std::string& prefix, FrameCounts& counts);
  void FreeSet(SpriteSet s);

  const GameState& state_;
  std::array<SourceSet, kSpriteSetCount> sets_;
  QImage background_;
  QImage scratch_;  // the last picture decoded: what a missing picture turns into
  QSize spriteSize_;
  std::string spriteExt_ = "bmp";  // so that level sets load before the first game too
  std::array<bool, 4> loaded_{};   // by SpriteKind; index 0 unused
  BoardCells board_;
};

}  // namespace tumbrix
