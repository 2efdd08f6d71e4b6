#include "game/level_search.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "game/level_runner.h"
#include "game/route_estimate.h"

namespace tumbrix {
namespace {

// The path back to the start: which choice led to each kept state.
struct TrailStep {
  int parent;  // -1 for the start
  int tick;    // ticks played when the choice was made
  std::uint8_t choice;
};

// A state of the search: the level in play with its clock, and where it came from.
struct Node {
  LevelRunner run;
  int trail = 0;       // its step in the trail once kept
  TrailStep madeBy{};  // the choice that led to it
};

enum Steer : std::uint8_t { kNone = 0, kLeft = 1, kRight = 2 };
constexpr std::uint8_t kFireBit = 4;

// States this close are taken as one: the search keeps the first it reaches.
std::uint64_t Key(const LevelPlay& n) {
  std::uint64_t h = BoardKey(n.cells);
  auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  for (int v : {n.BallX / 8, n.BallY / 8, n.BallVX / 2, n.BallVY / 3, n.LiftY, n.LiftVY,
                n.LiftPause, n.BombsCarried, static_cast<int>(n.OnLift)}) {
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

Tape TapeOf(const std::vector<TrailStep>& trail, int last, int difficulty, bool mirror) {
  std::vector<const TrailStep*> path;
  for (int i = last; trail[static_cast<std::size_t>(i)].parent >= 0;
       i = trail[static_cast<std::size_t>(i)].parent) {
    path.push_back(&trail[static_cast<std::size_t>(i)]);
  }
  Tape tape;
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
bool BrickNextTo(const LevelPlay& n) {
  const int c = ColumnOf(n.BallX), r = RowOf(n.BallY);
  for (auto [dc, dr] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
    if (n.Board(c + dc, r + dr) == kTileBrick) return true;
  }
  return false;
}

// Drops the steps no state in the beam goes back to; wide beams would otherwise keep millions.
void CompactTrail(std::vector<TrailStep>& trail, std::vector<Node>& frontier) {
  constexpr int kDropped = -1, kLive = -2;
  std::vector<int> index(trail.size(), kDropped);
  for (const Node& n : frontier) {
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
  for (Node& n : frontier) n.trail = index[static_cast<std::size_t>(n.trail)];
}

}  // namespace

SearchResult FindWin(const LevelData& level, int difficulty, bool mirror,
                     const SearchLimits& limits, const SearchControl& control) {
  // The fastest win is sought under the longest limit a level can have.
  LevelData longest = level;
  longest.timeLimit = 255;
  const LevelRunner start(longest, {difficulty, 0, mirror});

  RouteEstimate route(level.liftVY != 0 ? ColumnOf(level.liftX) : 0, RowOf(level.liftY));
  SearchResult result;
  std::vector<TrailStep> trail{{-1, 0, 0}};
  std::vector<Node> frontier{{start, 0, {}}};
  KeySet seen;
  seen.Insert(Key(start.Play()));
  std::vector<Node> children;
  std::vector<std::pair<int, std::size_t>> ranked;
  int steps = 0;
  while (!frontier.empty() && !control.Cancelled()) {
    children.clear();
    for (const Node& from : frontier) {
      const int fromTick = from.run.Ticks();
      const bool canFire = from.run.Play().BombsCarried > 0 && BrickNextTo(from.run.Play());
      for (std::uint8_t choice = 0; choice < 7; ++choice) {
        if (choice == 3) continue;
        if ((choice & kFireBit) && !canFire) continue;
        Node n{from.run, 0, {from.trail, fromTick, choice}};
        LevelRunner& run = n.run;
        // Keys change in the message pump between ticks; the first tick has none before it.
        auto press = [&] {
          run.SetKey(SteeringKey::Left, (choice & 3) == kLeft);
          run.SetKey(SteeringKey::Right, (choice & 3) == kRight);
          run.SetKey(SteeringKey::Fire, (choice & kFireBit) != 0);
        };
        if (fromTick > 0) press();
        bool ended = false;
        for (int t = 0; t < limits.ticksPerChoice && !ended; ++t) {
          ended = run.Step() == TickResult::Ended;
          if (run.Ticks() == 1 && fromTick == 0)
            press();
          else if (t == 0)
            run.SetKey(SteeringKey::Fire, false);  // the fire key is let go after one tick
          if (run.Play().won || run.Play().Dying) break;
        }
        if (run.Play().Dying) continue;
        if (run.Play().won) {
          trail.push_back(n.madeBy);
          result.statesSeen = seen.Size();
          result.ticks = run.Ticks();
          result.tape = TapeOf(trail, static_cast<int>(trail.size() - 1), difficulty, mirror);
          return result;
        }
        if (ended || run.Ticks() >= limits.maxTicks) continue;
        if (!seen.Insert(Key(run.Play()))) continue;
        children.push_back(n);
      }
    }
    // Keep the closest to a win, at most a few per cell, so the beam does not collapse onto one.
    ranked.clear();
    for (std::size_t k = 0; k < children.size(); ++k) {
      const LevelPlay& c = children[k].run.Play();
      const int cost = route.CostToWin(c.cells, c.BallX, c.BallY, c.BallVX, c.BombsCarried);
      if (cost < kUnreachable) ranked.emplace_back(cost, k);
    }
    std::sort(ranked.begin(), ranked.end());
    std::unordered_map<std::uint64_t, int> perCell;
    frontier.clear();
    for (const auto& [cost, k] : ranked) {
      if (frontier.size() >= limits.beamWidth) break;
      const LevelPlay& c = children[k].run.Play();
      const std::uint64_t bucket =
          BoardKey(c.cells) ^
          (static_cast<std::uint64_t>(ColumnOf(c.BallX) * 16 + RowOf(c.BallY)) << 40) ^
          (static_cast<std::uint64_t>(c.BombsCarried) << 56);
      if (++perCell[bucket] > limits.perCell) continue;
      frontier.push_back(children[k]);
      frontier.back().trail = static_cast<int>(trail.size());
      trail.push_back(children[k].madeBy);
    }
    if (++steps % 256 == 0) CompactTrail(trail, frontier);
    if (control.progress && !frontier.empty()) {
      control.progress(static_cast<double>(frontier.front().run.Ticks()) / limits.maxTicks);
    }
  }
  result.statesSeen = seen.Size();
  return result;
}

std::vector<std::pair<int, int>> OutOfReachAtStart(const LevelData& level) {
  LevelPlay play;
  SetUpPlay(play, level);
  RouteEstimate route(level.liftVY != 0 ? ColumnOf(level.liftX) : 0, RowOf(level.liftY));
  return route.OutOfReach(play.cells, play.BallX, play.BallY, 0);
}

std::vector<SearchLimits> SearchLadder() {
  return {
      {4, 9800, 1500, 16}, {4, 9800, 5000, 32},  {2, 9800, 4000, 32},
      {8, 9800, 4000, 32}, {3, 9800, 12000, 48}, {4, 9800, 30000, 96},
  };
}

SearchResult FindFastestWin(const LevelData& level, int difficulty, bool mirror, int improve,
                            int rungs, bool verbose, const SearchControl& control) {
  SearchResult best;
  int more = -1;
  std::vector<SearchLimits> ladder = SearchLadder();
  if (rungs > 0 && rungs < static_cast<int>(ladder.size()))
    ladder.resize(static_cast<std::size_t>(rungs));
  for (std::size_t rung = 0; rung < ladder.size() && !control.Cancelled(); ++rung) {
    const SearchLimits& limits = ladder[rung];
    const auto start = std::chrono::steady_clock::now();
    SearchControl rungControl{control.cancel, {}};
    if (control.progress) {
      // Each rung its share; most searches end on their first or second.
      rungControl.progress = [&control, rung, &ladder](double done) {
        control.progress((static_cast<double>(rung) + done) / static_cast<double>(ladder.size()));
      };
    }
    SearchResult found = FindWin(level, difficulty, mirror, limits, rungControl);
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

}  // namespace tumbrix
