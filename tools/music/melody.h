// Melodies written in a small subset of ABC notation, read from content/music/melodies.txt.
//
//   tune NAME            starts a melody (a word, used by the level table)
//   title TEXT           the melody's name as a person says it
//   origin TEXT          where it comes from (traditional, or our own)
//   meter 4/4            4/4, 3/4 or 6/8
//   unit 1/8             the length of a note written without a number
//   key E dorian         tonic and mode: major, minor, dorian or mixolydian
//   part A               the notes of part A follow, up to the next keyword
//
// Notes: C D E F G A B from middle C up, c d e f g a b an octave higher, ' raises and , lowers
// by an octave; ^ sharp, _ flat, = natural before the letter (otherwise the key decides);
// a number after the note multiplies the unit, /2 or / halves it, 3/2 is one and a half.
// z is a rest. | marks a bar line: every bar must add up to the meter.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace tumbrix::music {

struct Note {
  int start;   // ticks from the start of the part
  int length;  // ticks
  int pitch;   // MIDI key
};

struct Mode {
  std::string name;
  std::array<int, 7> steps;  // semitones of the scale from its tonic
};

// major, minor, dorian, mixolydian; nullptr for an unknown name.
const Mode* FindMode(const std::string& name);

struct Melody {
  std::string name, title, origin;
  int beatsPerBar = 4;  // as written: 4/4 → 4, 3/4 → 3, 6/8 → 6
  int beatUnit = 4;
  int tonic = 0;  // pitch class
  const Mode* mode = nullptr;
  std::map<char, std::vector<Note>> parts;
  std::map<char, int> partTicks;

  int BarTicks() const;
};

// Every melody of the text; on a mistake, nothing and a message naming the tune, part and bar.
std::vector<Melody> ReadMelodies(const std::string& text, std::string& error);

}  // namespace tumbrix::music
