/*
 * Picks the soundfont path from a fixed list of candidates. It also decides whether a font is
 * small enough to load on the calling thread.
 */
#include "audio/sound_font.h"

#include <filesystem>
#include <system_error>

namespace tumbrix {

std::string PreferredSoundFont() {
  static const char* const kFonts[] = {
      "/usr/share/sounds/sf3/MuseScore_General.sf3",  // musescore-general-soundfont-small
      "/usr/share/sounds/sf2/FluidR3_GM.sf2",         // fluid-soundfont-gm
      kSmallSoundFont,                                // timgm6mb-soundfont
  };
  for (const char* font : kFonts) {
    std::error_code error;
    // The error_code overload does not throw. A missing or unreadable candidate is simply skipped.
    if (std::filesystem::is_regular_file(font, error)) return font;
  }
  return kSmallSoundFont;
}

bool LoadsQuickly(const std::string& soundFont) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(soundFont, error);
  // A size that cannot be read counts as quick to load.
  return error || size <= kQuickSoundFontBytes;
}

}  // namespace tumbrix
