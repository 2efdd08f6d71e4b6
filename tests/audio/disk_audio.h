// Test support: SDL's disk audio driver writes everything the mixer plays into a raw file
// (44100 Hz, signed 16-bit stereo, as the device is opened), which the tests measure.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tumbrix::test {

constexpr int kRate = 44100;
constexpr std::size_t Frames(int ms) { return static_cast<std::size_t>(ms) * kRate / 1000; }

// A fresh folder for one test; selects the disk driver writing into it. Removed at the end.
class DiskAudio {
 public:
  DiskAudio();
  ~DiskAudio();
  const std::string& Dir() const { return dir_; }  // with a trailing "/"
  // The mono mix (mean of both channels, full scale 1.0) of what was played so far; read it
  // after the device is closed so that everything is flushed.
  std::vector<float> Played() const;

 private:
  std::string dir_;
};

// Selects SDL's dummy driver (plays nothing, measures nothing) or a driver that does not exist.
void UseDummyDriver();
void UseMissingDriver();

// A program folder under dir: "1994/" and "2004/" hold the given fixture under every sample
// name of their set (tone_high and tone_low by default) and the environment loops.
void MakeProgramFolder(const std::string& dir, const std::string& fixture1994 = "tone_high.ogg",
                       const std::string& fixture2004 = "tone_low.ogg");
void CopyFixture(const std::string& fixture, const std::string& to);
std::string FixturePath(const std::string& fixture);

void SleepMs(int ms);

// Root mean square of frames [from, to), clipped to the recording; 0 for an empty range.
double Rms(const std::vector<float>& played, std::size_t from, std::size_t to);
// The first frame of the first 5 ms window whose RMS reaches level, from frame `from` on;
// the recording's size when there is none.
std::size_t SoundStart(const std::vector<float>& played, double level, std::size_t from = 0);
// The first frame of the first 5 ms window whose RMS is below level, from frame `from` on.
std::size_t SoundStop(const std::vector<float>& played, double level, std::size_t from);
// The end of the last 5 ms window whose RMS reaches level; 0 when there is none.
std::size_t SoundEnd(const std::vector<float>& played, double level);
// Amplitude of the sine of the given frequency in frames [from, to) (Goertzel).
double ToneAmplitude(const std::vector<float>& played, std::size_t from, std::size_t to, double hz);
// Sign changes a second over frames [from, to): twice the frequency of a pure tone.
double CrossingsPerSecond(const std::vector<float>& played, std::size_t from, std::size_t to);

}  // namespace tumbrix::test
