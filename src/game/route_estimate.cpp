#include "game/route_estimate.h"

#include <algorithm>
#include <bitset>
#include <queue>
#include <utility>

namespace tumbrix {
namespace {

constexpr int kCells = kBoardColumns * kBoardRows;
constexpr int kNodes = 2 * kCells;  // every cell twice: without a bomb (layer 0) and with one

// Rough ticks per move: a cell at full speed, a row of falling, a row on the lift (10 units a
// tick), and what blowing a breakable wall away adds (stopping, firing, the blast).
constexpr int kRoll = 4;
constexpr int kFall = 4;
constexpr int kDrift = 5;
constexpr int kLiftRow = 12;
constexpr int kBlast = 16;
// Above any real route: a state that only the generous reading can take on ranks last.
constexpr int kOnlyGenerous = 5000;
// Above this many flags the order they are taken in is chosen greedily.
constexpr int kExactOrderFlags = 11;

int Index(int c, int r) { return c + kBoardColumns * r; }
int NodeOf(int cell, int layer) { return cell + kCells * layer; }

bool Solid(int code) { return IsSolidForBall(code); }

// The rows a ball can ride the lift in, top to bottom, when the lift travels the free run of
// its column around its start; {1, 0} (none) without a lift. With open bricks breakable walls
// count as free (a bomb may clear them).
std::pair<int, int> RideRows(const Cells& cells, int liftColumn, int liftRow, bool openBricks) {
  if (liftColumn <= 0) return {1, 0};
  auto free = [&](int r) {
    if (r < 1 || r > kBoardRows - 2) return false;
    const int code = cells[static_cast<std::size_t>(Index(liftColumn, r))];
    return !StopsLift(code) || (openBricks && code == kTileBrick);
  };
  int top = liftRow, bottom = liftRow;
  while (free(top - 1)) --top;
  while (free(bottom + 1)) ++bottom;
  // The lift keeps a free row above itself for the ball, which rides one row above the lift.
  return {top, bottom - 1};
}

struct Edge {
  int to, cost;
};

using Graph = std::vector<std::vector<Edge>>;  // reversed: edges into each node

class GraphBuilder {
 public:
  GraphBuilder(const Cells& cells, int liftColumn, int liftRow, bool generous, bool bombs)
      : cells_(cells),
        liftColumn_(liftColumn),
        generous_(generous),
        bombs_(bombs),
        ride_{RideRows(cells, liftColumn, liftRow, generous && bombs),
              RideRows(cells, liftColumn, liftRow, bombs)},
        into_(kNodes) {}

  Graph Build() {
    for (int r = 1; r <= kBoardRows - 2; ++r) {
      for (int c = 1; c <= kBoardColumns - 2; ++c) {
        for (int layer = 0; layer < 2; ++layer) From(c, r, layer);
      }
    }
    return std::move(into_);
  }

 private:
  int Code(int c, int r) const { return cells_[static_cast<std::size_t>(Index(c, r))]; }
  // With a bomb at hand a breakable wall in the shaft may be cleared for the lift.
  bool Riding(int c, int r, int layer) const {
    const auto& rows = ride_[static_cast<std::size_t>(layer)];
    return c == liftColumn_ && r >= rows.first && r <= rows.second;
  }

  // Whether the ball can be in cell (c, r) in this layer, and what getting in costs beyond the
  // move.
  bool Enter(int c, int r, int layer, int& extra) const {
    extra = 0;
    const int code = Code(c, r);
    if (code == kTileWall || code == kTileHazard) return false;
    if (code != kTileBrick) return true;
    if (generous_) return bombs_;
    extra = kBlast;
    return layer == 1;
  }

  void Add(int c, int r, int layer, int c2, int r2, int cost) {
    int extra = 0;
    if (!Enter(c2, r2, layer, extra)) return;
    // Entering a bomb's cell picks it up.
    const int layer2 = Code(c2, r2) == kTileBomb ? 1 : layer;
    into_[static_cast<std::size_t>(NodeOf(Index(c2, r2), layer2))].push_back(
        {NodeOf(Index(c, r), layer), cost + extra});
  }

  void From(int c, int r, int layer) {
    int extra = 0;
    if (!Enter(c, r, layer, extra)) return;
    const bool riding = Riding(c, r, layer);
    const bool floor = Solid(Code(c, r + 1));
    const bool supported = floor || riding;
    if (supported || generous_) {
      Add(c, r, layer, c - 1, r, kRoll);
      Add(c, r, layer, c + 1, r, kRoll);
    }
    // Down: falling, down the lift's shaft, or through a floor of breakable wall.
    if (!floor || Code(c, r + 1) == kTileBrick) Add(c, r, layer, c, r + 1, kFall);
    if (!supported || generous_) {
      for (int side : {-1, 1}) {
        if (generous_ || !Solid(Code(c + side, r))) Add(c, r, layer, c + side, r + 1, kDrift);
      }
    }
    if (riding && r > ride_[static_cast<std::size_t>(layer)].first)
      Add(c, r, layer, c, r - 1, kLiftRow);
  }

  const Cells& cells_;
  int liftColumn_;
  bool generous_, bombs_;
  std::array<std::pair<int, int>, 2> ride_;  // without and with a bomb
  Graph into_;
};

// Ticks from every node to any of the given nodes, over the reversed graph.
std::vector<int> DistancesTo(const Graph& into, const std::vector<int>& targets) {
  std::vector<int> dist(kNodes, kUnreachable);
  using Item = std::pair<int, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  for (int t : targets) {
    dist[static_cast<std::size_t>(t)] = 0;
    open.push({0, t});
  }
  while (!open.empty()) {
    const auto [d, node] = open.top();
    open.pop();
    if (d != dist[static_cast<std::size_t>(node)]) continue;
    for (const Edge& e : into[static_cast<std::size_t>(node)]) {
      const int nd = d + e.cost;
      if (nd < dist[static_cast<std::size_t>(e.to)]) {
        dist[static_cast<std::size_t>(e.to)] = nd;
        open.push({nd, e.to});
      }
    }
  }
  return dist;
}

}  // namespace

struct RouteEstimate::Plan {
  std::vector<int> flags;  // cells of the flags left
  bool exitExists = false;
  // toFlag[2 * k + b][node]: ticks from node to flag k, arriving with (b = 1) or without a bomb.
  std::vector<std::vector<int>> toFlag;
  std::vector<int> toExit;  // from node to the exit, either way
  std::vector<int> exitCells;
  // after[2 * k + b]: ticks from flag k (with or without a bomb) over the other flags to the exit.
  std::vector<int> after;
  std::bitset<kCells> aliveWithBomb, aliveWithout;  // cells from which every target can be reached
  bool bombsOnBoard = false;

  int FromNode(int node) const {
    if (flags.empty()) return toExit[static_cast<std::size_t>(node)];
    int best = kUnreachable;
    for (std::size_t k = 0; k < 2 * flags.size(); ++k) {
      const int leg = toFlag[k][static_cast<std::size_t>(node)];
      if (leg < kUnreachable && after[k] < kUnreachable) best = std::min(best, leg + after[k]);
    }
    return best;
  }
};

std::uint64_t BoardKey(const Cells& cells) {
  std::uint64_t h = 1469598103934665603ull;
  for (std::uint8_t c : cells) {
    const std::uint8_t code = c >= 1 && c <= 31 ? 0 : c;
    h = (h ^ code) * 1099511628211ull;
  }
  return h;
}

RouteEstimate::RouteEstimate(int liftColumn, int liftRow)
    : liftColumn_(liftColumn), liftRow_(liftRow) {}
RouteEstimate::~RouteEstimate() = default;

const RouteEstimate::Plan& RouteEstimate::PlanFor(const Cells& cells) {
  const std::uint64_t key = BoardKey(cells);
  auto it = plans_.find(key);
  if (it == plans_.end()) {
    if (plans_.size() > 20000) plans_.clear();  // bounded memory on boards with many states
    it = plans_.emplace(key, MakePlan(cells)).first;
  }
  return *it->second;
}

std::unique_ptr<RouteEstimate::Plan> RouteEstimate::MakePlan(const Cells& raw) const {
  Cells cells = raw;
  for (std::uint8_t& c : cells) {
    if (c >= 1 && c <= 31) c = kTileEmpty;
  }
  auto plan = std::make_unique<Plan>();
  std::vector<int> exits;
  for (int r = 1; r <= kBoardRows - 2; ++r) {
    for (int c = 1; c <= kBoardColumns - 2; ++c) {
      const int code = cells[static_cast<std::size_t>(Index(c, r))];
      if (code == kTileFlag) plan->flags.push_back(Index(c, r));
      if (code == kTileExit) exits.push_back(Index(c, r));
      if (code == kTileBomb) plan->bombsOnBoard = true;
    }
  }
  plan->exitExists = !exits.empty();
  plan->exitCells = exits;
  auto both = [](const std::vector<int>& cellList) {
    std::vector<int> nodes;
    for (int cell : cellList) nodes.insert(nodes.end(), {NodeOf(cell, 0), NodeOf(cell, 1)});
    return nodes;
  };

  // Dead ends, on the generous reading.
  for (bool bombs : {true, false}) {
    const Graph generous = GraphBuilder(cells, liftColumn_, liftRow_, true, bombs).Build();
    std::bitset<kCells>& alive = bombs ? plan->aliveWithBomb : plan->aliveWithout;
    alive.set();
    std::vector<std::vector<int>> targets;
    for (int f : plan->flags) targets.push_back({f});
    targets.push_back(exits);
    for (const auto& target : targets) {
      const std::vector<int> dist = DistancesTo(generous, both(target));
      for (int cell = 0; cell < kCells; ++cell) {
        if (dist[static_cast<std::size_t>(NodeOf(cell, 0))] >= kUnreachable)
          alive.reset(static_cast<std::size_t>(cell));
      }
    }
  }

  // Distances on the guiding reading, and the best order to take the flags in.
  const Graph guide = GraphBuilder(cells, liftColumn_, liftRow_, false, true).Build();
  plan->toExit = DistancesTo(guide, both(exits));
  const int k = static_cast<int>(plan->flags.size());
  for (int f : plan->flags) {
    for (int b = 0; b < 2; ++b) plan->toFlag.push_back(DistancesTo(guide, {NodeOf(f, b)}));
  }
  auto leg = [&](int from, int fromLayer, int to) {  // flag to flag, index 2 * to + b into toFlag
    return plan->toFlag[static_cast<std::size_t>(to)][static_cast<std::size_t>(
        NodeOf(plan->flags[static_cast<std::size_t>(from)], fromLayer))];
  };
  auto toExit = [&](int from, int fromLayer) {
    return plan->toExit[static_cast<std::size_t>(
        NodeOf(plan->flags[static_cast<std::size_t>(from)], fromLayer))];
  };
  plan->after.assign(static_cast<std::size_t>(2 * k), kUnreachable);
  if (k > 0 && k <= kExactOrderFlags) {
    // best[set][2 * i + b]: from flag i (in set, taken last) to the exit over the flags not in set.
    const std::size_t sets = std::size_t{1} << k;
    std::vector<int> best(sets * static_cast<std::size_t>(2 * k), kUnreachable);
    auto at = [&](std::size_t set, int node) -> int& {
      return best[set * static_cast<std::size_t>(2 * k) + static_cast<std::size_t>(node)];
    };
    for (std::size_t set = sets; set-- > 1;) {
      for (int i = 0; i < k; ++i) {
        if (!(set & (std::size_t{1} << i))) continue;
        for (int b = 0; b < 2; ++b) {
          int value = kUnreachable;
          if (set == sets - 1) {
            value = toExit(i, b);
          } else {
            for (int j = 0; j < k; ++j) {
              if (set & (std::size_t{1} << j)) continue;
              for (int b2 = 0; b2 < 2; ++b2) {
                const int l = leg(i, b, 2 * j + b2);
                const int rest = at(set | (std::size_t{1} << j), 2 * j + b2);
                if (l < kUnreachable && rest < kUnreachable) value = std::min(value, l + rest);
              }
            }
          }
          at(set, 2 * i + b) = value;
        }
      }
    }
    for (int i = 0; i < k; ++i) {
      for (int b = 0; b < 2; ++b)
        plan->after[static_cast<std::size_t>(2 * i + b)] = at(std::size_t{1} << i, 2 * i + b);
    }
  } else {
    // Many flags: always the nearest next.
    for (int i = 0; i < k; ++i) {
      for (int b = 0; b < 2; ++b) {
        std::vector<bool> taken(static_cast<std::size_t>(k), false);
        taken[static_cast<std::size_t>(i)] = true;
        int at = i, layer = b, total = 0;
        for (int step = 1; step < k && total < kUnreachable; ++step) {
          int next = -1, nextLayer = 0, cost = kUnreachable;
          for (int j = 0; j < k; ++j) {
            if (taken[static_cast<std::size_t>(j)]) continue;
            for (int b2 = 0; b2 < 2; ++b2) {
              const int l = leg(at, layer, 2 * j + b2);
              if (l < cost) cost = l, next = j, nextLayer = b2;
            }
          }
          if (next < 0)
            total = kUnreachable;
          else
            taken[static_cast<std::size_t>(next)] = true, total += cost, at = next,
            layer = nextLayer;
        }
        if (total < kUnreachable && toExit(at, layer) < kUnreachable) {
          plan->after[static_cast<std::size_t>(2 * i + b)] = total + toExit(at, layer);
        }
      }
    }
  }
  return plan;
}

int RouteEstimate::CostToWin(const Cells& cells, int ballX, int ballY, int ballVX,
                             int bombsCarried) {
  const Plan& plan = PlanFor(cells);
  if (!plan.exitExists) return kUnreachable;
  const int layer = bombsCarried > 0 ? 1 : 0;
  const auto& alive =
      (bombsCarried > 0 || plan.bombsOnBoard) ? plan.aliveWithBomb : plan.aliveWithout;
  const int c = ColumnOf(ballX), r = RowOf(ballY);
  if (!LevelPlay::InGrid(c, r)) return kUnreachable;
  auto cellCost = [&](int cc, int rr) {
    if (!LevelPlay::InGrid(cc, rr)) return kUnreachable;
    return plan.FromNode(NodeOf(Index(cc, rr), layer));
  };
  // A ball pressed into a wall (it can sink into a floor after a fast fall) counts from the
  // cells around it.
  int here = cellCost(c, r);
  if (here >= kUnreachable) {
    for (auto [dc, dr] : {std::pair{0, -1}, {-1, 0}, {1, 0}})
      here = std::min(here, cellCost(c + dc, r + dr) + kRoll);
  }
  const bool aliveHere = alive.test(static_cast<std::size_t>(Index(c, r))) ||
                         (Solid(cells[static_cast<std::size_t>(Index(c, r))]) &&
                          alive.test(static_cast<std::size_t>(Index(c, r - 1))));
  if (!aliveHere) return kUnreachable;
  if (here >= kUnreachable) return kOnlyGenerous * 100;
  // Between cells: towards the neighbour the ball is heading for, in hundredths of a tick.
  int cost = here * 100;
  const int ahead = std::clamp(ballX + 2 * ballVX, 100 * c, 100 * c + 99) - (100 * c + 50);
  const int nextColumn = ahead < 0 ? c - 1 : c + 1;
  const int there = cellCost(nextColumn, r);
  if (there < kUnreachable) cost += (ahead < 0 ? -ahead : ahead) * (there - here);
  const int below = cellCost(c, r + 1);
  const int down = ballY - (120 * r + 70);  // past the resting height: on the way down
  if (down > 0 && below < kUnreachable) cost += down * 100 * (below - here) / 120;
  return cost;
}

}  // namespace tumbrix

namespace tumbrix {

std::vector<std::pair<int, int>> RouteEstimate::OutOfReach(const Cells& cells, int ballX, int ballY,
                                                           int bombsCarried) {
  const Plan& plan = PlanFor(cells);
  const int node = NodeOf(Index(ColumnOf(ballX), RowOf(ballY)), bombsCarried > 0 ? 1 : 0);
  std::vector<std::pair<int, int>> out;
  for (std::size_t k = 0; k < plan.flags.size(); ++k) {
    const int cell = plan.flags[k];
    if (std::min(plan.toFlag[2 * k][static_cast<std::size_t>(node)],
                 plan.toFlag[2 * k + 1][static_cast<std::size_t>(node)]) >= kUnreachable) {
      out.emplace_back(cell % kBoardColumns, cell / kBoardColumns);
    }
  }
  if (plan.toExit[static_cast<std::size_t>(node)] >= kUnreachable) {
    for (int cell : plan.exitCells) out.emplace_back(cell % kBoardColumns, cell / kBoardColumns);
  }
  return out;
}

}  // namespace tumbrix
