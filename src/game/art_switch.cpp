/*
 * Frees every sprite set, picks the art folder, reloads the level and fixed sets from it and
 * rebuilds the board surface. The ball and tile frame counters go back to 1.
 */
#include "game/art_switch.h"

#include "game/sprite_sets.h"

namespace tumbrix {

void SwitchArtSet(GameState& state, Sprites& sprites, Sounds& sounds, Screen& screen,
                  ArtSetChoice choice) {
  state.play.BallFrame = 1;
  for (int* counter : {&state.play.BombFrame, &state.play.LiftFrame, &state.play.BrickFrame,
                       &state.play.WallFrame, &state.play.ExitFrame, &state.play.HazardFrame,
                       &state.play.FlagFrame, &state.play.EmptyFrame})
    *counter = 1;
  FreeSets(state, sprites, SpriteKind::Fixed);
  FreeSets(state, sprites, SpriteKind::Level);
  FreeSets(state, sprites, SpriteKind::Board);
  // Current matches neither branch, so the folder and the environment loop stay as they are.
  if (choice == ArtSetChoice::Art1994) {
    state.ArtFolder = "1994/";
    sounds.UpdateEnvironmentLoop(false);
  } else if (choice == ArtSetChoice::Art2004) {
    state.ArtFolder = "2004/";
    sounds.UpdateEnvironmentLoop(true);
  }
  LoadLevelSets(state, sprites);
  LoadFixedSets(state, sprites);
  screen.BuildBoardSurface();
}

}  // namespace tumbrix
