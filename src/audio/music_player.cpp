#include "audio/music_player.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "audio/midi_length.h"
#include "audio/midi_synth.h"
#include "audio/peak_limiter.h"
#include "audio/volume_levels.h"
#include "files/file_io.h"

namespace tumbrix {
namespace {

constexpr std::size_t kLargestTune = 4 << 20;
// A tune that gives way fades out over this many frames (about 6 ms) rather than stopping dead.
constexpr int kFadeFrames = 256;

}  // namespace

MusicPlayer::MusicPlayer(const Settings& settings, std::string soundFont)
    : settings_(settings), soundFont_(std::move(soundFont)) {}

MusicPlayer::~MusicPlayer() { CloseMusic(); }

void MusicPlayer::InitMusic() {
  if (available_) return;
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return;  // no device
  if (format != AUDIO_S16SYS || channels != 2) return;             // SoundEffects opens it so
  // A soundfont path that does not exist plays silence without an error, so check it first.
  if (!IsPlainFile(soundFont_)) return;
  rate_ = frequency;
  if (LoadsQuickly(soundFont_)) {
    auto synth = std::make_unique<MidiSynth>(soundFont_, frequency);
    if (!synth->Ready()) return;
    synth_ = std::move(synth);
  } else {
    auto loading = std::make_shared<Loading>();
    loading_ = loading;
    std::thread([loading, font = soundFont_, frequency] {
      auto synth = std::make_unique<MidiSynth>(font, frequency);
      std::lock_guard lock(loading->mutex);
      loading->failed = !synth->Ready();
      if (!loading->failed && !loading->abandoned) loading->synth = std::move(synth);
      loading->finished = true;
      loading->done.notify_all();
    }).detach();
  }
  Mix_HookMusic(&MusicPlayer::MixCallback, this);
  hooked_ = true;
  available_ = true;
  SetMusicVolume(settings_.Volume[2]);
}

void MusicPlayer::WaitForSoundFont() {
  if (loading_ == nullptr) return;
  std::unique_lock lock(loading_->mutex);
  loading_->done.wait(lock, [this] { return loading_->finished; });
}

bool MusicPlayer::MusicAvailable() const {
  if (!available_) return false;
  if (loading_ == nullptr) return true;
  std::lock_guard lock(loading_->mutex);
  return !loading_->failed;
}

void MusicPlayer::Post(Command command, Bytes tune) {
  std::lock_guard lock(mutex_);
  pending_ = command;
  pendingTune_ = std::move(tune);
}

void MusicPlayer::PlayMusic(const std::string& file) {
  musicFile_ = file;
  if (!settings_.MusicOn || !available_) return;
  // A file that is not a standard MIDI file readable to its end leaves the previous tune.
  if (auto text = ReadFileBytes(file, kLargestTune)) {
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(text->begin(), text->end());
    if (const auto seconds = MidiLengthSeconds(*bytes)) {
      tune_ = std::move(bytes);
      tuneLengthMs_ = static_cast<std::int64_t>(std::ceil(*seconds * 1000.0));
    }
  }
  if (tune_ != nullptr) {
    Post(Command::kStart, tune_);
    stopped_ = false;
  }
  SetMusicVolume(settings_.Volume[kVolumeMusic]);
}

void MusicPlayer::StopMusic() {
  if (tune_ == nullptr || !available_) return;
  Post(Command::kStop, nullptr);
  stopped_ = true;
}

void MusicPlayer::RestartMusic() { PlayMusic(musicFile_); }

void MusicPlayer::CheckMusicLoop() {
  if (tune_ != nullptr && stopped_) return;  // a stopped tune waits for RestartMusic
  // Also when nothing was loaded yet.
  if (tune_ == nullptr || PlayedMs() >= tuneLengthMs_) PlayMusic(musicFile_);
}

std::int64_t MusicPlayer::PlayedMs() const {
  if (!TuneChangeDone()) return 0;
  return playedFrames_.load() * 1000 / rate_;
}

bool MusicPlayer::TuneChangeDone() const {
  std::lock_guard lock(mutex_);
  return pending_ == Command::kNone;
}

void MusicPlayer::SetMusicVolume(int volume) {
  gain_ = float(MusicMixerVolume(volume)) / float(kMixerFullVolume);
}

void MusicPlayer::CloseMusic() {
  if (hooked_) {
    // Only our own hook: after the device was closed and opened again it may be another's.
    // Once this returns the audio thread no longer calls us.
    if (Mix_GetMusicHookData() == this) Mix_HookMusic(nullptr, nullptr);
    hooked_ = false;
  }
  if (loading_ != nullptr) {
    std::lock_guard lock(loading_->mutex);
    loading_->abandoned = true;  // a font still loading is dropped when it arrives
    loading_->synth.reset();
  }
  loading_.reset();
  synth_.reset();
  available_ = false;
  stopped_ = true;
  pending_ = Command::kNone;
  pendingTune_.reset();
}

void MusicPlayer::MixCallback(void* self, std::uint8_t* stream, int length) {
  static_cast<MusicPlayer*>(self)->Mix(reinterpret_cast<std::int16_t*>(stream), length / 4);
}

// The audio thread: applies a start or stop asked for since the last buffer, then renders.
void MusicPlayer::Mix(std::int16_t* stream, int frames) {
  Command command;
  Bytes tune;
  {
    std::lock_guard lock(mutex_);
    if (synth_ == nullptr && loading_ != nullptr) {
      std::lock_guard loaded(loading_->mutex);
      synth_ = std::move(loading_->synth);
    }
    if (synth_ == nullptr) {  // still loading: the tune asked for waits
      std::fill(stream, stream + 2 * frames, std::int16_t(0));
      return;
    }
    command = pending_;
    tune = std::move(pendingTune_);
    pending_ = Command::kNone;
  }
  if (buffer_.size() < std::size_t(2 * frames)) buffer_.resize(std::size_t(2 * frames));
  float* out = buffer_.data();
  int done = 0;
  if (command != Command::kNone) {
    if (sounding_) {
      done = std::min(frames, kFadeFrames);
      synth_->Render(out, done);
      for (int i = 0; i < done; ++i) {
        const float weight = 1.0f - float(i + 1) / float(done);
        out[2 * i] *= weight;
        out[2 * i + 1] *= weight;
      }
    }
    synth_->Stop();
    sounding_ = command == Command::kStart && tune != nullptr && synth_->Start(*tune);
    playedFrames_ = 0;
  }
  if (sounding_) {
    synth_->Render(out + 2 * done, frames - done);
    playedFrames_ += frames - done;
  } else {
    std::fill(out + 2 * done, out + 2 * frames, 0.0f);
  }
  // A new volume glides in over the buffer, without a step.
  const float from = appliedGain_, to = gain_;
  appliedGain_ = to;
  for (int i = 0; i < frames; ++i) {
    const float g = from + (to - from) * float(i + 1) / float(frames);
    for (int c = 0; c < 2; ++c) {
      const float v = std::clamp(SoftCeiling(out[2 * i + c] * g) * 32767.0f, -32768.0f, 32767.0f);
      stream[2 * i + c] = static_cast<std::int16_t>(std::lrint(v));
    }
  }
}

}  // namespace tumbrix
