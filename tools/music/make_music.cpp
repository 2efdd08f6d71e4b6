// Writes the game's music as standard MIDI files (format 1) into a folder: the title tune
// "003 Drowsy Maggie.mid" and a set of level tunes "NNN <name>.mid". Every tune is composed
// here from a seed: a chord progression per section, a melody that walks the scale and lands
// on chord tones on the beats, a bass, a pad and drums. The same seed always gives the same
// file.
// Usage: make_music FOLDER
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kQuarter = 480;
constexpr int kEighth = kQuarter / 2;
constexpr int kBar = 4 * kQuarter;
constexpr int kDrums = 9;  // General MIDI percussion channel

using Bytes = std::vector<std::uint8_t>;

struct Event {
  int tick;
  int order;  // at one tick: note-offs (0) before the rest (1)
  Bytes bytes;
};

class Track {
 public:
  void Note(int tick, int length, int channel, int key, int velocity) {
    key = std::clamp(key, 0, 127);
    Add(tick, 1, {std::uint8_t(0x90 | channel), std::uint8_t(key), std::uint8_t(velocity)});
    Add(tick + length, 0, {std::uint8_t(0x80 | channel), std::uint8_t(key), 0});
  }
  void Program(int channel, int program) {
    Add(0, 1, {std::uint8_t(0xC0 | channel), std::uint8_t(program)});
  }
  void Controller(int channel, int number, int value) {
    Add(0, 1, {std::uint8_t(0xB0 | channel), std::uint8_t(number), std::uint8_t(value)});
  }
  void Meta(int tick, std::uint8_t type, const Bytes& data) {
    Bytes bytes{0xFF, type};
    PutVarLen(bytes, std::uint32_t(data.size()));
    bytes.insert(bytes.end(), data.begin(), data.end());
    Add(tick, 1, bytes);
  }
  void Tempo(int bpm) {
    const std::uint32_t micros = 60000000u / std::uint32_t(bpm);
    Meta(0, 0x51, {std::uint8_t(micros >> 16), std::uint8_t(micros >> 8), std::uint8_t(micros)});
  }
  void Name(const std::string& name) { Meta(0, 0x03, Bytes(name.begin(), name.end())); }

  Bytes Chunk() {
    std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
      return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    Bytes body;
    int last = 0;
    for (const Event& e : events_) {
      PutVarLen(body, std::uint32_t(e.tick - last));
      body.insert(body.end(), e.bytes.begin(), e.bytes.end());
      last = e.tick;
    }
    body.insert(body.end(), {0x00, 0xFF, 0x2F, 0x00});
    Bytes chunk{'M', 'T', 'r', 'k'};
    PutBigEndian(chunk, std::uint32_t(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
  }

  static void PutVarLen(Bytes& out, std::uint32_t value) {
    std::uint8_t groups[5];
    int n = 0;
    do {
      groups[n++] = value & 0x7F;
      value >>= 7;
    } while (value != 0);
    while (n > 1) out.push_back(groups[--n] | 0x80);
    out.push_back(groups[0]);
  }
  static void PutBigEndian(Bytes& out, std::uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i) out.push_back(std::uint8_t(value >> (8 * i)));
  }

 private:
  void Add(int tick, int order, Bytes bytes) { events_.push_back({tick, order, std::move(bytes)}); }
  std::vector<Event> events_;
};

enum class Style { Song, Reel };

struct TunePlan {
  std::string file;
  int bpm;
  int root;                  // MIDI key of the tonic, octave 4
  std::array<int, 7> scale;  // semitones of the mode
  int lead, bass, pad;       // General MIDI programs; pad < 0: none
  std::uint32_t seed;
  Style style;
};

constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> kDorian{0, 2, 3, 5, 7, 9, 10};

// Progressions of scale degrees (0 = tonic), eight bars a section.
constexpr std::array<std::array<int, 8>, 4> kVerses{{{0, 5, 3, 4, 0, 5, 1, 4},
                                                     {0, 3, 4, 0, 5, 3, 4, 4},
                                                     {0, 6, 5, 6, 0, 6, 3, 4},
                                                     {0, 2, 3, 4, 5, 3, 1, 4}}};
constexpr std::array<std::array<int, 8>, 3> kBridges{{{3, 4, 2, 5, 1, 4, 0, 0},
                                                      {5, 3, 0, 4, 5, 3, 4, 0},
                                                      {3, 0, 3, 4, 3, 0, 4, 0}}};

// Rhythms of one bar in eighths.
constexpr std::array<std::array<int, 8>, 6> kRhythms{{{2, 2, 2, 2, 0, 0, 0, 0},
                                                      {1, 1, 2, 1, 1, 2, 0, 0},
                                                      {3, 1, 2, 2, 0, 0, 0, 0},
                                                      {2, 1, 1, 2, 2, 0, 0, 0},
                                                      {1, 1, 1, 1, 2, 2, 0, 0},
                                                      {4, 2, 2, 0, 0, 0, 0, 0}}};

class Composer {
 public:
  explicit Composer(const TunePlan& plan) : plan_(plan), random_(plan.seed) {}

  Bytes Compose() {
    const auto& verse = kVerses[Pick(kVerses.size())];
    const auto& bridge = kBridges[Pick(kBridges.size())];
    const Motif a = MakeMotif(), b = MakeMotif();
    // A A B A, twice, and a closing bar on the tonic.
    int bar = 0;
    for (int round = 0; round < 2; ++round) {
      for (int part = 0; part < 4; ++part) {
        const bool isBridge = part == 2;
        const auto& chords = isBridge ? bridge : verse;
        for (int i = 0; i < 8; ++i, ++bar) {
          PlayBar(bar, chords[i], isBridge ? b : a, i, round + part);
        }
      }
    }
    Chord(bar * kBar, kBar * 2, 0, 90);
    lead_.Note(bar * kBar, kBar * 2, 0, Degree(7), 96);
    bass_.Note(bar * kBar, kBar * 2, 1, plan_.root - 24, 100);
    drums_.Note(bar * kBar, kQuarter, kDrums, 49, 100);

    Track conductor;
    conductor.Name(plan_.file.substr(4, plan_.file.size() - 8));
    conductor.Tempo(plan_.bpm);
    Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 5};
    Track::PutBigEndian(file, kQuarter, 2);
    for (Track* track : {&conductor, &lead_, &bass_, &pad_, &drums_}) {
      Bytes chunk = track->Chunk();
      file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
  }

 private:
  struct Motif {
    std::array<int, 8> rhythm;  // eighths, 0 ends the bar
    std::array<int, 8> steps;   // scale steps from the previous note
  };

  std::size_t Pick(std::size_t n) { return random_() % n; }

  Motif MakeMotif() {
    Motif m{};
    if (plan_.style == Style::Reel) {
      m.rhythm = {1, 1, 1, 1, 1, 1, 1, 1};
    } else {
      m.rhythm = kRhythms[Pick(kRhythms.size())];
    }
    for (int& step : m.steps) step = int(Pick(5)) - 2;
    return m;
  }

  // Key of a scale degree (0 = tonic of octave 4; may be negative or above 6).
  int Degree(int degree) const {
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int inScale = degree - octave * 7;
    return plan_.root + 12 * octave + plan_.scale[std::size_t(inScale)];
  }

  void Chord(int tick, int length, int degree, int velocity) {
    if (plan_.pad < 0) return;
    for (int third = 0; third < 3; ++third) {
      pad_.Note(tick, length, 2, Degree(degree + 2 * third) - 12, velocity * 2 / 3);
    }
  }

  void PlayBar(int bar, int chordDegree, const Motif& motif, int barInSection, int variation) {
    const int start = bar * kBar;
    Chord(start, kBar, chordDegree, 70);

    // Melody: the motif's steps from a chord tone; on the beats it lands on a chord tone.
    int degree = chordDegree + 7 + 2 * int(Pick(2));
    int tick = start;
    const bool lastOfSection = barInSection == 7;
    for (std::size_t i = 0; i < motif.rhythm.size() && motif.rhythm[i] != 0; ++i) {
      if (lastOfSection && i > 0) {
        lead_.Note(tick, start + kBar - tick - 10, 0, Degree(7), 88);
        break;
      }
      int step = motif.steps[i];
      if ((variation + barInSection) % 3 == 2) step = -step;
      degree += step;
      if ((tick - start) % kQuarter == 0) degree = NearestChordTone(degree, chordDegree);
      degree = std::clamp(degree, 5, 13);
      const int length = motif.rhythm[i] * kEighth;
      const int accent = (tick - start) % kQuarter == 0 ? 100 : 84;
      lead_.Note(tick, length - 20, 0, Degree(degree), accent);
      tick += length;
    }

    // Bass: root and fifth on the quarters (the reel: root on every beat, octave jumps).
    for (int beat = 0; beat < 4; ++beat) {
      const int key = Degree(chordDegree + (beat % 2 == 1 && plan_.style == Style::Song ? 4 : 0)) - 24 +
                      (plan_.style == Style::Reel && beat % 2 == 1 ? 12 : 0);
      bass_.Note(start + beat * kQuarter, kQuarter - 40, 1, key, beat == 0 ? 104 : 92);
    }

    // Drums.
    for (int eighth = 0; eighth < 8; ++eighth) {
      const int tick8 = start + eighth * kEighth;
      if (plan_.style == Style::Reel) {
        drums_.Note(tick8, kEighth, kDrums, eighth % 2 == 0 ? 41 : 45, eighth % 4 == 0 ? 100 : 60);
        continue;
      }
      drums_.Note(tick8, kEighth, kDrums, 42, eighth % 2 == 0 ? 80 : 56);
      if (eighth == 0 || eighth == 4 || (eighth == 5 && bar % 2 == 1)) {
        drums_.Note(tick8, kEighth, kDrums, 36, 104);
      }
      if (eighth == 2 || eighth == 6) drums_.Note(tick8, kEighth, kDrums, 38, 96);
    }
    if (bar == 0) {
      lead_.Program(0, plan_.lead);
      bass_.Program(1, plan_.bass);
      if (plan_.pad >= 0) pad_.Program(2, plan_.pad);
      pad_.Controller(2, 7, 80);
      drums_.Controller(kDrums, 7, 90);
    }
  }

  int NearestChordTone(int degree, int chordDegree) const {
    int best = degree, distance = 99;
    for (int candidate = degree - 3; candidate <= degree + 3; ++candidate) {
      const int relative = ((candidate - chordDegree) % 7 + 7) % 7;
      if ((relative == 0 || relative == 2 || relative == 4) && std::abs(candidate - degree) < distance) {
        best = candidate;
        distance = std::abs(candidate - degree);
      }
    }
    return best;
  }

  TunePlan plan_;
  std::mt19937 random_;
  Track lead_, bass_, pad_, drums_;
};

const TunePlan kTunes[] = {
    {"003 Drowsy Maggie.mid", 176, 62, kDorian, 110, 32, -1, 3, Style::Reel},
    {"001 First Steps.mid", 116, 60, kMajor, 11, 33, 89, 101, Style::Song},
    {"002 Marble Run.mid", 126, 67, kMajor, 80, 38, 90, 202, Style::Song},
    {"004 Brick by Brick.mid", 132, 57, kMinor, 81, 38, 50, 303, Style::Song},
    {"006 Flag Day.mid", 120, 65, kMajor, 73, 32, 48, 404, Style::Song},
    {"009 Short Fuse.mid", 144, 64, kMinor, 29, 34, 50, 505, Style::Song},
    {"013 Going Up.mid", 104, 58, kMajor, 4, 33, 89, 606, Style::Song},
    {"018 Deep Water.mid", 92, 62, kMinor, 11, 32, 91, 707, Style::Song},
    {"025 Live Wire.mid", 136, 64, kDorian, 84, 38, 50, 808, Style::Song},
    {"040 Laser Lines.mid", 128, 60, kMinor, 87, 38, 95, 909, Style::Song},
    {"060 Last Seconds.mid", 152, 55, kMinor, 30, 34, 48, 1010, Style::Song},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_music FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (const TunePlan& plan : kTunes) {
    const Bytes file = Composer(plan).Compose();
    std::ofstream out(folder / plan.file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    if (!out) {
      std::cerr << "make_music: cannot write " << (folder / plan.file) << "\n";
      return 1;
    }
  }
  return 0;
}
