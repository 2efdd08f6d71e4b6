#include "game/new_game_wizard.h"

#include <algorithm>
#include <utility>

#include "files/player_names.h"
#include "game/choice_names.h"
#include "game/key_input.h"
#include "game/label_text.h"
#include "game/level_set_choice.h"
#include "game/texts.h"

namespace tumbrix {
namespace {

// The value of a digit character from low to high, or 0.
int DigitIn(int character, int low, int high) {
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
  nameBoxes = {settings.PlayerName[1], settings.PlayerName[2]};
  ownSets_ = PlayableOwnSets(dataFolder_);
  // The choice kept from before, unless its set is gone; its page is the one shown first.
  SettleLevelSet(settings_, ownSets_);
  for (std::size_t i = 0; i < ownSets_.size(); ++i) {
    if (ownSets_[i].name == settings_.Extras.LevelSet)
      page_ = static_cast<int>(i) / kOwnSetsPerPage;
  }
}

int NewGameWizard::LevelSetPageCount() const {
  return std::max(1, static_cast<int>((ownSets_.size() + kOwnSetsPerPage - 1) / kOwnSetsPerPage));
}

std::size_t NewGameWizard::PageSize() const {
  return std::min<std::size_t>(kOwnSetsPerPage, ownSets_.size() - PageStart());
}

std::vector<std::string> NewGameWizard::LevelSetChoices(Language language) const {
  std::vector<std::string> choices{std::string(Text(TextId::NewGameShippedLevels, language))};
  // Shown literally: a set's name may hold an "&".
  for (std::size_t i = 0; i < PageSize(); ++i) {
    choices.push_back(LabelText(ownSets_[PageStart() + i].name));
  }
  const int pages = LevelSetPageCount();
  if (pages > 1) {
    choices.push_back(FillText(TextId::NewGameMoreLevelSets, language,
                               {std::to_string((page_ + 1) % pages + 1), std::to_string(pages)}));
  }
  return choices;
}

bool NewGameWizard::KeyPress(int character) {
  if (finished_) return true;
  if (character == kCharEscape) {
    Finish(false);  // what earlier steps chose stays in the settings
    return true;
  }
  const bool enter = character == kCharEnter;
  switch (step_) {
    case NewGameStep::Players:
      if (const int players = DigitIn(character, 1, 2)) settings_.TwoPlayers = players == 2;
      if (enter || DigitIn(character, 1, 2)) step_ = NewGameStep::Names;
      return true;
    case NewGameStep::Names:
      if (!enter) return false;
      ConfirmNames();
      return true;
    case NewGameStep::GameType:
      if (const int choice = DigitIn(character, 1, 4)) {
        (settings_.TwoPlayers ? settings_.GameType2 : settings_.GameType1) = choice - 1;
      }
      if (enter || DigitIn(character, 1, 4)) step_ = NewGameStep::Difficulty;
      return true;
    case NewGameStep::Difficulty:
      if (const int difficulty = DigitIn(character, 1, 4)) {
        settings_.PlayerDifficulty[1] = settings_.PlayerDifficulty[2] = difficulty;
      }
      if (enter || DigitIn(character, 1, 4)) {
        if (ownSets_.empty()) {
          Finish(true);
        } else {
          step_ = NewGameStep::LevelSet;
        }
      }
      return true;
    case NewGameStep::LevelSet:
      if (character == kNextLevelSetPage && LevelSetPageCount() > 1) {
        page_ = (page_ + 1) % LevelSetPageCount();
      } else if (const int choice = DigitIn(character, 1, static_cast<int>(PageSize()) + 1)) {
        ChooseLevelSet(settings_, ownSets_,
                       choice == 1 ? std::string() : ownSets_[PageStart() + choice - 2].name);
        Finish(true);
      } else if (enter) {
        Finish(true);
      }
      return true;
  }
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
      if (settings_.OwnLevelSet.empty()) return 1;
      for (std::size_t i = 0; i < PageSize(); ++i) {
        if (ownSets_[PageStart() + i].folder == settings_.OwnLevelSet)
          return static_cast<int>(i) + 2;
      }
      return 0;
  }
  return 0;
}

void NewGameWizard::ConfirmNames() {
  settings_.PlayerName[1] = nameBoxes[0];
  settings_.PlayerName[2] = nameBoxes[1];
  AddPlayerName(dataFolder_, settings_.PlayerName[1]);
  AddPlayerName(dataFolder_, settings_.PlayerName[2]);
  step_ = NewGameStep::GameType;
}

}  // namespace tumbrix
