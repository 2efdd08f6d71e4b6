// Reads the events of a standard MIDI file for the content tests: notes, tempo, metre, texts
// and markers, with their ticks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tumbrix::test {

struct MidiNote {
  std::uint32_t tick;
  int channel;
  int key;
};

// A controller change (kind 0xB: number, value), a program change (0xC: number) or a pitch
// bend (0xE: value -8192..8191).
struct MidiControl {
  std::uint32_t tick;
  int channel;
  int kind;
  int number;
  int value;
};

struct MidiText {
  std::uint32_t tick;
  int type;  // 1 text, 3 track name, 6 marker
  std::string text;
};

struct MidiEvents {
  int division = 0;
  double quartersPerMinute = 120;  // the first tempo
  int meterNumerator = 4, meterDenominator = 4;
  std::vector<MidiNote> notes;        // note-ons, in tick order
  std::vector<MidiText> texts;        // in tick order
  std::vector<MidiControl> controls;  // in tick order
  int tempoChanges = 0;               // tempo events after the first
  // The value after "<key> " of the first text event that starts with it, or "".
  std::string Text(const std::string& key) const;
};

std::optional<MidiEvents> ReadMidiEvents(const std::vector<std::uint8_t>& file);

}  // namespace tumbrix::test
