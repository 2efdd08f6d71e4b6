// PlaySound runs inside the play loop's 25 ms tick: it must cost microseconds and touch no
// file. Played on SDL's dummy driver from the audio tests' fixtures.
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

// A tune that has ended starts again on the one-second timer, in the middle of play: the cost
// of that tick. The fresh copy of the tune was loaded in the background while it played.
void BM_TuneRepeat(benchmark::State& bench) {
  Loaded loaded;
  MusicPlayer music(loaded.settings);
  music.InitMusic();
  if (!music.MusicAvailable()) bench.SkipWithError("no soundfont");
  // One quarter note at 120 bpm: a tune of 0.5 s.
  const unsigned char tune[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 1, 224,
                                'M', 'T', 'r', 'k', 0, 0, 0, 13, 0, 0x90, 60, 100, 0x83, 0x60,
                                0x80, 60, 0, 0, 0xFF, 0x2F, 0};
  const std::string file = loaded.state.AppPath + "tune.mid";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(tune), sizeof tune);
  music.PlayMusic(file);
  for (auto _ : bench) {
    bench.PauseTiming();
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    bench.ResumeTiming();
    music.CheckMusicLoop();
  }
  music.CloseMusic();
}
BENCHMARK(BM_TuneRepeat)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
