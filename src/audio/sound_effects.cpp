/*
 * Opens the SDL2_mixer device and plays effect samples and one streamed sound on fixed channels.
 * Channel 0 holds the streamed sound, and each loaded (id, set) pair gets its own group of three
 * channels after it. InitSound must succeed, setting available_, before LoadSamples, PlaySound and
 * PlayLoop touch the mixer; without it they only store volumes or return. A PeakLimiter is hooked
 * in as the post-mix step, so the summed output passes through it. CloseSound undoes InitSound
 * step by step, unhooking the limiter before it is destroyed.
 */
#include "audio/sound_effects.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "audio/peak_limiter.h"
#include "audio/volume_levels.h"
#include "files/file_io.h"

namespace tumbrix {
namespace {

constexpr int kFrequency = 44100;
constexpr int kBufferFrames = 1024;  // about 23 ms: effects follow the play loop closely
// Requests for one sample closer together than this are one request (a tick is 25 ms).
constexpr auto kSameMoment = std::chrono::milliseconds(10);

// Ids that have a file, in loading order; id 28 (death by fire) has none.
constexpr std::array<int, 25> kLoadedIds{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                         14, 15, 16, 17, 18, 19, 20, 21, 22, 27, 29, 30};
constexpr const char* kSetFolders[SoundEffects::kSetCount] = {"1994/", "2004/"};

// A sample that is missing, unreadable or not a plain file (a pipe would never end) is none.
Mix_Chunk* LoadSample(const std::string& file) {
  return IsPlainFile(file) ? Mix_LoadWAV(file.c_str()) : nullptr;
}

// Channel 0 carries the streamed sound; each loaded (id, set) owns a group of three channels
// after it, so a sample never has more than three playbacks and never steals from another.
constexpr int kLoopChannel = 0;
// 25 loaded ids × 2 sets × 3 playbacks = 150 effect channels; with the loop channel, 151 in all.
constexpr int kEffectChannels = static_cast<int>(kLoadedIds.size()) * SoundEffects::kSetCount *
                                SoundEffects::kPlaybacksPerSample;
constexpr int kChannelCount = 1 + kEffectChannels;

// Built at compile time: each id maps to its position in kLoadedIds, and ids without a file map to
// -1.
constexpr std::array<int, SoundEffects::kLastId + 1> GroupIndexOfId() {
  std::array<int, SoundEffects::kLastId + 1> index{};
  index.fill(-1);
  for (std::size_t i = 0; i < kLoadedIds.size(); ++i) index[kLoadedIds[i]] = static_cast<int>(i);
  return index;
}
constexpr auto kGroupIndex = GroupIndexOfId();

// Tags run from 1 to 50. For example, id 27 is at index 22, so set 1 gives tag 1 + 22·2 + 1 = 46,
// and FirstChannel gives 1 + 45·3 = 136, so it owns channels 136..138. PlaySound reaches this only
// with a non-null chunk, which only loaded ids have.
int GroupTag(int id, int set) { return 1 + kGroupIndex[id] * SoundEffects::kSetCount + set; }
int FirstChannel(int id, int set) {
  return 1 + (GroupTag(id, set) - 1) * SoundEffects::kPlaybacksPerSample;
}

}  // namespace

SoundEffects::SoundEffects(const Settings& settings, const GameState& state)
    : settings_(settings), state_(state) {}

SoundEffects::~SoundEffects() { CloseSound(); }

namespace {

// The length is in bytes. A 16-bit stereo frame is 4 bytes, so 4096 bytes are 1024 frames.
void LimitMix(void* limiter, Uint8* stream, int length) {
  static_cast<PeakLimiter*>(limiter)->Process(reinterpret_cast<Sint16*>(stream), length / 4);
}

// Nulling the slot lets a later LoadSamples or CloseSound pass over it without freeing it twice.
void FreeChunk(Mix_Chunk*& chunk) {
  if (chunk != nullptr) Mix_FreeChunk(chunk);
  chunk = nullptr;
}

}  // namespace

// kNamed[0] is empty so ids 1..6 index it directly. Ids 7..22 map to "0.ogg".."15.ogg": id 7 gives
// "0.ogg" and id 22 gives "15.ogg".
const char* SoundEffects::SampleFile(int id) {
  static constexpr const char* kNamed[] = {
      "", "bom.ogg", "gewonnen.ogg", "ontplof.ogg", "verloren.ogg", "vlag.ogg", "bots.ogg"};
  static constexpr const char* kSeconds[] = {
      "0.ogg", "1.ogg", "2.ogg",  "3.ogg",  "4.ogg",  "5.ogg",  "6.ogg",  "7.ogg",
      "8.ogg", "9.ogg", "10.ogg", "11.ogg", "12.ogg", "13.ogg", "14.ogg", "15.ogg"};
  if (id >= 1 && id <= 6) return kNamed[id];
  if (id >= 7 && id <= 22) return kSeconds[id - 7];
  switch (id) {
    case kSoundDeathWater: return "waterdood.ogg";
    case kSoundDeathElectricity: return "elektriciteitdood.ogg";
    case kSoundDeathLaser: return "laserdood.ogg";
    default: return "";
  }
}

const char* SoundEffects::EnvironmentFile(int deathSound) {
  switch (deathSound) {
    case kSoundDeathWater: return "water.ogg";
    case kSoundDeathFire: return "vuur.ogg";
    case kSoundDeathElectricity: return "elektriciteit.ogg";
    case kSoundDeathLaser: return "laser.ogg";
    default: return "";
  }
}

// A second call does nothing. If the device fails to open, the subsystem is shut again, so
// CloseSound has nothing left to undo.
void SoundEffects::InitSound() {
  if (available_) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  subsystemStarted_ = true;
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MID);  // decoders missing here only fail their own loads
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted_ = false;
    return;
  }
  limiter_ = std::make_unique<PeakLimiter>(kFrequency, kMixCeiling);
  // The limiter pointer stays valid as post-mix userdata until CloseSound unhooks it and only then
  // resets it.
  Mix_SetPostMix(&LimitMix, limiter_.get());
  Mix_AllocateChannels(kChannelCount);
  Mix_ReserveChannels(kChannelCount);  // nothing else may pick our channels
  for (int id : kLoadedIds) {
    for (int set = 0; set < kSetCount; ++set) {
      const int first = FirstChannel(id, set);
      Mix_GroupChannels(first, first + kPlaybacksPerSample - 1, GroupTag(id, set));
    }
  }
  available_ = true;
}

// Each slot is freed before it is reloaded, so calling this again replaces the samples. The
// volumes are applied even without a device, which stores effectVolume_ for later.
void SoundEffects::LoadSamples() {
  if (available_) {
    for (int set = 0; set < kSetCount; ++set) {
      const std::string folder = state_.AppPath + kSetFolders[set];
      for (int id : kLoadedIds) {
        Mix_Chunk*& slot = samples_[id][set];
        FreeChunk(slot);
        slot = LoadSample(folder + SampleFile(id));
      }
      // n 0..15 reuses SampleFile(n + 7), giving "n.ogg" inside the "en/" folder.
      for (int n = 0; n < 16; ++n) {
        Mix_Chunk*& slot = englishVoices_[n][set];
        FreeChunk(slot);
        slot = LoadSample(folder + kEnglishVoices + SampleFile(n + 7));
      }
    }
  }
  SetLoopVolume(settings_.Volume[kVolumeEnvironment]);
  SetSampleVolume(settings_.Volume[kVolumeEffects]);
}

void SoundEffects::PlaySound(int id) {
  if (!settings_.SoundOn || !available_ || id < 0 || id > kLastId) return;
  // Nostalgia picks set 0, the "1994/" folder.
  const int set = settings_.Nostalgia ? 0 : 1;
  Mix_Chunk* chunk = samples_[id][set];
  if (id >= 7 && id <= 22 && settings_.Language == Language::English &&
      englishVoices_[id - 7][set] != nullptr) {
    chunk = englishVoices_[id - 7][set];
  }
  if (chunk == nullptr) return;
  const auto now = std::chrono::steady_clock::now();
  // A request within 10 ms of the last start of the same (id, set) is dropped and leaves
  // lastStart_ unchanged.
  if (now - lastStart_[id][set] < kSameMoment) return;
  lastStart_[id][set] = now;
  const int tag = GroupTag(id, set);
  // A free channel of the group is used first; otherwise the group's oldest playback is cut off.
  // The volume is set on each playback because the channel keeps whatever it was last given.
  int channel = Mix_GroupAvailable(tag);
  if (channel < 0) channel = Mix_GroupOldest(tag);
  if (channel < 0) return;
  Mix_Volume(channel, effectVolume_);
  Mix_PlayChannel(channel, chunk, 0);
}

void SoundEffects::FreeLoop() {
  if (loop_ == nullptr) return;
  // The channel is halted before its chunk is freed, so the mixer never reads freed sample data.
  Mix_HaltChannel(kLoopChannel);
  Mix_FreeChunk(loop_);
  loop_ = nullptr;
}

void SoundEffects::PlayLoop(const std::string& file, bool loop) {
  if (available_) {
    // The old loop goes even when the environment option is off, so switching the option off
    // silences the loop. A repeat count of -1 loops forever.
    FreeLoop();
    if (!settings_.EnvironmentOn) return;
    if (!file.empty()) loop_ = LoadSample(file);
    if (loop_ != nullptr) Mix_PlayChannel(kLoopChannel, loop_, loop ? -1 : 0);
  }
  SetLoopVolume(settings_.Volume[kVolumeEnvironment]);
}

void SoundEffects::UpdateEnvironmentLoop(bool on) {
  const char* file = EnvironmentFile(state_.play.DeathSound);
  // The file is empty when the death sound has no environment file, which leads to silence.
  if (on && state_.play.LevelHasV && *file != '\0') {
    PlayLoop(state_.AppPath + state_.ArtFolder + file, true);
  } else {
    PlayLoop("", false);
  }
}

void SoundEffects::SetSampleVolume(int volume) { effectVolume_ = EffectMixerVolume(volume); }

void SoundEffects::SetLoopVolume(int volume) {
  if (available_) Mix_Volume(kLoopChannel, EffectMixerVolume(volume));
}

void SoundEffects::CloseSound() {
  if (available_) {
    // Halting all channels first means no chunk freed below is still playing.
    Mix_HaltChannel(-1);
    FreeLoop();
    for (auto& sets : samples_) {
      for (Mix_Chunk*& chunk : sets) FreeChunk(chunk);
    }
    for (auto& sets : englishVoices_) {
      for (Mix_Chunk*& chunk : sets) FreeChunk(chunk);
    }
    // The post-mix is unhooked before the device closes and the limiter is freed, so the callback
    // cannot reach a destroyed limiter.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    limiter_.reset();
    available_ = false;
  }
  if (subsystemStarted_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted_ = false;
  }
}

}  // namespace tumbrix
