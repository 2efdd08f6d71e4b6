// The new-game window's four steps as plain logic: which step shows, what each key does in it
// and which settings it writes. The window shows the current step's page and passes its keys,
// its label clicks (as the digit of the label) and the texts of its name boxes on.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "files/settings.h"
#include "game/own_level_sets.h"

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

// The level set step shows the game's levels at "1" and a page of up to kOwnSetsPerPage own
// sets at "2".."8"; with more sets than that, "9" turns to the next page (after the last, the
// first again).
constexpr int kOwnSetsPerPage = 7;
constexpr int kNextLevelSetPage = '9';
// Rows of the step: the game's levels, a page of own sets, the next page.
constexpr int kLevelSetChoices = kOwnSetsPerPage + 2;

class NewGameWizard {
 public:
  // The names typed go into the names list in the data folder; the own level sets with a
  // level to play are found there.
  NewGameWizard(Settings& settings, std::string dataFolder);

  // The level step's rows on the page shown: the game's levels, that page's own sets by name
  // and, when there is more than one page, the row that turns to the next.
  std::vector<std::string> LevelSetChoices(Language language) const;
  // The page of own sets shown (0..) and how many there are (1 while there is no own set).
  int LevelSetPage() const { return page_; }
  int LevelSetPageCount() const;

  NewGameStep Step() const { return step_; }
  // The window closes once finished; completed (the difficulty chosen) or cancelled.
  bool Finished() const { return finished_; }
  bool Completed() const { return completed_; }
  // The second name is asked only of two players.
  bool SecondNameEnabled() const { return settings_.TwoPlayers; }

  // The name boxes' texts as they stand (UTF-8); the names step takes them.
  std::array<std::string, 2> nameBoxes;

  // The choice (1..) that Enter keeps on the step shown: the current setting; 0 on the names
  // step, where Enter takes the names as typed, and on a page of level sets without it.
  int KeptChoice() const;

  // A character typed, or the digit a choice label stands for. Escape cancels in every step;
  // "1"/"2" choose the players, "1".."4" the game type and the difficulty, a row's digit the
  // level set ("9" the next page of them), Enter goes on and keeps the setting. False when the key
  // is not the wizard's: in the names step every other key is typing for the name box that has the
  // focus.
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
  // The page's own sets: [first, first + count) of ownSets_.
  std::size_t PageStart() const { return static_cast<std::size_t>(page_) * kOwnSetsPerPage; }
  std::size_t PageSize() const;

  std::vector<OwnSet> ownSets_;  // the playable ones, in name order
  int page_ = 0;
  NewGameStep step_ = NewGameStep::Players;
  bool finished_ = false;
  bool completed_ = false;
};

}  // namespace tumbrix
