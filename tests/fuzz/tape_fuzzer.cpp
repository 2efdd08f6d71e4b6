// Tape files: any text is either refused with a reason and its line, or read into tapes that
// write back to a text reading as the same tapes, and that replay on a level without a fault,
// ending within the ticks they are given.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_folder.h"
#include "fuzz_level.h"
#include "game/tape.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tumbrix;
  using tumbrix::fuzz::Check;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto tapes = ParseTapes(text, error);
  if (!tapes) {
    Check(
        error.starts_with("line ") || error.starts_with("the last") || error.starts_with("larger"),
        "a tape refused without its line");
    return 0;
  }
  const auto again = ParseTapes(FormatTapes(*tapes, "again"), error);
  Check(again.has_value() && *again == *tapes, "tapes written back read differently");

  const std::vector<unsigned char>& level = fuzz::FuzzLevel();
  for (std::size_t i = 0; i < tapes->size() && i < 4; ++i) {
    const RunResult run = ReplayTape(level, (*tapes)[i], 600);
    Check(run.ticks >= 1 && run.ticks <= 600, "a replay ran past its ticks");
    Check(!run.won || run.secondsUsed <= run.timeLimit + 1, "a win after the time ran out");
  }
  return 0;
}
