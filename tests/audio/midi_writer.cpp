/*
 * Builds standard MIDI file bytes for the tests. A MidiTrack accumulates delta-timed events
 * through chained calls, Chunk wraps them in an MTrk chunk, and MidiFile puts an MThd header with
 * format, track count and division before the chunks. WriteFile puts the bytes on disk.
 */
#include "midi_writer.h"

#include <fstream>

#include "midi_file.h"

namespace tumbrix::test {

using music::PutBigEndian;

void PutVarLen(Bytes& out, std::uint32_t value) { music::PutVarLen(out, value); }

// Writes the delta as a variable-length quantity, then the bytes exactly as given, so callers can
// build partial or running-status events.
MidiTrack& MidiTrack::Event(std::uint32_t delta, std::initializer_list<std::uint8_t> bytes) {
  PutVarLen(events_, delta);
  events_.insert(events_.end(), bytes);
  return *this;
}

MidiTrack& MidiTrack::Tempo(std::uint32_t delta, std::uint32_t microsPerQuarter) {
  // Tempo meta event with the microseconds per quarter as three big-endian bytes.
  return Event(delta, {0xFF, 0x51, 0x03, std::uint8_t(microsPerQuarter >> 16),
                       std::uint8_t(microsPerQuarter >> 8), std::uint8_t(microsPerQuarter)});
}

MidiTrack& MidiTrack::Note(std::uint32_t delta, std::uint8_t key, std::uint32_t length,
                           int channel) {
  // A note-on at velocity 100, then a note-off length ticks later. The next event's delta
  // therefore counts from the note's end.
  Event(delta, {std::uint8_t(0x90 | channel), key, 100});
  return Event(length, {std::uint8_t(0x80 | channel), key, 0});
}

MidiTrack& MidiTrack::Program(std::uint32_t delta, std::uint8_t program, int channel) {
  return Event(delta, {std::uint8_t(0xC0 | channel), program});
}

MidiTrack& MidiTrack::End(std::uint32_t delta) { return Event(delta, {0xFF, 0x2F, 0x00}); }

Bytes MidiTrack::Chunk() const {
  Bytes out{'M', 'T', 'r', 'k'};
  // The length counts only the event bytes, not the 8-byte chunk header.
  PutBigEndian(out, static_cast<std::uint32_t>(events_.size()), 4);
  out.insert(out.end(), events_.begin(), events_.end());
  return out;
}

Bytes MidiFile(int format, std::uint16_t division, const std::vector<MidiTrack>& tracks) {
  // The header length is 6: the three 16-bit fields that follow.
  Bytes out{'M', 'T', 'h', 'd', 0, 0, 0, 6};
  PutBigEndian(out, static_cast<std::uint32_t>(format), 2);
  PutBigEndian(out, static_cast<std::uint32_t>(tracks.size()), 2);
  PutBigEndian(out, division, 2);
  for (const MidiTrack& track : tracks) {
    Bytes chunk = track.Chunk();
    out.insert(out.end(), chunk.begin(), chunk.end());
  }
  return out;
}

void WriteFile(const std::string& path, const Bytes& bytes) {
  // The temporary stream flushes and closes at the end of the statement.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

}  // namespace tumbrix::test
