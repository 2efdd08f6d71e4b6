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
    // 4/4
    {"rock",
     4,
     false,
     {{36, "X.....x.X......."}, {38, "....X.......X..."}, {42, "x.o.x.o.x.o.x.o."}}},
    {"pop",
     4,
     false,
     {{36, "X.......X.x....."}, {38, "....X.......X..."}, {42, "x.x.x.x.x.x.x.x."}}},
    {"folk",
     4,
     false,
     {{36, "X.......X......."},
      {37, "....x.......x..."},
      {54, "o.x.o.x.o.x.o.x."},
      {45, "..............o."}}},
    {"reel",
     4,
     false,
     {{36, "X...x...X...x..."}, {47, "..o...o...o...o."}, {42, "o.x.o.x.o.x.o.x."}}},
    {"bossa",
     4,
     false,
     {{36, "X..x....X..x...."}, {37, "x..x..x...x..x.."}, {70, "oooooooooooooooo"}}},
    {"ballad",
     4,
     false,
     {{36, "X.........x....."}, {37, "........x......."}, {51, "x.o.x.o.x.o.x.o."}}},
    {"march",
     4,
     false,
     {{36, "X...X...X...X..."},
      {38, "....X..o....X.oo"},
      {41, "..x...x...x...x."},
      {42, "x.x.x.x.x.x.x.x."}}},
    {"drive",
     4,
     false,
     {{36, "X.x...x.X.x...x."},
      {38, "....X.......X..."},
      {46, "..x...x...x...x."},
      {42, "x...x...x...x..."}}},
    {"swing",
     4,
     true,
     {{51, "X..x.xX..x.x"}, {44, "...x.....x.."}, {36, "o.....o....."}, {38, "........o..o"}}},
    {"shuffle", 4, true, {{36, "X.....X....."}, {38, "...X.....X.."}, {42, "x.xx.xx.xx.x"}}},
    {"techno",
     4,
     false,
     {{36, "X...X...X...X..."},
      {39, "....X.......X..."},
      {46, "..x...x...x...x."},
      {42, "o...o...o...o..."}}},
    {"breakbeat",
     4,
     false,
     {{36, "X.....X...X....."}, {38, "....X.......X..o"}, {42, "x.x.x.x.x.x.x.x."}}},
    {"electro",
     4,
     false,
     {{36, "X..X..X...X....."}, {39, "....X.......X..."}, {42, "oxoxoxoxoxoxoxox"}}},
    // 3/4
    {"waltz", 3, false, {{36, "X..........."}, {37, "....o...o..."}, {42, "x...x...x..."}}},
    {"brushwaltz", 3, false, {{36, "X..........."}, {38, "....o...o..."}, {44, "..x...x...x."}}},
    {"mazurka", 3, false, {{36, "X.......x..."}, {38, "....X......."}, {42, "x.x.x.x.x.x."}}},
    // 6/8
    {"jig", 6, false, {{36, "X.....x....."}, {37, "......o....."}, {42, "x.o.o.x.o.o."}}},
    {"slide", 6, false, {{36, "X.....X....."}, {47, "..o.o...o.o."}, {42, "x.x.x.x.x.x."}}},
    {"ballad68", 6, false, {{36, "X..........."}, {38, "......X....."}, {51, "x.x.x.x.x.x."}}},
};

// The instruments a style chooses from, tune by tune (General MIDI programs; a pad of -1 is
// none): the same melody in the same style still gets a band of its own. Left out: the synth
// voices whose two channels cancel when summed to mono in the larger soundfonts (calliope,
// charang, crystal, clean guitar, choir pad), which all but vanish from a mono speaker.
struct Palette {
  std::vector<int> leads, seconds, harmonies, basses, accomps, pads;
};

struct Style {
  const char* name;
  std::vector<const char*> grooves4;  // 4/4 grooves it picks from
  const char* bass;                   // the bass pattern for 4/4: walk, arp, folk or synth
  const char* accomp;                 // strum, arp, offbeat or pad
  Palette palette;
  bool powerChords;  // the accompaniment plays root, fifth and octave
  int reverb;        // CC 91 of the melodic channels
  bool sevenths;     // the chords carry their sevenths (and the pad a ninth)
  bool bends;        // the lead bends up into some of its long notes
  bool vibrato;      // the lead's long notes swell into a vibrato
  bool ninths;       // the pad adds the ninth
};

const Style kStyles[] = {
    // name, 4/4 grooves, bass, accompaniment, palette, power chords, reverb, sevenths, bends,
    // vibrato, ninths
    {"bright",
     {"rock", "pop", "folk"},
     "arp",
     "strum",
     {{73, 71, 68, 79, 22},
      {71, 72, 40, 73},
      {48, 49, 61, 52},
      {33, 32, 34},
      {24, 25, 0, 46},
      {49, 48, 89, -1}},
     false,
     45,
     false,
     false,
     true,
     false},
    {"reel",
     {"folk", "reel", "pop"},
     "folk",
     "strum",
     {{110, 40, 72, 21, 105},
      {72, 73, 21, 41},
      {21, 23, 48, 22},
      {32, 33, 43},
      {25, 24, 105, 0},
      {-1, 48, -1}},
     false,
     40,
     false,
     false,
     false,
     false},
    {"water",
     {"bossa", "ballad"},
     "walk",
     "arp",
     {{11, 8, 75, 12, 108},
      {75, 73, 11, 10},
      {52, 49, 53, 48},
      {35, 33, 32},
      {46, 4, 24, 12},
      {89, 88, 91, 94}},
     false,
     80,
     true,
     false,
     true,
     true},
    {"fire",
     {"march", "rock", "drive"},
     "synth",
     "strum",
     {{56, 29, 30, 65, 60},
      {29, 57, 66, 56},
      {61, 62, 48, 60},
      {34, 33, 38},
      {30, 29, 28, 61},
      {48, 50, -1}},
     true,
     40,
     false,
     true,
     false,
     false},
    {"electric",
     {"swing", "shuffle"},
     "walk",
     "offbeat",
     {{65, 66, 11, 26, 17},
      {11, 59, 26, 0},
      {59, 61, 16, 48},
      {32, 33, 35},
      {4, 0, 16, 26},
      {-1, 89, -1}},
     false,
     50,
     true,
     true,
     false,
     true},
    {"laser",
     {"techno", "breakbeat", "electro"},
     "synth",
     "arp",
     {{80, 81, 86}, {86, 80, 11, 81}, {81, 90, 62}, {38, 39, 87}, {81, 90, 7, 4}, {90, 94, 95, 88}},
     false,
     55,
     false,
     true,
     false,
     true},
};

// The grooves of the other metres, one picked per tune.
const std::vector<const char*> kGrooves3 = {"waltz", "brushwaltz", "mazurka"};
const std::vector<const char*> kGrooves6 = {"jig", "slide", "ballad68"};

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
  int seventh = -1;            // its seventh's pitch class, where the style plays one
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
    // The band of this tune: its groove and instruments picked from the style's palette.
    const std::vector<const char*>& grooves = melody.beatsPerBar == 3   ? kGrooves3
                                              : melody.beatsPerBar == 6 ? kGrooves6
                                                                        : style.grooves4;
    groove_ = FindGroove(Pick(grooves));
    const Palette& p = style.palette;
    leadProgram_ = Pick(p.leads);
    do secondProgram_ = Pick(p.seconds);
    while (secondProgram_ == leadProgram_);
    harmonyProgram_ = Pick(p.harmonies);
    bassProgram_ = Pick(p.basses);
    accompProgram_ = Pick(p.accomps);
    padProgram_ = Pick(p.pads);
    swing_ = groove_->swing;
    bassPattern_ = melody.beatsPerBar == 3   ? "waltz"
                   : melody.beatsPerBar == 6 ? "sixeight"
                                             : style.bass;
    slot_ = melody.beatsPerBar == 3 ? bar_ : bar_ / 2;
  }

  template <typename T>
  T Pick(const std::vector<T>& choices) {
    return choices[random_() % choices.size()];
  }

  Arrangement Run() {
    for (const auto& [name, notes] : melody_.parts) parts_[name] = Realize(notes);
    PlaceMelody();
    for (const auto& [name, notes] : parts_)
      chords_[name] = FindChords(notes, melody_.partTicks.at(name));
    if (style_.sevenths) {
      for (auto& [name, chords] : chords_) {
        for (Chord& c : chords) c.seventh = Seventh(c);
      }
    }

    rounds_ = ChooseRounds();
    const std::vector<std::string> sections = Sections(rounds_);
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

  // The seventh of the scale above a chord's root (the minor seventh over the major dominant of
  // a minor key).
  int Seventh(const Chord& c) const {
    for (int interval : {11, 10}) {
      if (InScale(c.Root() + interval)) return (c.Root() + interval) % 12;
    }
    return (c.Root() + 10) % 12;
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

  // One bar of the held tonic, slowing down, that sounds to the file's very end: no silent
  // tail before the tune starts again; the chord's own release rings over the restart.
  int OutroTicks() const { return bar_; }

  // The expression (CC 11) that puts a section db above or below the tune's own level; the
  // whole tune is shifted by expressionDb_ so that every tune plays equally loud.
  int Expression(double db) const {
    constexpr double kBaseDb = -6.0;  // headroom for the loudest section
    return std::clamp(
        int(std::lround(127.0 * std::pow(10.0, (kBaseDb + expressionDb_ + db) / 40.0))), 1, 127);
  }

  // Every channel moves to the level of the section that starts at `at`: a rise swells over
  // the bar before it (a crescendo), a fall comes at once (a quieter section sets in).
  void Dynamics(int at, double db) {
    const int to = Expression(db);
    const int from = expression_;
    expression_ = to;
    if (to == from) return;
    const int steps = to > from && at >= bar_ ? 8 : 1;
    for (int k = 1; k <= steps; ++k) {
      const int tick = at - bar_ * (steps - k) / steps - (steps > 1 ? bar_ / steps / 2 : 0);
      const int value = from + (to - from) * k / steps;
      for (Track* track : {&lead_, &harmony_, &bass_, &accomp_, &pad_, &drums_})
        track->Controller(std::max(tick, 0), track == &drums_ ? kDrumChannel : ChannelOf(track), 11,
                          value);
    }
  }
  int ChannelOf(const Track* track) const {
    return track == &lead_      ? kLead
           : track == &harmony_ ? kHarmony
           : track == &bass_    ? kBass
           : track == &accomp_  ? kAccomp
                                : kPad;
  }

  // How loud each section plays against the tune's level, in dB: the intro and the break
  // softer, the second part and the solo stronger, every second round a little lifted and the
  // last one most.
  double SectionDb(char kind, int round, bool lastRound) const {
    const double base = kind == 'I'   ? -5
                        : kind == 'K' ? -4
                        : kind == 'A' ? -2
                        : kind == 'B' ? 0
                        : kind == 'C' ? 1
                                      : 0;
    return base + (round % 2 == 1 ? 1.0 : 0.0) + (lastRound && kind != 'O' ? 1.0 : 0.0);
  }

  void SetUp() {
    conductor_.Text(0, 0x03, plan_.title);
    conductor_.TimeSignature(0, melody_.beatsPerBar, melody_.beatUnit);
    conductor_.Tempo(0, QuarterBpm());
    expression_ = Expression(SectionDb('I', 0, false));
    const int expression = expression_;
    struct Setting {
      Track* track;
      int channel, program, volume, pan, reverb;
    };
    const Setting settings[] = {
        {&lead_, kLead, leadProgram_, 108, 64, style_.reverb},
        {&harmony_, kHarmony, harmonyProgram_, 72, 38, style_.reverb},
        {&bass_, kBass, bassProgram_, 100, 64, 20},
        {&accomp_, kAccomp, accompProgram_, 74, 88, style_.reverb},
        {&pad_, kPad, std::max(padProgram_, 0), 56, 52, style_.reverb},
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
    Dynamics(start, SectionDb(kind, round, round >= rounds_));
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
      lead_.Program(start, kLead, otherLead ? secondProgram_ : leadProgram_);
      const std::vector<Note> line = kind == 'C' ? Solo(played, length) : parts_.at(part);
      for (const Note& n : line) {
        const int accent = n.start % beat_ == 0 ? 100 : 86;
        Expressive(start + n.start, n.length, &n != &line.front());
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
        if (padProgram_ >= 0) PlayPad(c, start + c.start);
      }
    }
    PlayDrums(start, length, kind, round);
    return start + length;
  }

  // A singer's touches on the lead's long notes: in some styles a bend up into the note from a
  // quarter tone under (one long note in three), in others a vibrato that swells in (the
  // modulation wheel) and is gone by the next note.
  void Expressive(int at, int length, bool bendable) {
    if (length < beat_) return;
    const int s = Swing(at);
    if (style_.bends && bendable && random_() % 3 == 0) {
      const int glide = std::min(Q / 4, length / 3);
      for (int k = 0; k <= 4; ++k) lead_.PitchBend(s + glide * k / 4, kLead, -2048 * (4 - k) / 4);
    }
    if (style_.vibrato && length >= 2 * beat_) {
      for (int k = 1; k <= 4; ++k)
        lead_.Controller(s + length / 3 + (length / 3) * k / 4, kLead, 1, 12 * k);
      lead_.Controller(Swing(at + length) - 1, kLead, 1, 0);
    }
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

  // The pitch classes a chord sounds: its triad, its seventh where the style plays one, and a
  // ninth on top when asked.
  std::vector<int> ChordTones(const Chord& c, bool ninth) const {
    std::vector<int> pcs(c.tones.begin(), c.tones.end());
    if (c.seventh >= 0) pcs.push_back(c.seventh);
    if (ninth) pcs.push_back((c.Root() + 2) % 12);
    return pcs;
  }

  // The chord's tones in close position around centre, in the inversion nearest to the last
  // voicing (the voices move as little as they can).
  static std::vector<int> Voicing(const std::vector<int>& pcs, int centre, std::vector<int>& last) {
    const std::size_t n = pcs.size();
    std::vector<int> best;
    int bestCost = 1 << 30;
    for (std::size_t inversion = 0; inversion < n; ++inversion) {
      for (int base = centre - 10; base <= centre + 2; ++base) {
        if (base % 12 != pcs[inversion]) continue;
        std::vector<int> v{base};
        for (std::size_t k = 1; k < n; ++k) {
          int next = v.back() + 1;
          while (next % 12 != pcs[(inversion + k) % n]) ++next;
          v.push_back(next);
        }
        int cost = 0;
        for (std::size_t k = 0; k < n; ++k)
          cost += std::abs(v[k] - (last.size() == n ? last[k] : centre));
        if (cost < bestCost) best = v, bestCost = cost;
      }
    }
    last = best;
    return best;
  }

  void PlayAccompaniment(const Chord& c, int at, bool sparse) {
    std::vector<int> v = Voicing(ChordTones(c, false), 64, accompVoicing_);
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
      const int keys[] = {v[0], v[1], v[2], v.size() > 3 ? v[3] : v[0] + 12, v[2], v[1]};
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
    const std::vector<int> v = Voicing(ChordTones(c, style_.ninths), 60, padVoicing_);
    for (int key : v) Play(pad_, kPad, at, c.length - 10, key, 52);
  }

  // Keeps the time in a sparse bar: kick, hats, ride, shakers.
  static bool Timekeeper(int key) {
    return key == 36 || key == 42 || key == 44 || key == 51 || key == 70 || key == 54;
  }
  // The lifted groove of the second part, the solo and every second round: the hats move to
  // the ride, the pedal hat opens, the shakers change.
  static int Lifted(int key) {
    switch (key) {
      case 42: return 51;
      case 44: return 46;
      case 51: return 53;
      case 54: return 42;
      case 70: return 69;
      default: return key;
    }
  }

  // The drum part of a section: the tune's groove, lifted in the second part, the solo and
  // every second round, sparse at the start of the intro, on the beats alone in the break; a
  // ghost note here and there; a pickup at the end of each four-bar phrase and a fill at the
  // end of the section, each of a few kinds.
  void PlayDrums(int start, int length, char kind, int round) {
    const int bars = length / bar_;
    const bool lift = kind == 'B' || kind == 'C' || round % 2 == 0;
    for (int b = 0; b < bars; ++b) {
      const int at = start + b * bar_;
      const bool fill = b == bars - 1 && kind != 'O';
      const bool pickup = !fill && b % 4 == 3;
      const bool sparse = kind == 'I' && b < 2;
      const int variant = int(random_() % 3);
      bool ghost = random_() % 20 < 7;
      const int ghostStep = int(random_() % 64);
      for (const auto& [groovedKey, line] : groove_->lines) {
        const int steps = int(std::strlen(line));
        const int perBeat = std::max(1, steps * beat_ / bar_);
        const int key = lift && kind != 'I' ? Lifted(groovedKey) : groovedKey;
        if (sparse && !Timekeeper(groovedKey)) continue;
        const int until = fill ? steps / 2 : pickup ? steps - perBeat : steps;
        for (int s = 0; s < until; ++s) {
          const char hit = line[s];
          if (hit == '.' || (kind == 'K' && s % perBeat != 0)) continue;
          const int velocity = hit == 'X' ? 112 : hit == 'x' ? 88 : 58;
          drums_.Note(at + s * bar_ / steps, bar_ / steps, kDrumChannel, key,
                      Velocity(velocity, s));
        }
        if ((key == 38 || key == 37 || key == 39) && ghost) {
          const int s = ghostStep % steps | 1;
          if (s < until && line[s] == '.')
            drums_.Note(at + s * bar_ / steps, bar_ / steps, kDrumChannel, 38, 30 + ghostStep % 12);
          ghost = false;
        }
        if (&line != &groove_->lines.front().second) continue;
        if (fill) Fill(at, steps, variant);
        if (pickup) Pickup(at, steps, perBeat, variant);
      }
      if (b == 0 && kind != 'I') drums_.Note(at, Q, kDrumChannel, lift ? 57 : 49, 100);
    }
  }

  // The second half of a section's last bar: a run down the toms, a snare roll that swells,
  // or hits in a dotted rhythm with the kick under them.
  void Fill(int at, int steps, int variant) {
    static constexpr int kToms[] = {38, 38, 50, 48, 47, 45, 43, 41};
    const int from = steps / 2, count = steps - from;
    for (int s = from; s < steps; ++s) {
      const int k = s - from, tick = at + s * bar_ / steps, length = bar_ / steps;
      if (variant == 0) {
        drums_.Note(tick, length, kDrumChannel, kToms[k * 8 / count], 70 + 45 * k / count);
      } else if (variant == 1) {
        drums_.Note(tick, length, kDrumChannel, 38, 48 + 64 * k / count);
      } else if (k % 3 == 0) {
        drums_.Note(tick, length, kDrumChannel, 38, 96);
        drums_.Note(tick, length, kDrumChannel, 36, 100);
      } else if (k % 3 == 2) {
        drums_.Note(tick, length, kDrumChannel, 45, 64);
      }
    }
  }

  // The last beat of a four-bar phrase: snare strokes leading on, kick and snare answering, or
  // an open hat before the next downbeat.
  void Pickup(int at, int steps, int perBeat, int variant) {
    for (int s = steps - perBeat; s < steps; ++s) {
      const int k = s - (steps - perBeat), tick = at + s * bar_ / steps, length = bar_ / steps;
      if (variant == 0) {
        drums_.Note(tick, length, kDrumChannel, 38, 52 + 40 * k / perBeat);
      } else if (variant == 1) {
        drums_.Note(tick, length, kDrumChannel, k % 2 == 0 ? 36 : 38, 70 + 6 * k);
      } else if (k == perBeat / 2) {
        drums_.Note(tick, length * 2, kDrumChannel, 46, 80);
      } else if (k == 0) {
        drums_.Note(tick, length, kDrumChannel, 36, 90);
      }
    }
  }

  int Outro(int start) {
    const Chord& tonic = chords_.at('A').front();
    const int hold = bar_ - 10;
    conductor_.Tempo(start, QuarterBpm() * 0.94);  // a ritardando into the last chord
    conductor_.Tempo(start + bar_ / 2, QuarterBpm() * 0.85);
    int top = highest_;
    while (top % 12 != plan_.tonic) --top;
    lead_.Note(start, hold, kLead, top - (top - 12 >= lowest_ ? 12 : 0), 92);
    bass_.Note(start, hold, kBass, Place(tonic.Root(), 36), 100);
    for (int key : Voicing(ChordTones(tonic, false), 64, accompVoicing_))
      accomp_.Note(start, hold, kAccomp, key, 70);
    if (padProgram_ >= 0) {
      for (int key : Voicing(ChordTones(tonic, style_.ninths), 60, padVoicing_))
        pad_.Note(start, hold, kPad, key, 52);
    }
    drums_.Note(start, Q, kDrumChannel, 49, 104);
    drums_.Note(start, Q, kDrumChannel, 36, 110);
    conductor_.Text(start + bar_, 0x06, "end");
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
  int expression_ = 127;  // the expression every channel plays at now
  int rounds_ = 1;
  int leadProgram_ = 0, secondProgram_ = 0, harmonyProgram_ = 0, bassProgram_ = 0,
      accompProgram_ = 0, padProgram_ = -1;
  bool swing_ = false;
  std::string bassPattern_;
  int bar_ = 0, beat_ = 0, slot_ = 0;
  int lowest_ = 0, highest_ = 0;
  std::map<char, std::vector<Note>> parts_;
  std::map<char, std::vector<Chord>> chords_;
  std::vector<int> accompVoicing_, padVoicing_;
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
