/*
 * Sets up one test's scratch folder and SDL's disk audio driver through environment variables,
 * reads the raw recording back as mono floats, lays out fixture files, and measures that
 * recording. The constructor has to run before the audio device is opened, because SDL takes the
 * driver and output file from the environment. All the measurements index the same mono vector by
 * frame. Rms underlies SoundStart, SoundStop and SoundEnd, which step in fixed 5 ms windows, while
 * ToneAmplitude and CrossingsPerSecond measure frequency content over a range.
 */
#include "disk_audio.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "audio/sound_effects.h"

namespace fs = std::filesystem;

namespace tumbrix::test {
namespace {

// At 44100 Hz this is 220 frames, because integer division drops the half frame of 220.5, so
// window starts step by 220.
constexpr std::size_t kWindow = kRate / 200;  // 5 ms

std::string OutputFile(const std::string& dir) { return dir + "played.raw"; }

}  // namespace

DiskAudio::DiskAudio() {
  // The static counter keeps folder names apart between DiskAudio objects in one process, and the
  // pid keeps them apart between concurrent test processes.
  static std::atomic<int> counter{0};
  dir_ = (fs::temp_directory_path() /
          ("tumbrix_audio_" + std::to_string(getpid()) + "_" + std::to_string(counter++)))
             .string() +
         "/";
  // Clears any leftover folder of the same name first, so an old recording is never read back.
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  // Overwrite flag 1 replaces a driver chosen earlier, for example by UseDummyDriver, so the last
  // call before the device opens decides.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", OutputFile(dir_).c_str(), 1);
}

DiskAudio::~DiskAudio() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(dir_, ignored);
}

std::vector<float> DiskAudio::Played() const {
  std::ifstream in(OutputFile(dir_), std::ios::binary);
  std::int16_t frame[2];
  std::vector<float> mono;
  // Each frame is two interleaved int16 samples, and a trailing partial frame fails the read and
  // is dropped. Dividing the sum by 65536 gives the channel mean scaled by 32768: both channels at
  // 16384 give 0.5.
  while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) {
    mono.push_back((frame[0] + frame[1]) / 65536.0f);
  }
  return mono;
}

void UseDummyDriver() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
void UseMissingDriver() { setenv("SDL_AUDIODRIVER", "no_such_driver", 1); }

std::string FixturePath(const std::string& fixture) {
  return std::string(TUMBRIX_AUDIO_FIXTURES) + "/" + fixture;
}

void CopyFixture(const std::string& fixture, const std::string& to) {
  fs::create_directories(fs::path(to).parent_path());
  fs::copy_file(FixturePath(fixture), to, fs::copy_options::overwrite_existing);
}

void MakeProgramFolder(const std::string& dir, const std::string& fixture1994,
                       const std::string& fixture2004) {
  for (const auto& [folder, fixture] : {std::pair{std::string("1994/"), fixture1994},
                                        std::pair{std::string("2004/"), fixture2004}}) {
    for (int id = 1; id <= SoundEffects::kLastId; ++id) {
      const std::string name = SoundEffects::SampleFile(id);
      // Ids whose sample name is empty get no file.
      if (!name.empty()) CopyFixture(fixture, dir + folder + name);
    }
    // Environment loops for 27 through 30 always get hum.ogg, whatever fixtures were passed.
    for (int death = 27; death <= 30; ++death) {
      CopyFixture("hum.ogg", dir + folder + SoundEffects::EnvironmentFile(death));
    }
  }
}

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

double Rms(const std::vector<float>& played, std::size_t from, std::size_t to) {
  // Clipping lets callers pass a range end past the recording.
  to = std::min(to, played.size());
  if (from >= to) return 0.0;
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += double(played[i]) * played[i];
  // The square root of the mean square: samples 0.5 and -0.5 give 0.5.
  return std::sqrt(sum / double(to - from));
}

std::size_t SoundStart(const std::vector<float>& played, double level, std::size_t from) {
  // at + kWindow <= size keeps only whole windows, so a tail shorter than 220 frames is never
  // examined.
  for (std::size_t at = from; at + kWindow <= played.size(); at += kWindow) {
    if (Rms(played, at, at + kWindow) >= level) return at;
  }
  return played.size();
}

std::size_t SoundStop(const std::vector<float>& played, double level, std::size_t from) {
  for (std::size_t at = from; at + kWindow <= played.size(); at += kWindow) {
    if (Rms(played, at, at + kWindow) < level) return at;
  }
  return played.size();
}

std::size_t SoundEnd(const std::vector<float>& played, double level) {
  std::size_t end = 0;
  // Scans every window instead of stopping at the first quiet one, so the result is the end of the
  // last loud window even after quiet gaps.
  for (std::size_t at = 0; at + kWindow <= played.size(); at += kWindow) {
    if (Rms(played, at, at + kWindow) >= level) end = at + kWindow;
  }
  return end;
}

double ToneAmplitude(const std::vector<float>& played, std::size_t from, std::size_t to,
                     double hz) {
  to = std::min(to, played.size());
  if (from >= to) return 0.0;
  // Goertzel recurrence s0 = x + 2cos(w)·s1 - s2 with w = 2π·hz/kRate. After the loop, s1² + s2² -
  // coefficient·s1·s2 is the squared magnitude at hz.
  const double coefficient = 2 * std::cos(2 * M_PI * hz / kRate);
  double s1 = 0, s2 = 0;
  for (std::size_t i = from; i < to; ++i) {
    const double s0 = played[i] + coefficient * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
  // Magnitude times 2/N turns it into the sine's amplitude, so a sine of amplitude 0.5 over whole
  // periods gives about 0.5. The max with 0 keeps a slightly negative rounding result out of sqrt.
  return 2 * std::sqrt(std::max(power, 0.0)) / double(to - from);
}

double CrossingsPerSecond(const std::vector<float>& played, std::size_t from, std::size_t to) {
  to = std::min(to, played.size());
  // At least two frames are needed to see a sign change.
  if (from + 1 >= to) return 0.0;
  int crossings = 0;
  for (std::size_t i = from + 1; i < to; ++i) {
    // Zero counts as non-negative, so a step from 0 to a positive value is not a crossing.
    if ((played[i - 1] < 0) != (played[i] < 0)) ++crossings;
  }
  // Scales crossings per frame to crossings per second: a 440 Hz sine over 44100 frames gives
  // about 880.
  return crossings * double(kRate) / double(to - from);
}

}  // namespace tumbrix::test
