// Names and titles are UTF-8 in memory and Windows-1252 in the game's files.
#pragma once

#include <string>
#include <string_view>

namespace tumbrix {

// Characters that Windows-1252 cannot hold become "?"; invalid UTF-8 bytes too.
std::string Utf8ToCp1252(std::string_view utf8);
// Every byte maps to a character; the five undefined bytes map to U+FFFD.
std::string Cp1252ToUtf8(std::string_view bytes);

}  // namespace tumbrix
