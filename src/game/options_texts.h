// The captions of the options window that follow the language.
#pragma once

#include <array>
#include <string>

#include "files/settings.h"

namespace tumbrix {

// Label texts ("&&" is one "&").
struct OptionsCaptions {
  std::string cmdOk, fraOptions, fraStartAtLevel, fraGameOptions, chkSetOptionsInGame;
  std::string fraMultiPlayer;
  std::array<std::string, 2> optMultiPlayer;
  std::array<std::string, 2> fraPlayer;      // fraPlayer1, fraPlayer2
  std::string fraGameType;                   // fraGameType1 and fraGameType2
  std::array<std::string, 4> optDifficulty;  // optDifficulty1 and optDifficulty2
  std::string chkMirror;                     // chkMirror1 and chkMirror2
  std::string chkSound, chkEnvironment, chkMusic, fraInput, fraNostalgie, chkNostalgie;
  std::array<std::string, 4> optGameType1, optGameType2;
};

// In Dutch the player frames carry the players' names; in English "Player 1" and "Player 2".
OptionsCaptions OptionsCaptionsFor(Language language, const Settings& settings);

// A start level's option: "Wereld 7" in Dutch, "Level 7" in English.
std::string StartLevelCaption(Language language, int level);

// A default name in player's name box follows the language ("Speler 1" and "Player 1");
// any other text is kept.
std::string DefaultNameInLanguage(Language language, int player, const std::string& boxText);

}  // namespace tumbrix
