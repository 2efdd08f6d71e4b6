// Arranges a melody for a General MIDI band in one of the game's styles: chords found from the
// melody, a bass line, an accompaniment, a pad and a drum groove, in a song form repeated to a
// playing time of one to three minutes.
#pragma once

#include <string>
#include <vector>

#include "melody.h"
#include "midi_file.h"

namespace tumbrix::music {

// One level's tune, as the level table in content/music/levels.txt asks for it.
struct TunePlan {
  int level = 0;
  std::string melody;  // a tune name of melodies.txt
  std::string style;   // bright, reel, water, fire, electric, laser
  std::string form;    // folk, song, rondo, ballad
  double bpm = 120;    // beats a minute (a dotted quarter in 6/8)
  int tonic = 0;       // pitch class of the key the tune is played in
  std::string mode;    // major, minor, dorian, mixolydian
  std::string title;   // the file is "NNN <title>.mid"
};

struct Arrangement {
  Bytes file;
  double seconds = 0;    // up to the end of the last track
  std::string groove;    // the drum groove's name
  std::string sections;  // the form as played, e.g. "I AABB AABB O"
};

// expressionDb shifts the whole tune's loudness (all channels' expression), 0 as composed.
// On a mistake (unknown style, form or melody part) error says why.
Arrangement Arrange(const Melody& melody, const TunePlan& plan, double expressionDb,
                    std::string& error);

bool KnownStyle(const std::string& style);
bool KnownForm(const std::string& form);

}  // namespace tumbrix::music
