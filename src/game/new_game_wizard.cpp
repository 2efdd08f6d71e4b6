/*
 * Runs the new-game window's steps one key at a time. Each choice is written into the shared
 * Settings as soon as it is typed, so a later Escape keeps what earlier steps set. The constructor
 * collects the own level sets from the data folder and forgets a stored set that is no longer
 * among them. KeyPress moves step_ from players to names, game type and difficulty, then to the
 * level set only when own sets exist; ConfirmNames alone leaves the names step. KeptChoice reads
 * back the current setting in the numbering KeyPress uses.
 */
#include "game/new_game_wizard.h"

#include <utility>

#include "files/player_names.h"
#include "game/choice_names.h"
#include "game/key_input.h"
#include "game/own_level_sets.h"
#include "game/texts.h"

namespace tumbrix {
namespace {

// The value of a digit character from low to high, or 0.
int DigitIn(int character, int low, int high) {
  // The result 0 doubles as "no digit in range", which works only because every caller passes a
  // low of 1.
  const int digit = character - '0';
  return digit >= low && digit <= high ? digit : 0;
}

}  // namespace

NewGameCaptions NewGameCaptionsFor(Language language) {
  auto text = [language](TextId id) { return std::string(Text(id, language)); };
  return {text(TextId::NewGameTitle),
          text(TextId::NewGamePlayers),
          {text(TextId::NewGameOnePlayer), text(TextId::NewGameTwoPlayers)},
          {FillText(TextId::NewGameName, language, {"1"}),
           FillText(TextId::NewGameName, language, {"2"})},
          text(TextId::NewGameGameType),
          text(TextId::NewGameDifficulty),
          DifficultyNames(language),
          text(TextId::NewGameOk)};
}

NewGameWizard::NewGameWizard(Settings& settings, std::string dataFolder)
    : settings_(settings), dataFolder_(std::move(dataFolder)) {
  // The boxes start from the stored names of players 1 and 2.
  nameBoxes = {settings.PlayerName[1], settings.PlayerName[2]};
  for (const OwnSet& set : CompileOwnSets(dataFolder_)) {
    // Sets without a level are skipped. With three sets already taken, 3 + 1 >= 4 skips the rest,
    // so the shipped levels plus at most three own sets fit digits 1 to 4.
    if (set.levels.empty() || ownSets_.size() + 1 >= std::size_t(kLevelSetChoices)) continue;
    ownSets_.emplace_back(set.name, set.folder);
  }
  // A set chosen before that is gone now is no choice any more.
  bool known = false;
  // With no own sets, known stays false and the stored set is cleared.
  for (const auto& set : ownSets_) known = known || set.second == settings_.OwnLevelSet;
  if (!known) settings_.OwnLevelSet.clear();
}

std::vector<std::string> NewGameWizard::LevelSetChoices(Language language) const {
  std::vector<std::string> choices{std::string(Text(TextId::NewGameShippedLevels, language))};
  for (const auto& set : ownSets_) choices.push_back(set.first);
  return choices;
}

bool NewGameWizard::KeyPress(int character) {
  // Once finished, keys are still taken but change nothing.
  if (finished_) return true;
  if (character == kCharEscape) {
    Finish(false);  // what earlier steps chose stays in the settings
    return true;
  }
  const bool enter = character == kCharEnter;
  switch (step_) {
    case NewGameStep::Players:
      // Only '1' or '2' writes the player count; Enter moves on with the stored one. Any other key
      // is taken without effect.
      if (const int players = DigitIn(character, 1, 2)) settings_.TwoPlayers = players == 2;
      if (enter || DigitIn(character, 1, 2)) step_ = NewGameStep::Names;
      return true;
    case NewGameStep::Names:
      // False hands the key back to the window as typing for the focused name box.
      if (!enter) return false;
      ConfirmNames();
      return true;
    case NewGameStep::GameType:
      // The stored game type is 0-based: '3' stores 2, in the slot for the current player count.
      if (const int choice = DigitIn(character, 1, 4)) {
        (settings_.TwoPlayers ? settings_.GameType2 : settings_.GameType1) = choice - 1;
      }
      if (enter || DigitIn(character, 1, 4)) step_ = NewGameStep::Difficulty;
      return true;
    case NewGameStep::Difficulty:
      if (const int difficulty = DigitIn(character, 1, 4)) {
        // One digit sets the same difficulty for both players.
        settings_.PlayerDifficulty[1] = settings_.PlayerDifficulty[2] = difficulty;
      }
      if (enter || DigitIn(character, 1, 4)) {
        // Without own sets, the difficulty step is the last.
        if (ownSets_.empty()) {
          Finish(true);
        } else {
          step_ = NewGameStep::LevelSet;
        }
      }
      return true;
    case NewGameStep::LevelSet:
      // With two own sets the digits run from 1 to 3: '1' picks the shipped levels and '3' picks
      // ownSets_[1].
      if (const int choice = DigitIn(character, 1, static_cast<int>(ownSets_.size()) + 1)) {
        settings_.OwnLevelSet =
            choice == 1 ? std::string() : ownSets_[std::size_t(choice - 2)].second;
        Finish(true);
      } else if (enter) {
        // Enter finishes with the stored set unchanged.
        Finish(true);
      }
      return true;
  }
  // Reached only for a step_ value outside the enum's cases.
  return true;
}

int NewGameWizard::KeptChoice() const {
  switch (step_) {
    case NewGameStep::Players: return settings_.TwoPlayers ? 2 : 1;
    case NewGameStep::Names: return 0;
    case NewGameStep::GameType:
      return (settings_.TwoPlayers ? settings_.GameType2 : settings_.GameType1) + 1;
    case NewGameStep::Difficulty: return settings_.PlayerDifficulty[1];
    case NewGameStep::LevelSet:
      // Own set i shows as choice i + 2. A stored set that is not found, including "", reads as 1,
      // the shipped levels.
      for (std::size_t i = 0; i < ownSets_.size(); ++i) {
        if (ownSets_[i].second == settings_.OwnLevelSet) return static_cast<int>(i) + 2;
      }
      return 1;
  }
  return 0;
}

void NewGameWizard::ConfirmNames() {
  // Both boxes are copied and listed even in a one-player game.
  settings_.PlayerName[1] = nameBoxes[0];
  settings_.PlayerName[2] = nameBoxes[1];
  AddPlayerName(dataFolder_, settings_.PlayerName[1]);
  AddPlayerName(dataFolder_, settings_.PlayerName[2]);
  step_ = NewGameStep::GameType;
}

}  // namespace tumbrix
