// PlaySound runs inside the play loop's 25 ms tick: it must cost microseconds and touch no
// file; a tune change at a level's start must not hold the game up. Played on SDL's dummy
// driver from the audio tests' fixtures and the program folder's tunes.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "audio/music_player.h"
#include "audio/sound_effects.h"

namespace fs = std::filesystem;
using namespace tumbrix;

namespace {

// A program folder holding one short fixture under every sample name of both sets.
std::string MakeProgramFolder() {
  const fs::path dir =
      fs::temp_directory_path() / ("tumbrix_audio_bench_" + std::to_string(getpid()));
  for (const char* set : {"1994", "2004"}) {
    fs::create_directories(dir / set);
    for (int id = 1; id <= SoundEffects::kLastId; ++id) {
      const std::string name = SoundEffects::SampleFile(id);
      if (!name.empty()) {
        fs::copy_file(fs::path(TUMBRIX_AUDIO_FIXTURES) / "tone_low.ogg", dir / set / name,
                      fs::copy_options::overwrite_existing);
      }
    }
  }
  return dir.string() + "/";
}

struct Loaded {
  Loaded() : sounds(settings, state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    state.AppPath = MakeProgramFolder();
    sounds.InitSound();
    sounds.LoadSamples();
  }
  ~Loaded() {
    sounds.CloseSound();
    fs::remove_all(state.AppPath);
  }
  Settings settings;
  GameState state;
  SoundEffects sounds;
};

// Effects one after the other, as a busy tick requests them: free channels and takeovers mixed.
void BM_PlaySound(benchmark::State& bench) {
  Loaded loaded;
  if (!loaded.sounds.SoundAvailable()) bench.SkipWithError("no audio device");
  int id = 1;
  for (auto _ : bench) {
    loaded.sounds.PlaySound(id);
    id = id % 22 + 1;
  }
}
BENCHMARK(BM_PlaySound);

// The same effect again and again: every call after the third takes over a playback.
void BM_PlaySoundTakeover(benchmark::State& bench) {
  Loaded loaded;
  if (!loaded.sounds.SoundAvailable()) bench.SkipWithError("no audio device");
  for (auto _ : bench) loaded.sounds.PlaySound(3);
}
BENCHMARK(BM_PlaySoundTakeover);

// A tune change at the start of a level: the cost of PlayMusic on the game's thread, and the
// time until the audio thread has the new tune playing (it starts it at its next buffer, about
// 23 ms apart on this device). The soundfont stays loaded: neither reloads it. Real tunes of
// the program folder, alternating.
void BM_TuneChange(benchmark::State& bench) {
  Loaded loaded;
  MusicPlayer music(loaded.settings);
  music.InitMusic();
  music.WaitForSoundFont();
  if (!music.MusicAvailable()) bench.SkipWithError("no soundfont");
  const std::string tunes[] = {std::string(TUMBRIX_GAME_DIR) + "/muziek/001 First Steps.mid",
                               std::string(TUMBRIX_GAME_DIR) + "/muziek/075 Last Seconds.mid"};
  int which = 0;
  double heardMs = 0;
  for (auto _ : bench) {
    const auto start = std::chrono::steady_clock::now();
    music.PlayMusic(tunes[which ^= 1]);
    bench.PauseTiming();
    while (!music.TuneChangeDone()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    heardMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    bench.ResumeTiming();
  }
  bench.counters["until_playing_ms"] = benchmark::Counter(heardMs / double(bench.iterations()));
  music.CloseMusic();
}
BENCHMARK(BM_TuneChange)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
