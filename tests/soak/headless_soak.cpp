// A long soak of the headless game: whole games on the program folder's levels for hours of
// virtual time, with both game drivers, every difficulty and game type, one and two players,
// plain and mirrored, and the frame counts of both art sets. Levels are won by their solution
// tapes, lost by the clock, or given up. Every game ends in the scores, entered into the top
// ten and saved. The program's memory (VmRSS) is sampled after every game and must stay flat;
// built with the sanitizers, LeakSanitizer checks at exit that nothing leaked. Not part of the
// test run: it takes minutes.
//
//   headless_soak PROGRAM_FOLDER LEVEL_SOURCES [HOURS]
//
// Prints one line per sample and a summary; exits 1 when memory grew or the saved top ten does
// not hold the best score played.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "files/high_scores.h"
#include "game/game_driver.h"
#include "game/key_input.h"
#include "game/play_loop.h"
#include "support/fake_ports.h"
#include "game/tape.h"

namespace fs = std::filesystem;
using namespace tumbrix;
using namespace tumbrix::testing;

namespace {

long VmRssKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The level folders and the difficulties that play them.
struct Folder {
  const char* name;
  std::vector<int> difficulties;
};
const Folder kFolders[] = {{"1994", {1, 2}}, {"2004", {3}}, {"2004/Extreem", {4}}};

// Tapes by level folder and level number.
using Tapes = std::map<std::pair<std::string, int>, std::vector<Tape>>;

Tapes LoadTapes(const fs::path& sources) {
  Tapes tapes;
  for (const Folder& folder : kFolders) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(sources / folder.name, ec)) {
      if (e.path().extension() != ".tape") continue;
      const std::string stem = e.path().stem().string();  // "s12"
      std::string error;
      if (auto parsed = ParseTapes(ReadText(e.path()), error)) {
        tapes[{folder.name, std::atoi(stem.c_str() + 1)}] = std::move(*parsed);
      }
    }
  }
  return tapes;
}

// The art sets' frame counts as the sprite store reports them: frames of the ball set (every
// other set is drawn with the same count here) and of the explosion.
struct ArtFrames {
  const char* name;
  int frames, explosionFrames;
};

int CountFrames(const fs::path& folder, const std::string& set) {
  int n = 0;
  while (n < 100 &&
         fs::exists(folder / ("object" + set + (n < 10 ? "0" : "") + std::to_string(n) + ".bmp")))
    ++n;
  return n > 0 ? n : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: headless_soak PROGRAM_FOLDER LEVEL_SOURCES [HOURS]\n");
    return 2;
  }
  const fs::path game = argv[1];
  const double hours = argc > 3 ? std::atof(argv[3]) : 4.0;
  const Tapes tapes = LoadTapes(argv[2]);

  // A program folder of our own: the games write best times and the top ten into it.
  std::string pattern = (fs::temp_directory_path() / "tumbrix-soak-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 2;
  const fs::path work = pattern;
  int levelFiles = 0;
  for (const Folder& folder : kFolders) {
    fs::create_directories(work / folder.name);
    for (int n = 1; n <= 75; ++n) {
      const fs::path file = game / folder.name / ("s" + std::to_string(n) + ".bal");
      if (!fs::exists(file)) continue;
      fs::copy_file(file, work / folder.name / file.filename());
      ++levelFiles;
    }
  }
  const ArtFrames arts[] = {
      {"2004", CountFrames(game / "2004", "07"), CountFrames(game / "2004", "05")},
      {"1994", CountFrames(game / "1994", "07"), CountFrames(game / "1994", "05")},
  };
  std::printf("%d level files, %zu with tapes; frames 2004 %d/%d, 1994 %d/%d; %.1f hours\n",
              levelFiles, tapes.size(), arts[0].frames, arts[0].explosionFrames, arts[1].frames,
              arts[1].explosionFrames, hours);

  std::mt19937 random(2004);
  const std::int64_t target = static_cast<std::int64_t>(hours * 3600 * 1000);
  std::int64_t virtualMs = 0;
  int games = 0, intros = 0, tapesPlayed = 0, idled = 0, givenUp = 0;
  int bestScore = 0, scoresShown = 0;
  std::vector<long> rss;
  for (; virtualMs < target; ++games) {
    FakeGame g;
    g.state.AppPath = work.string() + "/";
    const bool levelByLevel = games % 2 == 1;
    const ArtFrames& art = arts[games / 2 % 2];
    g.sprites.frames = art.frames;
    g.sprites.explosionFrames = art.explosionFrames;
    g.settings.PlayerName = {"", "Soak " + std::to_string(games % 3), "Soak B"};
    g.settings.TwoPlayers = games / 4 % 2 == 1;
    g.settings.PlayerDifficulty = {0, games / 8 % 4 + 1, (games / 8 + 1) % 4 + 1};
    g.settings.PlayerMirror = {false, games / 32 % 2 == 1, games / 32 % 2 == 0};
    const int gameType = levelByLevel ? 1 : std::array<int, 3>{0, 2, 3}[games / 2 % 3];
    (g.settings.TwoPlayers ? g.settings.GameType2 : g.settings.GameType1) = gameType;

    const std::int64_t start = g.host.now;
    g.dialogs.onIntro = [&](GameContext& ctx, const LevelIntroView&, int n) {
      if (n > 12) return false;  // a game of at most a dozen levels
      ++intros;
      GameState& s = ctx.state;
      const std::size_t p = static_cast<std::size_t>(s.CurrentPlayer);
      const int difficulty = ctx.settings.PlayerDifficulty[p];
      const bool mirror = ctx.settings.PlayerMirror[p];
      const char* folder = difficulty <= 2 ? "1994" : difficulty == 3 ? "2004" : "2004/Extreem";
      std::multimap<int, Action> script;
      const int choice = std::uniform_int_distribution<int>(0, 3)(random);
      const auto found = tapes.find({folder, s.PlayerLevel[p]});
      const Tape* tape = nullptr;
      if (found != tapes.end()) {
        for (const Tape& t : found->second) {
          if (t.difficulty == difficulty && t.mirror == mirror) tape = &t;
        }
      }
      if (choice <= 1 && tape != nullptr) {
        ++tapesPlayed;
        for (const KeyChange& c : tape->changes) {
          script.emplace(c.tick, [c](GameContext& ctx) {
            if (c.down)
              SteeringKeyDown(ctx.state, c.key);
            else
              SteeringKeyUp(ctx.state, c.key);
          });
        }
      } else if (choice == 2) {
        ++givenUp;
        const int tick = std::uniform_int_distribution<int>(1, 2000)(random);
        script.emplace(tick, [](GameContext& ctx) { GiveUp(ctx.state.play, &ctx.sounds); });
      } else {
        ++idled;  // the ball rolls nowhere until the time runs out
      }
      g.host.StartLevelScript(std::move(script));
      return true;
    };
    if (levelByLevel)
      RunLevelByLevelGame(g.ctx, g.settings.TwoPlayers ? 2 : 1);
    else
      RunGame(g.ctx, g.settings.TwoPlayers ? 2 : 1);
    if (g.host.hitPumpLimit) {
      std::printf("game %d ran away\n", games);
      return 1;
    }
    scoresShown += static_cast<int>(g.dialogs.endScores.size());
    bestScore = std::max(bestScore, g.state.PlayerScore[1]);
    if (g.settings.TwoPlayers) bestScore = std::max(bestScore, g.state.PlayerScore[2]);
    virtualMs += g.host.now - start;
    rss.push_back(VmRssKb());
    if (games % 20 == 0) {
      std::printf("game %4d  virtual %6.2f h  VmRSS %ld kB\n", games, virtualMs / 3.6e6,
                  rss.back());
      std::fflush(stdout);
    }
  }
  const HighScoreList top = LoadHighScores(work.string() + "/");
  fs::remove_all(work);

  // Flat: after the first tenth of the games (caches, the allocator's first arenas), the
  // resident size grows by no more than a megabyte.
  const std::size_t settled = rss.size() / 10;
  long low = rss[settled], high = rss[settled];
  for (std::size_t i = settled; i < rss.size(); ++i) {
    low = std::min(low, rss[i]);
    high = std::max(high, rss[i]);
  }
  std::printf(
      "%d games, %.2f virtual hours, %d levels introduced: %d by tape, %d idle, %d given up\n",
      games, virtualMs / 3.6e6, intros, tapesPlayed, idled, givenUp);
  std::printf(
      "VmRSS: first %ld kB, after a tenth %ld kB, last %ld kB, range after a tenth %ld..%ld kB\n",
      rss.front(), rss[settled], rss.back(), low, high);
  const bool flat = rss.back() - rss[settled] <= 1024;
  std::printf(flat ? "memory flat\n" : "memory GREW\n");
  // Each game entered its final scores before its scores window: the best of them tops the list.
  const bool entered = scoresShown == games && top.values[0] == bestScore;
  std::printf("%d scores windows; best score played %d, saved top score %d (%s): %s\n", scoresShown,
              bestScore, top.values[0], top.names[0].c_str(), entered ? "entered" : "NOT ENTERED");
  return flat && entered ? 0 : 1;
}
