/*
 * Gathers what the verifier knows of each level in a folder. It parses the source and counts its
 * elements, then replays the tapes stored beside the source. From those replays it derives the
 * fastest win and whether every difficulty and side is proven. RulesOf gives a folder's time-limit
 * rules, and FolderOfSource picks the folder from a source path. LimitKeepsRules judges a limit
 * against those rules. FactsOfFolder, Summarise and ReportTable turn the facts of s1..s75 into a
 * markdown table and summary.
 */
#include "level_report.h"

#include "game/level_search.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

namespace tumbrix::verifier {

namespace fs = std::filesystem;

// The last difficulty listed for a folder is the one whose tapes FactsOf times. A folder not
// listed gives nothing.
std::optional<FolderRules> RulesOf(const std::string& folder) {
  static const std::vector<FolderRules> rules = {
      {TimeLimitRulesOf(1), "1994", {1, 2}},
      {TimeLimitRulesOf(3), "2004", {3}},
      {TimeLimitRulesOf(4), "2004/Extreem", {4}},
  };
  for (const FolderRules& r : rules) {
    if (r.folder == folder) return r;
  }
  return std::nullopt;
}

std::string FolderOfSource(const std::string& sourcePath) {
  const std::string parent =
      fs::absolute(sourcePath).lexically_normal().parent_path().generic_string();
  // Matching is by suffix on the absolute, normalised parent directory, e.g.
  // /x/2004/Extreem/s3.txt gives 2004/Extreem. Any other path gives an empty name, which RulesOf
  // does not list.
  for (const std::string folder : {"2004/Extreem", "2004", "1994"}) {
    if (parent == folder || parent.ends_with("/" + folder)) return folder;
  }
  return "";
}

Elements ElementsOf(const LevelSource& level) {
  Elements e;
  for (const std::string& row : level.map) {
    for (char ch : row) {
      e.flags += ch == 'l';
      e.bombs += ch == 'o';
      e.bricks += ch == '+';
      e.hazards += ch == 'v';
      e.lift = e.lift || ch == '=';
    }
  }
  // hazardSet keeps its default unless some 'v' tile is present.
  if (e.hazards > 0) e.hazardSet = level.hazard;
  return e;
}

std::string HazardName(int pictureSet) {
  switch (pictureSet) {
    case 1: return "water";
    case 6: return "fire";
    case 8: return "electricity";
    case 30: return "laser";
    // Other sets give an empty name, which Summarise counts under no hazard.
    default: return "";
  }
}

// Only building cells "#+v=*" are compared, and anything else counts as '.'. The count is taken
// both straight and left-right mirrored, so a level that mirrors the other gives 0.
int BuildDifference(const LevelSource& a, const LevelSource& b) {
  auto build = [](char cell) {
    return std::string_view("#+v=*").find(cell) != std::string_view::npos ? cell : '.';
  };
  int plain = 0, mirrored = 0;
  for (std::size_t r = 0; r < a.map.size() && r < b.map.size(); ++r) {
    const std::string& x = a.map[r];
    const std::string& y = b.map[r];
    for (std::size_t c = 0; c < x.size() && c < y.size(); ++c) {
      plain += build(x[c]) != build(y[c]);
      mirrored += build(x[c]) != build(y[y.size() - 1 - c]);
    }
  }
  return std::min(plain, mirrored);
}

std::string ReadText(const std::string& path) {
  // A file that cannot be opened yields an empty string.
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string TapePath(const std::string& sourcePath) {
  fs::path tape = sourcePath;
  // For example, s12.txt has its tapes in s12.tape.
  tape.replace_extension(".tape");
  return tape.string();
}

LevelFacts FactsOf(const std::string& sourcePath, int number, const FolderRules& rules) {
  LevelFacts facts;
  facts.number = number;
  facts.source = sourcePath;
  std::string error;
  if (!ParseLevelSource(ReadText(sourcePath), facts.level, error)) {
    facts.problem = error;
    return facts;
  }
  facts.elements = ElementsOf(facts.level);
  // The level is compiled once and replayed for every tape.
  const std::vector<unsigned char> bytes = CompileLevel(facts.level);
  const auto tapes = ParseTapes(ReadText(TapePath(sourcePath)), error);
  if (!tapes) {
    facts.problem = "tapes: " + error;
    return facts;
  }
  std::set<std::pair<int, bool>> proven;
  bool lost = false;
  // The fastest win of each side and start at the difficulty that plays the file's limit: the
  // faster of its own tapes and the other side's routes played mirrored, so that a slow tape of
  // one side cannot hide behind the limit.
  std::map<std::pair<bool, CarriedOver>, int> fastest;
  // offer keeps the smallest time seen for each side and start.
  const auto offer = [&fastest](bool mirror, const CarriedOver& start, int seconds) {
    const auto [it, added] = fastest.try_emplace({mirror, start}, seconds);
    if (!added) it->second = std::min(it->second, seconds);
  };
  for (const Tape& tape : *tapes) {
    const RunResult replay = ReplayTape(bytes, tape);
    // A win over the limit counts as a loss. The loop goes on so that every tape is checked, and
    // the problem names the last failing tape.
    if (!replay.won || replay.secondsUsed > replay.timeLimit) {
      lost = true;
      facts.problem = "the tape at difficulty " + std::to_string(tape.difficulty) +
                      (tape.mirror ? " mirrored" : "") + " does not win";
      continue;
    }
    proven.insert({tape.difficulty, tape.mirror});
    // Only tapes at the folder's last difficulty feed the timings.
    if (tape.difficulty != rules.difficulties.back()) continue;
    offer(tape.mirror, tape.start, replay.secondsUsed);
    facts.slowestTape = std::max(facts.slowestTape, replay.secondsUsed);
  }
  for (const Tape& tape : *tapes) {
    if (tape.difficulty != rules.difficulties.back()) continue;
    const Tape other = MirroredRoute(tape);
    // A route is tried on the other side only where that side already has a winning tape, so it
    // can only lower an existing time.
    if (!fastest.contains({other.mirror, other.start})) continue;
    const RunResult replay = ReplayTape(bytes, other);
    if (replay.won) offer(other.mirror, other.start, replay.secondsUsed);
  }
  for (const auto& [side, seconds] : fastest)
    facts.fastestWin = std::max(facts.fastestWin, seconds);
  facts.allTapesWin = !lost;
  // Each difficulty needs a winning tape on both sides. A missing one is reported only when no
  // tape failed.
  for (int difficulty : rules.difficulties) {
    for (bool mirror : {false, true}) {
      if (!proven.contains({difficulty, mirror})) {
        facts.allTapesWin = false;
        if (facts.problem.empty()) {
          facts.problem = "not proven at difficulty " + std::to_string(difficulty) +
                          (mirror ? " mirrored" : "");
        }
      }
    }
  }
  return facts;
}

std::vector<LevelFacts> FactsOfFolder(const std::string& folderPath, const FolderRules& rules) {
  std::vector<LevelFacts> levels;
  // Missing files are skipped, so level numbers may have gaps.
  for (int n = 1; n <= 75; ++n) {
    const fs::path source = fs::path(folderPath) / ("s" + std::to_string(n) + ".txt");
    if (fs::exists(source)) levels.push_back(FactsOf(source.string(), n, rules));
  }
  return levels;
}

int ProposedLimit(int fastestWin, const FolderRules& rules) {
  return ProposedTimeLimit(rules, fastestWin);
}

bool LimitKeepsRules(int limit, int fastestWin, const FolderRules& rules) {
  // For example, with a margin of 10 and a win of 20, any limit under 30 fails.
  if (fastestWin <= 0 || limit > 255 || limit < fastestWin + rules.margin) return false;
  const double ratio = static_cast<double>(limit) / fastestWin;
  // A short win may need more than the largest factor to keep the margin.
  const bool marginRules = limit == fastestWin + rules.margin && ratio > rules.maxRatio;
  return ratio >= rules.minRatio && (ratio <= rules.maxRatio || marginRules);
}

namespace {

double Median(std::vector<int> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  // An even count averages the middle two, e.g. 10, 20, 30 and 40 give 25.
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

}  // namespace

FolderSummary Summarise(const std::vector<LevelFacts>& levels) {
  FolderSummary s;
  std::vector<int> first, last;
  for (const LevelFacts& f : levels) {
    ++s.levels;
    const std::string hazard = HazardName(f.elements.hazardSet);
    s.water += hazard == "water";
    s.fire += hazard == "fire";
    s.electricity += hazard == "electricity";
    s.laser += hazard == "laser";
    s.bombs += f.elements.bombs > 0;
    s.lifts += f.elements.lift;
    // Levels without a win add 0 to these medians.
    if (f.number <= 15) first.push_back(f.fastestWin);
    if (f.number >= 61) last.push_back(f.fastestWin);
  }
  s.medianFirst = Median(first);
  s.medianLast = Median(last);
  return s;
}

std::string ReportTable(const std::vector<LevelFacts>& levels, const FolderRules& rules) {
  std::ostringstream out;
  // snprintf truncates any row longer than this buffer.
  char line[512];
  out << "Folder " << rules.folder << ": limits " << rules.minRatio << "x to " << rules.maxRatio
      << "x the fastest win, at least " << rules.margin << " s more (proposal " << rules.factor
      << "x)\n\n";
  out << "| level | title | fastest win (s) | limit (s) | ratio | flags | bombs | bricks | deadly "
         "tile | lift | |\n";
  out << "|---:|---|---:|---:|---:|---:|---:|---:|---|---|---|\n";
  for (const LevelFacts& f : levels) {
    const Elements& e = f.elements;
    // A ratio of 0 marks a level with no win.
    const double ratio = f.fastestWin > 0 ? static_cast<double>(f.level.time) / f.fastestWin : 0;
    std::string note;
    // A failing or unproven tape outranks a limit outside the rules in the note.
    if (!f.allTapesWin)
      note = f.problem;
    else if (!LimitKeepsRules(f.level.time, f.fastestWin, rules))
      note = "limit outside the rules";
    std::snprintf(
        line, sizeof line, "| %d | %s | %d | %d | %.1f | %d | %d | %d | %s | %s | %s |\n", f.number,
        f.level.title.c_str(), f.fastestWin, f.level.time, ratio, e.flags, e.bombs, e.bricks,
        e.hazards > 0 ? (HazardName(e.hazardSet) + " " + std::to_string(e.hazards)).c_str() : "",
        e.lift ? "yes" : "", note.c_str());
    out << line;
  }
  const FolderSummary s = Summarise(levels);
  std::snprintf(
      line, sizeof line,
      "\n%d levels. Levels with water %d, fire %d, electricity %d, laser %d; with bombs %d; "
      "with a lift %d.\nMedian fastest win of levels 1..15: %.1f s, of levels 61..75: %.1f s "
      "(%.1fx).\n",
      s.levels, s.water, s.fire, s.electricity, s.laser, s.bombs, s.lifts, s.medianFirst,
      s.medianLast, s.medianFirst > 0 ? s.medianLast / s.medianFirst : 0.0);
  out << line;
  return out.str();
}

}  // namespace tumbrix::verifier
