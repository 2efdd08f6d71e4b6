// How long the level editor takes to paint its board, alone and while a proof runs on the
// editor's worker thread. The editor opens the game's longest level to prove (2004 level 75 at
// the hard difficulty; stopped after 20 s), the board is painted again and again (a
// cell changed before each paint, as a drag does), and each paint is timed. Prints the spread of
// each in milliseconds beside the game's frame of 25 ms:
//   editor_paint_bench [ART_FOLDER] [WIDTH HEIGHT]    ("2004/" or "1994/"; 1280 x 800)
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/physics.h"
#include "render/level_board.h"
#include "ui/frmLevelEditor.h"

namespace {

namespace fs = std::filesystem;
using namespace tumbrix;

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

void PrintSpread(const char* what, const std::vector<double>& ms) {
  std::printf("%-14s paints %5zu  median %6.2f ms  p90 %6.2f ms  max %6.2f ms\n", what, ms.size(),
              Percentile(ms, 0.5), Percentile(ms, 0.9), Percentile(ms, 1.0));
}

// One paint of the board after a cell changed, in milliseconds; the window's events are answered
// first, as the event loop does between paints.
double TimedPaint(frmLevelEditor& window, LevelEditorSession& session, int step) {
  QApplication::processEvents();
  // Each cell is painted over and then back, so that every second paint leaves the level as it was.
  const int column = step / 2 % 16, row = 4;
  const char cell = session.editor.Cell(column, row) == '.' ? '#' : '.';
  QElapsedTimer clock;
  clock.start();
  session.editor.BeginStroke(column, row, cell);
  session.editor.EndStroke();
  window.Refresh();
  window.board->repaint();
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const std::string art = argc > 1 ? argv[1] : "2004/";
  const int width = argc > 3 ? std::atoi(argv[2]) : 1280,
            height = argc > 3 ? std::atoi(argv[3]) : 800;
  const fs::path data = fs::temp_directory_path() / "tumbrix_editor_paint_bench";
  fs::remove_all(data);
  fs::create_directories(data);
  const std::string appPath = std::string(TUMBRIX_GAME_DIR) + "/";

  LevelEditorSession session(appPath, data.string() + "/", Language::English);
  std::string answer;
  if (!session.OpenShipped(3, 75, answer)) {
    std::fprintf(stderr, "editor_paint_bench: the game's level 75 of 2004 does not open: %s\n",
                 answer.c_str());
    return 1;
  }
  session.difficulty = 3;
  LevelBoard board(appPath, art);
  frmLevelEditor window(nullptr, session, [&board](const LevelData& level, QSize size) {
    return board.Draw(level, "", size);
  });
  window.resize(width, height);
  window.show();
  QApplication::processEvents();

  std::vector<double> alone;
  for (int step = 0; step < 200; ++step) alone.push_back(TimedPaint(window, session, step));

  std::vector<double> proving;
  window.StartProof();
  QElapsedTimer proof;
  proof.start();
  // Paints on the window's thread while the proof runs on a copy of the level taken at its start.
  for (int step = 0; window.Proving(); ++step) {
    proving.push_back(TimedPaint(window, session, step));
    if (proof.elapsed() > 20000) window.CancelProof();  // enough paints to measure
  }
  const double proofSeconds = static_cast<double>(proof.elapsed()) / 1000;

  std::printf("art %s, window %d x %d, the game's frame %d ms\n", art.c_str(), width, height,
              kTickMs);
  PrintSpread("alone", alone);
  PrintSpread("while proving", proving);
  std::printf("proof of 2004 level 75 ran %.1f s: %s\n", proofSeconds,
              window.lblAnswer->text().toStdString().c_str());
  fs::remove_all(data);
  return 0;
}
