/*
 * Advances one level's play by one tick: StepTick runs the steps in a fixed order over the shared
 * LevelPlay, and each helper reads and writes that state directly. GroundTest both reports where
 * the ball rests and records in OnLift whether it rests on the lift; FallOrLand then uses that
 * flag to choose between riding and bouncing. The grounded flag limits the bounce sound to one
 * play per landing, and LiftPause times the lift's stop after it turns. Every sound goes through
 * Play, so a null Sounds pointer means silence.
 */
#include "game/physics.h"

#include "game/animation.h"

namespace tumbrix {

namespace {

void Play(Sounds* sounds, int id) {
  if (sounds != nullptr) sounds->PlaySound(id);
}

// The explosion count restarts from 0, and EndAnimationDone ends play once that count reaches the
// frame total.
void StartDeath(LevelPlay& s, Sounds* sounds) {
  Play(sounds, kSoundBlast);
  Play(sounds, kSoundDeath);
  s.Dying = true;
  s.ExplosionFrame = 0;
}

void SteerBall(LevelPlay& s) {
  if (s.KeyLeft) {
    // A held key changes the speed by 2 a tick, up to 25 either way. With neither key held, the
    // speed drifts toward 0 by 1 a tick, so it lands exactly on 0: from 25 this takes 25 ticks.
    s.BallVX -= kBallAcceleration;
    if (s.BallVX < -kBallMaxSpeedX) s.BallVX = -kBallMaxSpeedX;
  } else if (s.KeyRight) {
    s.BallVX += kBallAcceleration;
    if (s.BallVX > kBallMaxSpeedX) s.BallVX = kBallMaxSpeedX;
  } else if (s.BallVX > 0) {
    s.BallVX -= kBallSlowDown;
  } else if (s.BallVX < 0) {
    s.BallVX += kBallSlowDown;
  }
}

void FallOrLand(LevelPlay& s, Sounds* sounds) {
  // A 0 from GroundTest means nothing holds the ball, so gravity adds 5 a tick, up to 25.
  if (GroundTest(s, s.BallX, s.BallY) == 0) {
    s.BallVY += kGravity;
    if (s.BallVY > kBallMaxFallSpeed) s.BallVY = kBallMaxFallSpeed;
    s.grounded = false;
  } else {
    // On the lift the ball takes no bounce; elsewhere Bounce reverses and halves the fall and the
    // ball is placed just above the ground.
    if (s.OnLift) {
      s.BallVY = 0;
      s.BallY = GroundTest(s, s.BallX, s.BallY) + 1;
    } else {
      s.BallVY = Bounce(s.BallVY);
      s.BallY = GroundTest(s, s.BallX, s.BallY) - 1;
    }
    // grounded keeps the bounce sound to the first tick of a landing.
    if (!s.grounded) Play(sounds, kSoundBounce);
    s.grounded = true;
  }
  // Speeds within 3 of zero stop: a landing at 5 bounces to -2, which becomes 0, so the ball comes
  // to rest.
  if (s.BallVY >= -kRestSpeed && s.BallVY <= kRestSpeed) s.BallVY = 0;
  s.BallY += s.BallVY;
  // After the move, a ball that has sunk into a surface is set back on top of it; each GroundTest
  // call may also change OnLift.
  const int rest = GroundTest(s, s.BallX, s.BallY);
  if (rest != 0) s.BallY = rest - 1;
}

// A side wall at the ball's edge puts the ball back on its cell's centre and bounces it.
void SideWall(LevelPlay& s, int edge, int x0, Sounds* sounds) {
  // edge is half a cell to the left or right, and only the cell at that edge on the ball's row is
  // tested.
  if (!IsSolidForBall(s.Board(ColumnOf(s.BallX + edge), RowOf(s.BallY)))) return;
  const int centre = kCellUnitsX * ColumnOf(s.BallX) + kCellUnitsX / 2;
  if (x0 != centre) Play(sounds, kSoundBounce);  // not when it was already resting there
  s.BallX = centre;
  s.BallVX = Bounce(s.BallVX);
}

bool EndAnimationDone(LevelPlay& s) {
  if (s.Dying) {
    // An explosion set that never loaded counts one frame, so a death still ends.
    int frames = s.Frames(SpriteSet::Explosion);
    if (frames < 1) frames = 1;
    // The count is compared for equality, so play ends on the tick it reaches the frame total.
    if (s.ExplosionFrame == frames) {
      s.Dying = false;
      return true;
    }
  } else if (s.Exiting && s.ExitTicks >= kExitFrames) {
    s.Exiting = false;
    return true;
  }
  return false;
}

void TouchTile(LevelPlay& s, Sounds* sounds) {
  const int c = ColumnOf(s.BallX), r = RowOf(s.BallY);
  // Only the cell under the ball's centre is checked.
  switch (s.Board(c, r)) {
    case kTileHazard:
      // A hazard starts a death only once. The level's own DeathSound follows the two sounds from
      // StartDeath.
      if (!s.Dying && !s.Exiting) {
        StartDeath(s, sounds);
        Play(sounds, s.DeathSound);
      }
      break;
    case kTileFlag:
      Play(sounds, kSoundFlag);
      // A flag or bomb is cleared from the board, so it is taken only once.
      s.SetBoard(c, r, kTileEmpty);
      ++s.FlagsTaken;
      break;
    case kTileBomb:
      Play(sounds, kSoundBombTaken);
      s.SetBoard(c, r, kTileEmpty);
      ++s.BombsCarried;
      break;
    case kTileExit:
      // The exit opens only when every flag is taken; won is set at once, while the exit animation
      // still has to run.
      if (!s.Dying && !s.Exiting && s.FlagsTaken == s.FlagsTotal) {
        Play(sounds, kSoundExit);
        s.ExitTicks = 0;
        s.won = true;
        s.Exiting = true;
      }
      break;
    default: break;
  }
}

}  // namespace

int GroundTest(LevelPlay& s, int x, int y) {
  // Solid ground is looked for 50 units below y; the answer is the bottom of the ball's current
  // row minus 49.
  if (IsSolidForBall(s.Board(ColumnOf(x), RowOf(y + 50)))) {
    s.OnLift = false;
    return kCellUnitsY * (RowOf(y) + 1) - 49;
  }
  // The lift spans 100 units, from LiftX to LiftX + 99, and catches a ball up to 50 units above
  // LiftY.
  const bool withinLift = s.LiftX <= x && x <= s.LiftX + 99;
  if (withinLift && s.LiftY - 50 <= y && y <= s.LiftY) {
    s.OnLift = true;
    return s.LiftY - 49;
  }
  // A riding ball keeps the lift's height while it is still over the lift, even when the lift has
  // dropped out of the catch range; sliding off ends the ride.
  if (s.OnLift) {
    if (!withinLift) {
      s.OnLift = false;
      return 0;
    }
    return s.LiftY - 49;  // the lift has just moved down: a riding ball follows it
  }
  return 0;
}

void MoveLift(LevelPlay& s, int difficulty) {
  // Below difficulty 3 a reversal holds the lift: LiftPause counts up from 1 and resets after 24
  // waiting ticks. At 3 and 4 the pause is set but ignored.
  if (difficulty < 3 && s.LiftPause > 0) {
    if (++s.LiftPause > kLiftPauseTicks) s.LiftPause = 0;
    return;
  }
  // The lift moves first and is tested at its new place. A stopping cell reverses the speed and
  // steps the lift back by it, so the lift returns to where it started the tick.
  s.LiftY += s.LiftVY;
  const int c = ColumnOf(s.LiftX);
  bool reverse = StopsLift(s.Board(c, RowOf(s.LiftY)));
  if (!reverse && s.LiftVY < 0) {
    reverse = StopsLift(s.Board(c, RowOf(s.LiftY) - 1));  // room for the ball riding on top
  } else if (!reverse && s.LiftVY > 0) {
    // On the way down, the row below the one the lift started the step in is tested.
    reverse = StopsLift(s.Board(c, RowOf(s.LiftY - s.LiftVY) + 1));
  }
  if (reverse) {
    s.LiftVY = -s.LiftVY;
    s.LiftY += s.LiftVY;
    s.LiftPause = 1;
  }
}

void SetOffBomb(LevelPlay& s, Sounds* sounds) {
  const int c = ColumnOf(s.BallX), r = RowOf(s.BallY);
  BlastCell(s, sounds, c, r - 1);
  BlastCell(s, sounds, c, r + 1);
  BlastCell(s, sounds, c - 1, r);
  BlastCell(s, sounds, c + 1, r);
}

void BlastCell(LevelPlay& s, Sounds* sounds, int c, int r) {
  Play(sounds, kSoundBlast);
  const int code = s.Board(c, r);
  // Any other code is left unchanged, but the blast sound plays for each cell either way, four
  // times per bomb.
  if (code <= kTileSpace || code == kTileBrick) s.SetBoard(c, r, 1);
}

void BeginPlay(LevelPlay& s) {
  // With started false, the first StepTick skips the time-out and stop tests that close a previous
  // tick.
  s.TimeLeft = s.TimeLimit;
  s.BallVX = s.BallVY = 0;
  s.KeyFire = s.KeyLeft = s.KeyRight = false;
  s.FlagsTaken = 0;
  s.BombsCarried = 0;
  s.won = false;
  s.grounded = true;
  s.started = false;
}

TickResult StepTick(LevelPlay& s, int difficulty, const TickPorts& ports) {
  Sounds* sounds = ports.sounds;
  auto stopped = [&ports] { return ports.stopRequested != nullptr && *ports.stopRequested; };
  if (s.started) {
    // The time-out cannot start a second death or cut an exit short.
    if (s.TimeLeft < 1 && !s.Dying && !s.Exiting) StartDeath(s, sounds);  // time is up
    if (stopped()) return TickResult::Ended;
  }
  s.started = true;

  // The x from before steering lets SideWall stay silent for a ball already resting at the cell
  // centre.
  const int x0 = s.BallX;
  DrawFrame(s, ports.screen);
  if (stopped()) return TickResult::Ended;

  // Without a bomb a fire press stays pending until it is released.
  if (s.KeyFire && s.BombsCarried > 0) {
    s.KeyFire = false;
    SetOffBomb(s, sounds);
    --s.BombsCarried;
  }
  SteerBall(s);
  s.BallX += s.BallVX;
  RollBall(s);
  MoveLift(s, difficulty);
  FallOrLand(s, sounds);
  SideWall(s, -kCellUnitsX / 2, x0, sounds);
  SideWall(s, kCellUnitsX / 2, x0, sounds);
  // The end test comes before TouchTile, so the tick that ends play touches no tile.
  if (EndAnimationDone(s)) return TickResult::Ended;
  TouchTile(s, sounds);
  return TickResult::Playing;
}

}  // namespace tumbrix
