/*
 * Keeps the game state's frame counts in step with the sprite store: each load copies the counts
 * the store reports for its sets, and freeing fixed or level sets puts theirs at 0, so a count
 * above 0 shows a set is loaded.
 */
#include "game/sprite_sets.h"

#include <span>

namespace tumbrix {
namespace {

constexpr const char* kPictureExtension = "bmp";
// Level backgrounds exist only in the 2004 art folder; the 1994 set uses them as well.
constexpr const char* kBackgroundFolder = "2004/";

// Only the listed sets' entries change.
void TakeCounts(GameState& state, std::span<const SpriteSet> sets, const FrameCounts& counts) {
  for (const SpriteSet s : sets) {
    state.play.FrameCount[static_cast<std::size_t>(s)] = counts[static_cast<std::size_t>(s)];
  }
}

}  // namespace

void LoadFixedSets(GameState& state, Sprites& sprites) {
  TakeCounts(state, kFixedSets, sprites.LoadFixedSprites(state.ArtFolder, kPictureExtension));
}

void LoadLevelSets(GameState& state, Sprites& sprites) {
  const std::string& folder = state.ArtFolder;
  // The background comes from its fixed folder whatever the art folder; the four sets come from
  // the art folder.
  const LevelSpriteNames names{kBackgroundFolder + state.LevelBackgroundName,
                               folder + state.HazardObject, folder + state.FlagObject,
                               folder + state.BrickObject, folder + state.WallObject};
  TakeCounts(state, kLevelSets, sprites.LoadLevelSprites(names));
}

void FreeSets(GameState& state, Sprites& sprites, SpriteKind kind) {
  sprites.FreeSprites(kind);
  const FrameCounts none{};
  // Board sets have no counts here: freeing them leaves the state's counts as they were.
  if (kind == SpriteKind::Fixed) TakeCounts(state, kFixedSets, none);
  if (kind == SpriteKind::Level) TakeCounts(state, kLevelSets, none);
}

}  // namespace tumbrix
