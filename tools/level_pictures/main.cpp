// level_pictures: the pictures of the level verifier (Qt Gui; the verifier itself needs none).
//   level_pictures curve FOLDER OUT.png              fastest wins and limits over the folder's
//   levels level_pictures contrast GAMEDIR SOURCE.txt...    grey levels of empty cells, breakable
//   and
//                                                    solid walls on each composed board, both art
//                                                    sets, and how far the black bombs stand out
//                                                    from the background; fails when a board is
//                                                    hard to read, a bomb is lost on its
//                                                    background or its colour glares or is the
//                                                    windows' blue
//   level_pictures board GAMEDIR 1994|2004 SOURCE.txt OUT.png   the composed board
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "board_contrast.h"
#include "bomb_contrast.h"
#include "level_report.h"
#include "win_curve.h"

namespace {

using namespace tumbrix;

int LevelNumber(const std::string& source) {
  std::smatch m;
  const std::string name = std::filesystem::path(source).filename().string();
  return std::regex_match(name, m, std::regex(R"(s([0-9]+)\.txt)")) ? std::stoi(m[1]) : 1;
}

bool Parse(const std::string& source, LevelSource& level) {
  std::string error;
  if (ParseLevelSource(verifier::ReadText(source), level, error)) return true;
  std::fprintf(stderr, "%s: %s\n", source.c_str(), error.c_str());
  return false;
}

int Curve(const std::string& folder, const std::string& out) {
  std::string name = std::filesystem::path(folder).lexically_normal().generic_string();
  while (name.ends_with("/")) name.pop_back();
  const auto rules = verifier::RulesOf(verifier::FolderOfSource(name + "/s1.txt"));
  if (!rules) {
    std::fprintf(stderr, "%s: not a level folder\n", folder.c_str());
    return 2;
  }
  const QImage image = pictures::DrawWinCurve(verifier::FactsOfFolder(folder, *rules), *rules);
  if (!image.save(QString::fromStdString(out), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}

int Contrast(const std::string& gameDir, const std::vector<std::string>& sources) {
  int status = 0;
  std::printf(
      "| level | art | empty | brick | wall | empty-wall | brick-wall | brick-empty | "
      "bomb-background | |\n");
  for (const std::string& source : sources) {
    LevelSource level;
    if (!Parse(source, level)) return 1;
    const std::uint32_t colour = pictures::LevelColourOf(level);
    if (!pictures::CalmLevelColour(colour)) {
      status = 1;
      std::printf("| %s | colour %06X | glaring, or the windows' blue | | | | | | HARD TO READ |\n",
                  source.c_str(), colour);
    }
    for (const char* art : {"1994/", "2004/"}) {
      const auto board = pictures::ComposeBoard(gameDir, art, level, LevelNumber(source));
      if (!board) {
        std::fprintf(stderr, "%s: no art in %s/%s\n", source.c_str(), gameDir.c_str(), art);
        return 1;
      }
      const pictures::BoardGreys g = pictures::MeasureGreys(*board, level);
      // The bombs are black: each must stand out from the background it lies on.
      const LevelSource bare = pictures::WithoutBombs(level);
      double bomb = 0;
      if (bare != level) {
        const auto withoutBombs = pictures::ComposeBoard(gameDir, art, bare, LevelNumber(source));
        if (withoutBombs) bomb = pictures::BombToBackground(*board, *withoutBombs, level);
      }
      const bool ok =
          pictures::Readable(g) && (bare == level || bomb >= pictures::kBombToBackground);
      status |= ok ? 0 : 1;
      std::printf("| %s | %.4s | %.0f | %.0f | %.0f | %.0f | %.0f | %.0f | %.0f | %s |\n",
                  source.c_str(), art, g.empty, g.brick, g.wall, g.EmptyToWall(),
                  g.hasBrick ? g.BrickToWall() : 0.0, g.hasBrick ? g.BrickToEmpty() : 0.0, bomb,
                  ok ? "" : "HARD TO READ");
    }
  }
  return status;
}

int Board(const std::string& gameDir, const std::string& art, const std::string& source,
          const std::string& out) {
  LevelSource level;
  if (!Parse(source, level)) return 1;
  const auto board = pictures::ComposeBoard(gameDir, art + "/", level, LevelNumber(source));
  if (!board || !board->save(QString::fromStdString(out), "PNG")) {
    std::fprintf(stderr, "cannot compose or write %s\n", out.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "curve") return Curve(args[1], args[2]);
  if (args.size() >= 3 && args[0] == "contrast")
    return Contrast(args[1], {args.begin() + 2, args.end()});
  if (args.size() == 5 && args[0] == "board") return Board(args[1], args[2], args[3], args[4]);
  std::fprintf(stderr,
               "usage: level_pictures curve FOLDER OUT.png\n"
               "       level_pictures contrast GAMEDIR SOURCE.txt...\n"
               "       level_pictures board GAMEDIR 1994|2004 SOURCE.txt OUT.png\n");
  return 2;
}
