/*
 * Builds small test levels from text maps and plays them headless through the real play loop.
 * MapSource fits a map into a 16 x 10 level source and rejects unknown characters. MapLevelFile
 * compiles that source to level file bytes, and BuildLevel also reads those bytes back into a
 * GameState. PlayMap prepares a FakeGame from a LevelSetup, records a TickTrace from the host's
 * tick hook and runs a multimap of tick-keyed actions, which Press, Release, At and Quit build as
 * pairs.
 */
#include "support/scripted_play.h"

#include <stdexcept>

#include "game/key_input.h"
#include "game/level_loader.h"
#include "game/play_loop.h"

namespace tumbrix::testing {

LevelSource MapSource(const std::vector<std::string>& rows, int liftDirection) {
  if (rows.size() > 10) throw std::invalid_argument("a map has at most 10 rows");
  LevelSource source;
  source.title = "Test";
  source.time = 100;
  source.liftDirection = liftDirection;
  // Every row starts as 16 empty cells and given characters overwrite a prefix, so a one-row map
  // "@#" leaves the rest of row 1 and rows 2..10 empty.
  source.map.assign(10, std::string(16, '.'));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].size() > 16) throw std::invalid_argument("a map row has at most 16 cells");
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      // A character is allowed only if it occurs in kSourceCells; the first one that does not
      // aborts the whole map with an exception naming it.
      if (std::string(kSourceCells).find(rows[r][c]) == std::string::npos) {
        throw std::invalid_argument("not a cell of the notation: '" + rows[r].substr(c, 1) + "'");
      }
      source.map[r][c] = rows[r][c];
    }
  }
  return source;
}

std::vector<unsigned char> MapLevelFile(const std::vector<std::string>& rows, int timeLimit,
                                        int liftDirection) {
  LevelSource source = MapSource(rows, liftDirection);
  source.time = timeLimit;
  return CompileLevel(source);
}

std::size_t CellByteOffset(const std::vector<unsigned char>& levelFile, int column, int row) {
  // The title's length and text, the colour and four picture pairs come first.
  const std::size_t cells = 1 + (levelFile.empty() ? 0 : levelFile[0]) + 1 + 8;
  // Rows and columns count from 1, row by row. With a 4-byte title the cells start at 1 + 4 + 1 +
  // 8 = 14, so cell (3, 2) lies at 14 + 16 + 2 = 32.
  return cells + static_cast<std::size_t>((row - 1) * 16 + column - 1);
}

void BuildLevel(GameState& s, const std::vector<std::string>& rows, int liftDirection) {
  ApplyLevel(s, ReadLevel(CompileLevel(MapSource(rows, liftDirection)), false), "");
}

PlayResult PlayMap(const LevelSetup& setup, std::multimap<int, Action> script) {
  FakeGame game;
  GameState& s = game.state;
  BuildLevel(s, setup.map, setup.liftDirection);
  // These overwrite what BuildLevel applied from the source (time 100, and the source's death
  // sound), so the setup's values are the ones played.
  s.play.TimeLimit = setup.timeLimit;
  s.play.DeathSound = setup.deathSound;
  s.GameActive = true;
  s.PlayerLevel = {0, 1};
  s.PlayerScore = {0, 0};
  s.CurrentPlayer = 1;
  s.play.LiftPause = 0;
  s.play.OnLift = false;
  // Every sprite set first gets setup.frames; only Explosion and Ball are then given their own
  // counts.
  s.play.FrameCount.fill(setup.frames);
  s.play.FrameCount[static_cast<std::size_t>(SpriteSet::Explosion)] = setup.explosionFrames;
  s.play.FrameCount[static_cast<std::size_t>(SpriteSet::Ball)] = setup.ballFrames;
  game.settings.PlayerDifficulty = {0, setup.difficulty, setup.difficulty};
  // result.hung reports afterwards whether this limit was hit.
  game.host.pumpLimit = 100'000;

  PlayResult result;
  // The hook holds result by reference, which stays valid because it runs only inside PlayLevel
  // below. The sound count relies on ctx.sounds being the game's RecordingSounds.
  game.host.onTick = [&result](GameContext& ctx, int) {
    const LevelPlay& g = ctx.state.play;
    result.trace.push_back({g.BallX, g.BallY, g.BallVX, g.BallVY, g.OnLift, g.LiftY, g.LiftVY,
                            g.BombsCarried, g.FlagsTaken, g.Dying, g.Exiting,
                            static_cast<RecordingSounds&>(ctx.sounds).played.size()});
  };
  game.host.StartLevelScript(std::move(script));
  result.won = PlayLevel(game.ctx);
  result.state = s;
  result.sounds = game.sounds.played;
  // The tick count is taken as the number of screen paints.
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
  // Fire reaches the same return as any value outside the switch.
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
