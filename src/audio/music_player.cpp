#include "audio/music_player.h"

#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "audio/midi_length.h"
#include "audio/volume_levels.h"

namespace tumbrix {

MusicPlayer::MusicPlayer(const Settings& settings, std::string soundFont)
    : settings_(settings), soundFont_(std::move(soundFont)) {}

MusicPlayer::~MusicPlayer() { CloseMusic(); }

std::int64_t MusicPlayer::Now() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void MusicPlayer::InitMusic() {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return;  // no device
  // A soundfont path that does not exist plays silence without an error, so check it first.
  std::error_code error;
  if (!std::filesystem::is_regular_file(soundFont_, error)) return;
  available_ = Mix_SetSoundFonts(soundFont_.c_str()) != 0;
}

void MusicPlayer::PlayMusic(const std::string& file) {
  musicFile_ = file;
  if (!settings_.MusicOn || !available_) return;
  // Loaded afresh each time: the synthesizer cannot seek, and a tune that was stopped would
  // go on from where it stopped. Loading takes about a tenth of a second (the soundfont).
  if (!Load(file)) Load(tuneFile_);  // the previous tune again
  if (tune_ != nullptr && Mix_PlayMusic(tune_, 0) == 0) {
    startedAt_ = Now();
    stopped_ = false;
    PrepareSpare();
  }
  SetMusicVolume(settings_.Volume[kVolumeMusic]);
}

void MusicPlayer::PrepareSpare() {
  if (spare_.valid() && spareFile_ == tuneFile_) return;
  DropSpare();
  spareFile_ = tuneFile_;
  spare_ = std::async(std::launch::async, [file = tuneFile_] { return Mix_LoadMUS(file.c_str()); });
}

void MusicPlayer::DropSpare() {
  if (!spare_.valid()) return;
  if (Mix_Music* unused = spare_.get()) Mix_FreeMusic(unused);
  spareFile_.clear();
}

// Replaces the tune when the file is a standard MIDI file that loads; otherwise the previous
// tune stays. The length is checked first: a file the synthesizer would stumble over, or
// any other kind of file, counts as not loaded.
bool MusicPlayer::Load(const std::string& file) {
  if (file.empty()) return false;
  const auto seconds = MidiFileLengthSeconds(file);
  if (!seconds) return false;
  Mix_Music* loaded = nullptr;
  if (spare_.valid() && spareFile_ == file) {
    loaded = spare_.get();  // ready long since, unless the tune is very short
    spareFile_.clear();
  } else {
    loaded = Mix_LoadMUS(file.c_str());
  }
  if (loaded == nullptr) return false;
  const std::string name = file;  // file may be tuneFile_ itself
  Unload();
  tune_ = loaded;
  tuneFile_ = name;
  tuneLengthMs_ = static_cast<std::int64_t>(std::ceil(*seconds * 1000.0));
  return true;
}

void MusicPlayer::StopMusic() {
  if (tune_ == nullptr) return;
  Mix_HaltMusic();
  stopped_ = true;
}

void MusicPlayer::RestartMusic() { PlayMusic(musicFile_); }

void MusicPlayer::CheckMusicLoop() {
  if (tune_ != nullptr && stopped_) return;  // a stopped tune waits for RestartMusic
  // Also when nothing was loaded yet. The mixer would notice the end seconds late.
  if (tune_ == nullptr || Now() - startedAt_ >= tuneLengthMs_) PlayMusic(musicFile_);
}

void MusicPlayer::SetMusicVolume(int volume) {
  if (available_) Mix_VolumeMusic(MusicMixerVolume(volume));
}

void MusicPlayer::Unload() {
  if (tune_ == nullptr) return;
  Mix_HaltMusic();
  Mix_FreeMusic(tune_);
  tune_ = nullptr;
  stopped_ = true;
}

void MusicPlayer::CloseMusic() {
  DropSpare();
  Unload();
}

}  // namespace tumbrix
