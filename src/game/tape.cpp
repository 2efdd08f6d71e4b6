#include "game/tape.h"

#include <charconv>
#include <sstream>

namespace tumbrix {
namespace {

const char* KeyName(SteeringKey key) {
  switch (key) {
    case SteeringKey::Left: return "left";
    case SteeringKey::Right: return "right";
    case SteeringKey::Fire: break;
  }
  return "fire";
}

std::optional<SteeringKey> KeyNamed(const std::string& name) {
  for (SteeringKey key : {SteeringKey::Left, SteeringKey::Right, SteeringKey::Fire}) {
    if (name == KeyName(key)) return key;
  }
  return std::nullopt;
}

// A whole word as a number in [low, high].
std::optional<int> NumberIn(const std::string& word, int low, int high) {
  int value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

std::optional<bool> YesNo(const std::string& word) {
  if (word == "yes") return true;
  if (word == "no") return false;
  return std::nullopt;
}

// The longest run a tape can describe: far beyond 255 seconds of play.
constexpr int kMaxTick = 1'000'000;

}  // namespace

std::optional<std::vector<Tape>> ParseTapes(const std::string& text, std::string& error) {
  if (text.size() > kMaxTapeFileBytes) {
    error = "larger than a tape file can be (" + std::to_string(kMaxTapeFileBytes) + " bytes)";
    return std::nullopt;
  }
  std::vector<Tape> tapes;
  std::istringstream in(text);
  std::string line;
  bool open = false;
  for (int number = 1; std::getline(in, line); ++number) {
    if (const auto semicolon = line.find(';'); semicolon != std::string::npos) {
      line.erase(semicolon);
    }
    std::istringstream words(line);
    std::string first;
    if (!(words >> first)) continue;
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    };
    if (first == "tape") {
      if (open) return fail("a tape starts before the last one ended");
      std::string d, difficulty, m, mirror;
      words >> d >> difficulty >> m >> mirror;
      const std::optional<int> level = NumberIn(difficulty, 1, 4);
      const std::optional<bool> mirrored = YesNo(mirror);
      if (d != "difficulty" || m != "mirror" || !level || !mirrored) {
        return fail("expected 'tape difficulty <1..4> mirror <yes|no>'");
      }
      tapes.push_back({*level, *mirrored, {}, {}});
      open = true;
    } else if (first == "start") {
      if (!open || !tapes.back().changes.empty()) {
        return fail("'start' follows its tape's first line");
      }
      std::string p, pause, o, onLift;
      words >> p >> pause >> o >> onLift;
      const std::optional<int> ticks = NumberIn(pause, 0, 24);
      const std::optional<bool> riding = YesNo(onLift);
      if (p != "lift-pause" || o != "on-lift" || !ticks || !riding) {
        return fail("expected 'start lift-pause <0..24> on-lift <yes|no>'");
      }
      tapes.back().start = {*ticks, *riding};
    } else if (first == "end") {
      if (!open) return fail("'end' without a tape");
      open = false;
    } else {
      if (!open) return fail("a key change outside a tape");
      const std::optional<int> tick = NumberIn(first, 1, kMaxTick);
      std::string change;
      words >> change;
      if (!tick || change.size() < 2 || (change[0] != '+' && change[0] != '-')) {
        return fail("expected '<tick> +key' or '<tick> -key', ticks from 1");
      }
      const std::optional<SteeringKey> key = KeyNamed(change.substr(1));
      if (!key) return fail("the keys are left, right and fire");
      std::vector<KeyChange>& changes = tapes.back().changes;
      if (!changes.empty() && *tick < changes.back().tick) return fail("ticks never go back");
      changes.push_back({*tick, *key, change[0] == '+'});
    }
  }
  if (open) {
    error = "the last tape has no 'end'";
    return std::nullopt;
  }
  return tapes;
}

std::string FormatTapes(const std::vector<Tape>& tapes, const std::string& comment) {
  std::ostringstream out;
  if (!comment.empty()) out << "; " << comment << "\n";
  for (const Tape& tape : tapes) {
    out << "tape difficulty " << tape.difficulty << " mirror " << (tape.mirror ? "yes" : "no")
        << "\n";
    if (tape.start != CarriedOver{}) {
      out << "start lift-pause " << tape.start.liftPause << " on-lift "
          << (tape.start.onLift ? "yes" : "no") << "\n";
    }
    for (const KeyChange& c : tape.changes) {
      out << c.tick << " " << (c.down ? '+' : '-') << KeyName(c.key) << "\n";
    }
    out << "end\n";
  }
  return out.str();
}

RunResult ReplayTape(std::span<const unsigned char> levelFile, const Tape& tape, int maxTicks,
                     const std::function<void(const LevelPlay&, int tick)>& watcher) {
  const PlayRules rules{tape.difficulty, 0, tape.mirror};
  return RunKeyScript(LevelRunner(levelFile, rules, tape.start), tape.changes, maxTicks, watcher);
}

}  // namespace tumbrix
