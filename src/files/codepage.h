// Names and titles are UTF-8 in memory and Windows-1252 in the game's files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tumbrix {

// Characters that Windows-1252 cannot hold become "?"; invalid UTF-8 bytes too.
std::string Utf8ToCp1252(std::string_view utf8);
// Every byte maps to a character; the five undefined bytes map to U+FFFD.
std::string Cp1252ToUtf8(std::string_view bytes);

// Lower case for the letters of Windows-1252 (ASCII, Latin-1, Š Œ Ž Ÿ); everything else,
// invalid bytes included, is kept. Used wherever names are compared without regard to case.
std::string FoldCase(std::string_view utf8);

// Reads one code point at pos and moves pos past it; on an invalid sequence moves pos one byte
// on and returns false.
bool DecodeUtf8(std::string_view s, std::size_t& pos, char32_t& cp);

}  // namespace tumbrix
