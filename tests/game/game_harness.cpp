/*
 * Runs the game headless for tests. VirtualHost advances its clock only in Sleep1ms, and its pump
 * runs scripted actions and the one-second level timer. The recording fakes log into one shared
 * event list. BuildLevel turns a text map into board cells, and PlayMap wires a FakeGame, plays
 * one level through PlayLevel and collects a trace of each tick. FakeGame's constructor points
 * every fake at that game's context, state and event log, so a fake works only inside its own
 * FakeGame. Each intro dialog restarts the level script, so script ticks count from the start of
 * the current level.
 */
#include "game_harness.h"

#include "game/play_loop.h"

namespace tumbrix::testing {

void VirtualHost::Sleep1ms() {
  ++now;
  // The timer counts only while running; a stopped timer keeps its count until SetGameTimer
  // restarts it from zero.
  if (timerRunning) ++timerMs;
}

void VirtualHost::SetGameTimer(bool running) {
  if (running && !timerRunning) timerMs = 0;  // a restarted timer waits a whole interval
  timerRunning = running;
}

void VirtualHost::StartLevelScript(std::multimap<int, Action> script) {
  script_ = std::move(script);
  levelPumps = 0;
}

void VirtualHost::PumpMessages() {
  ++totalPumps;
  // tickPlayed is the count before the increment, so the first pump reports tick 0 and runs
  // actions keyed 1; the third pump reports 2 and runs actions keyed 3.
  const int tickPlayed = levelPumps++;
  if (onTick) onTick(*ctx, tickPlayed);
  auto [first, last] = script_.equal_range(tickPlayed + 1);
  for (auto it = first; it != last; ++it) it->second(*ctx);
  // Drains whole seconds, e.g. timerMs 2300 gives two countdowns and leaves 300; seconds are
  // consumed even when no game is active.
  while (timerRunning && timerMs >= 1000) {
    timerMs -= 1000;
    if (ctx->state.GameActive) CountDown(ctx->state, &ctx->sounds);
  }
  // totalPumps is never reset per level, so the limit bounds the whole run; StopRequested makes
  // the game end, and hitPumpLimit becomes PlayResult::hung.
  if (totalPumps >= pumpLimit) {
    hitPumpLimit = true;
    ctx->state.StopRequested = true;
  }
}

void RecordingScreen::SetFrozen(bool f) {
  frozen = f;
  Log(f ? "freeze" : "release");
}

void FakeSprites::LoadFixedSprites(const std::string& folder, const std::string& ext) {
  for (SpriteSet s : {SpriteSet::Empty, SpriteSet::Lift, SpriteSet::Ball, SpriteSet::Bomb,
                      SpriteSet::Exit}) {
    state->FrameCount[static_cast<std::size_t>(s)] = frames;
  }
  // Explosion gets its own frame count, set after the loop.
  state->FrameCount[static_cast<std::size_t>(SpriteSet::Explosion)] = explosionFrames;
  if (events) events->push_back("fixed sprites " + folder + " " + ext);
}

void FakeSprites::LoadLevelSprites() {
  for (SpriteSet s : {SpriteSet::Hazard, SpriteSet::Flag, SpriteSet::Brick, SpriteSet::Wall}) {
    state->FrameCount[static_cast<std::size_t>(s)] = frames;
  }
  if (events) events->push_back("level sprites");
}

// Kind 1 clears the fixed sets including Explosion, kind 2 the four level sets; any other kind
// only logs.
void FakeSprites::FreeSprites(int kind) {
  if (kind == 1) {
    for (SpriteSet s : {SpriteSet::Empty, SpriteSet::Lift, SpriteSet::Explosion, SpriteSet::Ball,
                        SpriteSet::Bomb, SpriteSet::Exit}) {
      state->FrameCount[static_cast<std::size_t>(s)] = 0;
    }
  } else if (kind == 2) {
    for (SpriteSet s : {SpriteSet::Hazard, SpriteSet::Flag, SpriteSet::Brick, SpriteSet::Wall}) {
      state->FrameCount[static_cast<std::size_t>(s)] = 0;
    }
  }
  if (events) events->push_back("free " + std::to_string(kind));
}

void ScriptedDialogs::Note(const std::string& e) {
  if (events) events->push_back(e);
  // Snapshots timer and freeze state as each dialog opens, so tests can check the game paused both
  // before showing it.
  timerRunningInDialog = host != nullptr && host->timerRunning;
  frozenInDialog = screen != nullptr && screen->frozen;
}

bool ScriptedDialogs::ShowLevelIntro(const LevelIntroView& view) {
  intros.push_back(view);
  Note("intro " + view.verdieping);
  // Drops any actions left from the previous level and restarts tick counting for the new one.
  host->StartLevelScript({});
  // The intro number counts intros so far, starting at 1; without onIntro the level is played.
  return onIntro ? onIntro(*ctx, view, static_cast<int>(intros.size())) : true;
}

void ScriptedDialogs::ShowInfo(const InfoView& view) {
  infos.push_back(view);
  Note("info");
}

void ScriptedDialogs::ShowGameCompleted(const GameCompletedView& view) {
  completed.push_back(view);
  Note("completed " + view.playerName);
}

void ScriptedDialogs::ShowEndScores(const EndScoresView& view) {
  endScores.push_back(view);
  Note("end scores");
}

void ScriptedDialogs::ShowRecordBroken(const std::string& proficiat, const std::string& tekst) {
  records.push_back(proficiat + " " + tekst);
  Note("record");
}

FakeGame::FakeGame() {
  host.ctx = &ctx;
  host.events = &events;
  screen.events = &events;
  sprites.state = &state;
  sprites.events = &events;
  dialogs.ctx = &ctx;
  dialogs.host = &host;
  dialogs.screen = &screen;
  dialogs.events = &events;
}

void BuildLevel(GameState& s, const std::vector<std::string>& rows) {
  // Clears the board, then walls in all four border lines, so map row r and column c land inside
  // them.
  s.cells.fill(kTileEmpty);
  for (int c = 0; c < kBoardColumns; ++c) {
    s.SetBoard(c, 0, kTileWall);
    s.SetBoard(c, kBoardRows - 1, kTileWall);
  }
  for (int r = 0; r < kBoardRows; ++r) {
    s.SetBoard(0, r, kTileWall);
    s.SetBoard(kBoardColumns - 1, r, kTileWall);
  }
  s.LiftX = s.LiftY = s.LiftVY = 0;
  s.FlagsTotal = s.BombsTotal = 0;
  // Rows beyond 10 and characters beyond column 16 are ignored; short rows and missing rows stay
  // empty.
  for (int r = 1; r <= 10 && r <= static_cast<int>(rows.size()); ++r) {
    const std::string& row = rows[static_cast<std::size_t>(r - 1)];
    for (int c = 1; c <= 16 && c <= static_cast<int>(row.size()); ++c) {
      int code = kTileEmpty;
      switch (row[static_cast<std::size_t>(c - 1)]) {
        case '#': code = kTileWall; break;
        case '%': code = kTileBrick; break;
        case 'l': code = kTileFlag; ++s.FlagsTotal; break;
        case 'o': code = kTileBomb; ++s.BombsTotal; break;
        case 'v': code = kTileHazard; break;
        case '*': code = kTileExit; break;
        case 'B':
          // The ball's position is in board units, the cell's origin plus a fixed offset; its cell
          // stays empty, as do lift cells.
          s.BallX = kCellUnitsX * c + 50;
          s.BallY = kCellUnitsY * r + 70;
          break;
        case 'U':
        case 'D':
          s.LiftX = kCellUnitsX * c;
          s.LiftY = kCellUnitsY * r;
          // 'U' gives a vertical speed of -10, 'D' +10; with several lift characters the last one
          // read wins.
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
  // Every sprite set gets setup.frames first; explosion and ball counts then override it.
  s.FrameCount.fill(setup.frames);
  s.FrameCount[static_cast<std::size_t>(SpriteSet::Explosion)] = setup.explosionFrames;
  s.FrameCount[static_cast<std::size_t>(SpriteSet::Ball)] = setup.ballFrames;
  game.settings.PlayerDifficulty = {0, setup.difficulty, setup.difficulty};
  game.host.pumpLimit = 100'000;

  PlayResult result;
  // Records the state as the pump sees it after each tick; the cast holds because ctx.sounds is
  // this FakeGame's RecordingSounds.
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
  // Ticks are counted as painted frames.
  result.ticks = game.screen.paints;
  result.timerRunningAfter = game.host.timerRunning;
  result.hung = game.host.hitPumpLimit;
  return result;
}

namespace {
bool& KeyFlag(GameState& s, Key key) {
  switch (key) {
    case Key::Left: return s.KeyLeft;
    case Key::Right: return s.KeyRight;
    case Key::Fire: break;
  }
  // Key::Fire breaks out of the switch to reach this return.
  return s.KeyFire;
}
}  // namespace

// The flag stays set until a Release for the same key runs.
std::pair<const int, Action> Press(int tick, Key key) {
  return {tick, [key](GameContext& ctx) { KeyFlag(ctx.state, key) = true; }};
}

std::pair<const int, Action> Release(int tick, Key key) {
  return {tick, [key](GameContext& ctx) { KeyFlag(ctx.state, key) = false; }};
}

std::pair<const int, Action> At(int tick, Action action) { return {tick, std::move(action)}; }

std::pair<const int, Action> Quit(int tick) {
  return {tick, [](GameContext& ctx) { ctx.state.StopRequested = true; }};
}

}  // namespace tumbrix::testing
