#include "game/choice_names.h"

namespace tumbrix {

std::array<std::string, 4> DifficultyNames(int language) {
  if (language == 0) return {"Gemakkelijk", "Normaal", "Moeilijk", "Aartsmoeilijk"};
  return {"Easy", "Normal", "Hard", "Extremely hard"};
}

std::array<std::string, 4> GameTypeNames(int language, bool twoPlayers) {
  if (language == 0) {
    return {"Normaal", twoPlayers ? "Om ter snelst" : "Altijd verder", "Verbeter je record",
            "Verbeter record"};
  }
  return {"Normal", twoPlayers ? "Fastest wins" : "Always move on", "Improve yourself",
          "Improve record"};
}

}  // namespace tumbrix
