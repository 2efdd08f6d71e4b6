/*
 * Reads and writes solution tapes in their text form and replays one headless. ParseTapes works
 * line by line, drops ';' comments and tracks whether a tape is open, so 'tape' and 'end' must
 * alternate. It appends key changes to the newest tape. FormatTapes writes the same syntax with
 * KeyName, so KeyNamed reads its key names back. ReplayTape applies the level with the tape's
 * mirroring, sets the difficulty's time limit, turns each KeyChange into a scripted action at its
 * tick and runs PlayLevel with a tick hook that can stop the run.
 */
#include "support/solution_tape.h"

#include <sstream>

#include "files/best_times.h"
#include "game/level_loader.h"
#include "game/level_preparation.h"
#include "game/play_loop.h"
#include "support/fake_ports.h"

namespace tumbrix::testing {
namespace {

const char* KeyName(SteeringKey key) {
  switch (key) {
    case SteeringKey::Left: return "left";
    case SteeringKey::Right: return "right";
    case SteeringKey::Fire: break;
  }
  return "fire";
}

// Checks the three keys by the same names KeyName writes; any other word gives nullopt.
std::optional<SteeringKey> KeyNamed(const std::string& name) {
  for (SteeringKey key : {SteeringKey::Left, SteeringKey::Right, SteeringKey::Fire}) {
    if (name == KeyName(key)) return key;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<SolutionTape>> ParseTapes(const std::string& text, std::string& error) {
  std::vector<SolutionTape> tapes;
  std::istringstream in(text);
  std::string line;
  bool open = false;
  for (int number = 1; std::getline(in, line); ++number) {
    // Text from the first ';' on is dropped, so a comment-only line becomes empty and is skipped
    // by the next check.
    if (const auto semicolon = line.find(';'); semicolon != std::string::npos)
      line.erase(semicolon);
    std::istringstream words(line);
    std::string first;
    if (!(words >> first)) continue;
    // Line numbers count from 1 and include blank and comment lines, so they match the file as an
    // editor shows it.
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    };
    if (first == "tape") {
      if (open) return fail("a tape starts before the last one ended");
      std::string d, m, mirror;
      SolutionTape tape;
      // Words after the mirror value are not read, but a difficulty of 5 or a mirror of "true"
      // fails.
      if (!(words >> d >> tape.difficulty >> m >> mirror) || d != "difficulty" || m != "mirror" ||
          (mirror != "yes" && mirror != "no") || tape.difficulty < 1 || tape.difficulty > 4) {
        return fail("expected 'tape difficulty <1..4> mirror <yes|no>'");
      }
      tape.mirror = mirror == "yes";
      tapes.push_back(tape);
      open = true;
    } else if (first == "end") {
      if (!open) return fail("'end' without a tape");
      open = false;
    } else {
      if (!open) return fail("a key change outside a tape");
      int tick = 0;
      std::string change;
      try {
        std::size_t used = 0;
        // stoi accepts a numeric prefix, so "12x" would parse as 12 with used = 2; comparing used
        // with the length rejects it. Out-of-range numbers throw and land in the same catch.
        tick = std::stoi(first, &used);
        if (used != first.size()) throw std::invalid_argument(first);
      } catch (const std::exception&) {
        return fail("expected '<tick> +key' or '<tick> -key'");
      }
      if (!(words >> change) || change.size() < 2 || (change[0] != '+' && change[0] != '-')) {
        return fail("expected '<tick> +key' or '<tick> -key'");
      }
      const std::optional<SteeringKey> key = KeyNamed(change.substr(1));
      // tapes.back() exists here because open is only set after a push.
      std::vector<KeyChange>& changes = tapes.back().changes;
      if (!key) return fail("the keys are left, right and fire");
      // Equal ticks pass, so "40 -right" followed by "40 +left" is a valid pair of changes at one
      // tick.
      if (tick < 1 || (!changes.empty() && tick < changes.back().tick)) {
        return fail("ticks start at 1 and never go back");
      }
      changes.push_back({tick, *key, change[0] == '+'});
    }
  }
  // A tape left open at the end of the text fails the parse.
  if (open) {
    error = "the last tape has no 'end'";
    return std::nullopt;
  }
  return tapes;
}

std::string FormatTapes(const std::vector<SolutionTape>& tapes, const std::string& comment) {
  std::ostringstream out;
  if (!comment.empty()) out << "; " << comment << "\n";
  for (const SolutionTape& tape : tapes) {
    out << "tape difficulty " << tape.difficulty << " mirror " << (tape.mirror ? "yes" : "no")
        << "\n";
    for (const KeyChange& c : tape.changes) {
      out << c.tick << " " << (c.down ? '+' : '-') << KeyName(c.key) << "\n";
    }
    out << "end\n";
  }
  return out.str();
}

ReplayResult ReplayTape(std::span<const unsigned char> levelFile, const SolutionTape& tape,
                        int maxTicks,
                        const std::function<void(const GameState&, int tick)>& watcher) {
  FakeGame game;
  GameState& s = game.state;
  const LevelData level = ReadLevel(levelFile, tape.mirror);
  ApplyLevel(s, level, "");
  // The limit depends on the tape's difficulty, with game type 0 and no best time for either
  // player.
  s.TimeLimit = PlayedTimeLimit(level.timeLimit, tape.difficulty, 0, kNoBestTime, kNoBestTime);
  CountLevelContents(s);
  s.GameActive = true;
  s.StartingUp = false;
  s.PlayerLevel = {0, 1};
  s.PlayerScore = {0, 0};
  s.FrameCount.fill(8);
  s.FrameCount[static_cast<std::size_t>(SpriteSet::Explosion)] = 10;
  game.settings.PlayerDifficulty = {0, tape.difficulty, tape.difficulty};

  std::multimap<int, Action> script;
  for (const KeyChange& c : tape.changes) {
    // Each action copies its KeyChange, so the script does not refer back into the tape.
    script.emplace(c.tick, [c](GameContext& ctx) {
      if (c.down)
        SteeringKeyDown(ctx.state, c.key);
      else
        SteeringKeyUp(ctx.state, c.key);
    });
  }
  game.host.StartLevelScript(std::move(script));
  // The hook passes tick + 1 to match the tape's numbering from 1; once the hook's tick reaches
  // maxTicks it asks the loop to stop.
  game.host.onTick = [maxTicks, &watcher](GameContext& ctx, int tick) {
    if (watcher) watcher(ctx.state, tick + 1);
    if (tick >= maxTicks) ctx.state.StopRequested = true;
  };
  ReplayResult result;
  // A run ended by the maxTicks stop counts as lost even if PlayLevel returned true.
  result.won = PlayLevel(game.ctx) && !s.StopRequested;
  result.ticks = game.screen.paints;
  result.timeLimit = s.TimeLimit;
  // The + 1 counts the second in progress: limit 60 with 45 left gives 16.
  result.secondsUsed = s.TimeLimit - s.TimeLeft + 1;
  return result;
}

}  // namespace tumbrix::testing
