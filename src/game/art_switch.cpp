#include "game/art_switch.h"

namespace tumbrix {

void SwitchArtSet(GameState& state, Sprites& sprites, Sounds& sounds, Screen& screen,
                  int nostalgia) {
  state.BallFrame = 1;
  for (int* counter : {&state.BombFrame, &state.LiftFrame, &state.BrickFrame, &state.WallFrame,
                       &state.ExitFrame, &state.HazardFrame, &state.FlagFrame, &state.EmptyFrame})
    *counter = 1;
  sprites.FreeSprites(1);
  sprites.FreeSprites(2);
  sprites.FreeSprites(3);
  if (nostalgia == -1) {
    state.ArtFolder = "1994/";
    sounds.UpdateEnvironmentLoop(false);
  } else if (nostalgia == 0) {
    state.ArtFolder = "2004/";
    sounds.UpdateEnvironmentLoop(true);
  }
  sprites.LoadLevelSprites();
  sprites.LoadFixedSprites(state.ArtFolder, "bmp");
  screen.BuildBoardSurface();
}

}  // namespace tumbrix
