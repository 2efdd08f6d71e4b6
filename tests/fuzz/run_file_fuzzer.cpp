// Run files: any bytes in a player's run file are either refused with a reason or read as that
// player's run of that very level file, which replays without a fault within its ticks. Reading
// never changes the file and never writes another one.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_folder.h"
#include "fuzz_level.h"
#include "game/run_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tumbrix;
  using tumbrix::fuzz::Check;
  static const fuzz::FuzzFolder folder;
  const std::vector<unsigned char>& level = fuzz::FuzzLevel();
  folder.Clear();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string name = "runs/" + RunFileName(RunKind::Best, 12, "Ann");
  folder.Write(name, bytes);

  std::string error;
  const std::optional<Tape> run = LoadRun(folder.AppPath(), RunKind::Best, 12, "ann", level, error);
  Check(run.has_value() || !error.empty(), "a refusal without a reason");
  if (run) {
    Check(run->level == 12 && run->levelHash == LevelFileHash(level), "another level's run read");
    std::string player = run->player;
    for (char& c : player) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    Check(player == "ann", "another player's run read");
    const RunResult replay = ReplayTape(level, *run, 600);
    Check(replay.ticks >= 1 && replay.ticks <= 600, "a replay ran past its ticks");
  }
  Check(folder.Read(name) == bytes, "reading changed the run file");
  folder.CheckOnly({"runs", name});
  return 0;
}
