// One General MIDI synthesizer (FluidSynth) with its soundfont, loaded once and kept: starting a
// tune only hands the file's bytes to a fresh MIDI player on the same synth. The caller pulls
// the sound with Render. Plain C++ over FluidSynth: no SDL here, so the music player, the tune
// composer and the content tests all hear the tunes through the very same settings.
//
// Not thread-safe: the music player makes every call after construction from the audio thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;

namespace tumbrix {

class MidiSynth {
 public:
  // Loads the soundfont at the given output rate. Without the file (or with a broken one)
  // Ready() is false and Render gives silence.
  MidiSynth(const std::string& soundFont, int sampleRate);
  ~MidiSynth();
  MidiSynth(const MidiSynth&) = delete;
  MidiSynth& operator=(const MidiSynth&) = delete;

  bool Ready() const { return synth_ != nullptr; }
  int SampleRate() const { return sampleRate_; }

  // Silences whatever sounds and plays the standard MIDI file held in tune from its beginning.
  // False when the synthesizer is not ready or the player refuses the data.
  bool Start(const std::vector<std::uint8_t>& tune);
  // Silences everything at once and forgets the tune.
  void Stop();
  // The tune still has events to play (its notes may ring on after that).
  bool Playing() const;

  // Interleaved stereo, full scale 1.0; silence when nothing sounds.
  void Render(float* stereo, int frames);

  // Plays the tune from its beginning to its end as fast as the machine can: interleaved
  // stereo, empty when it does not start. For the tools and tests that measure tunes.
  std::vector<float> RenderWhole(const std::vector<std::uint8_t>& tune);

 private:
  int sampleRate_;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  fluid_player_t* player_ = nullptr;
};

}  // namespace tumbrix
