#include "support/scripted_play.h"

#include "game/key_input.h"
#include "game/level_loader.h"
#include "game/play_loop.h"

namespace tumbrix::testing {

void BuildLevel(GameState& s, const std::vector<std::string>& rows) {
  s.cells.fill(kTileEmpty);
  SetBorder(s);
  s.LiftX = s.LiftY = s.LiftVY = 0;
  s.FlagsTotal = s.BombsTotal = 0;
  for (int r = 1; r <= 10 && r <= static_cast<int>(rows.size()); ++r) {
    const std::string& row = rows[static_cast<std::size_t>(r - 1)];
    for (int c = 1; c <= 16 && c <= static_cast<int>(row.size()); ++c) {
      int code = kTileEmpty;
      switch (row[static_cast<std::size_t>(c - 1)]) {
        case '#': code = kTileWall; break;
        case '%': code = kTileBrick; break;
        case 'l':
          code = kTileFlag;
          ++s.FlagsTotal;
          break;
        case 'o':
          code = kTileBomb;
          ++s.BombsTotal;
          break;
        case 'v': code = kTileHazard; break;
        case '*': code = kTileExit; break;
        case 'B':
          s.BallX = kCellUnitsX * c + 50;
          s.BallY = kCellUnitsY * r + 70;
          break;
        case 'U':
        case 'D':
          s.LiftX = kCellUnitsX * c;
          s.LiftY = kCellUnitsY * r;
          s.LiftVY = row[static_cast<std::size_t>(c - 1)] == 'U' ? -10 : 10;
          break;
        default: break;
      }
      s.SetBoard(c, r, code);
    }
  }
}

PlayResult PlayMap(const LevelSetup& setup, std::multimap<int, Action> script) {
  FakeGame game;
  GameState& s = game.state;
  BuildLevel(s, setup.map);
  s.TimeLimit = setup.timeLimit;
  s.DeathSound = setup.deathSound;
  s.GameActive = true;
  s.PlayerLevel = {0, 1};
  s.PlayerScore = {0, 0};
  s.CurrentPlayer = 1;
  s.LiftPause = 0;
  s.OnLift = false;
  s.FrameCount.fill(setup.frames);
  s.FrameCount[static_cast<std::size_t>(SpriteSet::Explosion)] = setup.explosionFrames;
  s.FrameCount[static_cast<std::size_t>(SpriteSet::Ball)] = setup.ballFrames;
  game.settings.PlayerDifficulty = {0, setup.difficulty, setup.difficulty};
  game.host.pumpLimit = 100'000;

  PlayResult result;
  game.host.onTick = [&result](GameContext& ctx, int) {
    const GameState& g = ctx.state;
    result.trace.push_back({g.BallX, g.BallY, g.BallVX, g.BallVY, g.OnLift, g.LiftY, g.LiftVY,
                            g.BombsCarried, g.FlagsTaken, g.Dying, g.Exiting,
                            static_cast<RecordingSounds&>(ctx.sounds).played.size()});
  };
  game.host.StartLevelScript(std::move(script));
  result.won = PlayLevel(game.ctx);
  result.state = s;
  result.sounds = game.sounds.played;
  result.ticks = game.screen.paints;
  result.timerRunningAfter = game.host.timerRunning;
  result.hung = game.host.hitPumpLimit;
  return result;
}

namespace {
SteeringKey SteeringKeyOf(Key key) {
  switch (key) {
    case Key::Left: return SteeringKey::Left;
    case Key::Right: return SteeringKey::Right;
    case Key::Fire: break;
  }
  return SteeringKey::Fire;
}
}  // namespace

std::pair<const int, Action> Press(int tick, Key key) {
  return {tick, [key](GameContext& ctx) { SteeringKeyDown(ctx.state, SteeringKeyOf(key)); }};
}

std::pair<const int, Action> Release(int tick, Key key) {
  return {tick, [key](GameContext& ctx) { SteeringKeyUp(ctx.state, SteeringKeyOf(key)); }};
}

std::pair<const int, Action> At(int tick, Action action) { return {tick, std::move(action)}; }

std::pair<const int, Action> Quit(int tick) {
  return {tick, [](GameContext& ctx) { ctx.state.StopRequested = true; }};
}

}  // namespace tumbrix::testing
