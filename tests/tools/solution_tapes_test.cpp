// Every shipped level is proven winnable: its solution tapes, beside its source, replay as wins
// on the game's own tick step, at every difficulty that plays its folder, plain and mirrored.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "level_source.h"
#include "support/solution_tape.h"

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
  const std::string name = fs::relative(folder, TUMBRIX_LEVEL_SOURCES).generic_string();
  if (name == "1994") return {1, 2};
  if (name == "2004") return {3};
  if (name == "2004/Extreem") return {4};
  return {};
}

TEST(SolutionTapes, EveryLevelIsWonByItsTapesAtItsDifficultiesBothWays) {
  int levels = 0;
  for (const auto& entry : fs::recursive_directory_iterator(TUMBRIX_LEVEL_SOURCES)) {
    const fs::path source = entry.path();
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

    std::set<std::pair<int, bool>> proven;
    for (const SolutionTape& tape : *tapes) {
      const ReplayResult result = ReplayTape(bytes, tape);
      EXPECT_TRUE(result.won) << "difficulty " << tape.difficulty
                              << (tape.mirror ? " mirrored" : "");
      EXPECT_LE(result.secondsUsed, result.timeLimit);
      if (result.won) proven.insert({tape.difficulty, tape.mirror});
    }
    for (int difficulty : DifficultiesOf(source.parent_path())) {
      for (bool mirror : {false, true}) {
        EXPECT_TRUE(proven.contains({difficulty, mirror}))
            << "not proven at difficulty " << difficulty << (mirror ? " mirrored" : "");
      }
    }
  }
  EXPECT_GT(levels, 0);
}

TEST(SolutionTapes, TheTextFormReadsBackAsWritten) {
  const std::vector<SolutionTape> tapes = {
      {2,
       false,
       {{1, SteeringKey::Right, true},
        {40, SteeringKey::Right, false},
        {55, SteeringKey::Fire, true}}},
      {4, true, {}},
  };
  std::string error;
  const auto read = ParseTapes(FormatTapes(tapes, "two tapes"), error);
  ASSERT_TRUE(read.has_value()) << error;
  ASSERT_EQ(read->size(), 2u);
  EXPECT_EQ((*read)[0].changes, tapes[0].changes);
  EXPECT_EQ((*read)[0].difficulty, 2);
  EXPECT_TRUE((*read)[1].mirror);
}

TEST(SolutionTapes, BrokenTapesAreRejectedWithTheirLine) {
  for (const char* text : {"12 +right\n",                         // outside a tape
                           "tape difficulty 5 mirror no\nend\n",  // no such difficulty
                           "tape difficulty 2 mirror maybe\nend\n",
                           "tape difficulty 2 mirror no\n12 +jump\nend\n",  // no such key
                           "tape difficulty 2 mirror no\n12 right\nend\n",
                           "tape difficulty 2 mirror no\n12 +left\n11 -left\nend\n",  // backwards
                           "tape difficulty 2 mirror no\n0 +left\nend\n",
                           "tape difficulty 2 mirror no\n12 +left\n",  // no end
                           "end\n"}) {
    std::string error;
    EXPECT_FALSE(ParseTapes(text, error).has_value()) << text;
    EXPECT_TRUE(error.starts_with("line ") || error.starts_with("the last")) << error;
  }
}

}  // namespace
}  // namespace tumbrix::testing
