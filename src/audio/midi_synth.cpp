#include "audio/midi_synth.h"

#include <fluidsynth.h>

#include <algorithm>

namespace tumbrix {
namespace {

// FluidSynth's output is quiet at its default gain; the tunes are balanced against this one.
constexpr double kGain = 1.8;

void QuietLog() {
  for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
    fluid_set_log_function(level, nullptr, nullptr);
  }
}

}  // namespace

MidiSynth::MidiSynth(const std::string& soundFont, int sampleRate) : sampleRate_(sampleRate) {
  QuietLog();
  settings_ = new_fluid_settings();
  if (settings_ == nullptr) return;
  fluid_settings_setnum(settings_, "synth.sample-rate", sampleRate);
  fluid_settings_setnum(settings_, "synth.gain", kGain);
  fluid_settings_setint(settings_, "synth.cpu-cores", 1);
  // The player follows the rendered samples, not the wall clock: it keeps time exactly with
  // whoever pulls the sound, in real time or faster.
  fluid_settings_setstr(settings_, "player.timing-source", "sample");
  fluid_synth_t* synth = new_fluid_synth(settings_);
  if (synth == nullptr) return;
  if (fluid_synth_sfload(synth, soundFont.c_str(), 1) == FLUID_FAILED) {
    delete_fluid_synth(synth);
    return;
  }
  synth_ = synth;
}

MidiSynth::~MidiSynth() {
  Stop();
  if (synth_ != nullptr) delete_fluid_synth(synth_);
  if (settings_ != nullptr) delete_fluid_settings(settings_);
}

bool MidiSynth::Start(const std::vector<std::uint8_t>& tune) {
  Stop();
  if (synth_ == nullptr || tune.empty()) return false;
  player_ = new_fluid_player(synth_);
  if (player_ == nullptr) return false;
  // The player copies the data.
  if (fluid_player_add_mem(player_, tune.data(), tune.size()) != FLUID_OK ||
      fluid_player_play(player_) != FLUID_OK) {
    Stop();
    return false;
  }
  return true;
}

void MidiSynth::Stop() {
  if (player_ != nullptr) {
    fluid_player_stop(player_);
    delete_fluid_player(player_);
    player_ = nullptr;
  }
  // Programs, controllers and ringing voices of the old tune go with it.
  if (synth_ != nullptr) fluid_synth_system_reset(synth_);
}

bool MidiSynth::Playing() const {
  return player_ != nullptr && fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING;
}

void MidiSynth::Render(float* stereo, int frames) {
  if (synth_ == nullptr) {
    std::fill(stereo, stereo + 2 * frames, 0.0f);
    return;
  }
  fluid_synth_write_float(synth_, frames, stereo, 0, 2, stereo, 1, 2);
}

std::vector<float> MidiSynth::RenderWhole(const std::vector<std::uint8_t>& tune) {
  std::vector<float> out;
  if (!Start(tune)) return out;
  constexpr int kBlock = 512;
  while (Playing()) {
    out.resize(out.size() + 2 * kBlock);
    Render(out.data() + out.size() - 2 * kBlock, kBlock);
  }
  Stop();
  return out;
}

}  // namespace tumbrix
