/*
 * Draws a level's board outside play by driving its own GameState, SpriteStore and WindowScreen.
 * Draw reloads level sets only when the picture sets or the background change, and it rebuilds the
 * board only when those, the colour or the size change.
 */
#include "render/level_board.h"

#include "game/sprite_sets.h"

namespace tumbrix {

// The store and the screen keep references to state_, which must hold the paths before anything
// loads.
LevelBoard::LevelBoard(const std::string& appPath, const std::string& artFolder) {
  state_.AppPath = appPath;
  state_.ArtFolder = artFolder;
  store_ = std::make_unique<SpriteStore>(state_);
  screen_ = std::make_unique<WindowScreen>(state_, *store_);
}

LevelBoard::~LevelBoard() {
  FreeSets(state_, *store_, SpriteKind::Board);
  FreeSets(state_, *store_, SpriteKind::Level);
  FreeSets(state_, *store_, SpriteKind::Fixed);
}

QImage LevelBoard::Draw(const LevelData& level, const std::string& background, QSize size) {
  if (!fixedLoaded_) {
    LoadFixedSets(state_, *store_);
    fixedLoaded_ = true;
  }
  ApplyLevel(state_, level, background);
  const bool setsChanged = level.pictureSets != loadedSets_ || background != loadedBackground_;
  if (setsChanged) {
    FreeSets(state_, *store_, SpriteKind::Level);
    LoadLevelSets(state_, *store_);
    loadedSets_ = level.pictureSets;
    loadedBackground_ = background;
  }
  if (setsChanged || state_.LevelColour != loadedColour_ || size != builtSize_) {
    screen_->SetWindowSize(size, 1.0);
    screen_->BuildBoardSurface();
    loadedColour_ = state_.LevelColour;
    builtSize_ = size;
  }
  for (SpriteSet set : {SpriteSet::Empty, SpriteSet::Brick, SpriteSet::Wall}) {
    // If the empty, brick or wall sets have no frames, the board cannot be drawn and a null image
    // is returned.
    if (state_.play.Frames(set) == 0) return {};
  }
  screen_->PaintFrame();
  // copy() detaches the result, so the next frame paints without sharing data with the caller's
  // image.
  return screen_->WindowImage().copy();
}

}  // namespace tumbrix
