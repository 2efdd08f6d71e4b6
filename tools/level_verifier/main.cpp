// level_verifier: proves levels winnable.
//   level_verifier solve SOURCE.txt DIFFICULTY...   searches a win at each difficulty, plain and
//                                                   mirrored, and writes SOURCE.tape beside it
//   level_verifier replay SOURCE.txt...              replays the stored tapes
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "level_source.h"
#include "search.h"

namespace {

using tumbrix::testing::SolutionTape;

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string TapePath(const std::string& source) {
  return source.substr(0, source.size() - (source.ends_with(".txt") ? 4 : 0)) + ".tape";
}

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

int Solve(const std::string& source, const std::vector<int>& difficulties) {
  std::vector<unsigned char> bytes;
  if (!Compile(source, bytes)) return 1;
  std::vector<SolutionTape> tapes;
  int failures = 0;
  for (int difficulty : difficulties) {
    for (bool mirror : {false, true}) {
      const tumbrix::LevelData level = tumbrix::ReadLevel(bytes, mirror);
      const tumbrix::verifier::SearchResult found =
          tumbrix::verifier::FindWin(level, difficulty, mirror, {});
      if (!found.tape) {
        std::printf("%s difficulty %d mirror %s: no win found (%zu states)\n", source.c_str(),
                    difficulty, mirror ? "yes" : "no", found.statesSeen);
        ++failures;
        continue;
      }
      const auto replay = tumbrix::testing::ReplayTape(bytes, *found.tape);
      std::printf("%s difficulty %d mirror %s: won in %d ticks, %d s of %d (%zu states)%s\n",
                  source.c_str(), difficulty, mirror ? "yes" : "no", replay.ticks,
                  replay.secondsUsed, replay.timeLimit, found.statesSeen,
                  replay.won ? "" : " -- BUT THE REPLAY LOST");
      if (!replay.won) ++failures;
      tapes.push_back(*found.tape);
    }
  }
  std::ofstream(TapePath(source)) << tumbrix::testing::FormatTapes(
      tapes, "winning key changes by tick of play, found by tools/level_verifier");
  return failures == 0 ? 0 : 1;
}

int Replay(const std::string& source) {
  std::vector<unsigned char> bytes;
  if (!Compile(source, bytes)) return 1;
  std::string error;
  const auto tapes = tumbrix::testing::ParseTapes(ReadText(TapePath(source)), error);
  if (!tapes) {
    std::cerr << TapePath(source) << ": " << error << "\n";
    return 1;
  }
  int failures = 0;
  for (const SolutionTape& tape : *tapes) {
    const auto replay = tumbrix::testing::ReplayTape(bytes, tape);
    std::printf("%s difficulty %d mirror %s: %s, %d s of %d\n", source.c_str(), tape.difficulty,
                tape.mirror ? "yes" : "no", replay.won ? "won" : "LOST", replay.secondsUsed,
                replay.timeLimit);
    failures += replay.won ? 0 : 1;
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 3 && args[0] == "solve") {
    std::vector<int> difficulties;
    for (std::size_t i = 2; i < args.size(); ++i) difficulties.push_back(std::stoi(args[i]));
    return Solve(args[1], difficulties);
  }
  if (args.size() >= 2 && args[0] == "replay") {
    int status = 0;
    for (std::size_t i = 1; i < args.size(); ++i) status |= Replay(args[i]);
    return status;
  }
  std::cerr << "usage: level_verifier solve SOURCE.txt DIFFICULTY...\n"
               "       level_verifier replay SOURCE.txt...\n";
  return 2;
}
