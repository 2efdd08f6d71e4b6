// Builds small standard MIDI files byte by byte for the tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace tumbrix::test {

using Bytes = std::vector<std::uint8_t>;

class MidiTrack {
 public:
  // Any event after a delta time; the bytes are written as given (so running status and
  // broken events can be written too).
  MidiTrack& Event(std::uint32_t delta, std::initializer_list<std::uint8_t> bytes);
  MidiTrack& Tempo(std::uint32_t delta, std::uint32_t microsPerQuarter);
  MidiTrack& Note(std::uint32_t delta, std::uint8_t key, std::uint32_t length, int channel = 0);
  MidiTrack& Program(std::uint32_t delta, std::uint8_t program, int channel = 0);
  MidiTrack& End(std::uint32_t delta = 0);
  Bytes Chunk() const;  // "MTrk", length, events

 private:
  Bytes events_;
};

void PutVarLen(Bytes& out, std::uint32_t value);
Bytes MidiFile(int format, std::uint16_t division, const std::vector<MidiTrack>& tracks);
void WriteFile(const std::string& path, const Bytes& bytes);

}  // namespace tumbrix::test
