/*
 * Builds the display names of the four difficulties and the four game types, in a given language,
 * from the table of texts.
 */
#include "game/choice_names.h"

#include "game/texts.h"

namespace tumbrix {

std::array<std::string, 4> DifficultyNames(Language language) {
  return {std::string(Text(TextId::DifficultyEasy, language)),
          std::string(Text(TextId::DifficultyNormal, language)),
          std::string(Text(TextId::DifficultyHard, language)),
          std::string(Text(TextId::DifficultyExtreme, language))};
}

std::array<std::string, 4> GameTypeNames(Language language, bool twoPlayers) {
  // Only the second game type depends on the player count: Fastest Wins for two players, Always
  // Move On for one.
  const TextId second = twoPlayers ? TextId::GameTypeFastestWins : TextId::GameTypeAlwaysMoveOn;
  return {std::string(Text(TextId::GameTypeNormal, language)), std::string(Text(second, language)),
          std::string(Text(TextId::GameTypeImproveYourself, language)),
          std::string(Text(TextId::GameTypeImproveRecord, language))};
}

}  // namespace tumbrix
