// Level sources: the readable text form of a level (documented in content/levels/README.md),
// compiled into the game's ".bal" files, and a ".bal" read back into a source. Text or bytes in,
// a plain value out, errors as values.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tumbrix {

// A level source is a few hundred bytes; anything larger than this is not one.
constexpr std::size_t kMaxLevelSourceBytes = 64 * 1024;

struct LevelSource {
  std::string title;                                // UTF-8
  std::string hint, hintEn;                         // UTF-8, Dutch and English; may be empty
  int colour = 1;                                   // palette index 0..15
  int hazard = 1, flag = 3, brick = 16, wall = 61;  // picture-set numbers 1..61
  int time = 90;
  int liftDirection = 1;         // 0 up, 1 down
  std::vector<std::string> map;  // 10 rows of 16 characters
  bool operator==(const LevelSource&) const = default;
};

// The cells of the notation: '#' solid wall, '+' breakable wall, '.' empty, 'l' flag, 'o' bomb,
// 'v' the deadly tile, '*' exit, '@' the ball's start, '=' the lift's start.
constexpr const char* kSourceCells = "#+.lov*@=";

// A hint is a sentence or two for the level intro; anything longer is refused.
constexpr std::size_t kMaxHintBytes = 240;

// What the level intro may say about a level, in Dutch and in English. The build writes it into
// a file of its own beside the level file ("s<n>.hint"), so that the level file keeps its format.
struct LevelHint {
  std::string dutch, english;  // UTF-8; empty when the level has none in that language
  bool operator==(const LevelHint&) const = default;
};

// Parses a level source; on failure returns false and says why in error, with the line.
bool ParseLevelSource(const std::string& text, LevelSource& level, std::string& error);
// The ".bal" bytes of a parsed level. The map must hold exactly one ball start.
std::vector<unsigned char> CompileLevel(const LevelSource& level);
// The text of a source, which ParseLevelSource reads back as the same level.
std::string FormatLevelSource(const LevelSource& level);
// The source of a ".bal" file, which CompileLevel turns back into the same bytes; nothing, with
// the reason in error, for a file that holds what a source cannot say (a colour past 15, a
// picture pair without a set, an unknown cell, a position between cells).
std::optional<LevelSource> DecompileLevel(std::span<const unsigned char> bytes, std::string& error);

// The hint file's text ("hint: ..." and "hint_en: ..." lines, as in the source); empty when the
// level has no hint in either language.
std::string FormatLevelHint(const LevelSource& level);
// A hint file read back. Lenient: other lines are skipped, a text too long is cut at a whole
// character, and anything else reads as no hint.
LevelHint ParseLevelHint(const std::string& text);

}  // namespace tumbrix
