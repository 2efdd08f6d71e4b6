// Background music: standard MIDI files played by SDL2_mixer through FluidSynth with the
// General MIDI soundfont. The shell creates one after SoundEffects::InitSound and hands it to
// the game as its Music.
#pragma once

#include <cstdint>
#include <future>
#include <string>

#include "files/settings.h"
#include "game/ports.h"

typedef struct _Mix_Music Mix_Music;

namespace tumbrix {

class MusicPlayer : public Music {
 public:
  static constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

  // Reads the settings at each call.
  explicit MusicPlayer(const Settings& settings, std::string soundFont = kSoundFont);
  ~MusicPlayer() override;
  MusicPlayer(const MusicPlayer&) = delete;
  MusicPlayer& operator=(const MusicPlayer&) = delete;

  // Needs the device opened by SoundEffects::InitSound. Without a device or without the
  // soundfont the player records its tunes and plays nothing.
  void InitMusic() override;

  // Makes file the current tune and, with music on, plays it from its beginning. A file that
  // cannot be loaded plays the previous tune again.
  void PlayMusic(const std::string& file) override;
  void StopMusic() override;     // silences the tune; it stays current
  void RestartMusic() override;  // the current tune from its beginning
  // Call once a second: a tune that has played to its end starts again.
  void CheckMusicLoop() override;
  void SetMusicVolume(int volume) override;  // 0..100
  // Stops and unloads the tune at program end; call it before SoundEffects::CloseSound.
  void CloseMusic() override;

  const std::string& MusicFile() const { return musicFile_; }
  bool MusicAvailable() const { return available_; }

 private:
  static std::int64_t Now();
  bool Load(const std::string& file);
  void Unload();
  void PrepareSpare();
  void DropSpare();

  const Settings& settings_;
  std::string soundFont_;
  bool available_ = false;
  std::string musicFile_;
  Mix_Music* tune_ = nullptr;
  std::string tuneFile_;         // the file of the current (or the last loaded) tune
  std::int64_t tuneLengthMs_ = 0;  // from the file's tempo map
  std::int64_t startedAt_ = 0;
  bool stopped_ = true;
  // A fresh copy of the current tune, loaded in the background while it plays, so that the
  // repeat at its end (during play) does not wait a tenth of a second for the soundfont.
  std::string spareFile_;
  std::future<Mix_Music*> spare_;
};

}  // namespace tumbrix
