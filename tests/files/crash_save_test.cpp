// Saves that survive a crash: a writer process saves every file the game writes over and over
// and is killed (SIGKILL) at random moments; after each kill every file is whole, the old
// contents or the new ones, never a mix, and nothing but the writer's unfinished temporary
// files is left beside them.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <regex>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "files/best_times.h"
#include "files/file_io.h"
#include "files/high_scores.h"
#include "files/player_names.h"
#include "files/settings_file.h"
#include "support/temp_folder.h"

namespace tumbrix {
using testing::TempFolder;
namespace {

// Two settings that alternate: long names first, so the short save keeps a tail.
Settings Alternate(bool first) {
  Settings s;
  s.PlayerName[1] = std::string(first ? 255 : 3, 'a');
  s.PlayerName[2] = std::string(first ? 200 : 1, 'b');
  s.StartLevel = first ? 10 : 20;
  s.LevelReached.fill(first);
  s.Extras.ShowStatusLine = first;
  s.LevelReached[0] = false;
  return s;
}
HighScoreList Scores(bool first) {
  HighScoreList list;
  for (std::size_t i = 0; i < list.names.size(); ++i) {
    list.names[i] = std::string(first ? 200 : 5, static_cast<char>('a' + i));
    list.values[i] = first ? 1000 - static_cast<int>(i) : 50 - static_cast<int>(i);
  }
  return list;
}
// Large enough that writing it takes many steps, so a kill can land inside a write.
const std::string kBigA(4 << 20, 'A');
const std::string kBigB(1 << 20, 'B');

// The writer: saves every file in turn, round after round, until it is killed. Best times go
// to a fresh player per run, improving one level after another; names are appended.
[[noreturn]] void Writer(const std::string& app, int run) {
  for (int i = 0; i < 100000; ++i) {
    const bool first = i % 2 == 0;
    SaveSettings(Alternate(first), app);
    SaveHighScores(app, Scores(first));
    std::string name = "Name " + std::to_string(run) + "-" + std::to_string(i);
    AddPlayerName(app, name);
    RecordLevelTime(app, "P" + std::to_string(run), i % 75 + 1, 254 - i / 75 % 254);
    WriteInPlace(app + "big.dat", first ? kBigA : kBigB);
  }
  _exit(0);
}

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The bytes of file after save ran in an empty folder.
std::string SavedBytes(const std::string& file,
                       const std::function<void(const std::string&)>& save) {
  TempFolder scratch;
  save(scratch.AppPath());
  return scratch.Read(file);
}

TEST(CrashSave, EveryFileIsWholeWhereverTheWriterIsKilled) {
  TempFolder folder;
  const std::string app = folder.AppPath();
  // The whole files each save may leave: the first save, and the second over the first.
  auto settings = [](bool first) {
    return [first](const std::string& a) { SaveSettings(Alternate(first), a); };
  };
  auto scores = [](bool first) {
    return [first](const std::string& a) { SaveHighScores(a, Scores(first)); };
  };
  const std::string instelA = SavedBytes("Instel.dat", settings(true));
  const std::string instelShort = SavedBytes("Instel.dat", settings(false));
  const std::string instelB = instelShort + instelA.substr(instelShort.size());
  const std::string levelsA = SavedBytes("levels.dat", settings(true));
  const std::string levelsB = SavedBytes("levels.dat", settings(false));
  const std::string extrasA = SavedBytes("Tumbrix.ini", settings(true));
  const std::string extrasB = SavedBytes("Tumbrix.ini", settings(false));
  const std::string scoresA = SavedBytes("scores.dat", scores(true));
  const std::string scoresB = SavedBytes("scores.dat", scores(false));
  const std::string bigB = kBigB + kBigA.substr(kBigB.size());
  const std::regex nameLines("(Name [0-9]+-[0-9]+\r\n)*");
  const std::regex temporary("\\..+\\.[0-9]+\\.[0-9]+\\.tmp");

  std::mt19937 random(17);
  std::uniform_int_distribution<int> delayUs(0, 40000);
  int leftovers = 0;
  const int runs = 60;
  for (int run = 0; run < runs; ++run) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) Writer(app, run);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended before it was killed";

    std::set<std::string> seen;
    for (const auto& e : std::filesystem::directory_iterator(folder.path())) {
      const std::string name = e.path().filename().string();
      const std::string bytes = Read(e.path());
      SCOPED_TRACE("run " + std::to_string(run) + ", " + name);
      if (std::regex_match(name, temporary)) {
        // A save the kill interrupted: never one of the game's files. Cleared for the next run.
        ++leftovers;
        std::filesystem::remove(e.path());
        continue;
      }
      seen.insert(name);
      if (name == "Instel.dat") {
        EXPECT_TRUE(bytes == instelA || bytes == instelB) << "torn, " << bytes.size() << " bytes";
      } else if (name == "levels.dat") {
        EXPECT_TRUE(bytes == levelsA || bytes == levelsB);
      } else if (name == "Tumbrix.ini") {
        EXPECT_TRUE(bytes == extrasA || bytes == extrasB) << "torn, " << bytes.size() << " bytes";
      } else if (name == "scores.dat") {
        EXPECT_TRUE(bytes == scoresA || bytes == scoresB) << "torn, " << bytes.size() << " bytes";
      } else if (name == "Namen.dat") {
        EXPECT_TRUE(std::regex_match(bytes, nameLines)) << "a name line is cut";
      } else if (name == "big.dat") {
        EXPECT_TRUE(bytes == kBigA || bytes == bigB) << "torn, " << bytes.size() << " bytes";
      } else if (name.size() > 4 && name.substr(name.size() - 4) == ".rec") {
        ASSERT_EQ(bytes.size(), 75u) << "a record file of the wrong length";
        for (const char c : bytes) EXPECT_NE(c, '\0') << "a time of 0 was never saved";
      } else {
        ADD_FAILURE() << "a file the writer does not write";
      }
    }
    if (::testing::Test::HasFailure()) break;
  }
  // Some kills landed inside a save, or the test would prove nothing.
  EXPECT_GT(leftovers, 0);
  RecordProperty("kills_inside_a_save", leftovers);
}

}  // namespace
}  // namespace tumbrix
