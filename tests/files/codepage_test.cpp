#include "files/codepage.h"

#include <gtest/gtest.h>

namespace tumbrix {
namespace {

TEST(Codepage, Utf8ToWindows1252ReplacesWhatItCannotHold) {
  struct Case {
    std::string utf8, cp1252;
  };
  const Case cases[] = {
      {"Anna & Bob", "Anna & Bob"},
      {"\xE2\x82\xAC", "\x80"},          // €
      {"caf\xC3\xA9", "caf\xE9"},        // é
      {"\xC5\xB8\xC5\x93", "\x9F\x9C"},  // Ÿ œ
      {"\xC2\xA0\xC3\xBF", "\xA0\xFF"},  // no-break space, ÿ
      {"\xE2\x98\x83", "?"},             // snowman
      {"\xF0\x9F\x98\x80!", "?!"},       // emoji
      {"\xC2\x81", "?"},                 // C1 control: no character of its own
      {"\xFF", "?"},                     // not UTF-8
      {"a\xC3", "a?"},                   // cut-off sequence
      {"\xC0\xAF", "??"},                // overlong
      {"\xED\xA0\x80", "???"},           // surrogate
      {"\xE2\x82", "??"},                // cut-off three-byte sequence
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
}

// Every byte of a file survives reading and writing back, except the five that Windows-1252
// leaves undefined.
TEST(Codepage, EveryDefinedByteSurvivesARoundTrip) {
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::string utf8 = Cp1252ToUtf8(byte);
    const bool undefined = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
    if (undefined) {
      EXPECT_EQ(utf8, "\xEF\xBF\xBD") << b;
      EXPECT_EQ(Utf8ToCp1252(utf8), "?") << b;
    } else {
      EXPECT_EQ(Utf8ToCp1252(utf8), byte) << b;
    }
  }
  EXPECT_EQ(Cp1252ToUtf8("\x80\x99\xE9"), "\xE2\x82\xAC\xE2\x84\xA2\xC3\xA9");
}

TEST(Codepage, FoldCaseLowersTheLettersOfTheCodePageOnly) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"AnNa.REC", "anna.rec"},
      {"\xC3\x89\xC3\x80\xC3\x9E", "\xC3\xA9\xC3\xA0\xC3\xBE"},  // É À Þ
      {"\xC3\x97", "\xC3\x97"},                                  // × is no letter
      {"\xC3\x9F", "\xC3\x9F"},                                  // ß has no single upper case
      {"\xC5\xA0\xC5\x92\xC5\xBD\xC5\xB8", "\xC5\xA1\xC5\x93\xC5\xBE\xC3\xBF"},  // Š Œ Ž Ÿ
      {"\xD0\x90", "\xD0\x90"},                                                  // Cyrillic stays
      {"A\xFF"
       "B",
       "a\xFF"
       "b"},  // invalid bytes stay
  };
  for (const Case& c : cases) EXPECT_EQ(FoldCase(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace tumbrix
