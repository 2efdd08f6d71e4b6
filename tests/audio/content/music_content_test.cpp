// The tunes the build makes into muziek/: one for every level, named as the game looks them up,
// each heard through the game's synthesizer and soundfont. Prints the table of every tune.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>

#include "audio/midi_length.h"
#include "audio/midi_synth.h"
#include "audio/music_player.h"
#include "midi_events.h"
#include "sound_measures.h"

namespace tumbrix {
namespace {

using namespace test;
namespace fs = std::filesystem;
const fs::path kMusic = fs::path(TUMBRIX_GAME_DIR) / "muziek";
constexpr int kLead = 0, kBass = 2, kAccomp = 3, kPad = 4, kDrums = 9;
constexpr int kRenderRate = 11025;  // as fast as it gets; loudness within 0.1 dB of 44100

struct Tune {
  int level = 0;
  std::string name;
  double seconds = 0, bpm = 0, loudnessDb = 0, monoLossDb = 0, peakDb = 0, tailSeconds = 0,
         startMs = 0;
  std::string metre, groove, form, contour, style;
  std::set<std::pair<int, int>> drumBar;  // (position in 48ths of a bar, drum) of one bar of A
  bool swing = false;
  int span = 0;
  double bassStepShare = 0;
  int bassPitchClasses = 0;
  std::set<std::pair<int, int>> band;  // (channel, program) of every instrument it plays
  int expressionChanges = 0;           // CC 7 or 11 after the first tick
  int bends = 0;                       // pitch bends away from the middle
  int tempoChanges = 0;
  int widestChord = 0;            // pitch classes struck at once on the accompaniment or pad
  double commonDrumBarShare = 0;  // of the bars with drums, the share playing the commonest one
  double variedPhraseEnds = 0;    // share of four-bar phrase ends that differ from that bar
};

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The letters of the parts as played (A, B, C) reduced to one round of the form when the
// round is played at least twice.
std::string FormOf(const MidiEvents& e) {
  std::string letters;
  for (const MidiText& t : e.texts) {
    if (t.type == 6 && t.text.size() == 1) letters += t.text;
  }
  for (std::size_t period = 1; 2 * period <= letters.size(); ++period) {
    bool repeats = true;
    for (std::size_t i = 0; i < letters.size() && repeats; ++i)
      repeats = letters[i] == letters[i % period];
    if (repeats) return letters.substr(0, period);
  }
  return letters;
}

Tune Measure(const fs::path& path, MidiSynth& synth) {
  Tune t;
  t.name = path.filename().string();
  t.level = std::stoi(t.name.substr(0, 3));
  const std::vector<std::uint8_t> bytes = ReadBytes(path);
  const auto events = ReadMidiEvents(bytes);
  const auto seconds = MidiLengthSeconds(bytes);
  if (!events || !seconds) return t;
  const MidiEvents& e = *events;
  t.seconds = *seconds;
  t.metre = std::to_string(e.meterNumerator) + "/" + std::to_string(e.meterDenominator);
  t.bpm = e.meterDenominator == 8 ? e.quartersPerMinute / 1.5 : e.quartersPerMinute;
  t.groove = e.Text("groove");
  t.style = e.Text("style");
  t.tempoChanges = e.tempoChanges;
  for (const MidiControl& c : e.controls) {
    if (c.kind == 0xC) t.band.insert({c.channel, c.number});
    if (c.kind == 0xB && (c.number == 7 || c.number == 11) && c.tick > 0) ++t.expressionChanges;
    if (c.kind == 0xE && c.value != 0) ++t.bends;
  }
  std::map<std::uint32_t, std::set<int>> struck;
  for (const MidiNote& n : e.notes) {
    if (n.channel == kAccomp || n.channel == kPad) struck[n.tick].insert(n.key % 12);
  }
  for (const auto& [tick, classes] : struck)
    t.widestChord = std::max(t.widestChord, int(classes.size()));
  t.form = FormOf(e);

  // The first statement of the melody: from the first A to the first section that is
  // neither A nor B.
  std::uint32_t from = 0, to = 0;
  for (const MidiText& m : e.texts) {
    if (m.type != 6) continue;
    if (m.text == "A" && from == 0)
      from = m.tick;
    else if (from != 0 && m.text != "A" && m.text != "B") {
      to = m.tick;
      break;
    }
  }
  const std::uint32_t bar = std::uint32_t(e.division * 4 * e.meterNumerator / e.meterDenominator);
  int low = 127, high = 0, previous = -1;
  for (const MidiNote& n : e.notes) {
    if (n.channel == kLead && n.tick >= from && n.tick < to) {
      low = std::min(low, n.key), high = std::max(high, n.key);
      if (t.contour.size() < 16)
        t.contour += previous < 0 ? "" : n.key > previous ? "u" : n.key < previous ? "d" : "s";
      previous = n.key;
    }
    if (n.channel == kDrums && n.tick >= from && n.tick < from + bar) {
      const int position = int((n.tick - from) * 48 / bar);
      t.drumBar.insert({position, n.key});
      if (e.meterNumerator == 4 &&
          (n.tick - from) % std::uint32_t(e.division) == std::uint32_t(e.division) * 2 / 3)
        t.swing = true;
    }
  }
  t.span = high - low;

  // Every bar's drums from the first A on: how often the commonest bar comes, and whether the
  // last bar of each four-bar phrase plays something else (a fill or a pickup).
  std::map<std::uint32_t, std::set<std::pair<int, int>>> bars;
  for (const MidiNote& n : e.notes) {
    if (n.channel == kDrums && n.tick >= from)
      bars[(n.tick - from) / bar].insert({int((n.tick - from) % bar * 48 / bar), n.key});
  }
  std::map<std::set<std::pair<int, int>>, int> count;
  for (const auto& [index, hits] : bars) ++count[hits];
  const auto common = std::max_element(
      count.begin(), count.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  if (!bars.empty()) {
    t.commonDrumBarShare = double(common->second) / double(bars.size());
    int ends = 0, varied = 0;
    for (const auto& [index, hits] : bars) {
      if (index % 4 != 3) continue;
      ++ends;
      varied += hits != common->first ? 1 : 0;
    }
    t.variedPhraseEnds = ends ? double(varied) / ends : 0;
  }

  // The bass moves by steps and thirds, not only between roots and fifths.
  int last = -1, moves = 0, small = 0;
  std::set<int> classes;
  for (const MidiNote& n : e.notes) {
    if (n.channel != kBass) continue;
    classes.insert(n.key % 12);
    if (last >= 0 && n.key != last) {
      ++moves;
      small += std::abs(n.key - last) <= 4 ? 1 : 0;
    }
    last = n.key;
  }
  t.bassStepShare = moves ? double(small) / moves : 0;
  t.bassPitchClasses = int(classes.size());

  const std::vector<float> stereo = synth.RenderWhole(bytes);
  const std::vector<float> mono = [&] {
    std::vector<float> m(stereo.size() / 2);
    for (std::size_t i = 0; i < m.size(); ++i) m[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
    return m;
  }();
  // Loudness as heard in stereo (the power of both channels), as make_music balances it; and
  // how much of it a mono speaker, summing the channels, loses.
  const double rms = RmsOf(stereo);
  t.loudnessDb = Db(rms);
  t.monoLossDb = Db(rms) - Db(RmsOf(mono));
  t.peakDb = Db(Peak(stereo));
  std::size_t sounding = mono.size();
  while (sounding > 0 && std::fabs(mono[sounding - 1]) < 0.01f) --sounding;
  // The player renders on past the file's end; what counts is how long before the end (by the
  // file's tempo map, as the game times the repeat) the music last sounded.
  t.tailSeconds = std::max(0.0, t.seconds - double(sounding) / kRenderRate);
  std::size_t first = 0;
  while (first < mono.size() && std::fabs(mono[first]) < 0.01f) ++first;
  t.startMs = 1000.0 * double(first) / kRenderRate;
  return t;
}

class MusicContent : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    MidiSynth synth(PreferredSoundFont(), kRenderRate);
    ASSERT_TRUE(synth.Ready()) << "needs " << PreferredSoundFont();
    for (const auto& entry : fs::directory_iterator(kMusic))
      names_.push_back(entry.path().filename().string());
    std::sort(names_.begin(), names_.end());
    for (const std::string& name : names_) {
      if (std::regex_match(name, std::regex(R"(\d{3} .*\.mid)")))
        tunes_.push_back(Measure(kMusic / name, synth));
    }
    std::printf(
        "level file                            length  tempo metre groove      form  loudness  "
        "mono  peak tail  ctl bend tempo chord drumbar phrase-ends band\n");
    for (const Tune& t : tunes_) {
      std::string band;
      for (const auto& [channel, program] : t.band)
        band += std::to_string(channel) + ":" + std::to_string(program) + " ";
      std::printf(
          "%5d %-30s %6.1f s %5.0f %-5s %-11s %-5s %6.1f dB %5.1f %5.1f %4.2f s %4d %4d %5d %5d "
          "%6.0f %% %6.0f %% %s\n",
          t.level, t.name.c_str(), t.seconds, t.bpm, t.metre.c_str(), t.groove.c_str(),
          t.form.c_str(), t.loudnessDb, -t.monoLossDb, t.peakDb, t.tailSeconds, t.expressionChanges,
          t.bends, t.tempoChanges, t.widestChord, 100 * t.commonDrumBarShare,
          100 * t.variedPhraseEnds, band.c_str());
    }
  }
  static inline std::vector<std::string> names_;
  static inline std::vector<Tune> tunes_;
};

// Every level 1..75 has exactly one tune, named by its number and a title; level 3's is the
// title tune.
TEST_F(MusicContent, EveryLevelHasOneTuneNamedAsTheGameLooksItUp) {
  EXPECT_TRUE(fs::exists(kMusic / "003 Drowsy Maggie.mid"));
  const std::regex named(R"(\d{3} [A-Za-z][A-Za-z ]*\.mid)");
  std::map<int, int> perLevel;
  for (const std::string& name : names_) {
    EXPECT_TRUE(std::regex_match(name, named)) << name;
    ++perLevel[std::stoi(name.substr(0, 3))];
  }
  for (int level = 1; level <= 75; ++level) EXPECT_EQ(perLevel[level], 1) << "level " << level;
}

// One to three minutes each, equally loud (within a 3 dB band), peaking no higher than the
// player's soft ceiling bends without a hard edge (the music becomes 16-bit samples before the
// mixer's limiter), starting at once and sounding to their very end: no silent tail before the game
// starts them again (the last chord's own release rings over the restart).
TEST_F(MusicContent, TunesLastOneToThreeMinutesAreEquallyLoudAndLoopCleanly) {
  ASSERT_FALSE(tunes_.empty());
  double quietest = 0, loudest = -200;
  for (const Tune& t : tunes_) {
    EXPECT_GE(t.seconds, 60) << t.name;
    EXPECT_LE(t.seconds, 180) << t.name;
    EXPECT_LT(t.tailSeconds, 0.25) << t.name << " ends in silence";
    EXPECT_LT(t.peakDb, 2.5) << t.name << " peaks beyond what the player rounds off";
    EXPECT_LT(t.monoLossDb, 4.5) << t.name << " cancels out on a mono speaker";
    EXPECT_LT(t.startMs, 200) << t.name << " starts late";
    quietest = std::min(quietest, t.loudnessDb), loudest = std::max(loudest, t.loudnessDb);
  }
  RecordProperty("loudness_band_db", std::to_string(loudest - quietest));
  EXPECT_LE(loudest - quietest, 3.0);
}

// At least 25 different melodies (told apart by the contour of their first notes), none on more
// than three levels in a row; each spans more than an octave.
TEST_F(MusicContent, ManyMelodiesNoneOnMoreThanThreeLevelsInARow) {
  std::set<std::string> melodies;
  int run = 0;
  for (std::size_t i = 0; i < tunes_.size(); ++i) {
    const Tune& t = tunes_[i];
    EXPECT_EQ(t.contour.size(), 16u) << t.name;
    melodies.insert(t.contour);
    run = i > 0 && tunes_[i - 1].contour == t.contour ? run + 1 : 1;
    EXPECT_LE(run, 3) << t.name;
    EXPECT_GT(t.span, 12) << t.name << " spans an octave or less";
  }
  RecordProperty("melodies", int(melodies.size()));
  EXPECT_GE(melodies.size(), 25u);
}

// Variety in the band: four or more drum grooves, one of them in 3/4, 6/8 or swing; three or
// more song forms; bass lines that walk and pass, not only roots and fifths.
TEST_F(MusicContent, GroovesFormsAndBassLinesVary) {
  std::set<std::set<std::pair<int, int>>> grooves;
  std::set<std::string> forms;
  bool lilt = false;
  for (const Tune& t : tunes_) {
    grooves.insert(t.drumBar);
    forms.insert(t.form);
    lilt = lilt || t.metre == "3/4" || t.metre == "6/8" || t.swing;
    EXPECT_GE(t.bassStepShare, 0.2) << t.name;
    EXPECT_GE(t.bassPitchClasses, 5) << t.name;
  }
  RecordProperty("grooves", int(grooves.size()));
  RecordProperty("forms", int(forms.size()));
  EXPECT_GE(grooves.size(), 4u);
  EXPECT_TRUE(lilt);
  EXPECT_GE(forms.size(), 3u);
}

// Each tune is arranged for itself: no two tunes of one style play with the same band.
TEST_F(MusicContent, EachTuneHasABandOfItsOwn) {
  std::map<std::string, std::vector<const Tune*>> byStyle;
  for (const Tune& t : tunes_) byStyle[t.style].push_back(&t);
  for (const auto& [style, tunes] : byStyle) {
    for (std::size_t i = 0; i < tunes.size(); ++i) {
      for (std::size_t j = i + 1; j < tunes.size(); ++j)
        EXPECT_NE(tunes[i]->band, tunes[j]->band) << tunes[i]->name << " and " << tunes[j]->name;
    }
  }
}

// The music breathes: the level moves between sections, the tempo slows into the last chord,
// and the lead bends into notes in a good part of the tunes.
TEST_F(MusicContent, DynamicsMoveBetweenSectionsAndTheLeadBends) {
  int bending = 0;
  for (const Tune& t : tunes_) {
    EXPECT_GE(t.expressionChanges, 3) << t.name;
    EXPECT_GE(t.tempoChanges, 1) << t.name;
    bending += t.bends > 0 ? 1 : 0;
  }
  RecordProperty("bending_tunes", bending);
  EXPECT_GE(bending, int(tunes_.size()) / 3);
}

// The drums are not a loop: no bar comes in more than half the bars of a tune, the end of most
// four-bar phrases plays something else (a pickup or a fill), and the tunes in 3/4 and in 6/8
// do not all share one groove.
TEST_F(MusicContent, DrumsVaryWithinEachTuneAndAcrossTheMetres) {
  std::map<std::string, std::set<std::string>> groovesOfMetre;
  for (const Tune& t : tunes_) {
    EXPECT_LE(t.commonDrumBarShare, 0.5) << t.name;
    EXPECT_GE(t.variedPhraseEnds, 0.75) << t.name;
    groovesOfMetre[t.metre].insert(t.groove);
  }
  for (const char* metre : {"3/4", "6/8"}) EXPECT_GE(groovesOfMetre[metre].size(), 2u) << metre;
}

// The swinging and the flowing tunes play their chords with sevenths (four pitch classes at
// once); the folk styles keep to triads.
TEST_F(MusicContent, ChordsAreRicherWhereTheStyleWantsIt) {
  for (const Tune& t : tunes_) {
    if (t.style == "electric" || t.style == "water") {
      EXPECT_GE(t.widestChord, 4) << t.name;
    }
  }
}

}  // namespace
}  // namespace tumbrix
