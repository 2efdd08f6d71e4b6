// PlaySound runs inside the play loop's 25 ms tick: it must cost microseconds and touch no
// file. Played on SDL's dummy driver from the audio tests' fixtures.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "audio/sound_effects.h"

namespace fs = std::filesystem;
using namespace tumbrix;

namespace {

// A program folder holding one short fixture under every sample name of both sets.
std::string MakeProgramFolder() {
  const fs::path dir = fs::temp_directory_path() / ("tumbrix_audio_bench_" + std::to_string(getpid()));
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

}  // namespace

BENCHMARK_MAIN();
