/*
 * Reads and writes the line-based tape text that the header shows, and replays a tape against a
 * level file's bytes. ParseTapes walks the text line by line and strips comments at ';'. It keeps
 * at most one tape open, fills that tape's header lines before any key change, and closes it at
 * "end". FormatTapes writes the same lines in an order ParseTapes accepts, so a formatted list
 * reads back. Small helpers turn single words into keys, bounded numbers, yes/no and escaped
 * names, and back again. ReplayTape turns a tape into play rules with TapeRules and drives a level
 * runner with the tape's key changes.
 */
#include "game/tape.h"

#include <charconv>
#include <cstdint>
#include <sstream>
#include <utility>

namespace tumbrix {
namespace {

// These names are the words of a key change less its sign, as in "+left". Any value the switch
// does not name falls through to "fire", just as Fire does.
const char* KeyName(SteeringKey key) {
  switch (key) {
    case SteeringKey::Left: return "left";
    case SteeringKey::Right: return "right";
    case SteeringKey::Fire: break;
  }
  return "fire";
}

// Finds the key by asking KeyName about each of the three, so reading and writing use the same
// words. The match is exact, so "Left" or "" gives nothing.
std::optional<SteeringKey> KeyNamed(const std::string& name) {
  for (SteeringKey key : {SteeringKey::Left, SteeringKey::Right, SteeringKey::Fire}) {
    if (name == KeyName(key)) return key;
  }
  return std::nullopt;
}

// A whole word as a number in [low, high].
std::optional<int> NumberIn(const std::string& word, int low, int high) {
  // from_chars must consume the whole word. "12x" stops early and "" is an error, so both give
  // nothing, as does a number outside the range. "-3" parses but falls below any low bound of 0 or
  // more.
  int value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

// Only the exact lower-case words count: "Yes" or "1" gives nothing.
std::optional<bool> YesNo(const std::string& word) {
  if (word == "yes") return true;
  if (word == "no") return false;
  return std::nullopt;
}

// The longest run a tape can describe: far beyond 255 seconds of play.
constexpr int kMaxTick = 1'000'000;

// A name as one word: printable ASCII but '%' and ';' as it is, every other byte as %XX.
std::string EscapedName(const std::string& name) {
  // Space and control bytes are escaped because the parser splits words on whitespace. ';' is
  // escaped because the rest of a line after it is dropped as a comment. '%' is escaped so that
  // UnescapedName can read every '%' as an escape. For example, a space (0x20) becomes "%20", and
  // byte 0xE9 becomes "%E9" (high nibble E, low nibble 9).
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : name) {
    const auto b = static_cast<unsigned char>(c);
    if (b > 0x20 && b < 0x7F && c != '%' && c != ';') {
      out += c;
    } else {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
  }
  return out;
}

// Gives the value of one hex digit in either case, or -1 for any other character, so UnescapedName
// accepts "%e9" as well as "%E9".
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Undoes EscapedName. Each '%' must be followed by two hex digits, and every other byte is copied
// as it stands, escaped by the writer or not.
std::optional<std::string> UnescapedName(const std::string& word) {
  std::string out;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] != '%') {
      out += word[i];
      continue;
    }
    // With i at the '%', both i+1 and i+2 must lie inside the word. For "a%41" (size 4) at i=1, 3
    // < 4 passes; for "a%4" (size 3), 3 >= 3 fails.
    if (i + 2 >= word.size()) return std::nullopt;
    const int high = HexDigit(word[i + 1]);
    const int low = HexDigit(word[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    // Skips the two digits; the loop's ++i then moves past the last of them.
    i += 2;
  }
  return out;
}

// Accepts only the form LevelFileHash writes: exactly 16 lower-case hex digits. A single
// upper-case digit makes the word no hash.
bool IsHash(const std::string& word) {
  if (word.size() != 16) return false;
  for (const char c : word) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace

std::optional<std::vector<Tape>> ParseTapes(const std::string& text, std::string& error) {
  // The size is checked before any line is read, so an oversized text is refused as a whole, and
  // the error carries no line number.
  if (text.size() > kMaxTapeFileBytes) {
    error = "larger than a tape file can be (" + std::to_string(kMaxTapeFileBytes) + " bytes)";
    return std::nullopt;
  }
  std::vector<Tape> tapes;
  std::istringstream in(text);
  std::string line;
  // True from a "tape" line until its "end". Header lines and key changes need it, and it must be
  // false again when the text runs out.
  bool open = false;
  // Every line read is counted, blank and comment-only ones included, so an error names the line
  // as a text editor numbers it.
  for (int number = 1; std::getline(in, line); ++number) {
    // A ';' anywhere ends the line's content: "12 +right ; turn" reads as "12 +right".
    if (const auto semicolon = line.find(';'); semicolon != std::string::npos) {
      line.erase(semicolon);
    }
    std::istringstream words(line);
    std::string first;
    if (!(words >> first)) continue;
    // Records the line and reason, and returns nullopt, which converts to the function's empty
    // result. Every error returns at once, so tapes already read are dropped with it.
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    };
    if (first == "tape") {
      if (open) return fail("a tape starts before the last one ended");
      std::string d, difficulty, m, mirror;
      // Missing words stay empty, and an empty word fails its check below. Words after the fourth
      // are not read.
      words >> d >> difficulty >> m >> mirror;
      const std::optional<int> level = NumberIn(difficulty, 1, 4);
      const std::optional<bool> mirrored = YesNo(mirror);
      if (d != "difficulty" || m != "mirror" || !level || !mirrored) {
        return fail("expected 'tape difficulty <1..4> mirror <yes|no>'");
      }
      Tape tape;
      tape.difficulty = *level;
      tape.mirror = *mirrored;
      tapes.push_back(std::move(tape));
      open = true;
    } else if (first == "player" || first == "level" || first == "limit" || first == "result") {
      // Header lines are accepted only while the open tape has no key change yet. A header line
      // given twice before the first change overwrites the earlier one.
      if (!open || !tapes.back().changes.empty()) {
        return fail("'" + first + "' follows its tape's first line");
      }
      Tape& tape = tapes.back();
      std::vector<std::string> w;
      // At most six words are read, then the list is padded with empty words. Each form therefore
      // checks that the word after its last expected one is empty: "limit 74 80" fails on w[1].
      for (std::string word; w.size() < 6 && words >> word;) w.push_back(word);
      w.resize(6);  // missing words read as empty
      if (first == "player") {
        const std::optional<std::string> name = UnescapedName(w[0]);
        if (!name || name->empty() || !w[1].empty()) return fail("expected 'player <name>'");
        tape.player = *name;
      } else if (first == "level") {
        const std::optional<int> number = NumberIn(w[0], 1, 75);
        if (!number || w[1] != "hash" || !IsHash(w[2]) || !w[3].empty()) {
          return fail("expected 'level <1..75> hash <16 hex digits>'");
        }
        tape.level = *number;
        tape.levelHash = w[2];
      } else if (first == "limit") {
        const std::optional<int> limit = NumberIn(w[0], 1, 255);
        if (!limit || !w[1].empty()) return fail("expected 'limit <1..255>'");
        tape.timeLimit = *limit;
      } else {
        // Expects won|lost in w[0], ticks in w[2] and seconds in w[4]. "result won ticks 1890
        // seconds 48" gives RunEnd{true, 1890, 48}.
        const std::optional<int> ticks = NumberIn(w[2], 1, kMaxTick);
        const std::optional<int> seconds = NumberIn(w[4], 0, 10'000);
        if ((w[0] != "won" && w[0] != "lost") || w[1] != "ticks" || !ticks || w[3] != "seconds" ||
            !seconds || !w[5].empty()) {
          return fail("expected 'result won|lost ticks <n> seconds <n>'");
        }
        tape.ended = RunEnd{w[0] == "won", *ticks, *seconds};
      }
    } else if (first == "start") {
      if (!open || !tapes.back().changes.empty()) {
        return fail("'start' follows its tape's first line");
      }
      std::string p, pause, o, onLift;
      words >> p >> pause >> o >> onLift;
      const std::optional<int> ticks = NumberIn(pause, 0, 24);
      const std::optional<bool> riding = YesNo(onLift);
      if (p != "lift-pause" || o != "on-lift" || !ticks || !riding) {
        return fail("expected 'start lift-pause <0..24> on-lift <yes|no>'");
      }
      tapes.back().start = {*ticks, *riding};
    } else if (first == "end") {
      if (!open) return fail("'end' without a tape");
      open = false;
    } else {
      // Any other first word is taken as a tick, so a misspelt keyword fails here as a bad key
      // change.
      if (!open) return fail("a key change outside a tape");
      const std::optional<int> tick = NumberIn(first, 1, kMaxTick);
      std::string change;
      words >> change;
      // The change needs its sign and at least one more character; the name after the sign is
      // checked next.
      if (!tick || change.size() < 2 || (change[0] != '+' && change[0] != '-')) {
        return fail("expected '<tick> +key' or '<tick> -key', ticks from 1");
      }
      const std::optional<SteeringKey> key = KeyNamed(change.substr(1));
      if (!key) return fail("the keys are left, right and fire");
      std::vector<KeyChange>& changes = tapes.back().changes;
      // Equal ticks pass, so several keys may change in the same tick; only a tick smaller than
      // the last one fails.
      if (!changes.empty() && *tick < changes.back().tick) return fail("ticks never go back");
      changes.push_back({*tick, *key, change[0] == '+'});
    }
  }
  // A text that ends inside a tape is refused even when every line parsed.
  if (open) {
    error = "the last tape has no 'end'";
    return std::nullopt;
  }
  return tapes;
}

std::string FormatTapes(const std::vector<Tape>& tapes, const std::string& comment) {
  std::ostringstream out;
  // The comment is written behind "; ", so ParseTapes drops it on reading.
  if (!comment.empty()) out << "; " << comment << "\n";
  for (const Tape& tape : tapes) {
    out << "tape difficulty " << tape.difficulty << " mirror " << (tape.mirror ? "yes" : "no")
        << "\n";
    // The start line is written only when it differs from a default CarriedOver, so a tape that
    // took nothing over reads back with the default.
    if (tape.start != CarriedOver{}) {
      out << "start lift-pause " << tape.start.liftPause << " on-lift "
          << (tape.start.onLift ? "yes" : "no") << "\n";
    }
    if (!tape.player.empty()) out << "player " << EscapedName(tape.player) << "\n";
    // The level line needs both a number and a hash, so a tape with a number but no hash is
    // written without its number.
    if (tape.level != 0 && !tape.levelHash.empty()) {
      out << "level " << tape.level << " hash " << tape.levelHash << "\n";
    }
    if (tape.timeLimit != 0) out << "limit " << tape.timeLimit << "\n";
    if (tape.ended) {
      out << "result " << (tape.ended->won ? "won" : "lost") << " ticks " << tape.ended->ticks
          << " seconds " << tape.ended->seconds << "\n";
    }
    // Changes are written in stored order; ParseTapes reads them back only if their ticks never go
    // back.
    for (const KeyChange& c : tape.changes) {
      out << c.tick << " " << (c.down ? '+' : '-') << KeyName(c.key) << "\n";
    }
    out << "end\n";
  }
  return out.str();
}

std::string LevelFileHash(std::span<const unsigned char> levelFile) {
  // These are the 64-bit FNV-1a offset basis and prime: each byte is XORed in, then the hash is
  // multiplied.
  std::uint64_t hash = 14695981039346656037ull;
  for (const unsigned char b : levelFile) {
    hash ^= b;
    hash *= 1099511628211ull;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text(16, '0');
  // Fills the string from the last character backwards, taking the lowest four bits each time. The
  // most significant nibble lands first, and the '0' fill keeps leading zeros, so the result is
  // always 16 characters.
  for (int i = 15; i >= 0; --i, hash >>= 4) text[static_cast<std::size_t>(i)] = kHex[hash & 15];
  return text;
}

PlayRules TapeRules(const Tape& tape) {
  // A shortened limit plays as the record's limit of game type 3 does: the lower of the two.
  return {tape.difficulty, tape.timeLimit != 0 ? 3 : 0, tape.mirror, kNoBestTime,
          tape.timeLimit != 0 ? tape.timeLimit : kNoBestTime};
}

RunResult ReplayTape(std::span<const unsigned char> levelFile, const Tape& tape, int maxTicks,
                     const std::function<void(const LevelPlay&, int tick)>& watcher) {
  const PlayRules rules = TapeRules(tape);
  // The runner starts from the tape's rules and carried-over start, and RunKeyScript applies the
  // changes for at most maxTicks ticks.
  return RunKeyScript(LevelRunner(levelFile, rules, tape.start), tape.changes, maxTicks, watcher);
}

}  // namespace tumbrix
