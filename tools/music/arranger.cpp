#include "arranger.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

namespace tumbrix::music {
namespace {

constexpr int Q = kTicksPerQuarter;

enum Channel { kLead = 0, kHarmony = 1, kBass = 2, kAccomp = 3, kPad = 4 };

// A drum groove: one line of steps a drum, one character a step across the bar
// ('X' accent, 'x' normal, 'o' soft, '.' nothing).
struct Groove {
  const char* name;
  int meter;   // beats per bar as written: 4, 3 or 6 (eighths)
  bool swing;  // a triplet grid: the off-beat eighths come late
  std::vector<std::pair<int, const char*>> lines;
};

const Groove kGrooves[] = {
    {"rock",
     4,
     false,
     {{36, "X.....x.X......."}, {38, "....X.......X..."}, {42, "x.o.x.o.x.o.x.o."}}},
    {"folk",
     4,
     false,
     {{36, "X.......X......."},
      {37, "....x.......x..."},
      {54, "o.x.o.x.o.x.o.x."},
      {45, "..............o."}}},
    {"bossa",
     4,
     false,
     {{36, "X..x....X..x...."}, {37, "x..x..x...x..x.."}, {70, "oooooooooooooooo"}}},
    {"march",
     4,
     false,
     {{36, "X...X...X...X..."},
      {38, "....X..o....X.oo"},
      {41, "..x...x...x...x."},
      {42, "x.x.x.x.x.x.x.x."}}},
    {"swing",
     4,
     true,
     {{51, "X..x.xX..x.x"}, {44, "...x.....x.."}, {36, "o.....o....."}, {38, "........o..o"}}},
    {"techno",
     4,
     false,
     {{36, "X...X...X...X..."},
      {39, "....X.......X..."},
      {46, "..x...x...x...x."},
      {42, "o...o...o...o..."}}},
    {"waltz", 3, false, {{36, "X..........."}, {37, "....o...o..."}, {42, "x...x...x..."}}},
    {"jig", 6, false, {{36, "X.....x....."}, {37, "......o....."}, {42, "x.o.o.x.o.o."}}},
};

struct Style {
  const char* name;
  const char* groove4;  // the groove for 4/4; 3/4 and 6/8 play the waltz and the jig
  const char* bass;     // the bass pattern for 4/4: walk, arp, folk or synth
  const char* accomp;   // strum, arp, offbeat or pad
  int lead, lead2, harmony, bass_, accompProgram, pad;  // General MIDI programs; pad -1: none
  bool powerChords;  // the accompaniment plays root, fifth and octave
  int reverb;        // CC 91 of the melodic channels
};

const Style kStyles[] = {
    {"bright", "rock", "arp", "strum", 73, 71, 48, 33, 24, 49, false, 45},
    {"reel", "folk", "folk", "strum", 110, 72, 21, 32, 25, -1, false, 40},
    {"water", "bossa", "walk", "arp", 11, 75, 52, 35, 46, 89, false, 80},
    {"fire", "march", "synth", "strum", 56, 29, 61, 34, 30, 48, true, 40},
    {"electric", "swing", "walk", "offbeat", 65, 11, 59, 32, 4, -1, false, 50},
    {"laser", "techno", "synth", "arp", 80, 84, 81, 38, 81, 90, false, 55},
};

struct Form {
  const char* name;
  const char* round;  // parts of one round; C is a solo over the chords of A
  bool breakBetween;  // drums and bass alone between rounds
  const char* coda;   // parts after the last round
};

const Form kForms[] = {
    {"folk", "AABB", false, ""},
    {"song", "AABA", true, ""},
    {"rondo", "ABAC", true, "A"},
    {"ballad", "ABCB", true, ""},
};

const Groove* FindGroove(const char* name) {
  for (const Groove& g : kGrooves) {
    if (std::strcmp(g.name, name) == 0) return &g;
  }
  return nullptr;
}

const Style* FindStyle(const std::string& name) {
  for (const Style& s : kStyles) {
    if (name == s.name) return &s;
  }
  return nullptr;
}

const Form* FindForm(const std::string& name) {
  for (const Form& f : kForms) {
    if (name == f.name) return &f;
  }
  return nullptr;
}

struct Chord {
  int start = 0, length = 0;
  std::array<int, 3> tones{};  // pitch classes: root, third, fifth
  int Root() const { return tones[0]; }
};

// A pitch class in [low, low + 12).
int Place(int pitchClass, int low) { return low + ((pitchClass - low) % 12 + 12) % 12; }

class Arranger {
 public:
  Arranger(const Melody& melody, const TunePlan& plan, const Style& style, const Form& form,
           double expressionDb)
      : melody_(melody),
        plan_(plan),
        style_(style),
        form_(form),
        expressionDb_(expressionDb),
        mode_(FindMode(plan.mode)),
        random_(std::uint32_t(plan.level * 7919 + 17)) {
    bar_ = melody.BarTicks();
    beat_ = melody.beatUnit == 8 ? 3 * Q / 2 : Q;
    const char* grooveName = melody.beatsPerBar == 3   ? "waltz"
                             : melody.beatsPerBar == 6 ? "jig"
                                                       : style.groove4;
    groove_ = FindGroove(grooveName);
    swing_ = groove_->swing;
    bassPattern_ = melody.beatsPerBar == 3   ? "waltz"
                   : melody.beatsPerBar == 6 ? "sixeight"
                                             : style.bass;
    slot_ = melody.beatsPerBar == 3 ? bar_ : bar_ / 2;
  }

  Arrangement Run() {
    for (const auto& [name, notes] : melody_.parts) parts_[name] = Realize(notes);
    PlaceMelody();
    for (const auto& [name, notes] : parts_)
      chords_[name] = FindChords(notes, melody_.partTicks.at(name));

    const std::vector<std::string> sections = Sections(ChooseRounds());
    std::string played;
    int tick = 0, round = 0;
    SetUp();
    for (const std::string& section : sections) {
      if (section == " ") {
        played += ' ';
        ++round;
        continue;
      }
      played += section[0];
      tick = PlaySection(section[0], tick, round);
    }
    const int end = tick;
    Arrangement result;
    result.groove = groove_->name;
    result.sections = played;
    conductor_.Text(0, 0x01, "melody " + melody_.title);
    conductor_.Text(0, 0x01, "style " + plan_.style);
    conductor_.Text(0, 0x01, "groove " + std::string(groove_->name));
    conductor_.Text(0, 0x01, "form " + plan_.form + " " + played);
    for (Track* track : {&conductor_, &lead_, &harmony_, &bass_, &accomp_, &pad_, &drums_})
      track->EndAt(end);
    result.file = MidiFile({conductor_, lead_, harmony_, bass_, accomp_, pad_, drums_});
    result.seconds = Seconds(end);
    return result;
  }

 private:
  double QuarterBpm() const { return melody_.beatUnit == 8 ? plan_.bpm * 1.5 : plan_.bpm; }
  double Seconds(int ticks) const { return double(ticks) / Q * 60.0 / QuarterBpm(); }

  // Scale degrees keep their place when the mode changes; other notes keep their distance
  // from the tonic.
  std::vector<Note> Realize(const std::vector<Note>& notes) const {
    std::vector<Note> out;
    for (Note note : notes) {
      const int relative = note.pitch - (60 + melody_.tonic);
      const int octave = relative >= 0 ? relative / 12 : -((-relative + 11) / 12);
      const int inOctave = relative - 12 * octave;
      int to = inOctave;
      for (int d = 0; d < 7; ++d) {
        if (melody_.mode->steps[std::size_t(d)] == inOctave) to = mode_->steps[std::size_t(d)];
      }
      note.pitch = 60 + plan_.tonic + 12 * octave + to;
      out.push_back(note);
    }
    return out;
  }

  // Octaves so that the melody sits around the G above middle C, where every lead sings.
  void PlaceMelody() {
    double sum = 0, count = 0;
    for (const auto& [name, notes] : parts_) {
      for (const Note& n : notes) sum += n.pitch * double(n.length), count += n.length;
    }
    const int shift = 12 * int(std::lround((70.0 - sum / count) / 12.0));
    lowest_ = 127, highest_ = 0;
    for (auto& [name, notes] : parts_) {
      for (Note& n : notes) {
        n.pitch += shift;
        lowest_ = std::min(lowest_, n.pitch);
        highest_ = std::max(highest_, n.pitch);
      }
    }
  }

  std::vector<Chord> Candidates() const {
    std::vector<Chord> chords;
    for (int d = 0; d < 7; ++d) {
      Chord c;
      for (int t = 0; t < 3; ++t)
        c.tones[std::size_t(t)] = (plan_.tonic + mode_->steps[std::size_t((d + 2 * t) % 7)]) % 12;
      if ((c.tones[2] - c.tones[0] + 12) % 12 != 7) continue;  // no diminished chords
      chords.push_back(c);
    }
    if (mode_->name == "minor" || mode_->name == "dorian") {  // the major dominant as well
      Chord v;
      v.tones = {(plan_.tonic + 7) % 12, (plan_.tonic + 11) % 12, (plan_.tonic + 2) % 12};
      chords.push_back(v);
    }
    return chords;
  }

  // A chord for every slot (half a bar, or a bar of 3/4) that covers the melody's notes best,
  // preferring to stay on the chord it has; the part ends on the tonic.
  std::vector<Chord> FindChords(const std::vector<Note>& notes, int length) const {
    const std::vector<Chord> candidates = Candidates();
    std::vector<Chord> chords;
    for (int start = 0; start < length; start += slot_) {
      const bool last = start + slot_ >= length;
      std::vector<double> scores;
      for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Chord& c = candidates[i];
        double score = 0;
        for (const Note& n : notes) {
          const int from = std::max(n.start, start),
                    to = std::min(n.start + n.length, start + slot_);
          if (from >= to) continue;
          const double weight =
              (to - from) * ((n.start - start) % beat_ == 0 ? 1.5 : 1.0) / double(Q);
          const int pc = n.pitch % 12;
          if (pc == c.tones[0])
            score += 1.2 * weight;
          else if (pc == c.tones[1] || pc == c.tones[2])
            score += weight;
          else
            score -= 0.7 * weight;
        }
        if (c.Root() == plan_.tonic) score += 0.3;
        if (c.Root() == (plan_.tonic + 5) % 12 || c.Root() == (plan_.tonic + 7) % 12) score += 0.2;
        if (!chords.empty() && chords.back().tones == c.tones) score += 0.35;
        if (last)
          score += c.Root() == plan_.tonic && c.tones[1] == (plan_.tonic + mode_->steps[2]) % 12
                       ? 100
                       : 0;
        scores.push_back(score);
      }
      const std::size_t best =
          std::size_t(std::max_element(scores.begin(), scores.end()) - scores.begin());
      Chord chord = candidates[best];
      chord.start = start;
      chord.length = std::min(slot_, length - start);
      if (!chords.empty() && chords.back().tones == chord.tones) {
        chords.back().length += chord.length;
      } else {
        chords.push_back(chord);
      }
    }
    return chords;
  }

  int RoundTicks() const {
    int ticks = 0;
    for (const char* p = form_.round; *p; ++p) ticks += PartTicks(*p);
    return ticks + (form_.breakBetween ? 4 * bar_ : 0);
  }
  int PartTicks(char part) const { return melody_.partTicks.at(part == 'C' ? 'A' : part); }

  // Rounds so that the tune lasts about two minutes, and never under one or over three.
  int ChooseRounds() const {
    const int fixed = 4 * bar_ + OutroTicks() + [&] {
      int t = 0;
      for (const char* p = form_.coda; *p; ++p) t += PartTicks(*p);
      return t - (form_.breakBetween ? 4 * bar_ : 0);
    }();
    int best = 1;
    double bestDistance = 1e9;
    for (int rounds = 1; rounds <= 6; ++rounds) {
      const double seconds = Seconds(fixed + rounds * RoundTicks());
      const double distance = std::abs(seconds - 115) + (seconds < 70 || seconds > 170 ? 1000 : 0);
      if (distance < bestDistance) best = rounds, bestDistance = distance;
    }
    return best;
  }

  std::vector<std::string> Sections(int rounds) const {
    std::vector<std::string> out{"I", " "};
    for (int r = 0; r < rounds; ++r) {
      if (r > 0 && form_.breakBetween) out.push_back("K");
      for (const char* p = form_.round; *p; ++p) out.push_back(std::string(1, *p));
      out.push_back(" ");
    }
    for (const char* p = form_.coda; *p; ++p) out.push_back(std::string(1, *p));
    out.push_back("O");
    return out;
  }

  int OutroTicks() const {
    // A held chord, then silence long enough for every note to die away before the end.
    const int quiet = int(std::ceil(1.6 * QuarterBpm() / 60.0 * Q));
    return bar_ + ((quiet + bar_ - 1) / bar_) * bar_;
  }

  void SetUp() {
    conductor_.Text(0, 0x03, plan_.title);
    conductor_.TimeSignature(0, melody_.beatsPerBar, melody_.beatUnit);
    conductor_.Tempo(0, QuarterBpm());
    const int expression =
        std::clamp(int(std::lround(127.0 * std::pow(10.0, (-4.0 + expressionDb_) / 40.0))), 1, 127);
    struct Setting {
      Track* track;
      int channel, program, volume, pan, reverb;
    };
    const Setting settings[] = {
        {&lead_, kLead, style_.lead, 108, 64, style_.reverb},
        {&harmony_, kHarmony, style_.harmony, 72, 38, style_.reverb},
        {&bass_, kBass, style_.bass_, 100, 64, 20},
        {&accomp_, kAccomp, style_.accompProgram, 74, 88, style_.reverb},
        {&pad_, kPad, std::max(style_.pad, 0), 56, 52, style_.reverb},
        {&drums_, kDrumChannel, 0, 92, 64, 30},
    };
    for (const Setting& s : settings) {
      s.track->Program(0, s.channel, s.program);
      s.track->Controller(0, s.channel, 7, s.volume);
      s.track->Controller(0, s.channel, 10, s.pan);
      s.track->Controller(0, s.channel, 91, s.reverb);
      s.track->Controller(0, s.channel, 11, expression);
    }
  }

  int Velocity(int base, int tick) {
    int v = base + int(random_() % 9) - 4;
    if (tick % bar_ == 0) v += 6;
    return std::clamp(v, 20, 127);
  }

  // Off-beat eighths come late under a swing groove (a triplet feel).
  int Swing(int tick) const {
    if (!swing_) return tick;
    const int beatStart = tick / Q * Q, u = tick - beatStart;
    return beatStart + (u <= Q / 2 ? u * 2 / 3 * 2 : 2 * Q / 3 + (u - Q / 2) * 2 / 3);
  }
  void Play(Track& track, int channel, int start, int length, int key, int velocity) {
    const int s = Swing(start), e = Swing(start + length);
    track.Note(s, std::max(e - s, 30), channel, key, velocity);
  }

  int PlaySection(char kind, int start, int round) {
    const char part = kind == 'C' || kind == 'I' || kind == 'K' ? 'A' : kind;
    const std::vector<Chord>* chords = kind == 'O' ? nullptr : &chords_.at(part);
    const char* marker = kind == 'I'   ? "intro"
                         : kind == 'K' ? "break"
                         : kind == 'O' ? "outro"
                                       : nullptr;
    conductor_.Text(start, 0x06, marker ? marker : std::string(1, kind));

    if (kind == 'O') return Outro(start);
    int length = kind == 'I' || kind == 'K' ? 4 * bar_ : PartTicks(part);
    std::vector<Chord> played;
    if (kind == 'I') {
      played = IntroChords();
    } else {
      for (const Chord& c : *chords) {
        if (c.start < length)
          played.push_back(c), played.back().length = std::min(c.length, length - c.start);
      }
    }
    const bool melodyRound = kind == 'A' || kind == 'B';
    const bool otherLead = (round % 2 == 1) != (kind == 'C');
    if (melodyRound || kind == 'C') {
      lead_.Program(start, kLead, otherLead ? style_.lead2 : style_.lead);
      const std::vector<Note> line = kind == 'C' ? Solo(played, length) : parts_.at(part);
      for (const Note& n : line) {
        const int accent = n.start % beat_ == 0 ? 100 : 86;
        Play(lead_, kLead, start + n.start, n.length - std::min(40, n.length / 8), n.pitch,
             Velocity(accent, n.start));
        if (round >= 1 && kind != 'C' && n.length >= Q / 2) {
          const Chord& c = ChordAt(played, n.start);
          Play(harmony_, kHarmony, start + n.start, n.length - 20, Below(c, n.pitch),
               Velocity(70, n.start));
        }
      }
    }
    for (std::size_t i = 0; i < played.size(); ++i) {
      const Chord& c = played[i];
      const int next = i + 1 < played.size()        ? played[i + 1].Root()
                       : part == 'A' && kind != 'I' ? played[0].Root()
                                                    : chords_.at('A')[0].Root();
      PlayBass(c, next, start + c.start);
      if (kind != 'K') {
        PlayAccompaniment(c, start + c.start, kind == 'I' && c.start < 2 * bar_);
        if (style_.pad >= 0) PlayPad(c, start + c.start);
      }
    }
    PlayDrums(start, length, kind);
    return start + length;
  }

  std::vector<Chord> IntroChords() const {
    const Chord& tonic = chords_.at('A').front();
    std::vector<Chord> out;
    const std::vector<Chord> all = Candidates();
    auto byRoot = [&](int interval) {
      for (const Chord& c : all) {
        if (c.Root() == (plan_.tonic + interval) % 12) return c;
      }
      return tonic;
    };
    Chord a = tonic, b = byRoot(mode_->steps[3]), c = byRoot(7);
    a.start = 0, a.length = 2 * bar_;
    b.start = 2 * bar_, b.length = bar_;
    c.start = 3 * bar_, c.length = bar_;
    return {a, b, c};
  }

  static const Chord& ChordAt(const std::vector<Chord>& chords, int tick) {
    for (const Chord& c : chords) {
      if (tick >= c.start && tick < c.start + c.length) return c;
    }
    return chords.back();
  }

  // The highest chord tone at least a minor third under the melody note.
  static int Below(const Chord& c, int pitch) {
    for (int p = pitch - 3; p > pitch - 15; --p) {
      if (p % 12 == c.tones[0] || p % 12 == c.tones[1] || p % 12 == c.tones[2]) return p;
    }
    return pitch - 12;
  }

  // A solo over the chords: the rhythm of part A, new notes that land on chord tones on the
  // beats and step through the scale between them.
  std::vector<Note> Solo(const std::vector<Chord>& chords, int length) {
    std::vector<Note> out;
    int pitch = (lowest_ + highest_) / 2, direction = 1;
    for (Note n : parts_.at('A')) {
      if (n.start >= length) break;
      const Chord& c = ChordAt(chords, n.start);
      if (random_() % 4 == 0) direction = -direction;
      if (pitch >= highest_ + 2) direction = -1;
      if (pitch <= lowest_) direction = 1;
      int next = pitch + direction;
      if (n.start % beat_ == 0) {
        while (next % 12 != c.tones[0] && next % 12 != c.tones[1] && next % 12 != c.tones[2])
          next += direction;
      } else {
        while (!InScale(next)) next += direction;
      }
      pitch = next;
      n.pitch = pitch;
      out.push_back(n);
    }
    return out;
  }

  bool InScale(int pitch) const {
    const int pc = ((pitch - plan_.tonic) % 12 + 12) % 12;
    return std::find(mode_->steps.begin(), mode_->steps.end(), pc) != mode_->steps.end();
  }

  // A scale note next to target, coming from the side of from.
  int Passing(int from, int target) const {
    int p = target + (from < target ? -1 : 1);
    while (!InScale(p)) p += from < target ? -1 : 1;
    return p;
  }

  void PlayBass(const Chord& c, int nextRoot, int at) {
    const int root = Place(c.Root(), 36);
    const int third = root + (c.tones[1] - c.tones[0] + 12) % 12;
    const int fifth = root + 7;
    int target = Place(nextRoot, 36);
    if (target - root > 6) target -= 12;
    const bool change = nextRoot != c.Root();
    const std::string pattern = bassPattern_;
    const int beats = c.length / beat_;
    auto note = [&](int offset, int length, int key, int velocity) {
      Play(bass_, kBass, at + offset, length, key, Velocity(velocity, offset));
    };
    if (pattern == "walk" || pattern == "arp") {
      const int tones[] = {root, pattern == "walk" ? third : fifth,
                           pattern == "walk" ? fifth : root + 12,
                           pattern == "walk" ? root + 9 : third + 12};
      for (int b = 0; b < beats; ++b) {
        int key = tones[b % 4];
        if (b == beats - 1 && b > 0 && change)
          key = pattern == "walk" ? target + ((b + at / beat_) % 2 ? 1 : -1) : Passing(key, target);
        note(b * beat_, beat_ - 40, key, b == 0 ? 100 : 88);
      }
    } else if (pattern == "folk") {
      for (int b = 0; b < beats; ++b) {
        const int key = b % 2 == 0 ? (b % 4 == 0 ? root : root + 12) : root - 5;
        if (b == beats - 1 && change) {
          note(b * beat_, beat_ / 2 - 20, key, 88);
          note(b * beat_ + beat_ / 2, beat_ / 2 - 20, Passing(key, target), 80);
        } else {
          note(b * beat_, beat_ - 60, key, b == 0 ? 102 : 90);
        }
      }
    } else if (pattern == "synth") {
      const int eighths = c.length / (Q / 2);
      const int riff[] = {root, root + 12, root, third, fifth, third, root, root + 12};
      for (int e = 0; e < eighths; ++e) {
        int key = riff[(e + at / (Q / 2)) % 8];
        if (e == eighths - 1 && change) key = target - 1;
        note(e * Q / 2, Q / 2 - 70, key, e % 2 == 0 ? 100 : 82);
      }
    } else if (pattern == "waltz") {
      for (int b = 0; b < c.length / bar_; ++b) {
        const int key = b % 3 == 0 ? root : b % 3 == 1 ? fifth - 12 : third;
        const bool lastBar = b == c.length / bar_ - 1;
        if (lastBar && change) {
          note(b * bar_, Q - 30, key, 100);
          note(b * bar_ + 2 * Q, Q - 30, Passing(key, target), 84);
        } else {
          note(b * bar_, 2 * Q, key, 100);
        }
      }
    } else {  // sixeight: a dotted beat of root or octave and an eighth on
      for (int b = 0; b < beats; ++b) {
        const int key = b % 2 == 0 ? root : root + 12;
        note(b * beat_, Q - 40, key, b == 0 ? 100 : 90);
        const bool lastBeat = b == beats - 1;
        note(b * beat_ + Q, Q / 2 - 30,
             lastBeat && change ? Passing(key, target) : (b % 2 == 0 ? third : fifth), 80);
      }
    }
  }

  std::array<int, 3> Voicing(const Chord& c, int centre, std::array<int, 3>& last) {
    std::array<int, 3> best{};
    int bestCost = 1 << 30;
    for (int inversion = 0; inversion < 3; ++inversion) {
      for (int base = centre - 10; base <= centre + 2; ++base) {
        if (base % 12 != c.tones[std::size_t(inversion)]) continue;
        std::array<int, 3> v{base, 0, 0};
        for (int k = 1; k < 3; ++k) {
          v[std::size_t(k)] = v[std::size_t(k - 1)] + 1;
          while (v[std::size_t(k)] % 12 != c.tones[std::size_t((inversion + k) % 3)])
            ++v[std::size_t(k)];
        }
        int cost = 0;
        for (int k = 0; k < 3; ++k)
          cost += std::abs(v[std::size_t(k)] - (last[0] ? last[std::size_t(k)] : centre));
        if (cost < bestCost) best = v, bestCost = cost;
      }
    }
    last = best;
    return best;
  }

  void PlayAccompaniment(const Chord& c, int at, bool sparse) {
    std::array<int, 3> v = Voicing(c, 64, accompVoicing_);
    if (style_.powerChords) {
      const int root = Place(c.Root(), 45);
      v = {root, root + 7, root + 12};
    }
    const std::string pattern = style_.accomp;
    auto chord = [&](int offset, int length, int velocity) {
      for (int key : v)
        Play(accomp_, kAccomp, at + offset, length, key, Velocity(velocity, offset));
    };
    const int eighth = Q / 2;
    if (pattern == "arp") {
      const int step = plan_.bpm < 110 && melody_.beatUnit == 4 ? eighth / 2 : eighth;
      const int keys[] = {v[0], v[1], v[2], v[0] + 12, v[2], v[1]};
      for (int t = 0, i = 0; t < c.length; t += step, ++i) {
        if (sparse && t % beat_ != 0) continue;
        Play(accomp_, kAccomp, at + t, step * 2, keys[i % 6], Velocity(i % 4 == 0 ? 70 : 56, t));
      }
      return;
    }
    for (int t = 0; t < c.length; t += eighth) {
      const int inBar = (at + t) % bar_;
      const int inBeat = inBar % beat_;
      if (pattern == "strum") {
        if (melody_.beatsPerBar == 3 && inBar != 0 && inBeat == 0) chord(t, Q - 80, 60);
        if (melody_.beatsPerBar == 6 && (inBar / eighth) % 3 != 1)
          chord(t, eighth - 40, inBeat == 0 ? 70 : 50);
        if (melody_.beatsPerBar == 4 && inBeat == 0 && !(sparse && inBar != 0))
          chord(t, Q - 80, inBar == 0 ? 76 : 60);
      } else if (pattern == "offbeat") {
        if (sparse) continue;
        if (melody_.beatsPerBar == 4 && inBeat == eighth) chord(t, eighth - 80, 66);
        if (melody_.beatsPerBar == 3 && inBar != 0 && inBeat == 0) chord(t, eighth, 62);
        if (melody_.beatsPerBar == 6 && inBeat != 0) chord(t, eighth - 60, 58);
      } else if (t == 0) {
        chord(0, c.length - 20, 60);
      }
    }
  }

  void PlayPad(const Chord& c, int at) {
    const std::array<int, 3> v = Voicing(c, 60, padVoicing_);
    for (int key : v) Play(pad_, kPad, at, c.length - 10, key, 52);
  }

  void PlayDrums(int start, int length, char kind) {
    const int bars = length / bar_;
    for (int b = 0; b < bars; ++b) {
      const int at = start + b * bar_;
      const bool fill = b == bars - 1 && kind != 'O';
      const bool sparse = kind == 'I' && b < 2;
      for (const auto& [key, line] : groove_->lines) {
        const int steps = int(std::strlen(line));
        if (sparse && key != 36 && key != 42 && key != 44 && key != 51 && key != 70 && key != 54)
          continue;
        for (int s = 0; s < steps; ++s) {
          if (fill && s >= steps / 2) continue;
          const char hit = line[s];
          if (hit == '.') continue;
          const int velocity = hit == 'X' ? 112 : hit == 'x' ? 88 : 58;
          drums_.Note(at + s * bar_ / steps, bar_ / steps, kDrumChannel, key,
                      Velocity(velocity, s));
        }
        if (fill && key == groove_->lines.front().first) {
          static constexpr int kToms[] = {38, 38, 50, 48, 47, 45, 43, 41};
          for (int s = steps / 2; s < steps; ++s) {
            const int k = (s - steps / 2) * 8 / (steps - steps / 2);
            drums_.Note(at + s * bar_ / steps, bar_ / steps, kDrumChannel, kToms[k],
                        70 + 45 * (s - steps / 2) / steps);
          }
        }
      }
      if (b == 0 && kind != 'I') drums_.Note(at, Q, kDrumChannel, 49, 100);
    }
  }

  int Outro(int start) {
    const Chord& tonic = chords_.at('A').front();
    const int hold = bar_ + bar_ / 2;
    int top = highest_;
    while (top % 12 != plan_.tonic) --top;
    lead_.Note(start, hold, kLead, top - (top - 12 >= lowest_ ? 12 : 0), 92);
    bass_.Note(start, hold, kBass, Place(tonic.Root(), 36), 100);
    for (int key : Voicing(tonic, 64, accompVoicing_)) accomp_.Note(start, hold, kAccomp, key, 70);
    if (style_.pad >= 0) {
      for (int key : Voicing(tonic, 60, padVoicing_)) pad_.Note(start, hold, kPad, key, 52);
    }
    drums_.Note(start, Q, kDrumChannel, 49, 104);
    drums_.Note(start, Q, kDrumChannel, 36, 110);
    conductor_.Text(start + hold, 0x06, "end");
    return start + OutroTicks();
  }

  const Melody& melody_;
  const TunePlan& plan_;
  const Style& style_;
  const Form& form_;
  double expressionDb_;
  const Mode* mode_;
  std::mt19937 random_;
  const Groove* groove_ = nullptr;
  bool swing_ = false;
  std::string bassPattern_;
  int bar_ = 0, beat_ = 0, slot_ = 0;
  int lowest_ = 0, highest_ = 0;
  std::map<char, std::vector<Note>> parts_;
  std::map<char, std::vector<Chord>> chords_;
  std::array<int, 3> accompVoicing_{}, padVoicing_{};
  Track conductor_, lead_, harmony_, bass_, accomp_, pad_, drums_;
};

}  // namespace

bool KnownStyle(const std::string& style) { return FindStyle(style) != nullptr; }
bool KnownForm(const std::string& form) { return FindForm(form) != nullptr; }

Arrangement Arrange(const Melody& melody, const TunePlan& plan, double expressionDb,
                    std::string& error) {
  const Style* style = FindStyle(plan.style);
  const Form* form = FindForm(plan.form);
  if (style == nullptr)
    error = "unknown style " + plan.style;
  else if (form == nullptr)
    error = "unknown form " + plan.form;
  else if (FindMode(plan.mode) == nullptr)
    error = "unknown mode " + plan.mode;
  else if (!melody.parts.count('B') && std::string(form->round).find('B') != std::string::npos)
    error = "melody " + melody.name + " has no part B";
  if (!error.empty()) return {};
  return Arranger(melody, plan, *style, *form, expressionDb).Run();
}

}  // namespace tumbrix::music
