// Writes standard MIDI files (format 1): one track of events per part of the arrangement.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tumbrix::music {

using Bytes = std::vector<std::uint8_t>;

constexpr int kTicksPerQuarter = 480;
constexpr int kDrumChannel = 9;  // General MIDI percussion

class Track {
 public:
  void Note(int tick, int length, int channel, int key, int velocity);
  void Program(int tick, int channel, int program);
  void Controller(int tick, int channel, int number, int value);
  void PitchBend(int tick, int channel, int value);  // -8192..8191, 0 in the middle
  void Tempo(int tick, double quartersPerMinute);
  void TimeSignature(int tick, int numerator, int denominator);
  void Text(int tick, std::uint8_t type,
            const std::string& text);  // 0x01 text, 0x03 name, 0x06 marker
  // The track ends at this tick, or at its last event if that is later.
  void EndAt(int tick) { end_ = tick; }
  Bytes Chunk() const;

 private:
  struct Event {
    int tick;
    int order;  // at one tick: note-offs (0) before the rest (1)
    Bytes bytes;
  };
  void Add(int tick, int order, Bytes bytes);
  std::vector<Event> events_;
  int end_ = 0;
};

Bytes MidiFile(const std::vector<Track>& tracks);

// The number formats of the file: a variable-length quantity, and big-endian bytes.
void PutVarLen(Bytes& out, std::uint32_t value);
void PutBigEndian(Bytes& out, std::uint32_t value, int count);

}  // namespace tumbrix::music
