/*
 * Gives the main menu its six entry texts and footer in the chosen language, maps a typed
 * character to an entry index, and turns that index into the menu's choice. The new-game entry may
 * first run the new-game window, which can cancel the choice.
 */
#include "game/main_menu.h"

#include "game/key_input.h"
#include "game/texts.h"

namespace tumbrix {

std::array<std::string, kMenuEntryCount> MenuEntryTexts(Language language) {
  constexpr std::array<TextId, kMenuEntryCount> kEntries{
      TextId::MenuNewGame, TextId::MenuHighScores, TextId::MenuOptions,
      TextId::MenuHelp,    TextId::MenuCredits,    TextId::MenuQuit};
  std::array<std::string, kMenuEntryCount> texts;
  // Entry i gets the text of kEntries[i], so the order of kEntries is the order shown.
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = Text(kEntries[i], language);
  return texts;
}

std::string MenuFooterText(Language language) {
  return std::string(Text(TextId::MenuExtraKeys, language));
}

int MenuEntryOfCharacter(int character) {
  // Digits map by position alone, not through MenuChoice: '1' gives 0 and '3' gives 2.
  if (character >= '1' && character <= '9') return character - '1';
  switch (character) {
    case 'b':
    case 'B':
    case 's':
    case 'S': return static_cast<int>(MenuChoice::NewGame);
    case 'o':
    case 'O':
    case '0': return static_cast<int>(MenuChoice::Options);
    case 'h':
    case 'H': return static_cast<int>(MenuChoice::Help);
    case 'm':
    case 'M':
    case 'c':
    case 'C': return static_cast<int>(MenuChoice::Credits);
    case 'r':
    case 'R': return static_cast<int>(MenuChoice::Replays);
    case 'e':
    case 'E':
    case 'q':
    case 'Q':
    case kCharEscape: return static_cast<int>(MenuChoice::Quit);
    case 'l':
    case 'L': return static_cast<int>(MenuChoice::LevelEditor);
    case 'x':
    case 'X': return static_cast<int>(MenuChoice::ExtraOptions);
    default: return static_cast<int>(MenuChoice::None);
  }
}

MenuChoice ChooseMenuEntry(int index, bool optionsAtNewGame,
                           const std::function<bool()>& runNewGameWindow) {
  // Through the && order, runNewGameWindow is called only for the new-game entry with the setting
  // on; when it answers false, the choice becomes None.
  if (index == static_cast<int>(MenuChoice::NewGame) && optionsAtNewGame && !runNewGameWindow()) {
    index = static_cast<int>(MenuChoice::None);
  }
  return static_cast<MenuChoice>(index);
}

}  // namespace tumbrix
