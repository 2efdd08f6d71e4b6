/*
 * Plays shipped levels of difficulty 2 one after another from their tapes, wrapping past the last
 * level, until a watch ends early, a stop is requested or a full round finds nothing to play. The
 * return value is the level after the last one tried, so the next demo carries on from there.
 */
#include "game/title_demo.h"

#include "files/file_io.h"
#include "files/level_count.h"
#include "game/level_loader.h"
#include "game/run_watching.h"
#include "game/texts.h"

namespace tumbrix {

namespace {

// The demo's difficulty: the first set's normal one, plain.
constexpr int kDemoDifficulty = 2;

}  // namespace

int RunTitleDemo(GameContext& ctx, int firstLevel) {
  GameState& s = ctx.state;
  // A start out of range falls back to level 1.
  int level = firstLevel >= 1 && firstLevel <= kLevelCount ? firstLevel : 1;
  int missing = 0;
  while (!s.StopRequested && missing < kLevelCount) {
    const std::string path = s.AppPath + LevelPath(kDemoDifficulty, level);
    const std::optional<std::string> bytes = ReadFileBytes(path, kMaxLevelFileBytes);
    // The tape file sits beside the level file: the path's last four characters become ".tape".
    const std::optional<std::string> text =
        ReadFileBytes(path.substr(0, path.size() - 4) + ".tape", kMaxTapeFileBytes);
    std::string error;
    const auto tapes = text ? ParseTapes(*text, error) : std::nullopt;
    const Tape* tape = nullptr;
    if (bytes && tapes) {
      for (const Tape& t : *tapes) {
        // When several tapes match, the last unmirrored one at the demo difficulty is played.
        if (t.difficulty == kDemoDifficulty && !t.mirror) tape = &t;
      }
    }
    const int current = level;
    // Advanced before the check, so a skipped level still moves on; level kLevelCount wraps to 1.
    level = level % kLevelCount + 1;
    if (!tape) {
      ++missing;  // a level without its file or tape is passed over
      continue;
    }
    // Only kLevelCount skips in a row end the demo.
    missing = 0;
    s.watch.demo = true;
    const bool toTheEnd =
        WatchRun(ctx, {{reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size()},
                       current,
                       *tape,
                       std::string(Text(TextId::DemoCaption, ctx.settings.Language))});
    s.watch.demo = false;
    if (!toTheEnd) break;  // a key or a click ended it
  }
  return level;
}

}  // namespace tumbrix
