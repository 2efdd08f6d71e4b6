// Background music: standard MIDI files played by SDL2_mixer through FluidSynth with the
// General MIDI soundfont. The shell creates one after SoundEffects::InitSound and hands it to
// the game as its Music.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "files/settings.h"
#include "game/ports.h"

typedef struct _Mix_Music Mix_Music;

namespace tumbrix {

class MusicPlayer : public Music {
 public:
  static constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
  using Clock = std::function<std::int64_t()>;  // milliseconds, never going back

  // Reads the settings at each call. The clock tells how long a tune has played (the mixer
  // cannot); by default the steady clock.
  explicit MusicPlayer(const Settings& settings, std::string soundFont = kSoundFont,
                       Clock clock = {});
  ~MusicPlayer() override;
  MusicPlayer(const MusicPlayer&) = delete;
  MusicPlayer& operator=(const MusicPlayer&) = delete;

  // Needs the device opened by SoundEffects::InitSound. Without a device or without the
  // soundfont the player records its tunes and plays nothing.
  void InitMusic();

  // Makes file the current tune and, with music on, plays it from its beginning. A file that
  // cannot be loaded plays the previous tune again.
  void PlayMusic(const std::string& file) override;
  void StopMusic();     // silences the tune; it stays current
  void RestartMusic();  // the current tune from its beginning
  // Call once a second: a tune that has played to its end starts again.
  void CheckMusicLoop();
  void SetMusicVolume(int volume);  // 0..100
  void CloseMusic();                // stops and unloads the tune at program end

  const std::string& MusicFile() const { return musicFile_; }
  bool MusicAvailable() const { return available_; }

 private:
  std::int64_t Now() const;
  bool Load(const std::string& file);
  void Unload();

  const Settings& settings_;
  std::string soundFont_;
  Clock clock_;
  bool available_ = false;
  std::string musicFile_;
  Mix_Music* tune_ = nullptr;
  std::string tuneFile_;         // the file of the current (or the last loaded) tune
  std::int64_t tuneLengthMs_ = 0;  // from the file's tempo map
  std::int64_t startedAt_ = 0;
  bool stopped_ = true;
};

}  // namespace tumbrix
