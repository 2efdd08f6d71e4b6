// What each control of the options window does the moment it changes: the setting it writes
// and, for the sound switches, the volumes and the art set, the effect heard or seen at once.
// It also says which controls are open, and what closing the window settles. The window only
// shows the controls and passes their changes on.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "files/settings.h"
#include "game/ports.h"
#include "game/state.h"

namespace tumbrix {

// The parts of the program the options act on at once.
struct OptionsPorts {
  Sounds& sounds;
  Music& music;
  Sprites& sprites;
  Screen& screen;
  Joysticks& joysticks;
};

// Which controls can be changed now. The players and the game type are chosen here only when
// no game runs and the new-game window is not asked for at every game.
struct OptionsEnabled {
  bool playerOne = false;  // player 1's frame, name, difficulties, mirror; the player count
  bool playerTwo = false;  // the same of player 2, and the two-player game types
  bool onePlayerGameTypes = false;
  std::array<bool, 3> volume{};  // by VolumeSlot: open while its sound is on
};

class OptionsEditor {
 public:
  OptionsEditor(Settings& settings, GameState& state, OptionsPorts ports);

  // True while the window fills its controls: changes then write the settings, but start no
  // environment loop or music and reload no art. Volumes apply all the same.
  bool loading = false;

  OptionsEnabled Enabled() const;
  // Levels ever reached, and the first level of each episode (1, 26, 51), can be started at.
  bool LevelOpen(int level) const;
  // The input device list for the current language, asking the joysticks now.
  std::vector<std::string> JoystickEntries() const;

  void ChooseLanguage(Language language);
  void ChooseStartLevel(int level);
  void ChooseTwoPlayers(bool twoPlayers);
  void ChooseGameType(bool twoPlayerGames, int gameType);
  void ChooseDifficulty(int player, int difficulty);
  void SetMirror(int player, bool mirrored);
  void SetOptionsAtNewGame(bool on);
  void SetSound(bool on);
  void SetEnvironment(bool on);          // starts or stops the level's loop
  void SetMusic(bool on);                // off stops the music at once; on plays the tune again
  void SetNostalgia(bool on);            // a change switches the art set at once
  void SetVolume(int slot, int volume);  // heard at once
  // The level set new games play, by an own set's name ("" the game's levels); a game under way
  // plays on in its own.
  void ChooseLevelSet(const std::string& name);

  // As the window closes, however it is closed: the typed names go into the names list
  // (trimmed) and into the settings (as typed), the busy label follows the language, and the
  // chosen entry of the input device list takes over the steering.
  void Close(const std::string& name1, const std::string& name2, int joystickEntry);

 private:
  Settings& settings_;
  GameState& state_;
  OptionsPorts ports_;
};

}  // namespace tumbrix
