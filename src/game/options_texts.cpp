#include "game/options_texts.h"

#include "game/choice_names.h"
#include "game/label_text.h"

namespace tumbrix {

OptionsCaptions OptionsCaptionsFor(int language, const Settings& settings) {
  OptionsCaptions c;
  c.optDifficulty = DifficultyNames(language);
  c.optGameType1 = GameTypeNames(language, false);
  c.optGameType2 = GameTypeNames(language, true);
  if (language == 0) {
    c.cmdOk = "Klaar!";
    c.fraOptions = "Configuratie";
    c.fraStartAtLevel = "Beginwereld";
    c.fraGameOptions = "Spelopties";
    c.chkSetOptionsInGame = "Kies deze opties bij begin van een nieuw spel";
    c.fraMultiPlayer = "Twee spelers";
    c.optMultiPlayer = {"1 Speler", "2  Spelers"};
    c.fraPlayer = {LabelText(settings.PlayerName[1]), LabelText(settings.PlayerName[2])};
    c.fraGameType = "Speltype";
    c.chkMirror = "Gespiegelde werelden";
    c.chkSound = "Geluidseffecten";
    c.chkEnvironment = "Omgevingsgeluid";
    c.chkMusic = "Muziek";
    c.fraInput = "Invoer";
    c.fraNostalgie = "Nostalgie (terug naar 1994)";
    c.chkNostalgie = "Tekeningen && geluiden uit 1994 (uit originele Tumbrix)";
  } else {
    c.cmdOk = "Ready!";
    c.fraOptions = "Configuration";
    c.fraStartAtLevel = "Start at level";
    c.fraGameOptions = "Game Options";
    c.chkSetOptionsInGame = "Select these options when starting a new game";
    c.fraMultiPlayer = "Multiplayer";
    c.optMultiPlayer = {"1 Player", "2  Players"};
    c.fraPlayer = {"Player 1", "Player 2"};
    c.fraGameType = "Gametype";
    c.chkMirror = "Mirrored levels";
    c.chkSound = "Sound Effects";
    c.chkEnvironment = "Environmentsound";
    c.chkMusic = "Music";
    c.fraInput = "Input";
    c.fraNostalgie = "Nostalgia (back to 1994)";
    c.chkNostalgie = "Graphics && soundeffects from 1994 (from original Tumbrix)";
  }
  return c;
}

std::string StartLevelCaption(int language, int level) {
  return (language == 0 ? "Wereld " : "Level ") + std::to_string(level);
}

std::string DefaultNameInLanguage(int language, int player, const std::string& boxText) {
  const std::string number = std::to_string(player);
  const std::string dutch = "Speler " + number, english = "Player " + number;
  if (language == 0 && boxText == english) return dutch;
  if (language == 1 && boxText == dutch) return english;
  return boxText;
}

}  // namespace tumbrix
