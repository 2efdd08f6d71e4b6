#include "search.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "files/best_times.h"
#include "game/level_preparation.h"
#include "game/physics.h"
#include "game/play_loop.h"
#include "route_estimate.h"

namespace tumbrix::verifier {
namespace {

// The ms a tick lasts on the virtual clock of the headless play loop: it sleeps until the
// tick's deadline, and the pump takes no time there.
constexpr int kVirtualTickMs = kTickMs;

// The path back to the start: which choice led to each kept state.
struct TrailStep {
  int parent;  // -1 for the start
  int tick;    // ticks played when the choice was made
  std::uint8_t choice;
};

// What a tick depends on. The keys held are not kept: every choice sets them anew.
struct Snapshot {
  Cells cells;
  int ballX, ballY, ballVX, ballVY;
  int liftY, liftVY, liftPause;
  int flagsTaken, bombsCarried, timeLeft, timerMs, tick;
  bool onLift, grounded, started;
  int trail;         // its step in the trail once kept
  TrailStep madeBy;  // the choice that led to it
};

enum Steer : std::uint8_t { kNone = 0, kLeft = 1, kRight = 2 };
constexpr std::uint8_t kFireBit = 4;

Snapshot Capture(const GameState& s, const LevelRun& run, int timerMs, int tick) {
  Snapshot n{};
  for (std::size_t i = 0; i < s.cells.size(); ++i)
    n.cells[i] = static_cast<std::uint8_t>(s.cells[i]);
  n.ballX = s.BallX, n.ballY = s.BallY, n.ballVX = s.BallVX, n.ballVY = s.BallVY;
  n.liftY = s.LiftY, n.liftVY = s.LiftVY, n.liftPause = s.LiftPause;
  n.flagsTaken = s.FlagsTaken, n.bombsCarried = s.BombsCarried, n.timeLeft = s.TimeLeft;
  n.timerMs = timerMs, n.tick = tick;
  n.onLift = s.OnLift, n.grounded = run.grounded, n.started = run.started;
  return n;
}

void Restore(const Snapshot& n, GameState& s, LevelRun& run) {
  for (std::size_t i = 0; i < s.cells.size(); ++i) s.cells[i] = n.cells[i];
  s.BallX = n.ballX, s.BallY = n.ballY, s.BallVX = n.ballVX, s.BallVY = n.ballVY;
  s.LiftY = n.liftY, s.LiftVY = n.liftVY, s.LiftPause = n.liftPause;
  s.FlagsTaken = n.flagsTaken, s.BombsCarried = n.bombsCarried, s.TimeLeft = n.timeLeft;
  s.OnLift = n.onLift, s.KeyLeft = s.KeyRight = s.KeyFire = false;
  s.Dying = s.Exiting = false;
  s.ExitTicks = s.ExplosionFrame = 0;
  run.won = false, run.grounded = n.grounded, run.started = n.started;
}

// States this close are taken as one: the search keeps the first it reaches.
std::uint64_t Key(const Snapshot& n) {
  std::uint64_t h = BoardKey(n.cells);
  auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  for (int v : {n.ballX / 8, n.ballY / 8, n.ballVX / 2, n.ballVY / 3, n.liftY, n.liftVY,
                n.liftPause, n.bombsCarried, static_cast<int>(n.onLift)}) {
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)));
  }
  return h;
}

// A set of 64-bit keys in one flat table: millions of states cost 16 bytes each.
class KeySet {
 public:
  bool Insert(std::uint64_t key) {
    if (key == 0) key = 1;
    if (2 * (size_ + 1) > slots_.size()) Grow();
    std::size_t i = key & (slots_.size() - 1);
    while (slots_[i] != 0) {
      if (slots_[i] == key) return false;
      i = (i + 1) & (slots_.size() - 1);
    }
    slots_[i] = key;
    ++size_;
    return true;
  }
  std::size_t Size() const { return size_; }

 private:
  void Grow() {
    std::vector<std::uint64_t> old(slots_.empty() ? 0 : slots_.size() * 2, 0);
    if (old.empty()) old.assign(1 << 16, 0);
    old.swap(slots_);
    size_ = 0;
    for (std::uint64_t k : old) {
      if (k != 0) Insert(k);
    }
  }
  std::vector<std::uint64_t> slots_;
  std::size_t size_ = 0;
};

testing::SolutionTape TapeOf(const std::vector<TrailStep>& trail, int last, int difficulty,
                             bool mirror) {
  std::vector<const TrailStep*> path;
  for (int i = last; trail[static_cast<std::size_t>(i)].parent >= 0;
       i = trail[static_cast<std::size_t>(i)].parent) {
    path.push_back(&trail[static_cast<std::size_t>(i)]);
  }
  testing::SolutionTape tape;
  tape.difficulty = difficulty;
  tape.mirror = mirror;
  bool left = false, right = false;
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    const TrailStep& n = **it;
    // Key changes before the first tick would be cleared when play starts: they go in after it.
    const int tick = std::max(n.tick, 1);
    const bool wantLeft = (n.choice & 3) == kLeft, wantRight = (n.choice & 3) == kRight;
    if (left != wantLeft) tape.changes.push_back({tick, SteeringKey::Left, wantLeft});
    if (right != wantRight) tape.changes.push_back({tick, SteeringKey::Right, wantRight});
    left = wantLeft, right = wantRight;
    if (n.choice & kFireBit) {
      tape.changes.push_back({tick, SteeringKey::Fire, true});
      tape.changes.push_back({tick + 1, SteeringKey::Fire, false});
    }
  }
  return tape;
}

// A bomb is worth setting off only next to a breakable wall: a blast changes nothing else.
bool BrickNextTo(const Snapshot& n) {
  const int c = ColumnOf(n.ballX), r = RowOf(n.ballY);
  for (auto [dc, dr] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
    if (!GameState::InGrid(c + dc, r + dr)) continue;
    if (n.cells[static_cast<std::size_t>(c + dc + kBoardColumns * (r + dr))] == kTileBrick)
      return true;
  }
  return false;
}

// Drops the steps no state in the beam goes back to; wide beams would otherwise keep millions.
void CompactTrail(std::vector<TrailStep>& trail, std::vector<Snapshot>& frontier) {
  constexpr int kDropped = -1, kLive = -2;
  std::vector<int> index(trail.size(), kDropped);
  for (const Snapshot& n : frontier) {
    for (int i = n.trail; i >= 0 && index[static_cast<std::size_t>(i)] == kDropped;
         i = trail[static_cast<std::size_t>(i)].parent) {
      index[static_cast<std::size_t>(i)] = kLive;
    }
  }
  std::vector<TrailStep> kept;
  for (std::size_t i = 0; i < trail.size(); ++i) {  // a parent always comes before its children
    if (index[i] == kDropped) continue;
    index[i] = static_cast<int>(kept.size());
    TrailStep step = trail[i];
    if (step.parent >= 0) step.parent = index[static_cast<std::size_t>(step.parent)];
    kept.push_back(step);
  }
  trail.swap(kept);
  for (Snapshot& n : frontier) n.trail = index[static_cast<std::size_t>(n.trail)];
}

}  // namespace

SearchResult FindWin(const LevelData& level, int difficulty, bool mirror,
                     const SearchLimits& limits) {
  GameState s;
  ApplyLevel(s, level, "");
  // The fastest win is sought under the longest limit a level can have.
  s.TimeLimit = PlayedTimeLimit(255, difficulty, 0, kNoBestTime, kNoBestTime);
  CountLevelContents(s);
  s.GameActive = true;
  s.PlayerLevel = {0, 1};
  s.FrameCount.fill(8);
  s.FrameCount[static_cast<std::size_t>(SpriteSet::Explosion)] = 10;
  Settings settings;
  settings.PlayerDifficulty = {0, difficulty, difficulty};
  LevelRun run;
  BeginPlay(s, run);

  RouteEstimate route(level.liftVY != 0 ? ColumnOf(level.liftX) : 0, RowOf(level.liftY));
  SearchResult result;
  std::vector<TrailStep> trail{{-1, 0, 0}};
  std::vector<Snapshot> frontier{Capture(s, run, 0, 0)};
  frontier.back().trail = 0;
  KeySet seen;
  seen.Insert(Key(frontier.back()));
  std::vector<Snapshot> children;
  std::vector<std::pair<int, std::size_t>> ranked;
  int steps = 0;
  while (!frontier.empty()) {
    children.clear();
    for (const Snapshot& from : frontier) {
      const bool canFire = from.bombsCarried > 0 && BrickNextTo(from);
      for (std::uint8_t choice = 0; choice < 7; ++choice) {
        if (choice == 3) continue;
        if ((choice & kFireBit) && !canFire) continue;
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
          if (tick == 1 && from.tick == 0)
            press();
          else if (t == 0)
            s.KeyFire = false;  // the fire key is let go after one tick
          while (timerMs >= 1000) {
            timerMs -= 1000;
            CountDown(s, nullptr);
          }
          if (run.won || s.Dying) break;
        }
        if (s.Dying) continue;
        Snapshot n = Capture(s, run, timerMs, tick);
        n.madeBy = {from.trail, from.tick, choice};
        if (run.won) {
          trail.push_back(n.madeBy);
          result.statesSeen = seen.Size();
          result.ticks = tick;
          result.tape = TapeOf(trail, static_cast<int>(trail.size() - 1), difficulty, mirror);
          return result;
        }
        if (ended || tick >= limits.maxTicks) continue;
        if (!seen.Insert(Key(n))) continue;
        children.push_back(n);
      }
    }
    // Keep the closest to a win, at most a few per cell, so the beam does not collapse onto one.
    ranked.clear();
    for (std::size_t k = 0; k < children.size(); ++k) {
      const Snapshot& c = children[k];
      const int cost = route.CostToWin(c.cells, c.ballX, c.ballY, c.ballVX, c.bombsCarried);
      if (cost < kUnreachable) ranked.emplace_back(cost, k);
    }
    std::sort(ranked.begin(), ranked.end());
    std::unordered_map<std::uint64_t, int> perCell;
    frontier.clear();
    for (const auto& [cost, k] : ranked) {
      if (frontier.size() >= limits.beamWidth) break;
      const Snapshot& c = children[k];
      const std::uint64_t bucket =
          BoardKey(c.cells) ^
          (static_cast<std::uint64_t>(ColumnOf(c.ballX) * 16 + RowOf(c.ballY)) << 40) ^
          (static_cast<std::uint64_t>(c.bombsCarried) << 56);
      if (++perCell[bucket] > limits.perCell) continue;
      frontier.push_back(c);
      frontier.back().trail = static_cast<int>(trail.size());
      trail.push_back(c.madeBy);
    }
    if (++steps % 256 == 0) CompactTrail(trail, frontier);
  }
  result.statesSeen = seen.Size();
  return result;
}

std::vector<std::pair<int, int>> OutOfReachAtStart(const LevelData& level) {
  GameState s;
  ApplyLevel(s, level, "");
  Cells cells;
  for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = static_cast<std::uint8_t>(s.cells[i]);
  RouteEstimate route(level.liftVY != 0 ? ColumnOf(level.liftX) : 0, RowOf(level.liftY));
  return route.OutOfReach(cells, s.BallX, s.BallY, 0);
}

std::vector<SearchLimits> SearchLadder() {
  return {
      {4, 9800, 1500, 16}, {4, 9800, 5000, 32},  {2, 9800, 4000, 32},
      {8, 9800, 4000, 32}, {3, 9800, 12000, 48}, {4, 9800, 30000, 96},
  };
}

SearchResult FindFastestWin(const LevelData& level, int difficulty, bool mirror, int improve,
                            int rungs, bool verbose) {
  SearchResult best;
  int more = -1;
  std::vector<SearchLimits> ladder = SearchLadder();
  if (rungs > 0 && rungs < static_cast<int>(ladder.size()))
    ladder.resize(static_cast<std::size_t>(rungs));
  for (const SearchLimits& limits : ladder) {
    const auto start = std::chrono::steady_clock::now();
    SearchResult found = FindWin(level, difficulty, mirror, limits);
    if (verbose) {
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      std::fprintf(
          stderr, "  %d ticks a choice, beam %zu: %s after %zu states, %.1f s\n",
          limits.ticksPerChoice, limits.beamWidth,
          found.tape ? ("won in " + std::to_string(found.ticks) + " ticks").c_str() : "no win",
          found.statesSeen, seconds);
    }
    if (found.tape && (!best.tape || found.ticks < best.ticks)) best = found;
    if (best.tape && more < 0) more = improve;
    if (more >= 0 && more-- == 0) break;
  }
  return best;
}

}  // namespace tumbrix::verifier
