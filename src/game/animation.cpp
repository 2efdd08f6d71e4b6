/*
 * Moves the per-frame animation state of a level in play. Each tile set's counter loops through
 * its frames, explosion cells step toward empty, and the ball's roll frame follows its horizontal
 * speed.
 */
#include "game/animation.h"

#include <cmath>

namespace tumbrix {

void NextFrame(int& counter, int frames) {
  ++counter;
  // With frames 4, counter 4 becomes 5 and so 1; with frames 0 the counter is always 1 afterwards.
  if (counter > frames) counter = 1;
}

void AdvanceAnimations(LevelPlay& s) {
  NextFrame(s.BombFrame, s.Frames(SpriteSet::Bomb));
  NextFrame(s.LiftFrame, s.Frames(SpriteSet::Lift));
  NextFrame(s.BrickFrame, s.Frames(SpriteSet::Brick));
  NextFrame(s.WallFrame, s.Frames(SpriteSet::Wall));
  NextFrame(s.ExitFrame, s.Frames(SpriteSet::Exit));
  NextFrame(s.HazardFrame, s.Frames(SpriteSet::Hazard));
  NextFrame(s.FlagFrame, s.Frames(SpriteSet::Flag));
  NextFrame(s.EmptyFrame, s.Frames(SpriteSet::Empty));
  if (s.Dying) NextFrame(s.ExplosionFrame, s.Frames(SpriteSet::Explosion));
  if (s.Exiting) ++s.ExitTicks;
}

void AdvanceBlastCells(LevelPlay& s) {
  const int frames = s.Frames(SpriteSet::Explosion);
  for (int r = 1; r < kBoardRows - 1; ++r) {
    for (int c = 1; c < kBoardColumns - 1; ++c) {
      std::uint8_t& cell = s.cells[static_cast<std::size_t>(c + kBoardColumns * r)];
      int code = cell;
      if (code < 1 || code > 31) continue;
      NextFrame(code, frames);
      // With 8 explosion frames, code 8 goes to 9, wraps to 1 and the cell clears; a code above
      // the frame count clears at once.
      if (code == 1) code = kTileEmpty;  // wrapped past the last frame: blown away
      cell = static_cast<std::uint8_t>(code);
    }
  }
}

void DrawFrame(LevelPlay& state, Screen* screen) {
  AdvanceAnimations(state);
  if (screen != nullptr) screen->PaintFrame();
  AdvanceBlastCells(state);
}

void RollBall(LevelPlay& s) {
  const int frames = s.Frames(SpriteSet::Ball);
  // With 16 frames the step is about 0.051, so a speed of 10 rolls about half a frame per call.
  const float step = static_cast<float>(frames) / 314.0f;
  if (s.BallVX < 0) {
    s.BallRoll += step * static_cast<float>(s.BallVX);
    // Written as !(>= 1) so that a roll that is not a number also wraps to the last frame.
    if (!(s.BallRoll >= 1.0f)) s.BallRoll = static_cast<float>(frames);
  } else if (s.BallVX > 0) {
    s.BallRoll += step * static_cast<float>(s.BallVX);
    if (s.BallRoll > static_cast<float>(frames)) s.BallRoll = 1.0f;
  }
  int frame = static_cast<int>(std::nearbyint(s.BallRoll));
  if (frame > frames) frame = frames;
  if (frame < 1) frame = 1;  // also while no ball set is loaded
  s.BallFrame = frame;
}

}  // namespace tumbrix
