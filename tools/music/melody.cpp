/*
 * Turns the melody text into Melody records. ReadMelodies walks the lines and collects each part's
 * note lines until the next keyword arrives. It hands header values and the collected notes to a
 * Parser, which holds the current tune, its note unit and its key signature. Finish checks a tune
 * and stores it when the next "tune" line or the end of the text comes. Only the first error is
 * kept; it stops the reading and empties the result.
 */
#include "melody.h"

#include <cctype>
#include <sstream>

#include "midi_file.h"

namespace tumbrix::music {
namespace {

const Mode kModes[] = {
    {"major", {0, 2, 4, 5, 7, 9, 11}},
    {"minor", {0, 2, 3, 5, 7, 8, 10}},
    {"dorian", {0, 2, 3, 5, 7, 9, 10}},
    {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
};

// Pitch classes of the naturals in A..G order, so an index from LetterIndex maps straight to a
// pitch.
constexpr int kNatural[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G

// A..G give 0..6 in either case; any other character falls outside that range (a 'z' gives 25),
// and callers check for it.
int LetterIndex(char c) { return std::toupper(static_cast<unsigned char>(c)) - 'A'; }

// Accidentals of the key for each letter A..G.
std::array<int, 7> KeySignature(int tonicLetter, int tonic, const Mode& mode) {
  std::array<int, 7> signature{};
  for (int degree = 0; degree < 7; ++degree) {
    const int letter = (tonicLetter + degree) % 7;
    // Each scale degree is spelled by the next letter, and its accidental is the semitone gap from
    // that letter's natural, folded into -5..6. In E dorian, degree 1 is F: 4 + 2 = 6 against F's
    // 5 gives +1, a sharp. In F major, degree 3 is B: 5 + 5 = 10 against 11 gives 11, which folds
    // to -1, a flat.
    int accidental = ((tonic + mode.steps[std::size_t(degree)]) - kNatural[letter] + 12) % 12;
    if (accidental > 6) accidental -= 12;
    signature[std::size_t(letter)] = accidental;
  }
  return signature;
}

struct Parser {
  Melody melody;
  // Until "unit" and "key" lines arrive, a note lasts an eighth (240 ticks), the tonic letter is C
  // and no letter has an accidental.
  int unitTicks = kTicksPerQuarter / 2;
  int tonicLetter = 2;
  std::array<int, 7> signature{};
  std::string error;

  // Keeps only the first message and returns false, so a caller can return Fail(...) directly.
  bool Fail(const std::string& message) {
    if (error.empty()) error = "tune " + melody.name + ": " + message;
    return false;
  }

  bool Meter(const std::string& value) {
    if (value == "4/4")
      melody.beatsPerBar = 4, melody.beatUnit = 4;
    else if (value == "3/4")
      melody.beatsPerBar = 3, melody.beatUnit = 4;
    else if (value == "6/8")
      melody.beatsPerBar = 6, melody.beatUnit = 8;
    else
      return Fail("meter " + value + " is not 4/4, 3/4 or 6/8");
    return true;
  }

  bool Unit(const std::string& value) {
    if (value == "1/4")
      unitTicks = kTicksPerQuarter;
    else if (value == "1/8")
      unitTicks = kTicksPerQuarter / 2;
    else if (value == "1/16")
      unitTicks = kTicksPerQuarter / 4;
    else
      return Fail("unit " + value + " is not 1/4, 1/8 or 1/16");
    return true;
  }

  bool Key(const std::string& value) {
    std::istringstream words(value);
    std::string tonic, mode;
    words >> tonic >> mode;
    if (tonic.empty() || LetterIndex(tonic[0]) < 0 || LetterIndex(tonic[0]) > 6) {
      return Fail("key " + value + " has no tonic");
    }
    tonicLetter = LetterIndex(tonic[0]);
    // Each '#' raises and each 'b' lowers the letter by a semitone; other characters after the
    // letter are ignored. The +12 in the next line keeps "Cb" (-1) at 11.
    int pitch = kNatural[tonicLetter];
    for (std::size_t i = 1; i < tonic.size(); ++i)
      pitch += tonic[i] == '#' ? 1 : tonic[i] == 'b' ? -1 : 0;
    melody.tonic = (pitch + 12) % 12;
    melody.mode = FindMode(mode);
    if (melody.mode == nullptr) return Fail("key " + value + " has an unknown mode");
    // Part reads this signature when the part is closed, so a key line must come before the parts
    // it spells.
    signature = KeySignature(tonicLetter, melody.tonic, *melody.mode);
    return true;
  }

  // One part's notes, bar by bar.
  bool Part(char name, const std::string& notes) {
    // At 480 ticks a quarter, a 4/4 bar is 1920 ticks, and 3/4 and 6/8 bars are 1440.
    std::vector<Note>& out = melody.parts[name];
    const int bar = melody.BarTicks();
    int tick = 0, barStart = 0, barNumber = 1;
    std::size_t i = 0;
    // Reads the digits at i as a number; with no digit there, nothing is consumed and the fallback
    // is returned.
    auto number = [&](int fallback) {
      if (i >= notes.size() || !std::isdigit(static_cast<unsigned char>(notes[i]))) return fallback;
      int value = 0;
      while (i < notes.size() && std::isdigit(static_cast<unsigned char>(notes[i])))
        value = value * 10 + (notes[i++] - '0');
      return value;
    };
    while (i < notes.size()) {
      const char c = notes[i];
      if (std::isspace(static_cast<unsigned char>(c))) {
        ++i;
        continue;
      }
      if (c == '|') {
        ++i;
        // A bar line must close exactly one bar; a short or long bar is reported with its number
        // and tick count.
        if (tick - barStart != bar) {
          return Fail("part " + std::string(1, name) + " bar " + std::to_string(barNumber) +
                      " holds " + std::to_string(tick - barStart) + " ticks, not " +
                      std::to_string(bar));
        }
        barStart = tick;
        ++barNumber;
        continue;
      }
      int accidental = 0;
      bool explicitAccidental = false;
      // Accidentals add up, so "^^" raises by two. '=' counts as explicit with no shift, which
      // overrides the key signature. They hold for this note only.
      while (i < notes.size() && (notes[i] == '^' || notes[i] == '_' || notes[i] == '=')) {
        accidental += notes[i] == '^' ? 1 : notes[i] == '_' ? -1 : 0;
        explicitAccidental = true;
        ++i;
      }
      if (i >= notes.size()) return Fail("part " + std::string(1, name) + " ends inside a note");
      const char letter = notes[i++];
      const bool rest = letter == 'z';
      int pitch = 0;
      if (!rest) {
        const int index = LetterIndex(letter);
        if (index < 0 || index > 6) {
          return Fail("part " + std::string(1, name) + " bar " + std::to_string(barNumber) +
                      ": unexpected '" + std::string(1, letter) + "'");
        }
        // C is middle C (60); A and B sit above it.
        pitch = 60 + kNatural[index] + (std::islower(static_cast<unsigned char>(letter)) ? 12 : 0);
        pitch += explicitAccidental ? accidental : signature[std::size_t(index)];
        while (i < notes.size() && (notes[i] == '\'' || notes[i] == ','))
          pitch += notes[i++] == '\'' ? 12 : -12;
      }
      // With unit 1/8 (240 ticks), "3/2" gives 240*3/2 = 360, a bare "/" gives 120 and "//" gives
      // 60. The division truncates, so lengths that are too small become 0 and are rejected below.
      int numerator = number(1), denominator = 1;
      while (i < notes.size() && notes[i] == '/') {
        ++i;
        denominator *= number(2);
      }
      const int length = unitTicks * numerator / denominator;
      if (length <= 0) return Fail("part " + std::string(1, name) + " has a note without length");
      // A rest moves time on but stores no note.
      if (!rest) out.push_back({tick, length, pitch});
      tick += length;
    }
    // barStart only moves at a bar line, so any notes after the last '|' leave tick ahead of it.
    if (tick != barStart) {
      return Fail("part " + std::string(1, name) + " does not end with a bar line");
    }
    if (tick == 0) return Fail("part " + std::string(1, name) + " is empty");
    melody.partTicks[name] = tick;
    return true;
  }
};

// Before the first "tune" line the name is empty and there is nothing to store. A tune needs a key
// and a part A.
bool Finish(Parser& parser, std::vector<Melody>& melodies) {
  if (parser.melody.name.empty()) return true;
  if (parser.melody.mode == nullptr) return parser.Fail("has no key");
  if (!parser.melody.parts.count('A')) return parser.Fail("has no part A");
  melodies.push_back(parser.melody);
  return true;
}

}  // namespace

const Mode* FindMode(const std::string& name) {
  for (const Mode& mode : kModes) {
    if (mode.name == name) return &mode;
  }
  return nullptr;
}

// 4*480*4/4 = 1920 for 4/4; 6*480*4/8 = 1440 for 6/8.
int Melody::BarTicks() const { return beatsPerBar * kTicksPerQuarter * 4 / beatUnit; }

std::vector<Melody> ReadMelodies(const std::string& text, std::string& error) {
  std::vector<Melody> melodies;
  Parser parser;
  std::istringstream lines(text);
  std::string line, notes;
  char part = 0;
  // Parses the gathered notes of the open part, if there is one, and clears them for the next
  // part.
  auto endPart = [&] {
    if (part != 0 && !parser.Part(part, notes)) return false;
    part = 0;
    notes.clear();
    return true;
  };
  while (std::getline(lines, line)) {
    if (const auto first = line.find_first_not_of(" \t");
        first != std::string::npos && line[first] == '#')
      continue;  // a comment
    std::istringstream words(line);
    std::string keyword;
    if (!(words >> keyword)) continue;
    std::string value;
    std::getline(words >> std::ws, value);
    const bool isKeyword = keyword == "tune" || keyword == "title" || keyword == "origin" ||
                           keyword == "meter" || keyword == "unit" || keyword == "key" ||
                           keyword == "part";
    if (!isKeyword) {
      if (part == 0) {
        parser.Fail("notes outside a part: " + line);
        break;
      }
      // Note lines are joined with a space, so a line break still separates two notes.
      notes += line + " ";
      continue;
    }
    // Any keyword ends the open part, so its notes are parsed with the meter, unit and key set so
    // far.
    if (!endPart()) break;
    if (keyword == "tune") {
      if (!Finish(parser, melodies)) break;
      // A fresh Parser resets the meter, unit and key to their defaults, so each tune has to give
      // its own.
      parser = Parser{};
      parser.melody.name = value;
    } else if (keyword == "title") {
      parser.melody.title = value;
    } else if (keyword == "origin") {
      parser.melody.origin = value;
    } else if (keyword == "meter") {
      if (!parser.Meter(value)) break;
    } else if (keyword == "unit") {
      if (!parser.Unit(value)) break;
    } else if (keyword == "key") {
      if (!parser.Key(value)) break;
    } else if (value.size() == 1 && std::isupper(static_cast<unsigned char>(value[0]))) {
      part = value[0];
    } else {
      parser.Fail("part names are single capital letters");
      break;
    }
  }
  // Closes the last part and stores the last tune, but only when no error stopped the reading.
  if (parser.error.empty()) endPart();
  if (parser.error.empty()) Finish(parser, melodies);
  error = parser.error;
  if (!error.empty()) melodies.clear();
  return melodies;
}

}  // namespace tumbrix::music
