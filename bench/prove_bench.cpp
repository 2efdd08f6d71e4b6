// How long the level editor's proof takes: searches any win of each level source at its set's
// hardest difficulty, one level after the other on one thread, and prints the seconds of each and
// the spread:
//   prove_bench [SOURCE.txt...]     (every shipped level when none is given)
// A level with no win found says so; its time counts like any other.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/level_search.h"
#include "game/level_source.h"

namespace {

namespace fs = std::filesystem;

// The hardest difficulty that plays a level set, read from the source's folder.
int HardestDifficulty(const fs::path& source) {
  const std::string parent = fs::absolute(source).lexically_normal().parent_path().generic_string();
  if (parent.ends_with("/2004/Extreem")) return 4;
  if (parent.ends_with("/2004")) return 3;
  return 2;
}

std::vector<fs::path> ShippedSources() {
  std::vector<fs::path> sources;
  for (const char* folder : {"1994", "2004", "2004/Extreem"}) {
    const fs::path dir = fs::path(TUMBRIX_SOURCE_DIR) / "content/levels" / folder;
    for (int n = 1; n <= 75; ++n) {
      const fs::path source = dir / ("s" + std::to_string(n) + ".txt");
      if (fs::exists(source)) sources.push_back(source);
    }
  }
  return sources;
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<fs::path> sources;
  for (int i = 1; i < argc; ++i) sources.emplace_back(argv[i]);
  if (sources.empty()) sources = ShippedSources();
  std::vector<double> seconds;
  int failures = 0;
  for (const fs::path& source : sources) {
    std::ifstream in(source);
    std::stringstream text;
    text << in.rdbuf();
    tumbrix::LevelSource parsed;
    std::string error;
    if (!tumbrix::ParseLevelSource(text.str(), parsed, error)) {
      std::fprintf(stderr, "%s: %s\n", source.c_str(), error.c_str());
      ++failures;
      continue;
    }
    const int difficulty = HardestDifficulty(source);
    const tumbrix::LevelData level = tumbrix::ReadLevel(tumbrix::CompileLevel(parsed), false);
    const auto start = std::chrono::steady_clock::now();
    const tumbrix::SearchResult found = tumbrix::Prove(level, {difficulty, false, {}});
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    seconds.push_back(took);
    if (!found.tape) ++failures;
    std::printf(
        "%s difficulty %d: %.2f s, %s\n", source.c_str(), difficulty, took,
        found.tape ? ("won in " + std::to_string(found.ticks) + " ticks").c_str() : "no win found");
    std::fflush(stdout);
  }
  std::printf("median %.2f p90 %.2f max %.2f\n", Percentile(seconds, 0.5), Percentile(seconds, 0.9),
              seconds.empty() ? 0.0 : Percentile(seconds, 1.0));
  return failures == 0 ? 0 : 1;
}
