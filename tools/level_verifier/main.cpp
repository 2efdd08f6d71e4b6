// level_verifier: proves levels winnable and says how hard they are.
//   level_verifier solve SOURCE.txt... [--improve N] [--rungs N] [--rounds N] [--points N] [--width
//   N]
//           [--coarse] [--verbose]
//       searches a win for every difficulty of the level's folder, plain and mirrored, keeps the
//       faster of it and the stored tape, and writes SOURCE.tape beside the source
//   level_verifier check SOURCE.txt...        flags or an exit that look out of reach, a pit
//                                             under the lift
//   level_verifier replay SOURCE.txt...       replays the stored tapes
//   level_verifier starts SOURCE.txt... [--search] [--write]
//       proves a 1994 level for every rest of the lift taken over from the level before, prints
//       the fastest win of each, and with --write keeps a tape for the slowest start of each side
//   level_verifier report FOLDER              the table of a level folder: fastest wins, limits,
//                                             elements, and the folder's counts
//   level_verifier trace SOURCE.txt DIFFICULTY [mirror]   the ball's way as the tape plays it
//   level_verifier limits FOLDER [--write [--outside]]
//       proposes time limits from the fastest wins; with --write puts them into the sources,
//       with --outside only where a limit breaks the folder's rules
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "game/level_search.h"
#include "game/physics.h"
#include "level_report.h"
#include "lift_pit.h"

namespace {

using tumbrix::Tape;
using namespace tumbrix::verifier;
using tumbrix::FindFastestWin;
using tumbrix::OutOfReachAtStart;
using tumbrix::SearchResult;

bool Compile(const std::string& source, std::vector<unsigned char>& bytes) {
  tumbrix::LevelSource level;
  std::string error;
  if (!tumbrix::ParseLevelSource(ReadText(source), level, error)) {
    std::cerr << source << ": " << error << "\n";
    return false;
  }
  bytes = tumbrix::CompileLevel(level);
  return true;
}

std::optional<FolderRules> RulesFor(const std::string& source) {
  const auto rules = RulesOf(FolderOfSource(source));
  if (!rules) std::cerr << source << ": not in a level folder (1994, 2004, 2004/Extreem)\n";
  return rules;
}

const char* MirrorName(bool mirror) { return mirror ? "yes" : "no"; }

// " lift-pause 7" for a start that took the lift's rest over, "" for a start at rest.
std::string StartName(const tumbrix::CarriedOver& start) {
  if (start == tumbrix::CarriedOver{}) return "";
  return " lift-pause " + std::to_string(start.liftPause) + (start.onLift ? " on-lift" : "");
}

int Solve(const std::string& source, const tumbrix::FastestWinOptions& base) {
  const bool verbose = base.verbose;
  std::vector<unsigned char> bytes;
  const auto rules = RulesFor(source);
  if (!rules || !Compile(source, bytes)) return 1;
  // The stored tapes stay where no faster win is found.
  std::string error;
  const auto stored = tumbrix::ParseTapes(ReadText(TapePath(source)), error);
  std::map<std::pair<int, bool>, std::pair<Tape, int>> best;  // with its ticks
  std::vector<Tape> otherStarts;  // tapes for a lift start taken over (`starts`), kept as they are
  auto consider = [&](const Tape& tape) {
    const auto replay = tumbrix::ReplayTape(bytes, tape);
    if (!replay.won) return false;
    if (tape.start != tumbrix::CarriedOver{}) {
      otherStarts.push_back(tape);
      return true;
    }
    auto& slot = best[{tape.difficulty, tape.mirror}];
    if (slot.second == 0 || replay.ticks < slot.second) slot = {tape, replay.ticks};
    return true;
  };
  if (stored) {
    for (const Tape& tape : *stored) consider(tape);
  }
  int failures = 0;
  for (bool mirror : {false, true}) {
    // The difficulties that share the lift's rule share one search; the replay proves each.
    std::vector<std::vector<int>> groups;
    for (int difficulty : rules->difficulties) {
      if (!groups.empty() && (groups.back().front() < 3) == (difficulty < 3))
        groups.back().push_back(difficulty);
      else
        groups.push_back({difficulty});
    }
    for (const std::vector<int>& group : groups) {
      if (verbose)
        std::fprintf(stderr, "%s difficulty %d mirror %s\n", source.c_str(), group.front(),
                     MirrorName(mirror));
      const tumbrix::LevelData level = tumbrix::ReadLevel(bytes, mirror);
      tumbrix::FastestWinOptions options = base;
      // The stored tapes of this side and the other side's way, mirrored, are routes to try.
      if (stored) {
        for (const Tape& tape : *stored) {
          if (tape.difficulty != group.front()) continue;
          if (tape.start != tumbrix::CarriedOver{}) continue;
          options.guides.push_back(tape.mirror == mirror ? tape : tumbrix::MirroredRoute(tape));
        }
      }
      const SearchResult found = FindFastestWin(level, {group.front(), mirror, {}}, options);
      for (int difficulty : group) {
        if (!found.tape) continue;
        Tape tape = *found.tape;
        tape.difficulty = difficulty;
        if (!consider(tape)) {
          const auto replay = tumbrix::ReplayTape(bytes, tape);
          std::printf("%s difficulty %d mirror %s: the win found takes %d s, the limit is %d\n",
                      source.c_str(), difficulty, MirrorName(mirror), replay.secondsUsed,
                      replay.timeLimit);
        }
      }
    }
  }
  std::vector<Tape> tapes;
  for (int difficulty : rules->difficulties) {
    for (bool mirror : {false, true}) {
      const auto it = best.find({difficulty, mirror});
      if (it == best.end()) {
        std::printf("%s difficulty %d mirror %s: no win found\n", source.c_str(), difficulty,
                    MirrorName(mirror));
        ++failures;
        continue;
      }
      const auto replay = tumbrix::ReplayTape(bytes, it->second.first);
      std::printf("%s difficulty %d mirror %s: won in %d ticks, %d s of %d\n", source.c_str(),
                  difficulty, MirrorName(mirror), replay.ticks, replay.secondsUsed,
                  replay.timeLimit);
      tapes.push_back(it->second.first);
    }
  }
  tapes.insert(tapes.end(), otherStarts.begin(), otherStarts.end());
  if (!tapes.empty()) {
    std::ofstream(TapePath(source)) << tumbrix::FormatTapes(
        tapes, "winning key changes by tick of play, found by tools/level_verifier");
  }
  return failures == 0 ? 0 : 1;
}

// The slips a search would only find slowly: flags or an exit that cannot be reached.
int Check(const std::string& source) {
  std::vector<unsigned char> bytes;
  if (!Compile(source, bytes)) return 1;
  int status = 0;
  for (bool mirror : {false, true}) {
    const tumbrix::LevelData level = tumbrix::ReadLevel(bytes, mirror);
    for (const auto& [c, r] : OutOfReachAtStart(level)) {
      std::printf("%s%s: the %s at column %d, row %d looks out of reach\n", source.c_str(),
                  mirror ? " mirrored" : "",
                  level.Cell(c, r) == tumbrix::kTileExit ? "exit" : "flag", c, r);
      status = 1;
    }
    // The lift rests at the ends of its run at the easy difficulties and not at the hard ones.
    for (int difficulty : {2, 4}) {
      if (const auto pit = LiftPit(level, difficulty)) {
        std::printf(
            "%s%s: a ball that drops into the lift's shaft is stuck for good in column %d, "
            "row %d under the lift\n",
            source.c_str(), mirror ? " mirrored" : "", pit->first, pit->second);
        status = 1;
        break;
      }
    }
  }
  return status;
}

// The level's bytes and its stored tapes; nothing, having said why, when either cannot be read.
std::optional<std::vector<Tape>> LoadTapes(const std::string& source,
                                           std::vector<unsigned char>& bytes) {
  if (!Compile(source, bytes)) return std::nullopt;
  std::string error;
  auto tapes = tumbrix::ParseTapes(ReadText(TapePath(source)), error);
  if (!tapes) std::cerr << TapePath(source) << ": " << error << "\n";
  return tapes;
}

// The lift's rest taken over from the level before (difficulties 1 and 2): a start `pause` ticks
// into the rest holds the lift 25 - pause ticks longer. A ball that waits that long and then
// plays the start-at-rest tape wins with the lift in the same place, so that tape, shifted, is a
// win for every start; with `search` each start also gets a search of its own along it. Prints
// the fastest win of every start, and writes a tape for the slowest start of each side beside
// the level's others.
int Starts(const std::string& source, bool search, bool write,
           const tumbrix::FastestWinOptions& base) {
  std::vector<unsigned char> bytes;
  const auto tapes = LoadTapes(source, bytes);
  const auto rules = RulesFor(source);
  if (!tapes || !rules) return 1;
  const int difficulty = 2;
  if (std::find(rules->difficulties.begin(), rules->difficulties.end(), difficulty) ==
      rules->difficulties.end()) {
    std::cerr << source << ": the lift rests only at difficulties 1 and 2\n";
    return 1;
  }
  std::vector<Tape> kept;
  for (const Tape& tape : *tapes) {
    if (tape.start == tumbrix::CarriedOver{} || tape.difficulty != difficulty) kept.push_back(tape);
  }
  int status = 0;
  for (bool mirror : {false, true}) {
    const tumbrix::LevelData level = tumbrix::ReadLevel(bytes, mirror);
    if (level.liftVY == 0) return 0;
    const Tape* atRest = nullptr;
    for (const Tape& tape : *tapes) {
      if (tape.difficulty == difficulty && tape.mirror == mirror &&
          tape.start == tumbrix::CarriedOver{})
        atRest = &tape;
    }
    if (atRest == nullptr) {
      std::cerr << source << ": no tape at difficulty 2" << (mirror ? " mirrored" : "") << "\n";
      status = 1;
      continue;
    }
    std::optional<std::pair<Tape, tumbrix::RunResult>> slowest;
    int fastestTicks = 0, slowestTicks = 0;
    for (int pause = 0; pause <= tumbrix::kLiftPauseTicks; ++pause) {
      Tape tape = *atRest;
      tape.start.liftPause = pause;
      const int wait = pause == 0 ? 0 : tumbrix::kLiftPauseTicks + 1 - pause;
      for (tumbrix::KeyChange& c : tape.changes) c.tick += wait;
      if (search) {
        tumbrix::FastestWinOptions options = base;
        options.guides = {tape};
        const SearchResult found = FindFastestWin(level, {difficulty, mirror, tape.start}, options);
        if (found.tape) tape = *found.tape;
      }
      const tumbrix::RunResult replay = tumbrix::ReplayTape(bytes, tape);
      std::printf("%s mirror %s lift-pause %2d: %s in %d ticks, %d s\n", source.c_str(),
                  MirrorName(mirror), pause, replay.won ? "won" : "LOST", replay.ticks,
                  replay.secondsUsed);
      std::fflush(stdout);
      if (!replay.won) {
        status = 1;
        continue;
      }
      if (fastestTicks == 0 || replay.ticks < fastestTicks) fastestTicks = replay.ticks;
      slowestTicks = std::max(slowestTicks, replay.ticks);
      if (!slowest || replay.secondsUsed > slowest->second.secondsUsed ||
          (replay.secondsUsed == slowest->second.secondsUsed &&
           replay.ticks > slowest->second.ticks))
        slowest = {tape, replay};
    }
    if (!slowest) continue;
    std::printf(
        "%s mirror %s: fastest wins from %d to %d ticks over the lift's starts; the "
        "slowest at lift-pause %d, %d s\n",
        source.c_str(), MirrorName(mirror), fastestTicks, slowestTicks,
        slowest->first.start.liftPause, slowest->second.secondsUsed);
    if (slowest->first.start != tumbrix::CarriedOver{}) kept.push_back(slowest->first);
  }
  if (write && status == 0) {
    std::ofstream(TapePath(source)) << tumbrix::FormatTapes(
        kept, "winning key changes by tick of play, found by tools/level_verifier");
  }
  return status;
}

int Replay(const std::string& source) {
  std::vector<unsigned char> bytes;
  const auto tapes = LoadTapes(source, bytes);
  if (!tapes) return 1;
  int failures = 0;
  for (const Tape& tape : *tapes) {
    const auto replay = tumbrix::ReplayTape(bytes, tape);
    std::printf("%s difficulty %d mirror %s%s: %s in %d ticks, %d s of %d\n", source.c_str(),
                tape.difficulty, MirrorName(tape.mirror), StartName(tape.start).c_str(),
                replay.won ? "won" : "LOST", replay.ticks, replay.secondsUsed, replay.timeLimit);
    failures += replay.won ? 0 : 1;
  }
  return failures == 0 ? 0 : 1;
}

// The ball's way through a level as its stored tape plays it, every few ticks.
int Trace(const std::string& source, int difficulty, bool mirror) {
  std::vector<unsigned char> bytes;
  const auto tapes = LoadTapes(source, bytes);
  if (!tapes) return 1;
  for (const Tape& tape : *tapes) {
    if (tape.difficulty != difficulty || tape.mirror != mirror) continue;
    std::string keys;
    std::size_t next = 0;
    const auto replay =
        tumbrix::ReplayTape(bytes, tape, 20000, [&](const tumbrix::LevelPlay& s, int tick) {
          for (; next < tape.changes.size() && tape.changes[next].tick <= tick; ++next) {
            const auto& c = tape.changes[next];
            keys +=
                std::string(c.down ? "+" : "-") + (c.key == tumbrix::SteeringKey::Left    ? "L"
                                                   : c.key == tumbrix::SteeringKey::Right ? "R"
                                                                                          : "F");
          }
          if (tick % 8 != 0 && !s.Exiting) return;
          std::printf("%5d cell %2d,%2d  v %3d,%3d  flags %d/%d bombs %d lift %4d %s\n", tick,
                      tumbrix::ColumnOf(s.BallX), tumbrix::RowOf(s.BallY), s.BallVX, s.BallVY,
                      s.FlagsTaken, s.FlagsTotal, s.BombsCarried, s.LiftY, keys.c_str());
          keys.clear();
        });
    std::printf("%s after %d ticks, %d s\n", replay.won ? "won" : "lost", replay.ticks,
                replay.secondsUsed);
    return replay.won ? 0 : 1;
  }
  std::cerr << source << ": no tape at difficulty " << difficulty << (mirror ? " mirrored" : "")
            << "\n";
  return 1;
}

std::optional<FolderRules> RulesForFolder(const std::string& folder) {
  std::string name = std::filesystem::path(folder).lexically_normal().generic_string();
  while (name.ends_with("/")) name.pop_back();
  return RulesOf(FolderOfSource(name + "/s1.txt"));
}

int Report(const std::string& folder) {
  const auto rules = RulesForFolder(folder);
  if (!rules) {
    std::cerr << folder << ": not a level folder (1994, 2004, 2004/Extreem)\n";
    return 2;
  }
  const std::vector<LevelFacts> levels = FactsOfFolder(folder, *rules);
  std::cout << ReportTable(levels, *rules);
  for (const LevelFacts& f : levels) {
    if (!f.allTapesWin) return 1;
  }
  return 0;
}

// Puts a new time limit into a level source, leaving every other line as it is.
bool WriteLimit(const std::string& source, int limit) {
  const std::string text = ReadText(source);
  const std::regex timeLine(R"((^|\n)time:[ \t]*[0-9]+)");
  if (!std::regex_search(text, timeLine)) return false;
  const std::string changed = std::regex_replace(text, timeLine, "$1time: " + std::to_string(limit),
                                                 std::regex_constants::format_first_only);
  std::ofstream out(source, std::ios::trunc);
  out << changed;
  return static_cast<bool>(out);
}

int Limits(const std::string& folder, bool write, bool outsideOnly) {
  const auto rules = RulesForFolder(folder);
  if (!rules) {
    std::cerr << folder << ": not a level folder (1994, 2004, 2004/Extreem)\n";
    return 2;
  }
  int status = 0;
  for (const LevelFacts& f : FactsOfFolder(folder, *rules)) {
    if (f.fastestWin == 0) {
      std::printf("s%d: %s\n", f.number, f.problem.empty() ? "no win proven" : f.problem.c_str());
      status = 1;
      continue;
    }
    const int proposed = ProposedLimit(f.fastestWin, *rules);
    const bool keeps = LimitKeepsRules(f.level.time, f.fastestWin, *rules);
    std::printf("s%d: fastest win %d s, limit %d s%s, proposed %d s\n", f.number, f.fastestWin,
                f.level.time, keeps ? "" : " (outside the rules)", proposed);
    if (write && proposed != f.level.time && (!outsideOnly || !keeps) &&
        !WriteLimit(f.source, proposed)) {
      std::fprintf(stderr, "%s: cannot write the limit\n", f.source.c_str());
      status = 1;
    }
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args;
  tumbrix::FastestWinOptions options;
  bool write = false, search = false, outside = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--improve" && i + 1 < argc)
      options.improve = std::stoi(argv[++i]);
    else if (arg == "--verbose")
      options.verbose = true;
    else if (arg == "--rungs" && i + 1 < argc)
      options.rungs = std::stoi(argv[++i]);
    else if (arg == "--rounds" && i + 1 < argc)
      options.rounds = std::stoi(argv[++i]);
    else if (arg == "--points" && i + 1 < argc)
      options.points = std::stoi(argv[++i]);
    else if (arg == "--width" && i + 1 < argc)
      options.width = static_cast<std::size_t>(std::stoi(argv[++i]));
    else if (arg == "--coarse")
      options.fine = false;
    else if (arg == "--write")
      write = true;
    else if (arg == "--search")
      search = true;
    else if (arg == "--outside")
      outside = true;
    else
      args.push_back(arg);
  }
  if (args.size() >= 2 && args[0] == "solve") {
    int status = 0;
    for (std::size_t i = 1; i < args.size(); ++i) status |= Solve(args[i], options);
    return status;
  }
  if (args.size() >= 2 && args[0] == "check") {
    int status = 0;
    for (std::size_t i = 1; i < args.size(); ++i) status |= Check(args[i]);
    return status;
  }
  if (args.size() >= 2 && args[0] == "replay") {
    int status = 0;
    for (std::size_t i = 1; i < args.size(); ++i) status |= Replay(args[i]);
    return status;
  }
  if (args.size() >= 2 && args[0] == "starts") {
    int status = 0;
    for (std::size_t i = 1; i < args.size(); ++i) status |= Starts(args[i], search, write, options);
    return status;
  }
  if (args.size() == 2 && args[0] == "report") return Report(args[1]);
  if ((args.size() == 3 || args.size() == 4) && args[0] == "trace") {
    return Trace(args[1], std::stoi(args[2]), args.size() == 4 && args[3] == "mirror");
  }
  if (args.size() == 2 && args[0] == "limits") return Limits(args[1], write, outside);
  std::cerr << "usage: level_verifier solve SOURCE.txt... [--improve N] [--rungs N] [--rounds N]\n"
               "           [--points N] [--width N] [--coarse] [--verbose]\n"
               "       level_verifier check SOURCE.txt...\n"
               "       level_verifier replay SOURCE.txt...\n"
               "       level_verifier starts SOURCE.txt... [--search] [--write]\n"
               "       level_verifier report FOLDER\n"
               "       level_verifier trace SOURCE.txt DIFFICULTY [mirror]\n"
               "       level_verifier limits FOLDER [--write [--outside]]\n";
  return 2;
}
