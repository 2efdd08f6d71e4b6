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

// Where a search starts: the level in play after the key changes of a run so far.
struct Origin {
  LevelRunner run;
  std::vector<KeyChange> before;                   // the run's key changes up to run.Ticks() - 1
  bool left = false, right = false, fire = false;  // keys held then
};

Tape TapeOf(const std::vector<TrailStep>& trail, int last, const Origin& origin,
            const SearchedPlay& play) {
  std::vector<const TrailStep*> path;
  for (int i = last; trail[static_cast<std::size_t>(i)].parent >= 0;
       i = trail[static_cast<std::size_t>(i)].parent) {
    path.push_back(&trail[static_cast<std::size_t>(i)]);
  }
  Tape tape;
  tape.difficulty = play.difficulty;
  tape.mirror = play.mirror;
  tape.start = play.start;
  tape.changes = origin.before;
  bool left = origin.left, right = origin.right, fire = origin.fire;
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
    } else if (fire) {
      tape.changes.push_back({tick, SteeringKey::Fire, false});
    }
    fire = false;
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

// The level as the search plays it: the fastest win is sought under the longest limit a level
// can have.
LevelRunner StartOf(const LevelData& level, const SearchedPlay& play) {
  LevelData longest = level;
  longest.timeLimit = 255;
  return LevelRunner(longest, {play.difficulty, 0, play.mirror}, play.start);
}

RouteEstimate RouteOf(const LevelData& level) {
  return RouteEstimate(level.liftVY != 0 ? ColumnOf(level.liftX) : 0, RowOf(level.liftY));
}

// The beam search from one point of play. Progress reports the share of maxTicks played.
SearchResult Beam(const Origin& origin, RouteEstimate& route, const SearchedPlay& play,
                  const SearchLimits& limits, const SearchControl& control) {
  SearchResult result;
  std::vector<TrailStep> trail{{-1, 0, 0}};
  std::vector<Node> frontier{{origin.run, 0, {}}};
  KeySet seen;
  seen.Insert(Key(origin.run.Play()));
  std::vector<Node> children;
  std::vector<std::pair<int, std::size_t>> ranked;
  int steps = 0;
  int closest = kUnreachable;  // the best state's distance to a win so far, and when it got there
  int closestAt = origin.run.Ticks();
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
          else if (run.Ticks() == std::max(fromTick, 1) + 1)
            run.SetKey(SteeringKey::Fire, false);  // the fire key is let go after one tick
          if (run.Play().won || run.Play().Dying) break;
        }
        if (run.Play().Dying) continue;
        if (run.Play().won) {
          trail.push_back(n.madeBy);
          result.statesSeen = seen.Size();
          result.ticks = run.Ticks();
          result.tape = TapeOf(trail, static_cast<int>(trail.size() - 1), origin, play);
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
    if (!ranked.empty() && !frontier.empty()) {
      const int tick = frontier.front().run.Ticks();
      if (ranked.front().first < closest) {
        closest = ranked.front().first;
        closestAt = tick;
      } else if (limits.giveUpAfter > 0 && tick - closestAt > limits.giveUpAfter) {
        break;
      }
    }
    if (++steps % 256 == 0) CompactTrail(trail, frontier);
    if (control.progress && !frontier.empty()) {
      control.progress(static_cast<double>(frontier.front().run.Ticks()) / limits.maxTicks);
    }
  }
  result.statesSeen = seen.Size();
  return result;
}

// The points along a run to search again from: every `step` ticks while the ball is alive, up to
// tick `until`, with the key changes made before each.
std::vector<Origin> OriginsAlong(const LevelData& level, const SearchedPlay& play, const Tape& run,
                                 int step, int until) {
  std::vector<Origin> origins;
  Origin at{StartOf(level, play), {}, false, false, false};
  std::size_t next = 0;
  while (at.run.Ticks() < until && !at.run.Ended()) {
    if (at.run.Ticks() % step == 0) origins.push_back(at);
    at.run.Step();
    if (at.run.Play().Dying || at.run.Play().won) break;
    for (; next < run.changes.size() && run.changes[next].tick <= at.run.Ticks(); ++next) {
      const KeyChange& c = run.changes[next];
      at.before.push_back(c);
      at.run.SetKey(c.key, c.down);
      (c.key == SteeringKey::Left    ? at.left
       : c.key == SteeringKey::Right ? at.right
                                     : at.fire) = c.down;
    }
  }
  return origins;
}

void Report(bool verbose, const char* what, const SearchLimits& limits, const SearchResult& found,
            std::chrono::steady_clock::time_point start) {
  if (!verbose) return;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::fprintf(stderr, "  %s, %d ticks a choice, beam %zu: %s after %zu states, %.1f s\n", what,
               limits.ticksPerChoice, limits.beamWidth,
               found.tape ? ("won in " + std::to_string(found.ticks) + " ticks").c_str() : "no win",
               found.statesSeen, seconds);
}

// Searches again from points along the best win and along the guides for a shorter one, until
// a round finds nothing better.
void Shorten(const LevelData& level, const SearchedPlay& play, const FastestWinOptions& options,
             const SearchControl& control, SearchResult& best) {
  RouteEstimate route = RouteOf(level);
  // A point searched once with the same limits gives the same answer again: the rounds and the
  // runs share their first ticks.
  KeySet searched;
  auto firstTime = [&searched](const Origin& origin, const SearchLimits& limits) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(static_cast<std::uint64_t>(origin.run.Ticks()));
    mix(static_cast<std::uint64_t>(limits.ticksPerChoice * 1000003 + limits.perCell));
    mix(limits.beamWidth);
    for (const KeyChange& c : origin.before)
      mix(static_cast<std::uint64_t>(c.tick * 8 + static_cast<int>(c.key) * 2 + c.down));
    return searched.Insert(h);
  };
  std::vector<Tape> guides = options.guides;
  for (int round = 0; round < options.rounds && best.tape && !control.Cancelled(); ++round) {
    const int bound = best.ticks;
    // A long win leaves more room for a better one: wider beams, more points to start from.
    const std::size_t width = options.width > 0 ? options.width
                              : bound > 1500    ? 5000
                              : bound > 600     ? 2500
                                                : 1000;
    std::vector<SearchLimits> tries = {{4, bound, width, 32}};
    if (options.fine) tries.push_back({2, bound, width, 32});
    const int step = std::max(40, bound / std::max(1, options.points));
    bool better = false;
    std::vector<Tape> runs{*best.tape};
    runs.insert(runs.end(), guides.begin(), guides.end());
    for (const Tape& run : runs) {
      // Later points first: their searches are short, and a better ending shortens the rest.
      std::vector<Origin> origins = OriginsAlong(level, play, run, step, bound);
      for (auto it = origins.rbegin(); it != origins.rend() && !control.Cancelled(); ++it) {
        for (const SearchLimits& limits : tries) {
          if (!firstTime(*it, limits)) continue;
          const auto start = std::chrono::steady_clock::now();
          const SearchResult found = Beam(*it, route, play, limits, control);
          if (options.verbose) {
            const std::string what = "from tick " + std::to_string(it->run.Ticks());
            Report(true, what.c_str(), limits, found, start);
          }
          if (found.tape && found.ticks < best.ticks) {
            best = found;
            better = true;
          }
        }
      }
    }
    if (!better) break;
    guides.clear();  // the guides have given what they can; the better win leads from here
  }
}

}  // namespace

SearchResult FindWin(const LevelData& level, const SearchedPlay& play, const SearchLimits& limits,
                     const SearchControl& control) {
  RouteEstimate route = RouteOf(level);
  return Beam({StartOf(level, play), {}, false, false, false}, route, play, limits, control);
}

SearchResult Prove(const LevelData& level, const SearchedPlay& play, const SearchControl& control) {
  // Most levels fall to a narrow beam in a fraction of a second; the wide ones are the last
  // resort of a level that needs an unlikely line.
  const std::vector<SearchLimits> ladder = {
      {4, 3000, 300, 8, 1200},   {4, 9800, 1500, 16, 2000}, {4, 9800, 5000, 32, 3000},
      {2, 9800, 4000, 32, 3000}, {8, 9800, 4000, 32, 0},    {3, 9800, 12000, 48, 0},
  };
  RouteEstimate route = RouteOf(level);
  const Origin origin{StartOf(level, play), {}, false, false, false};
  SearchResult found;
  for (std::size_t rung = 0; rung < ladder.size() && !found.tape && !control.Cancelled(); ++rung) {
    SearchControl rungControl{control.cancel, {}};
    if (control.progress) {
      rungControl.progress = [&control, rung, &ladder](double done) {
        control.progress((static_cast<double>(rung) + done) / static_cast<double>(ladder.size()));
      };
    }
    found = Beam(origin, route, play, ladder[rung], rungControl);
  }
  if (control.progress) control.progress(1.0);
  return found;
}

std::vector<std::pair<int, int>> OutOfReachAtStart(const LevelData& level) {
  LevelPlay play;
  SetUpPlay(play, level);
  return RouteOf(level).OutOfReach(play.cells, play.BallX, play.BallY, 0);
}

std::vector<SearchLimits> SearchLadder() {
  return {
      {4, 9800, 1500, 16}, {4, 9800, 5000, 32},  {2, 9800, 4000, 32},
      {8, 9800, 4000, 32}, {3, 9800, 12000, 48}, {4, 9800, 30000, 96},
  };
}

SearchResult FindFastestWin(const LevelData& level, const SearchedPlay& play,
                            const FastestWinOptions& given, const SearchControl& control) {
  FastestWinOptions options = given;
  for (Tape& guide : options.guides) {
    guide.difficulty = play.difficulty;
    guide.mirror = play.mirror;
    guide.start = play.start;
  }
  SearchResult best;
  int more = -1;
  std::vector<SearchLimits> ladder = SearchLadder();
  if (options.rungs > 0 && options.rungs < static_cast<int>(ladder.size()))
    ladder.resize(static_cast<std::size_t>(options.rungs));
  // A guide that wins already is a win to start from.
  for (const Tape& guide : options.guides) {
    const int tick = WinningTick(level, guide);
    if (tick > 0 && (!best.tape || tick < best.ticks)) {
      best.tape = guide;
      best.ticks = tick;
    }
  }
  RouteEstimate route = RouteOf(level);
  const Origin origin{StartOf(level, play), {}, false, false, false};
  // With a win to start from, the restarts along it do better than a new climb.
  const bool climb = !best.tape;
  for (std::size_t rung = 0; climb && rung < ladder.size() && !control.Cancelled(); ++rung) {
    const SearchLimits& limits = ladder[rung];
    const auto start = std::chrono::steady_clock::now();
    SearchControl rungControl{control.cancel, {}};
    if (control.progress) {
      // Each rung its share; most searches end on their first or second.
      rungControl.progress = [&control, rung, &ladder](double done) {
        control.progress((static_cast<double>(rung) + done) / static_cast<double>(ladder.size()));
      };
    }
    const SearchResult found = Beam(origin, route, play, limits, rungControl);
    Report(options.verbose, "from the start", limits, found, start);
    if (found.tape && (!best.tape || found.ticks < best.ticks)) best = found;
    if (found.tape && more < 0) more = options.improve;
    if (more >= 0 && more-- == 0) break;
  }
  Shorten(level, play, options, control, best);
  if (control.progress) control.progress(1.0);
  return best;
}

Tape MirroredRoute(const Tape& tape) {
  Tape mirrored = tape;
  mirrored.mirror = !tape.mirror;
  for (KeyChange& c : mirrored.changes) {
    if (c.key == SteeringKey::Left)
      c.key = SteeringKey::Right;
    else if (c.key == SteeringKey::Right)
      c.key = SteeringKey::Left;
  }
  return mirrored;
}

int WinningTick(const LevelData& level, const Tape& tape) {
  int won = 0;
  RunKeyScript(StartOf(level, {tape.difficulty, tape.mirror, tape.start}), tape.changes, 20000,
               [&won](const LevelPlay& play, int tick) {
                 if (play.won && won == 0) won = tick;
               });
  return won;
}

}  // namespace tumbrix
