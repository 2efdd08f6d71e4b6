/*
 * Encodes tracks as standard MIDI bytes. Track methods record channel and meta events, each with a
 * tick and an order. Chunk sorts these events and writes them with delta times into an MTrk chunk
 * that ends with end-of-track. MidiFile puts a format-1 header ahead of the chunks.
 */
#include "midi_file.h"

#include <algorithm>

namespace tumbrix::music {
// Writes 7-bit groups, most significant first, with the high bit set on all but the last; 200
// becomes 0x81 0x48. A 32-bit value needs at most five groups.
void PutVarLen(Bytes& out, std::uint32_t value) {
  std::uint8_t groups[5];
  int n = 0;
  do {
    groups[n++] = value & 0x7F;
    value >>= 7;
  } while (value != 0);
  while (n > 1) out.push_back(groups[--n] | 0x80);
  out.push_back(groups[0]);
}

void PutBigEndian(Bytes& out, std::uint32_t value, int count) {
  for (int i = count - 1; i >= 0; --i) out.push_back(std::uint8_t(value >> (8 * i)));
}

namespace {

// Clamps a value to 0..127, so a data byte never carries a status bit.
std::uint8_t Byte(int value) { return std::uint8_t(std::clamp(value, 0, 127)); }

}  // namespace

void Track::Add(int tick, int order, Bytes bytes) {
  // Events before tick 0 are moved to tick 0.
  events_.push_back({std::max(tick, 0), order, std::move(bytes)});
}

void Track::Note(int tick, int length, int channel, int key, int velocity) {
  // Velocity is at least 1, because a note-on with velocity 0 is read as a note-off. The note-off
  // gets order 0, so a note that ends where the same key starts again is switched off first.
  if (length <= 0) return;
  Add(tick, 1, {std::uint8_t(0x90 | channel), Byte(key), Byte(std::max(velocity, 1))});
  Add(tick + length, 0, {std::uint8_t(0x80 | channel), Byte(key), 0});
}

void Track::Program(int tick, int channel, int program) {
  Add(tick, 1, {std::uint8_t(0xC0 | channel), Byte(program)});
}

void Track::Controller(int tick, int channel, int number, int value) {
  Add(tick, 1, {std::uint8_t(0xB0 | channel), Byte(number), Byte(value)});
}

void Track::PitchBend(int tick, int channel, int value) {
  // Maps -8192..8191 onto 14 bits, 0..16383, sent as the low 7 bits and then the high 7.
  const int v = std::clamp(value + 8192, 0, 16383);
  Add(tick, 1, {std::uint8_t(0xE0 | channel), std::uint8_t(v & 0x7F), std::uint8_t(v >> 7)});
}

void Track::Tempo(int tick, double quartersPerMinute) {
  // Microseconds a quarter, rounded: 120 a minute gives 500000.
  const auto micros = std::uint32_t(60000000.0 / quartersPerMinute + 0.5);
  Add(tick, 1,
      {0xFF, 0x51, 3, std::uint8_t(micros >> 16), std::uint8_t(micros >> 8), std::uint8_t(micros)});
}

void Track::TimeSignature(int tick, int numerator, int denominator) {
  std::uint8_t power = 0;
  while ((1 << power) < denominator) ++power;
  Add(tick, 1, {0xFF, 0x58, 4, std::uint8_t(numerator), power, 24, 8});
}

void Track::Text(int tick, std::uint8_t type, const std::string& text) {
  Bytes bytes{0xFF, type};
  PutVarLen(bytes, std::uint32_t(text.size()));
  bytes.insert(bytes.end(), text.begin(), text.end());
  Add(tick, 1, std::move(bytes));
}

Bytes Track::Chunk() const {
  std::vector<Event> events = events_;
  // The stable sort keeps the order of adding among events that share both tick and order.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  Bytes body;
  int last = 0;
  for (const Event& e : events) {
    PutVarLen(body, std::uint32_t(e.tick - last));
    body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    last = e.tick;
  }
  // The end-of-track event waits until end_ when that is later than the last event; otherwise it
  // comes at once.
  PutVarLen(body, std::uint32_t(std::max(end_ - last, 0)));
  body.insert(body.end(), {0xFF, 0x2F, 0x00});
  Bytes chunk{'M', 'T', 'r', 'k'};
  PutBigEndian(chunk, std::uint32_t(body.size()), 4);
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

Bytes MidiFile(const std::vector<Track>& tracks) {
  // Header chunk of length 6 with format 1; the track count and the ticks a quarter follow.
  Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  PutBigEndian(file, std::uint32_t(tracks.size()), 2);
  PutBigEndian(file, kTicksPerQuarter, 2);
  for (const Track& track : tracks) {
    const Bytes chunk = track.Chunk();
    file.insert(file.end(), chunk.begin(), chunk.end());
  }
  return file;
}

}  // namespace tumbrix::music
