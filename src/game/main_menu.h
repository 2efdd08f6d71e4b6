// The main menu's six entries: their texts, the keys that choose them, and what choosing one
// leaves for the main window.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "files/language.h"
#include "game/dialogs.h"

namespace tumbrix {

constexpr int kMenuEntryCount = 6;
// Releasing F1 chooses help.
constexpr int kMenuHelpEntry = static_cast<int>(MenuChoice::Help);

// The entries' texts, new game first.
std::array<std::string, kMenuEntryCount> MenuEntryTexts(Language language);
// The menu's footer line, naming the keys of the windows beyond the six entries.
std::string MenuFooterText(Language language);

// The entry a typed character chooses: the digits "1" to "9" give 0 to 8 (7 to 9 match no
// entry), the letters and "0" their entries, Escape quit, "x" the extra options; -1 for any
// other character, which closes the menu without a choice.
int MenuEntryOfCharacter(int character);

// Choosing entry index (-1..8). The new game first runs the new-game window when the settings
// ask for it (runNewGameWindow answers whether it was completed); a cancelled one chooses
// nothing.
MenuChoice ChooseMenuEntry(int index, bool optionsAtNewGame,
                           const std::function<bool()>& runNewGameWindow);

}  // namespace tumbrix
