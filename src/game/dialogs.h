// The windows that the game shows over the frozen board, as the game sees them. The game
// computes every text, number and colour they show; the windows only lay them out, ask the
// player and close. Label texts already have every "&" doubled where a name or title is shown.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "files/best_times.h"

namespace tumbrix {

// Blue that all but vanishes on the windows' dark-blue background: hides the second player's
// score line in a one-player game.
constexpr std::uint32_t kHidingColour = 0x0000C0;

// frmTussenLevels, before every level.
struct LevelIntroView {
  int language = 1;
  // lblSpeler and lblScoreSpeler(0..1); empty for a language without texts (keep design texts).
  std::optional<std::string> speler;
  std::array<std::optional<std::string>, 2> scoreSpeler;
  std::array<std::string, 2> score;  // lblScore(0..1); the second is "" when it is not shown
  std::optional<std::uint32_t> secondPlayerColour;  // lblScoreSpeler(1) and lblScore(1)
  std::string bommen, opmerking, tijd, jouwRecordTijd, recordTijd, verdieping, vlaggen;
};

// frmInfo, during play.
struct InfoView {
  int language = 1;
  std::string verdieping, bommen, tijd, score;
};

// frmGewonnen writes its own texts from the language and the player's name (plain, UTF-8).
struct GameCompletedView {
  int language = 1;
  std::string playerName;
};

// frmEindScores at the end of a game: it enters the final scores into the highscore list.
struct EndScoresView {
  int language = 1;
  std::array<std::string, 2> score;  // lblScore(0..1); the second is "" in a one-player game
  std::optional<std::uint32_t> secondPlayerColour;  // lblScoreSpeler(1) and lblScore(1)
  bool twoPlayers = false;
  std::array<std::string, 2> playerNames;  // plain UTF-8, for the captions and the list
  std::array<int, 2> finalScores{};         // the second is entered only with two players
};

class Dialogs : public RecordWindow {
 public:
  // True to play the level, false to stop the game (QuitAnswer).
  virtual bool ShowLevelIntro(const LevelIntroView& view) = 0;
  virtual void ShowInfo(const InfoView& view) = 0;
  virtual void ShowGameCompleted(const GameCompletedView& view) = 0;
  virtual void ShowEndScores(const EndScoresView& view) = 0;
};

}  // namespace tumbrix
