// Which General MIDI soundfont plays the music: the best one Debian has put on this machine.
// Plain C++: the music player, the tune composer and the content tests pick the same one, so
// the tunes are balanced through the font that plays them.
#pragma once

#include <cstdint>
#include <string>

namespace tumbrix {

// The small font every set-up installs (6 MB, loads in a tenth of a second): the fallback.
inline constexpr const char* kSmallSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// MuseScore General, else FluidR3, else the small font: the first that is a file here.
std::string PreferredSoundFont();

// A font this large takes seconds to load (MuseScore General's compressed samples are unpacked
// as it loads): it is loaded off the game's thread.
constexpr std::uintmax_t kQuickSoundFontBytes = 16u << 20;
bool LoadsQuickly(const std::string& soundFont);

}  // namespace tumbrix
