// Painting one frame of a full level into the window image, and building the board surface.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>

#include "fixture_art.h"
#include "game/sprite_sets.h"
#include "render/board_surface.h"
#include "render/window_screen.h"

namespace tumbrix {
namespace {

// A full level loaded from the fixture art of the render tests.
struct Level {
  explicit Level(const std::string& artFolder) {
    fixture::WriteGameArt(folder);
    state.AppPath = folder.AppPath();
    state.ArtFolder = artFolder;
    fixture::SetUpLevel(state);
    LoadFixedSets(state, store);
    LoadLevelSets(state, store);
  }
  fixture::ProgramFolder folder;
  GameState state;
  SpriteStore store{state};
};

// 160 cells, the ball and the lift, and the copy to the window: the ball rolls and the tiles
// animate so that every frame draws different frames of each set.
void BM_PaintFrame(benchmark::State& bench) {
  Level level("2004/");
  WindowScreen screen(level.state, level.store);
  screen.SetWindowSize(QSize(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1))),
                       1.0);
  screen.BuildBoardSurface();
  GameState& s = level.state;
  int tick = 0;
  for (auto _ : bench) {
    ++tick;
    s.play.BallFrame = 1 + tick % 16;
    s.play.FlagFrame = 1 + tick % 4;
    s.play.HazardFrame = 1 + tick % 4;
    s.play.ExitFrame = 1 + tick % 4;
    s.play.BallX = 250 + tick % 400;
    s.play.LiftY = 7 * 120 - tick % 200;
    screen.PaintFrame();
    benchmark::DoNotOptimize(screen.WindowImage().constBits());
  }
}
BENCHMARK(BM_PaintFrame)
    ->Args({640, 480})
    ->Args({1920, 1440})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same frames with the status line on: its text changes every second (here every 40
// frames), and the ball moves between the rows under both of its edges.
void BM_PaintFrameWithStatusLine(benchmark::State& bench) {
  Level level("2004/");
  Settings settings;
  settings.Extras.ShowStatusLine = true;
  settings.PlayerName[1] = "Ann";
  WindowScreen screen(level.state, level.store);
  screen.FollowSettings(&settings);
  screen.SetWindowSize(QSize(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1))),
                       1.0);
  screen.BuildBoardSurface();
  GameState& s = level.state;
  s.GameActive = s.LevelInPlay = true;
  s.play.TimeLimit = 255;
  int tick = 0;
  for (auto _ : bench) {
    ++tick;
    s.play.BallFrame = 1 + tick % 16;
    s.play.BallX = 250 + tick % 400;
    s.play.BallY = 190 + (tick / 40 % 2) * 1080;  // the top row, then the bottom one
    s.play.TimeLeft = 255 - tick / 40 % 255;
    screen.PaintFrame();
    benchmark::DoNotOptimize(screen.WindowImage().constBits());
  }
}
BENCHMARK(BM_PaintFrameWithStatusLine)
    ->Args({640, 480})
    ->Args({1920, 1440})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A dying ball: the ball and five explosions over the board.
void BM_PaintDyingFrame(benchmark::State& bench) {
  Level level("2004/");
  WindowScreen screen(level.state, level.store);
  screen.SetWindowSize(QSize(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1))),
                       1.0);
  screen.BuildBoardSurface();
  level.state.play.Dying = true;
  level.state.play.ExplosionFrame = 2;
  for (auto _ : bench) {
    screen.PaintFrame();
    benchmark::DoNotOptimize(screen.WindowImage().constBits());
  }
}
BENCHMARK(BM_PaintDyingFrame)
    ->Args({640, 480})
    ->Args({1920, 1440})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Every cell-sized set of a full level composed and stretched for the window.
void BM_BuildBoardSurface(benchmark::State& bench) {
  Level level(bench.range(2) ? "1994/" : "2004/");
  for (auto _ : bench) {
    BuildBoardSurface(level.store, static_cast<int>(bench.range(0)),
                      static_cast<int>(bench.range(1)));
    benchmark::DoNotOptimize(level.store.Board().WallTiles.Frame(1));
  }
}
BENCHMARK(BM_BuildBoardSurface)
    ->Args({640, 480, 0})
    ->Args({640, 480, 1})
    ->Args({1920, 1440, 0})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tumbrix

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
