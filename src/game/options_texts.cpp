/*
 * Builds the options window's captions in the chosen language from the shared text table and the
 * choice-name lists. It also builds the start-level caption and swaps a default player name into
 * another language. The player frames are the only captions that depend on the settings, through
 * the stored player names.
 */
#include "game/options_texts.h"

#include "game/choice_names.h"
#include "game/label_text.h"
#include "game/texts.h"

namespace tumbrix {

OptionsCaptions OptionsCaptionsFor(Language language, const Settings& settings) {
  auto text = [language](TextId id) { return std::string(Text(id, language)); };
  // A player frame is filled with the stored name passed through LabelText and then the player
  // number.
  auto playerFrame = [&settings, language](int player) {
    return FillText(
        TextId::OptionsPlayerFrame, language,
        {LabelText(settings.PlayerName[static_cast<std::size_t>(player)]), std::to_string(player)});
  };
  OptionsCaptions c;
  // The difficulty and game-type lists come from the same helpers the new-game window uses; the
  // two-player game types are a separate list.
  c.optDifficulty = DifficultyNames(language);
  c.optGameType1 = GameTypeNames(language, false);
  c.optGameType2 = GameTypeNames(language, true);
  c.cmdOk = text(TextId::OptionsOk);
  c.fraOptions = text(TextId::OptionsConfiguration);
  c.fraStartAtLevel = text(TextId::OptionsStartAtLevel);
  c.fraGameOptions = text(TextId::OptionsGameOptions);
  c.chkSetOptionsInGame = text(TextId::OptionsAskAtNewGame);
  c.fraMultiPlayer = text(TextId::OptionsMultiPlayer);
  c.optMultiPlayer = {text(TextId::OptionsOnePlayer), text(TextId::OptionsTwoPlayers)};
  c.fraPlayer = {playerFrame(1), playerFrame(2)};
  c.fraGameType = text(TextId::OptionsGameType);
  c.chkMirror = text(TextId::OptionsMirror);
  c.chkSound = text(TextId::OptionsSound);
  c.chkEnvironment = text(TextId::OptionsEnvironment);
  c.chkMusic = text(TextId::OptionsMusic);
  c.fraInput = text(TextId::OptionsInput);
  c.fraNostalgie = text(TextId::OptionsNostalgiaFrame);
  c.chkNostalgie = text(TextId::OptionsNostalgia);
  return c;
}

std::string StartLevelCaption(Language language, int level) {
  return FillText(TextId::OptionsStartLevel, language, {std::to_string(level)});
}

// The box text is compared with the default name for this player in every language. If one
// matches, the default in the requested language is returned, so an untouched default follows a
// language change. Any other text, a typed name, comes back as given.
std::string DefaultNameInLanguage(Language language, int player, const std::string& boxText) {
  const std::string number = std::to_string(player);
  // The loop relies on the languages being numbered 0 to kLanguageCount - 1.
  for (int other = 0; other < kLanguageCount; ++other) {
    if (FillText(TextId::DefaultPlayerName, static_cast<Language>(other), {number}) == boxText) {
      return FillText(TextId::DefaultPlayerName, language, {number});
    }
  }
  return boxText;
}

}  // namespace tumbrix
