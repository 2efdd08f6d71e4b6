// Sound effects and the one streamed sound (the start-up jingle or a level's environment loop)
// on SDL2_mixer. The shell creates one at start-up and hands it to the game as its Sounds.
#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <string>

#include "files/settings.h"
#include "game/ports.h"
#include "game/state.h"

struct Mix_Chunk;

namespace tumbrix {

class PeakLimiter;

class SoundEffects : public Sounds {
 public:
  static constexpr int kLastId = kLastSoundId;
  static constexpr int kSetCount = 2;  // 0: "1994/", 1: "2004/"
  static constexpr int kPlaybacksPerSample = 3;
  // The countdown voices speak the game's language: Dutch under the names "0.ogg".."15.ogg" of
  // each set folder, English under the same names in this folder inside it.
  static constexpr const char* kEnglishVoices = "en/";
  // The final mix never peaks above this (full scale 1.0): -1.2 dB.
  static constexpr double kMixCeiling = 0.87;

  // Reads the settings and the state as they are at each call; both outlive this object.
  SoundEffects(const Settings& settings, const GameState& state);
  ~SoundEffects() override;
  SoundEffects(const SoundEffects&) = delete;
  SoundEffects& operator=(const SoundEffects&) = delete;

  // Opens the audio device (44100 Hz, 16-bit stereo). Without a device every call after this
  // plays nothing, quietly.
  void InitSound() override;
  bool SoundAvailable() const { return available_; }

  // Loads both sample sets from AppPath + "1994/" and "2004/" (with the English countdown),
  // then applies both volumes. A missing or broken file leaves its entry empty.
  void LoadSamples() override;

  // One effect from the set the art choice names now; a countdown number in the language the
  // settings name now (Dutch when the English voice is missing). At most three playbacks of
  // one sample sound at once; a fourth takes over the oldest. A request for a sample that was
  // started in the same moment (the same tick of the game, a blast asks once for each cell)
  // adds nothing: identical copies in step would only add up to a louder, clipped sound.
  // No file access.
  void PlaySound(int id) override;

  // Starts the streamed sound from a full path, once or looping, in place of the previous one.
  // Plays nothing while the environment option is off.
  void PlayLoop(const std::string& file, bool loop) override;

  // The level's environment loop when on and the level holds its hazard; otherwise silence.
  void UpdateEnvironmentLoop(bool on) override;

  // 0..100. Effects started afterwards play at the new volume; the loop changes at once.
  void SetSampleVolume(int volume) override;
  void SetLoopVolume(int volume) override;

  // Stops everything, frees the samples and closes the device. Close the music first.
  void CloseSound() override;

  // The file names of the sample table; empty where an id has no file.
  static const char* SampleFile(int id);
  static const char* EnvironmentFile(int deathSound);

 private:
  void FreeLoop();

  const Settings& settings_;
  const GameState& state_;
  bool available_ = false;
  bool subsystemStarted_ = false;
  int effectVolume_ = 0;  // mixer volume for new playbacks
  std::array<std::array<Mix_Chunk*, kSetCount>, kLastId + 1> samples_{};
  std::array<std::array<Mix_Chunk*, kSetCount>, 16> englishVoices_{};
  std::array<std::array<std::chrono::steady_clock::time_point, kSetCount>, kLastId + 1>
      lastStart_{};
  Mix_Chunk* loop_ = nullptr;
  std::unique_ptr<PeakLimiter> limiter_;
};

}  // namespace tumbrix
