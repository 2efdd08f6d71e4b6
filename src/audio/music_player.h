// Background music: standard MIDI files played by one FluidSynth synthesizer with the General
// MIDI soundfont, fed into SDL2_mixer's music slot. The soundfont is loaded once, by
// InitMusic, and stays for the program's life, so a tune change only hands the new file to the
// audio thread. A large soundfont loads on a thread of its own: start-up does not wait for it,
// and a tune asked for meanwhile starts once it is there. The shell creates one after
// SoundEffects::InitSound and hands it to the game as its Music.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "audio/sound_font.h"
#include "files/settings.h"
#include "game/ports.h"

namespace tumbrix {

class MidiSynth;

class MusicPlayer : public Music {
 public:
  // Reads the settings at each call.
  explicit MusicPlayer(const Settings& settings, std::string soundFont = PreferredSoundFont());
  ~MusicPlayer() override;
  MusicPlayer(const MusicPlayer&) = delete;
  MusicPlayer& operator=(const MusicPlayer&) = delete;

  // Needs the device opened by SoundEffects::InitSound. Loads the soundfont (a large one in the
  // background). Without a device or without the soundfont the player records its tunes and
  // plays nothing.
  void InitMusic() override;
  // Returns once a soundfont loading in the background is loaded (or has failed to load).
  void WaitForSoundFont();

  // Makes file the current tune and, with music on, plays it from its beginning. A file that
  // cannot be loaded plays the previous tune again. Reads the file and returns: the audio
  // thread starts the tune at its next buffer.
  void PlayMusic(const std::string& file) override;
  void StopMusic() override;     // silences the tune; it stays current
  void RestartMusic() override;  // the current tune from its beginning
  // Call once a second: a tune that has played to its end starts again.
  void CheckMusicLoop() override;
  void SetMusicVolume(int volume) override;  // 0..100
  // Stops the tune and lets go of the synthesizer at program end; call it before
  // SoundEffects::CloseSound.
  void CloseMusic() override;

  const std::string& MusicFile() const { return musicFile_; }
  bool MusicAvailable() const;
  // Milliseconds of the current tune rendered so far (0 before the audio thread has started
  // it); for the benchmark and the tests.
  std::int64_t PlayedMs() const;
  // The audio thread has begun every tune asked for so far.
  bool TuneChangeDone() const;

 private:
  using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;
  enum class Command { kNone, kStart, kStop };

  static void MixCallback(void* self, std::uint8_t* stream, int length);
  void Mix(std::int16_t* stream, int frames);
  void Post(Command command, Bytes tune);

  const Settings& settings_;
  std::string soundFont_;
  bool available_ = false;
  bool hooked_ = false;
  std::string musicFile_;
  Bytes tune_;                     // the bytes of the current (or the last loaded) tune
  std::int64_t tuneLengthMs_ = 0;  // from the file's tempo map
  bool stopped_ = true;

  // A soundfont loading in the background: what the loader hands over. The loader owns a share
  // of it, so the player can close (and the game end) at once while the font still loads; a
  // synthesizer that arrives after that is dropped by the loader.
  struct Loading {
    std::mutex mutex;
    std::condition_variable done;
    std::unique_ptr<MidiSynth> synth;
    bool finished = false, failed = false, abandoned = false;
  };
  std::shared_ptr<Loading> loading_;

  // Shared with the audio thread. The synthesizer is touched only there after InitMusic (the
  // audio thread takes it from loading_ once it has loaded).
  std::unique_ptr<MidiSynth> synth_;
  int rate_ = 44100;
  mutable std::mutex mutex_;
  Command pending_ = Command::kNone;
  Bytes pendingTune_;
  std::atomic<std::int64_t> playedFrames_{0};
  std::atomic<float> gain_{1.0f};
  // Audio thread only.
  float appliedGain_ = 1.0f;
  bool sounding_ = false;
  std::vector<float> buffer_;
};

}  // namespace tumbrix
