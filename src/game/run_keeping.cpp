/*
 * Turns the recorder's keys into a tape when a level ends and files it in the level set's runs
 * folder, and finds a kept run again for a coming level. Both read the level file from the program
 * folder. KeepRun stamps that file's hash on the tape. KeptRunOfLevel hands the file's bytes to
 * LoadRun, which refuses a run whose hash no longer matches.
 */
#include "game/run_keeping.h"

#include "files/best_times.h"
#include "files/file_io.h"
#include "game/level_loader.h"
#include "game/play_loop.h"
#include "game/run_files.h"

namespace tumbrix {

std::optional<Tape> RecordedTape(const RunRecorder& recorder, bool won, int secondsUsed) {
  if (!recorder.Exact()) return std::nullopt;
  Tape tape;
  tape.difficulty = recorder.Difficulty();
  tape.mirror = recorder.Mirror();
  tape.start = recorder.Start();
  tape.changes = recorder.Changes();
  // A limit outside 1..255 is stored as 0: 300 gives 0, 90 stays 90.
  tape.timeLimit =
      recorder.TimeLimit() >= 1 && recorder.TimeLimit() <= 255 ? recorder.TimeLimit() : 0;
  // Ticks() leaves out the tick that ended the level, hence + 1; a loss stores 0 seconds.
  tape.ended = RunEnd{won, recorder.Ticks() + 1, won ? secondsUsed : 0};
  return tape;
}

void KeepRun(GameContext& ctx, int level, bool won) {
  const GameState& s = ctx.state;
  if (s.StopRequested) return;
  const int player = s.CurrentPlayer;
  if (player < 1 || player > 2) return;
  const std::string& name = ctx.settings.PlayerName[static_cast<std::size_t>(player)];
  // With limit 120 and 100 left this gives 21, the figure both stored in the tape and compared
  // with the best times.
  const int seconds = s.play.TimeLimit - s.play.TimeLeft + 1;
  std::optional<Tape> tape = RecordedTape(s.recorder, won, seconds);
  if (!tape || name.empty()) return;
  const int difficulty = tape->difficulty;
  const std::optional<std::string> bytes =
      ReadFileBytes(s.AppPath + LevelPath(difficulty, level), kMaxLevelFileBytes);
  if (!bytes) return;
  tape->player = name;
  tape->level = level;
  tape->levelHash =
      LevelFileHash({reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size()});

  // The folder follows the difficulty the run was recorded at.
  const std::string set = BestTimesFolder(s.DataFolder(), difficulty);
  SaveRun(set, RunKind::Last, *tape);
  if (!won) return;
  // Strictly less: a time equal to the best so far keeps the older run.
  if (seconds < ReadOwnBestTime(set, name, level)) SaveRun(set, RunKind::Best, *tape);
  if (seconds < ReadAbsoluteBestTime(set, level)) SaveRun(set, RunKind::Record, *tape);
}

std::optional<Tape> KeptRunOfLevel(const GameContext& ctx, int level,
                                   const std::vector<RunKind>& kinds, bool sameMirror,
                                   std::string& levelFile) {
  const GameState& s = ctx.state;
  const Settings& settings = ctx.settings;
  const int player = s.CurrentPlayer;
  if (player < 1 || player > 2 || !settings.OwnLevelSet.empty()) return std::nullopt;
  const int difficulty = CurrentDifficulty(s, settings);
  std::optional<std::string> bytes =
      ReadFileBytes(s.AppPath + LevelPath(difficulty, level), kMaxLevelFileBytes);
  if (!bytes) return std::nullopt;
  // The bytes move into the caller's string so a span over them can outlive this call.
  levelFile = std::move(*bytes);
  const std::span<const unsigned char> file(
      reinterpret_cast<const unsigned char*>(levelFile.data()), levelFile.size());
  const std::string& name = settings.PlayerName[static_cast<std::size_t>(player)];
  const std::string set = BestTimesFolder(s.DataFolder(), difficulty);
  // Kinds are tried in the caller's order; one that is missing, refused, or at another difficulty
  // or mirror falls through to the next.
  for (const RunKind kind : kinds) {
    std::string error;
    std::optional<Tape> run = LoadRun(set, kind, level, name, file, error);
    if (run && run->difficulty == difficulty &&
        (!sameMirror || run->mirror == PlayerMirror(s, settings))) {
      return run;
    }
  }
  return std::nullopt;
}

}  // namespace tumbrix
