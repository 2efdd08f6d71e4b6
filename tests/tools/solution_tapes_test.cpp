// Every shipped level is proven winnable: its solution tapes, beside its source, replay as wins
// on the game's own tick step, at every difficulty that plays its folder, plain and mirrored.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "game/level_source.h"
#include "game/tape.h"

namespace tumbrix::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The difficulties that play each level folder.
std::vector<int> DifficultiesOf(const fs::path& folder) {
  // Folders are compared by their path below the level sources with forward slashes, so
  // "2004/Extreem" matches on every platform.
  const std::string name = fs::relative(folder, TUMBRIX_LEVEL_SOURCES).generic_string();
  if (name == "1994") return {1, 2};
  if (name == "2004") return {3};
  if (name == "2004/Extreem") return {4};
  // Levels in any other folder have no difficulty they must be proven at; their tapes still have
  // to win.
  return {};
}

TEST(SolutionTapes, EveryLevelIsWonByItsTapesAtItsDifficultiesBothWays) {
  int levels = 0;
  for (const auto& entry : fs::recursive_directory_iterator(TUMBRIX_LEVEL_SOURCES)) {
    const fs::path source = entry.path();
    // Only the .txt sources count as levels; each one's tapes are found beside it by swapping the
    // extension.
    if (source.extension() != ".txt") continue;
    SCOPED_TRACE(source.string());
    ++levels;
    LevelSource level;
    std::string error;
    ASSERT_TRUE(ParseLevelSource(ReadText(source), level, error)) << error;
    const std::vector<unsigned char> bytes = CompileLevel(level);

    fs::path tapeFile = source;
    tapeFile.replace_extension(".tape");
    ASSERT_TRUE(fs::exists(tapeFile)) << "no solution tape";
    const auto tapes = ParseTapes(ReadText(tapeFile), error);
    ASSERT_TRUE(tapes.has_value()) << error;

    // Holds the (difficulty, mirrored) pairs that some tape won; a lost tape is reported but
    // proves nothing.
    std::set<std::pair<int, bool>> proven;
    for (const Tape& tape : *tapes) {
      const RunResult result = ReplayTape(bytes, tape);
      EXPECT_TRUE(result.won) << "difficulty " << tape.difficulty
                              << (tape.mirror ? " mirrored" : "");
      EXPECT_LE(result.secondsUsed, result.timeLimit);
      if (result.won) proven.insert({tape.difficulty, tape.mirror});
    }
    // Each difficulty must be won both plain and mirrored: a level in 1994 needs (1, plain), (1,
    // mirrored), (2, plain) and (2, mirrored).
    for (int difficulty : DifficultiesOf(source.parent_path())) {
      for (bool mirror : {false, true}) {
        EXPECT_TRUE(proven.contains({difficulty, mirror}))
            << "not proven at difficulty " << difficulty << (mirror ? " mirrored" : "");
      }
    }
  }
  // Without this, a wrong source path would find no levels and pass.
  EXPECT_GT(levels, 0);
}

}  // namespace
}  // namespace tumbrix::testing
