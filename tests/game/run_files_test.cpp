// Run files: their names, a round trip, the cap on a folder, and every kind of bad file refused
// with the file left as it was.
#include "game/run_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/scripted_play.h"
#include "support/temp_folder.h"

namespace tumbrix::testing {
namespace {

// The level every run here is tied to: ARun stores its hash, and each load is given these bytes,
// so a loaded tape is checked against this exact level.
std::vector<unsigned char> Level() { return MapLevelFile({"@.....*", "#######"}); }

// Builds a won run at difficulty 2 with one key change. The level defaults to 3, the level the
// load calls below ask for.
Tape ARun(const std::string& player, int level = 3) {
  Tape tape;
  tape.difficulty = 2;
  tape.player = player;
  tape.level = level;
  tape.levelHash = LevelFileHash(Level());
  tape.timeLimit = 90;
  tape.changes = {{1, SteeringKey::Right, true}};
  tape.ended = RunEnd{true, 60, 2};
  return tape;
}

TEST(RunFiles, Names) {
  struct Case {
    RunKind kind;
    int level;
    std::string player, name;
  };
  const std::string longest(241, 'a');  // 241 + ".s75.best.tape" is 255 bytes
  // An empty expected name means the name is refused. Record names leave the player out, so even
  // "any/name" gets a file. Best and last names need a player with no slash, backslash, tab or
  // "?", and not "..". Levels 1 and 75 are accepted, 0 and 76 are not, and a name one byte past
  // the 255-byte limit is refused.
  for (const Case& c : std::vector<Case>{
           {RunKind::Best, 7, "Ann", "Ann.s7.best.tape"},
           {RunKind::Last, 75, "Anne Marie", "Anne Marie.s75.last.tape"},
           {RunKind::Record, 1, "", "s1.record.tape"},
           {RunKind::Record, 1, "any/name", "s1.record.tape"},
           {RunKind::Best, 75, longest, longest + ".s75.best.tape"},
           {RunKind::Best, 75, longest + "a", ""},
           {RunKind::Best, 0, "Ann", ""},
           {RunKind::Last, 76, "Ann", ""},
           {RunKind::Best, 3, "", ""},
           {RunKind::Best, 3, "..", ""},
           {RunKind::Best, 3, "a/b", ""},
           {RunKind::Last, 3, "a\\b", ""},
           {RunKind::Last, 3, "tab\there", ""},
           {RunKind::Last, 3, "what?", ""},
       }) {
    // Streaming the player tells which case failed.
    EXPECT_EQ(RunFileName(c.kind, c.level, c.player), c.name) << c.player;
  }
}

// Saved and read back the same, found by a name in another letter case, written over in place.
TEST(RunFiles, RoundTrip) {
  TempFolder folder;
  const std::string set = folder.AppPath();
  // The non-ASCII letter, comma, space and semicolon show that such a player name still
  // round-trips through a file.
  const Tape run = ARun("Zoë, the ;player");
  ASSERT_TRUE(SaveRun(set, RunKind::Best, run));
  std::string error;
  EXPECT_EQ(LoadRun(set, RunKind::Best, 3, "Zoë, the ;player", Level(), error), run) << error;
  // Only the ASCII letters change case here; the "ë" stays as written.
  EXPECT_EQ(LoadRun(set, RunKind::Best, 3, "ZOë, THE ;PLAYER", Level(), error), run) << error;
  Tape slower = ARun("ZOë, the ;player");
  slower.ended->ticks = 90;
  ASSERT_TRUE(SaveRun(set, RunKind::Best, slower));
  // The one entry keeps the first spelling, so the second save, under another letter case, wrote
  // over the existing file.
  EXPECT_EQ(ListRuns(set), (std::vector<RunEntry>{{RunKind::Best, 3, "Zoë, the ;player"}}))
      << "the player's file was written over, not doubled";
  // The refusal must leave nothing behind, not even a "runs/a" folder from the slash.
  EXPECT_FALSE(SaveRun(set, RunKind::Best, ARun("a/b"))) << "no file for an unsafe name";
  EXPECT_FALSE(folder.Exists("runs/a"));
}

// Bad files are refused, nothing is played from them, and each stays as it was.
TEST(RunFiles, BadFilesAreRefused) {
  TempFolder folder;
  const std::string set = folder.AppPath();
  // The well-formed run file that the truncated and huge cases cut or pad.
  const std::string good = FormatTapes({ARun("Ann")}, "");
  Tape otherPlayer = ARun("Bob");
  Tape otherLevel = ARun("Ann", 4);
  Tape changedLevel = ARun("Ann");
  // The hash of a level one dot shorter, so this tape names a level other than Level().
  changedLevel.levelHash = LevelFileHash(MapLevelFile({"@....*", "#######"}));
  Tape noHash = ARun("Ann");
  noHash.levelHash.clear();
  struct Case {
    std::string what, bytes;
  };
  // Each case overwrites the same last-run file. The load must fail, give a reason, and leave the
  // bytes untouched.
  for (const Case& c : std::vector<Case>{
           {"empty", ""},
           {"truncated", good.substr(0, good.size() - 5)},
           {"cut in its first line", good.substr(0, 12)},
           {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11)},
           {"huge", good + std::string(kMaxRunFileBytes, ';')},
           {"two tapes", FormatTapes({ARun("Ann"), ARun("Ann")}, "")},
           {"another player's run", FormatTapes({otherPlayer}, "")},
           {"another level's run", FormatTapes({otherLevel}, "")},
           {"a level changed since", FormatTapes({changedLevel}, "")},
           {"no level named", FormatTapes({noHash}, "")},
           {"a solution tape", "tape difficulty 2 mirror no\n1 +right\nend\n"},
           {"a bad name escape", "tape difficulty 2 mirror no\nplayer Ann%4\nend\n"},
       }) {
    folder.Write("runs/Ann.s3.last.tape", c.bytes);
    std::string error;
    EXPECT_FALSE(LoadRun(set, RunKind::Last, 3, "Ann", Level(), error).has_value()) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_EQ(folder.Read("runs/Ann.s3.last.tape"), c.bytes) << c.what << ": the file is kept";
  }
  std::string error;
  // A name that climbs out of the runs folder is refused on load too.
  EXPECT_FALSE(LoadRun(set, RunKind::Last, 3, "../Ann", Level(), error).has_value());
  // A directory sits where Bob's run file would be.
  std::filesystem::create_directories(folder.path() / "runs" / "Bob.s3.last.tape");
  EXPECT_FALSE(LoadRun(set, RunKind::Last, 3, "Bob", Level(), error).has_value())
      << "a folder in a run file's place";
}

// A full folder makes room by removing the oldest last run; with none it refuses a new file but
// still writes over an existing one.
TEST(RunFiles, AFullFolderNeverGrows) {
  TempFolder folder;
  const std::string set = folder.AppPath();
  const auto runs = folder.path() / "runs";
  const auto now = std::filesystem::file_time_type::clock::now();
  // Fills the folder to the cap. p0..p9 are last runs aged 100 down to 91 hours, so p0 is the
  // oldest; every other file is a best run one hour old.
  for (std::size_t i = 0; i < kMaxRunFiles; ++i) {
    const std::string name = "p" + std::to_string(i);
    const RunKind kind = i < 10 ? RunKind::Last : RunKind::Best;
    folder.Write("runs/" + RunFileName(kind, 1, name), "x");
    std::filesystem::last_write_time(runs / RunFileName(kind, 1, name),
                                     now - std::chrono::hours(i < 10 ? 100 - i : 1));
  }
  auto count = [&runs] {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(runs),
                                                  std::filesystem::directory_iterator()));
  };
  // ARun's level 3 gives a new file, so room must be made.
  ASSERT_TRUE(SaveRun(set, RunKind::Last, ARun("new")));
  EXPECT_EQ(count(), kMaxRunFiles);
  EXPECT_FALSE(folder.Exists("runs/p0.s1.last.tape")) << "the oldest last run made room";
  EXPECT_TRUE(folder.Exists("runs/p1.s1.last.tape"));

  // Turns every remaining last run into a best run at level 2. Removing "new" and adding q0 then
  // leaves a full folder with no last run at all.
  for (int i = 1; i < 10; ++i) {
    std::filesystem::remove(runs / RunFileName(RunKind::Last, 1, "p" + std::to_string(i)));
    folder.Write("runs/" + RunFileName(RunKind::Best, 2, "q" + std::to_string(i)), "x");
  }
  std::filesystem::remove(runs / RunFileName(RunKind::Last, 3, "new"));
  folder.Write("runs/" + RunFileName(RunKind::Best, 2, "q0"), "x");
  ASSERT_EQ(count(), kMaxRunFiles);
  EXPECT_FALSE(SaveRun(set, RunKind::Record, ARun("new"))) << "no last run left to remove";
  EXPECT_EQ(count(), kMaxRunFiles);
  // p20's best run for level 1 was written by the fill loop, so this save only replaces an
  // existing file.
  Tape over = ARun("p20", 1);
  EXPECT_TRUE(SaveRun(set, RunKind::Best, over)) << "an existing file is written over";
  EXPECT_EQ(count(), kMaxRunFiles);
}

// The optional lines of a recorded run read back as written, and a tape without them reads as
// a solution tape always has.
TEST(RunFiles, TheRunsLinesAreOptional) {
  const Tape run = ARun("A b%c;d\xff");
  const std::string text = FormatTapes({run}, "");
  // Space, percent, semicolon and the 0xFF byte are each written as "%" and two uppercase hex
  // digits.
  EXPECT_NE(text.find("player A%20b%25c%3Bd%FF\n"), std::string::npos) << text;
  std::string error;
  const auto back = ParseTapes(text, error);
  ASSERT_TRUE(back.has_value()) << error;
  EXPECT_EQ(back->front(), run);
  // A tape without run lines parses, with no player, level 0, limit 0 and no ending.
  const auto plain = ParseTapes("tape difficulty 3 mirror yes\n5 +left\nend\n", error);
  ASSERT_TRUE(plain.has_value());
  EXPECT_TRUE(plain->front().player.empty());
  EXPECT_EQ(plain->front().level, 0);
  EXPECT_EQ(plain->front().timeLimit, 0);
  EXPECT_FALSE(plain->front().ended.has_value());
  for (const std::string bad : {"player\n", "player a b\n", "level 76 hash 0123456789abcdef\n",
                                "level 3 hash 0123456789ABCDEF\n", "limit 0\n", "limit 256\n",
                                "result won ticks 0 seconds 1\n", "result tie ticks 5 seconds 1\n",
                                "result won ticks 5 seconds 1 more\n"}) {
    EXPECT_FALSE(ParseTapes("tape difficulty 3 mirror no\n" + bad + "end\n", error)) << bad;
    EXPECT_TRUE(error.starts_with("line 2")) << bad << error;
  }
  // Run lines after the first key change are refused.
  EXPECT_FALSE(ParseTapes("tape difficulty 3 mirror no\n1 +left\nplayer Ann\nend\n", error))
      << "the run's lines come before its key changes";
}

}  // namespace
}  // namespace tumbrix::testing
