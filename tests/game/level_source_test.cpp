#include "game/level_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/level_loader.h"

namespace tumbrix {
namespace {

const char* kSource = R"(; a small level
title: Één & twee
colour: 4
hazard: 30
flag: 9
brick: 22
wall: 61
time: 77
lift: up
map:
@...............
##############..
..............=.
.l.o.v.*.+......
................
................
................
................
................
################
)";

// What the compiler writes is what the game reads back.
TEST(LevelSource, CompiledLevelLoadsAsWritten) {
  LevelSource level;
  std::string error;
  ASSERT_TRUE(ParseLevelSource(kSource, level, error)) << error;
  GameState state;
  ApplyLevel(state, ReadLevel(CompileLevel(level), false), "object2900.bmp");
  EXPECT_EQ(state.LevelTitle, "Één & twee");
  EXPECT_EQ(state.LevelColour, 0x800000u);
  EXPECT_EQ(state.HazardObject, "object30");
  EXPECT_EQ(state.FlagObject, "object09");
  EXPECT_EQ(state.BrickObject, "object22");
  EXPECT_EQ(state.WallObject, "object61");
  EXPECT_EQ(state.play.DeathSound, 30);
  EXPECT_EQ(state.play.TimeLimit, 77);
  EXPECT_EQ(state.play.BallX, 150);
  EXPECT_EQ(state.play.BallY, 190);
  EXPECT_EQ(state.play.LiftX, 1500);
  EXPECT_EQ(state.play.LiftY, 360);
  EXPECT_EQ(state.play.LiftVY, -10);
  const int row4[] = {32, 108, 32, 111, 32, 118, 32, 42, 32, 176};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(state.play.Board(i + 1, 4), row4[i]) << i;
  EXPECT_EQ(state.play.Board(15, 3), 32);  // the lift's start cell is empty
  EXPECT_EQ(state.play.Board(1, 1), 32);   // so is the ball's
}

TEST(LevelSource, RejectsBrokenSources) {
  struct Case {
    const char* why;
    std::string text;
  };
  const std::string header = "title: x\nmap:\n";
  const std::string rows = std::string("................\n") + "................\n" +
                           "................\n" + "................\n" + "................\n" +
                           "................\n" + "................\n" + "................\n" +
                           "................\n";
  const Case cases[] = {
      {"no ball", header + rows + "................\n"},
      {"two balls", header + rows + "@..............@\n"},
      {"nine rows", header + "@...............\n" + "................\n"},
      {"short row", header + rows + "@......\n"},
      {"unknown cell", header + rows + "@.......X.......\n"},
      {"colour out of range", "colour: 16\n" + header + rows + "@...............\n"},
      {"unknown key", "speed: 3\n" + header + rows + "@...............\n"},
      {"hint too long", "hint: " + std::string(kMaxHintBytes + 1, 'x') + "\n" + header + rows +
                            "@...............\n"},
      {"larger than a source can be",
       std::string(kMaxLevelSourceBytes, ';') + "\n" + header + rows + "@...............\n"},
  };
  for (const Case& c : cases) {
    LevelSource level;
    std::string error;
    EXPECT_FALSE(ParseLevelSource(c.text, level, error)) << c.why;
    EXPECT_FALSE(error.empty()) << c.why;
  }
}

// A compiled level reads back as its source, and its text parses as the same source: every
// shipped level, plain, round-trips through both.
TEST(LevelSource, ShippedLevelsRoundTripThroughBytesAndText) {
  int levels = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TUMBRIX_LEVEL_SOURCES)) {
    if (entry.path().extension() != ".txt") continue;
    SCOPED_TRACE(entry.path().string());
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LevelSource level;
    std::string error;
    ASSERT_TRUE(ParseLevelSource(text, level, error)) << error;
    const std::vector<unsigned char> bytes = CompileLevel(level);
    const std::optional<LevelSource> back = DecompileLevel(bytes, error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(CompileLevel(*back), bytes);
    EXPECT_EQ(back->map, level.map);
    LevelSource reread;
    ASSERT_TRUE(ParseLevelSource(FormatLevelSource(*back), reread, error)) << error;
    EXPECT_EQ(CompileLevel(reread), bytes);
    // The text written from the source, hints and all, is the same source again.
    LevelSource rewritten;
    ASSERT_TRUE(ParseLevelSource(FormatLevelSource(level), rewritten, error)) << error;
    EXPECT_EQ(rewritten, level);
    ++levels;
  }
  EXPECT_EQ(levels, 225);
}

// The hints of a source travel in a file of their own and never change the level file's bytes.
TEST(LevelSource, HintsGoIntoTheirOwnFileAndReadBack) {
  LevelSource plain;
  std::string error;
  ASSERT_TRUE(ParseLevelSource(kSource, plain, error)) << error;
  const std::string withHints = std::string("title: Één & twee\nhint:  Pak de vlag: dan weg  \n") +
                                "hint_en: Take the flag: then go\n" +
                                std::string(kSource).substr(std::string(kSource).find("colour:"));
  LevelSource level;
  ASSERT_TRUE(ParseLevelSource(withHints, level, error)) << error;
  EXPECT_EQ(level.hint, "Pak de vlag: dan weg") << "the text after the first colon, trimmed";
  EXPECT_EQ(level.hintEn, "Take the flag: then go");
  EXPECT_EQ(CompileLevel(level), CompileLevel(plain));
  EXPECT_EQ(FormatLevelHint(plain), "") << "a level without hints has no hint file";
  EXPECT_EQ(ParseLevelHint(FormatLevelHint(level)), (LevelHint{level.hint, level.hintEn}));
  LevelSource englishOnly = plain;
  englishOnly.hintEn = "Only English";
  EXPECT_EQ(ParseLevelHint(FormatLevelHint(englishOnly)), (LevelHint{"", "Only English"}));
}

// A hint file is read leniently: lines it does not know are skipped, and a text longer than a
// hint may be is cut at a whole character.
TEST(LevelSource, HintFilesAreReadLeniently) {
  EXPECT_EQ(ParseLevelHint(""), LevelHint{});
  EXPECT_EQ(ParseLevelHint("\x01\x02garbage\n\nhint_en: Go\r\nspeed: 3\n"), (LevelHint{"", "Go"}));
  // 'é' is two bytes: a cut at the limit would split the last one.
  std::string longText = "x";
  while (longText.size() + 2 <= kMaxHintBytes + 1) longText += "é";
  const LevelHint cut = ParseLevelHint("hint: " + longText + "\n");
  EXPECT_LE(cut.dutch.size(), kMaxHintBytes);
  EXPECT_EQ(cut.dutch, longText.substr(0, cut.dutch.size()));
  EXPECT_NE(static_cast<unsigned char>(cut.dutch.back()), 0xC3) << "no half character at the end";
}

// The 1994 levels that bring something new each teach it: levels 1 to 15 carry a hint in both
// languages, and every shipped hint fits the level intro's limit.
TEST(LevelSource, TheFirstLevelsTeachInBothLanguages) {
  for (int n = 1; n <= 15; ++n) {
    const std::filesystem::path path =
        std::filesystem::path(TUMBRIX_LEVEL_SOURCES) / "1994" / ("s" + std::to_string(n) + ".txt");
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LevelSource level;
    std::string error;
    ASSERT_TRUE(ParseLevelSource(text, level, error)) << path << ": " << error;
    EXPECT_FALSE(level.hint.empty()) << path;
    EXPECT_FALSE(level.hintEn.empty()) << path;
  }
}

// A level file that holds what a source cannot say is refused with the reason, never guessed.
TEST(LevelSource, FilesASourceCannotSayAreRefused) {
  LevelSource level;
  std::string error;
  ASSERT_TRUE(ParseLevelSource(kSource, level, error)) << error;
  const std::vector<unsigned char> good = CompileLevel(level);
  const std::size_t title = 1 + good[0];
  const std::size_t cells = title + 1 + 8;
  const std::size_t lift = cells + 160;
  const std::size_t ball = lift + 5;
  struct Case {
    const char* why;
    std::size_t at;
    unsigned char value;
  };
  const Case cases[] = {
      {"a title byte Windows-1252 leaves undefined", 1, 0x8D},
      {"a colour past 15", title, 16},
      {"a picture pair without a set", title + 1, 2},
      {"an unknown cell", cells + 20, 'x'},
      {"a lift that moves 5 a tick", lift + 1, 5},
      {"a ball between two cells", ball, 3},
      {"a ball on a wall", ball + 2, 20},  // row 2 is the wall row
      {"no time", ball + 3, 0},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> bytes = good;
    bytes[c.at] = c.value;
    error.clear();
    EXPECT_FALSE(DecompileLevel(bytes, error).has_value()) << c.why;
    EXPECT_FALSE(error.empty()) << c.why;
  }
  EXPECT_TRUE(DecompileLevel(good, error).has_value()) << error;
  // A file cut short reads as its layout with zeros: a level a source cannot say.
  EXPECT_FALSE(DecompileLevel(std::span(good).first(40), error).has_value());
}

}  // namespace
}  // namespace tumbrix
