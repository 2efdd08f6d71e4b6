// The new-game window's four steps as plain logic: which step shows, what each key does in it
// and which settings it writes. The window shows the current step's page and passes its keys,
// its label clicks (as the digit of the label) and the texts of its name boxes on.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "files/settings.h"

namespace tumbrix {

// The fixed captions of the window.
struct NewGameCaptions {
  std::string titel;                         // lblTitel
  std::string aantalSpelers;                 // lblAantalSpelers(0)
  std::array<std::string, 2> spelers;        // lblAantalSpelers(1..2)
  std::array<std::string, 2> naam;           // lblNaam(1..2)
  std::string spelmodus;                     // lblSpelmodus(0)
  std::string moeilijkheid;                  // lblMoeilijkheid(0)
  std::array<std::string, 4> moeilijkheden;  // lblMoeilijkheid(1..4)
  std::string ok;                            // cmdOk
};
NewGameCaptions NewGameCaptionsFor(Language language);

// Steps run strictly in this order; there is no way back.
// The level set is asked last, and only when the player has level sets of their own.
enum class NewGameStep : int { Players = 0, Names = 1, GameType = 2, Difficulty = 3, LevelSet = 4 };

// At most this many level sets to choose from by a digit: the game's own first.
constexpr int kLevelSetChoices = 4;

class NewGameWizard {
 public:
  // The names typed go into the names list in the data folder; the own level sets with a
  // level to play are found there.
  NewGameWizard(Settings& settings, std::string dataFolder);

  // The level step's choices: the game's levels, then the first own sets by name.
  std::vector<std::string> LevelSetChoices(Language language) const;

  NewGameStep Step() const { return step_; }
  // The window closes once finished; completed (the difficulty chosen) or cancelled.
  bool Finished() const { return finished_; }
  bool Completed() const { return completed_; }
  // The second name is asked only of two players.
  bool SecondNameEnabled() const { return settings_.TwoPlayers; }

  // The name boxes' texts as they stand (UTF-8); the names step takes them.
  std::array<std::string, 2> nameBoxes;

  // The choice (1..) that Enter keeps on the step shown: the current setting; 0 on the names
  // step, where Enter takes the names as typed.
  int KeptChoice() const;

  // A character typed, or the digit a choice label stands for. Escape cancels in every step;
  // "1"/"2" choose the players, "1".."4" the game type and the difficulty, Enter goes on and
  // keeps the setting. False when the key is not the wizard's: in the names step every other
  // key is typing for the name box that has the focus.
  bool KeyPress(int character);

  // The names step's button (and Enter there): both boxes' texts become the player names, also
  // the disabled second one, and go into the names list; then the game type step.
  void ConfirmNames();

 private:
  void Finish(bool completed) {
    finished_ = true;
    completed_ = completed;
  }

  Settings& settings_;
  std::string dataFolder_;
  std::vector<std::pair<std::string, std::string>> ownSets_;  // name, folder
  NewGameStep step_ = NewGameStep::Players;
  bool finished_ = false;
  bool completed_ = false;
};

}  // namespace tumbrix
