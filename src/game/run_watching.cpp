/*
 * Replays a tape on the game window and picks which tape to replay. WatchRun saves the state
 * fields the watched level overwrites and loads that level from the checked file bytes. It starts
 * from the tape's carried-over start, steps ticks paced by the host clock and sets each tape key
 * after the tick it is stamped with, then puts the saved state back. WatchKey only sets flags in
 * state.watch, which the loop reads on each pass. ShowReplays lists the runs of three level sets
 * and watches the chosen one.
 */
#include "game/run_watching.h"

#include <algorithm>
#include <array>
#include <utility>

#include "files/file_io.h"
#include "game/level_loader.h"
#include "game/physics.h"
#include "game/play_loop.h"
#include "game/run_files.h"
#include "game/run_keeping.h"
#include "game/sprite_sets.h"
#include "game/texts.h"

namespace tumbrix {

namespace {

// How long the last frame of a run that played to its end stays.
constexpr int kEndHoldMs = 1000;

// The demo shows the bare caption; other runs add the speed, and a pause mark while paused.
std::string CaptionWithState(const std::string& caption, const WatchControls& w,
                             Language language) {
  if (w.demo) return caption;
  std::string line =
      caption + "   " + FillText(TextId::ReplaySpeed, language, {std::to_string(w.speed)});
  if (w.paused) line += "   " + std::string(Text(TextId::ReplayPaused, language));
  return line;
}

}  // namespace

std::string RunCaption(const Tape& run, int level, Language language) {
  const int seconds = run.ended ? run.ended->seconds : 0;
  return FillText(TextId::ReplayCaption, language,
                  {run.player, std::to_string(level), std::to_string(seconds)});
}

// Outside watching no key is taken; while watching every key counts as taken, including ones that
// do nothing.
bool WatchKey(GameState& s, int character) {
  if (!s.Watching) return false;
  WatchControls& w = s.watch;
  if (w.demo) {
    w.leave = true;
    return true;
  }
  switch (character) {
    case 27: w.leave = true; break;
    case ' ':
    case 'p':
    case 'P': w.paused = !w.paused; break;
    case '1': w.speed = 1; break;
    case '2': w.speed = 2; break;
    case '4': w.speed = 4; break;
    case 'n':
    case 'N':
      // Steps add up: three presses while paused give three single ticks over the next three
      // passes of the loop.
      if (w.paused) ++w.steps;
      break;
    case 'r':
    case 'R': w.restart = true; break;
    default: break;
  }
  return true;
}

bool WatchRun(GameContext& ctx, const RunToWatch& watch) {
  GameState& s = ctx.state;
  const Tape& run = watch.run;
  // What the game had on the window: put back afterwards.
  const LevelPlay savedPlay = s.play;
  const PlayOverlay savedOverlay = s.overlay;
  const bool timerWasRunning = ctx.host.GameTimerRunning();
  // The fixed sets count as loaded when the ball set has frames; only fixed sets this call loads
  // are freed at the end.
  const bool hadFixedSets = s.play.Frames(SpriteSet::Ball) > 0;
  // A level the game has loaded (watching from its intro): its look comes back afterwards.
  const bool hadLevelSets = s.play.Frames(SpriteSet::Wall) > 0;
  const std::string savedTitle = s.LevelTitle, savedBackground = s.LevelBackgroundName;
  const auto savedColour = s.LevelColour;
  const std::array<std::string, 4> savedObjects{s.HazardObject, s.FlagObject, s.BrickObject,
                                                s.WallObject};

  ctx.host.SetGameTimer(false);  // the watched level counts its own seconds
  if (!hadFixedSets) LoadFixedSets(s, ctx.sprites);
  // Read mirrored as the run was played, so the board matches the tape's keys.
  const LevelData level = ReadLevel(watch.levelFile, run.mirror);
  const std::string background =
      watch.level >= 1 && watch.level < static_cast<int>(s.LevelBackground.size())
          ? s.LevelBackground[static_cast<std::size_t>(watch.level)]
          : std::string();
  ApplyLevel(s, level, background);
  LoadLevelSets(s, ctx.sprites);
  ctx.screen.ShowTitle(false);
  ctx.screen.BuildBoardSurface();
  // Computed once: the r key copies it back rather than reading the level again.
  const LevelPlay start = StartOfPlay(level, TapeRules(run), run.start, s.play.FrameCount);

  s.Watching = true;
  // Fresh controls, with only the demo flag carried over.
  s.watch = WatchControls{1, false, 0, false, false, s.watch.demo};
  s.play = start;
  const TickPorts ports{&ctx.screen, &ctx.sounds, &s.StopRequested};
  const Language language = ctx.settings.Language;
  std::size_t next = 0;
  int ticks = 0, timerMs = 0;
  bool ended = false;
  int heldMs = 0;
  std::int64_t deadline = ctx.host.TickCount() + kTickMs;
  while (!s.StopRequested && !s.watch.leave) {
    if (s.watch.restart) {
      s.watch.restart = false;
      s.play = start;
      next = 0;
      ticks = timerMs = heldMs = 0;
      ended = false;
    }
    s.overlay.caption = CaptionWithState(watch.caption, s.watch, language);
    // Paused, a pass runs one tick if a step is owed and none otherwise; running, it runs speed
    // ticks, so at 4 one pass of kTickMs plays four ticks.
    const int tickCount = s.watch.paused ? std::min(s.watch.steps, 1) : s.watch.speed;
    if (s.watch.paused) s.watch.steps = std::max(0, s.watch.steps - tickCount);
    for (int i = 0; i < tickCount && !ended; ++i) {
      // The ending tick is not counted in ticks, just as the recorder's Ticks() leaves it out.
      if (StepTick(s.play, run.difficulty, ports) == TickResult::Ended) {
        ended = true;
        break;
      }
      ++ticks;
      // The game timer's second, on the run's own clock, as the runner counts it.
      timerMs += kTickMs;
      // Every whole 1000 ms of run time counts the clock down once, however fast the watching
      // goes: at 4x that happens four times as often in real time.
      while (timerMs >= 1000) {
        timerMs -= 1000;
        CountDown(s.play, nullptr);
      }
      // Changes are walked in tape order: one the recorder stamped after its tick n is set here
      // after replay tick n, before tick n + 1, as it was before the runner's tick n + 1.
      for (; next < run.changes.size() && run.changes[next].tick <= ticks; ++next) {
        if (run.changes[next].tick == ticks)
          SetSteeringKey(s.play, run.changes[next].key, run.changes[next].down);
      }
    }
    if (tickCount == 0 || ended) ctx.screen.PaintFrame();  // the caption follows the keys
    // After the end each pass adds a tick's time; a paused watcher keeps the last frame until
    // unpausing or leaving.
    if (ended) {
      heldMs += kTickMs;
      if (heldMs >= kEndHoldMs && !s.watch.paused) break;
    }
    const std::int64_t now = ctx.host.TickCount();
    if (now < deadline) ctx.host.SleepUntil(deadline);
    ctx.host.PumpMessages();
    deadline += kTickMs;
    // A late pass moves the deadline on from now instead of running several passes back to back to
    // catch up.
    if (ctx.host.TickCount() >= deadline) deadline = ctx.host.TickCount() + kTickMs;
  }
  // Leaving after the end still returns false.
  const bool playedToEnd = ended && !s.watch.leave;
  s.Watching = false;
  s.watch = WatchControls{};

  FreeSets(s, ctx.sprites, SpriteKind::Level);
  FreeSets(s, ctx.sprites, SpriteKind::Board);
  if (!hadFixedSets) FreeSets(s, ctx.sprites, SpriteKind::Fixed);
  // The counts as freeing left them: savedPlay's counts would name sets that are no longer loaded.
  const FrameCounts frames = s.play.FrameCount;
  s.play = savedPlay;
  s.play.FrameCount = frames;
  s.overlay = savedOverlay;
  s.LevelTitle = savedTitle;
  s.LevelBackgroundName = savedBackground;
  s.LevelColour = savedColour;
  s.HazardObject = savedObjects[0];
  s.FlagObject = savedObjects[1];
  s.BrickObject = savedObjects[2];
  s.WallObject = savedObjects[3];
  // The game's own level had its sets loaded: load them again from the restored header fields and
  // rebuild its board.
  if (hadLevelSets && !s.StopRequested) {
    LoadLevelSets(s, ctx.sprites);
    ctx.screen.BuildBoardSurface();
  }
  if (!s.StopRequested) {
    if (!s.GameActive) {
      ctx.screen.ClearWindow();
      ctx.screen.ShowTitle(true);
    }
    ctx.host.SetGameTimer(timerWasRunning);
  }
  return playedToEnd;
}

std::optional<Tape> BestRunOfLevel(GameContext& ctx, int level, std::string& levelFile) {
  // Record first, then the player's best; the mirror need not match.
  return KeptRunOfLevel(ctx, level, {RunKind::Record, RunKind::Best}, false, levelFile);
}

void ShowReplays(GameContext& ctx) {
  GameState& s = ctx.state;
  const Language language = ctx.settings.Language;
  struct Found {
    int difficulty;
    RunEntry entry;
  };
  // The level sets, each by the highest difficulty that plays it.
  static constexpr std::pair<int, const char*> kSets[] = {{2, "1994"}, {3, "2004"}, {4, "Extreem"}};
  // found and view.lines grow together, so the chosen line's index picks its run.
  std::vector<Found> found;
  ReplayListView view;
  view.language = language;
  for (const auto& [difficulty, setName] : kSets) {
    const std::string set = BestTimesFolder(s.DataFolder(), difficulty);
    for (const RunEntry& entry : ListRuns(set)) {
      const TextId kind = entry.kind == RunKind::Record ? TextId::ReplaysRecord
                          : entry.kind == RunKind::Best ? TextId::ReplaysBest
                                                        : TextId::ReplaysLast;
      // The line names the run's own player and time, read from its file.
      const std::optional<std::string> text = ReadFileBytes(
          RunsFolder(set) + RunFileName(entry.kind, entry.level, entry.player), kMaxRunFileBytes);
      std::string error;
      const auto tapes = text ? ParseTapes(*text, error) : std::nullopt;
      // A file that cannot be read or does not hold exactly one tape is left off the list.
      if (!tapes || tapes->size() != 1) continue;
      const Tape& tape = tapes->front();
      view.lines.push_back(
          FillText(TextId::ReplaysLine, language,
                   {setName, std::to_string(entry.level), Text(kind, language), tape.player,
                    std::to_string(tape.ended ? tape.ended->seconds : 0)}));
      // The tape's own difficulty picks the level file and folder once the run is chosen.
      found.push_back({tape.difficulty, entry});
    }
  }
  const int chosen = ctx.dialogs.ChooseReplay(view);
  if (chosen < 0 || chosen >= static_cast<int>(found.size())) return;
  const Found& f = found[static_cast<std::size_t>(chosen)];
  const std::optional<std::string> bytes =
      ReadFileBytes(s.AppPath + LevelPath(f.difficulty, f.entry.level), kMaxLevelFileBytes);
  if (!bytes) return;
  const std::span<const unsigned char> file(reinterpret_cast<const unsigned char*>(bytes->data()),
                                            bytes->size());
  std::string error;
  const std::optional<Tape> run = LoadRun(BestTimesFolder(s.DataFolder(), f.difficulty),
                                          f.entry.kind, f.entry.level, f.entry.player, file, error);
  if (!run) return;  // changed since it was listed, or the level changed since the run
  WatchRun(ctx, {file, f.entry.level, *run, RunCaption(*run, f.entry.level, language)});
}

}  // namespace tumbrix
