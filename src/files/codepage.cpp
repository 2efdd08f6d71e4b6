/*
 * Converts text between UTF-8 in memory and Windows-1252 in files, and folds letter case for
 * comparing names. DecodeUtf8 reads one code point at a time. FoldCase and Utf8ToCp1252 walk their
 * input with it, and AppendUtf8 writes each result back as UTF-8. Cp1252ToUtf8 maps bytes directly
 * through kHighControls. Cp1252ByteOf inverts that mapping by searching the table.
 */
#include "files/codepage.h"

#include <array>
#include <cstdint>

namespace tumbrix {

namespace {

// Code points of the bytes 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves undefined.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Picks 1 to 4 bytes by the size of cp; for example, 0xE9 is below 0x800, so it becomes 0xC0|3 =
// 0xC3 and then 0x80|0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Byte for a code point, or -1 when Windows-1252 has none.
int Cp1252ByteOf(char32_t cp) {
  // These code points equal their byte in Windows-1252, so only the 32 table slots need a search.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    // The byte is 0x80 plus the slot's index.
    if (kHighControls[i] != 0 && kHighControls[i] == cp) return static_cast<int>(0x80 + i);
  }
  return -1;
}

}  // namespace

bool DecodeUtf8(std::string_view s, std::size_t& pos, char32_t& cp) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
  // The caller must ensure pos < s.size(), because this read is unchecked.
  const std::uint8_t lead = byte(pos);
  int extra = 0;
  char32_t min = 0;
  if (lead < 0x80) {
    cp = lead;
    ++pos;
    return true;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1, cp = lead & 0x1F, min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2, cp = lead & 0x0F, min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3, cp = lead & 0x07, min = 0x10000;
  } else {
    ++pos;
    return false;
  }
  // The lead byte needs extra bytes after it; for "\xE2\x82" at pos 0, 2 - 0 <= 2, so the sequence
  // is refused.
  if (s.size() - pos <= static_cast<std::size_t>(extra)) {
    ++pos;
    return false;
  }
  for (int k = 1; k <= extra; ++k) {
    const std::uint8_t b = byte(pos + static_cast<std::size_t>(k));
    if ((b & 0xC0) != 0x80) {
      // Only the lead byte is consumed on failure, so the next byte gets its own try.
      ++pos;
      return false;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // min rejects overlong forms, such as E0 80 80, which gives 0; a lead of F4 can still exceed
  // 0x10FFFF here.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return false;
  }
  pos += static_cast<std::size_t>(extra) + 1;
  return true;
}

std::string FoldCase(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t start = pos;
    char32_t cp = 0;
    if (!DecodeUtf8(utf8, pos, cp)) {
      // An invalid byte is copied unchanged, one byte at a time.
      out.append(utf8.substr(start, pos - start));
      continue;
    }
    // 0xD7 is left out because adding 0x20 to it does not give its lower case.
    if ((cp >= U'A' && cp <= U'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)) {
      cp += 0x20;
    } else if (cp == 0x0160 || cp == 0x0152 || cp == 0x017D) {  // Š Œ Ž
      cp += 1;
    } else if (cp == 0x0178) {  // Ÿ
      cp = 0xFF;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t cp = 0;
    // An invalid byte and an unmappable code point each give one '?'.
    const int b = DecodeUtf8(utf8, pos, cp) ? Cp1252ByteOf(cp) : -1;
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b >= 0x80 && b <= 0x9F) {
      const char32_t cp = kHighControls[b - 0x80];
      // Slots that hold 0 are the undefined bytes.
      AppendUtf8(out, cp == 0 ? char32_t{0xFFFD} : cp);
    } else {
      AppendUtf8(out, b);
    }
  }
  return out;
}

}  // namespace tumbrix
