#include "search.h"

#include <array>
#include <cstdint>
#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "files/best_times.h"
#include "game/level_preparation.h"
#include "game/physics.h"
#include "game/play_loop.h"

namespace tumbrix::verifier {
namespace {

// The ms a tick lasts on the virtual clock of the headless play loop: it sleeps until the
// tick's deadline, and the pump takes no time there.
constexpr int kVirtualTickMs = kTickMs;

// What a tick depends on, small enough to keep millions of.
struct Snapshot {
  std::array<std::uint8_t, kBoardColumns * kBoardRows> cells;
  int ballX, ballY, ballVX, ballVY;
  int liftY, liftVY, liftPause;
  int flagsTaken, bombsCarried, timeLeft, timerMs, tick;
  bool onLift, keyLeft, keyRight;
  bool grounded, started;
  int parent;       // index of the node it came from, -1 for the start
  std::uint8_t choice;  // how the keys were set at its first tick
};

enum Steer : std::uint8_t { kNone = 0, kLeft = 1, kRight = 2 };
constexpr std::uint8_t kFireBit = 4;

Snapshot Capture(const GameState& s, const LevelRun& run, int timerMs, int tick) {
  Snapshot n{};
  for (std::size_t i = 0; i < s.cells.size(); ++i) n.cells[i] = static_cast<std::uint8_t>(s.cells[i]);
  n.ballX = s.BallX, n.ballY = s.BallY, n.ballVX = s.BallVX, n.ballVY = s.BallVY;
  n.liftY = s.LiftY, n.liftVY = s.LiftVY, n.liftPause = s.LiftPause;
  n.flagsTaken = s.FlagsTaken, n.bombsCarried = s.BombsCarried, n.timeLeft = s.TimeLeft;
  n.timerMs = timerMs, n.tick = tick;
  n.onLift = s.OnLift, n.keyLeft = s.KeyLeft, n.keyRight = s.KeyRight;
  n.grounded = run.grounded, n.started = run.started;
  return n;
}

void Restore(const Snapshot& n, GameState& s, LevelRun& run) {
  for (std::size_t i = 0; i < s.cells.size(); ++i) s.cells[i] = n.cells[i];
  s.BallX = n.ballX, s.BallY = n.ballY, s.BallVX = n.ballVX, s.BallVY = n.ballVY;
  s.LiftY = n.liftY, s.LiftVY = n.liftVY, s.LiftPause = n.liftPause;
  s.FlagsTaken = n.flagsTaken, s.BombsCarried = n.bombsCarried, s.TimeLeft = n.timeLeft;
  s.OnLift = n.onLift, s.KeyLeft = n.keyLeft, s.KeyRight = n.keyRight, s.KeyFire = false;
  s.Dying = s.Exiting = false;
  s.ExitTicks = s.ExplosionFrame = 0;
  run.won = false, run.grounded = n.grounded, run.started = n.started;
}

// States this close are taken as one: the search keeps the first it reaches.
std::uint64_t Key(const Snapshot& n) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  for (std::uint8_t c : n.cells) mix(c);
  for (int v : {n.ballX / 8, n.ballY / 8, n.ballVX / 2, n.ballVY / 3, n.liftY, n.liftVY, n.liftPause,
                n.bombsCarried, static_cast<int>(n.onLift), static_cast<int>(n.keyLeft),
                static_cast<int>(n.keyRight)}) {
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)));
  }
  return h;
}

testing::SolutionTape TapeOf(const std::vector<Snapshot>& nodes, int last, int difficulty,
                             bool mirror) {
  std::vector<const Snapshot*> path;
  for (int i = last; i >= 0; i = nodes[static_cast<std::size_t>(i)].parent) {
    path.push_back(&nodes[static_cast<std::size_t>(i)]);
  }
  testing::SolutionTape tape;
  tape.difficulty = difficulty;
  tape.mirror = mirror;
  bool left = false, right = false;
  for (auto it = path.rbegin() + 1; it != path.rend(); ++it) {
    const Snapshot& n = **it;
    const int first = nodes[static_cast<std::size_t>(n.parent)].tick;  // its first tick
    const bool wantLeft = (n.choice & 3) == kLeft, wantRight = (n.choice & 3) == kRight;
    if (left != wantLeft) tape.changes.push_back({first, SteeringKey::Left, wantLeft});
    if (right != wantRight) tape.changes.push_back({first, SteeringKey::Right, wantRight});
    left = wantLeft, right = wantRight;
    if (n.choice & kFireBit) {
      tape.changes.push_back({first, SteeringKey::Fire, true});
      tape.changes.push_back({first + 1, SteeringKey::Fire, false});
    }
  }
  // Key changes at tick 0 happen before play starts, which clears the keys: move them to 1.
  for (testing::KeyChange& c : tape.changes) {
    if (c.tick < 1) c.tick = 1;
  }
  return tape;
}

// Steps (4-connected, gravity ignored) from the ball's cell to the nearest flag left, or to the
// exit once every flag is taken. Breakable walls cost a few steps; walls and hazards block.
int Distance(const Snapshot& n) {
  const int start = ColumnOf(n.ballX) + kBoardColumns * RowOf(n.ballY);
  bool flagsLeft = false;
  for (std::uint8_t c : n.cells) flagsLeft = flagsLeft || c == kTileFlag;
  const int target = flagsLeft ? kTileFlag : kTileExit;
  std::array<int, kBoardColumns * kBoardRows> dist;
  dist.fill(1 << 20);
  dist[static_cast<std::size_t>(start)] = 0;
  // A small bucket queue: costs are 1 or 4.
  std::vector<std::vector<int>> buckets(1);
  buckets[0].push_back(start);
  for (std::size_t d = 0; d < buckets.size(); ++d) {
    for (std::size_t k = 0; k < buckets[d].size(); ++k) {
      const int cell = buckets[d][k];
      if (dist[static_cast<std::size_t>(cell)] != static_cast<int>(d)) continue;
      if (n.cells[static_cast<std::size_t>(cell)] == target) return static_cast<int>(d);
      for (int step : {1, -1, kBoardColumns, -kBoardColumns}) {
        const int next = cell + step;
        if (next < 0 || next >= static_cast<int>(n.cells.size())) continue;
        const int code = n.cells[static_cast<std::size_t>(next)];
        if (code == kTileWall || code == kTileHazard) continue;
        const int cost = static_cast<int>(d) + (code == kTileBrick ? 4 : 1);
        if (cost < dist[static_cast<std::size_t>(next)]) {
          dist[static_cast<std::size_t>(next)] = cost;
          if (buckets.size() <= static_cast<std::size_t>(cost)) buckets.resize(static_cast<std::size_t>(cost) + 1);
          buckets[static_cast<std::size_t>(cost)].push_back(next);
        }
      }
    }
  }
  return 1000;
}

int Score(const Snapshot& n) { return n.flagsTaken * 1000 - Distance(n) * 10 + n.bombsCarried * 50; }

}  // namespace

SearchResult FindWin(const LevelData& level, int difficulty, bool mirror, const SearchLimits& limits) {
  GameState s;
  ApplyLevel(s, level, "");
  s.TimeLimit = PlayedTimeLimit(level.timeLimit, difficulty, 0, kNoBestTime, kNoBestTime);
  CountLevelContents(s);
  s.GameActive = true;
  s.PlayerLevel = {0, 1};
  s.FrameCount.fill(8);
  s.FrameCount[static_cast<std::size_t>(SpriteSet::Explosion)] = 10;
  Settings settings;
  settings.PlayerDifficulty = {0, difficulty, difficulty};
  LevelRun run;
  BeginPlay(s, run);

  SearchResult result;
  std::vector<Snapshot> nodes;
  nodes.push_back(Capture(s, run, 0, 0));
  nodes.back().parent = -1;
  std::unordered_set<std::uint64_t> seen{Key(nodes.back())};
  std::vector<int> frontier{0};
  std::vector<Snapshot> children;
  while (!frontier.empty()) {
    children.clear();
    for (const int i : frontier) {
      for (std::uint8_t choice = 0; choice < 6; ++choice) {
        if (choice == 3) continue;
        const Snapshot& from = nodes[static_cast<std::size_t>(i)];
        if ((choice & kFireBit) && from.bombsCarried == 0) continue;
        Restore(from, s, run);
        int timerMs = from.timerMs;
        int tick = from.tick;
        // Keys change in the message pump between ticks; the first tick has none before it.
        auto press = [&] {
          s.KeyLeft = (choice & 3) == kLeft;
          s.KeyRight = (choice & 3) == kRight;
          s.KeyFire = (choice & kFireBit) != 0;
        };
        if (tick > 0) press();
        bool ended = false;
        for (int t = 0; t < limits.ticksPerChoice && !ended; ++t) {
          ended = StepTick(s, settings, run, nullptr, nullptr) == TickResult::Ended;
          ++tick;
          timerMs += kVirtualTickMs;
          if (tick == 1 && from.tick == 0) press();
          else if (t == 0) s.KeyFire = false;  // the fire key is let go after one tick
          while (timerMs >= 1000) {
            timerMs -= 1000;
            CountDown(s, nullptr);
          }
          if (run.won || s.Dying) break;
        }
        if (s.Dying) continue;
        Snapshot n = Capture(s, run, timerMs, tick);
        n.parent = i;
        n.choice = choice;
        if (run.won) {
          nodes.push_back(n);
          result.statesSeen = seen.size();
          result.tape = TapeOf(nodes, static_cast<int>(nodes.size() - 1), difficulty, mirror);
          return result;
        }
        if (ended || tick >= limits.maxTicks) continue;
        if (!seen.insert(Key(n)).second) continue;
        children.push_back(n);
      }
    }
    if (seen.size() >= limits.maxStates) break;
    // Keep the most promising, at most a few per cell, so the beam does not collapse onto one.
    std::vector<std::pair<int, std::size_t>> ranked;
    ranked.reserve(children.size());
    for (std::size_t k = 0; k < children.size(); ++k) ranked.emplace_back(-Score(children[k]), k);
    std::sort(ranked.begin(), ranked.end());
    std::unordered_map<std::uint64_t, int> perCell;
    frontier.clear();
    for (const auto& [score, k] : ranked) {
      if (frontier.size() >= limits.beamWidth) break;
      const Snapshot& c = children[k];
      const std::uint64_t bucket = (static_cast<std::uint64_t>(c.flagsTaken) << 32) |
                                   static_cast<std::uint64_t>(ColumnOf(c.ballX) * 100 + RowOf(c.ballY)) << 8 |
                                   static_cast<std::uint64_t>(c.bombsCarried);
      if (++perCell[bucket] > limits.perCell) continue;
      nodes.push_back(c);
      frontier.push_back(static_cast<int>(nodes.size() - 1));
    }
  }
  result.statesSeen = seen.size();
  return result;
}

}  // namespace tumbrix::verifier
