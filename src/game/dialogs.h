// Every window the game and the main window open, as the game sees them. The game computes
// every name, number and colour they show (and most texts built from them) and reads and writes
// every file behind them; the windows take their other texts from the table of texts in their
// language, lay them out, ask the player and close. Label texts already have every "&" doubled
// where a name or title is shown.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/extra_settings.h"
#include "files/high_score_list.h"
#include "files/language.h"

namespace tumbrix {

// The main menu's entries. The menu can also answer 6..8 (its keys "7" to "9"), which match no
// entry and, like None, choose nothing.
enum class MenuChoice : int {
  None = -1,
  NewGame = 0,
  HighScores = 1,
  Options = 2,
  Help = 3,
  Credits = 4,
  Quit = 5,
  // Beyond the six entries: keys of their own, never a digit.
  ExtraOptions = 9,  // X: the settings beyond the specified ones
  Replays = 10,      // R: the replay window
  LevelEditor = 20,  // L: the level editor
};

// Blue that all but vanishes on the windows' dark-blue background: hides the second player's
// score line in a one-player game.
constexpr std::uint32_t kHidingColour = 0x0000C0;

// frmMenu, and the new-game window that its new-game entry may open.
struct MenuView {
  std::vector<std::string> playerNames;  // the names list, offered in the name boxes (UTF-8)
};

// frmOpties.
struct OptionsView {
  std::vector<std::string> playerNames;  // the names list, offered in the name boxes (UTF-8)
};

// frmExtraOpties: the settings the game has beyond the specified ones, one box each.
struct ExtraOptionsView {
  Language language = Language::English;
  ExtraSettings extras;  // as the boxes start
};

// frmGratis, as the program closes.
struct ClosingNoticeView {
  Language language = Language::English;
  // The "don't show again" box, the moment it changes: true ticked, false cleared.
  std::function<void(bool)> dontShowAgain;
};

// frmTussenLevels, before every level.
struct LevelIntroView {
  Language language = Language::English;
  // lblSpeler and lblScoreSpeler(0..1); empty for a language without texts (keep design texts).
  std::optional<std::string> speler;
  std::array<std::optional<std::string>, 2> scoreSpeler;
  std::array<std::string, 2> score;  // lblScore(0..1); the second is "" when it is not shown
  std::optional<std::uint32_t> secondPlayerColour;  // lblScoreSpeler(1) and lblScore(1)
  std::string bommen, opmerking, tijd, jouwRecordTijd, recordTijd, verdieping, vlaggen;
  // The level's hint in the player's language (a label text), under the remark; "" for none.
  std::string hint;
  // The line that offers the best run of the level to watch (W); "" when there is none.
  std::string watchLine;
};

// How the level intro was left: stop the game, play, or watch the level's best run first.
enum class IntroAnswer { Stop, Play, Watch };

// frmInfo, during play.
struct InfoView {
  Language language = Language::English;
  std::string verdieping, bommen, tijd, score;
};

// frmGewonnen writes its own texts from the language and the player's name (plain, UTF-8).
struct GameCompletedView {
  Language language = Language::English;
  std::string playerName;
};

// frmEindScores: the top ten and the scores of the game. At the end of a game the game has
// entered its final scores into the list (and saved it) before; from the menu it is the stored
// list.
struct EndScoresView {
  Language language = Language::English;
  bool endOfGame = true;
  std::array<std::string, 2> score;  // lblScore(0..1); the second is "" in a one-player game
  std::optional<std::uint32_t> secondPlayerColour;  // lblScoreSpeler(1) and lblScore(1)
  // lblScores and both players' lines: hidden when the list is shown from the menu.
  std::optional<std::uint32_t> scoresColour;
  std::array<std::string, 2> playerNames;  // plain UTF-8, for the players' lines
  HighScoreList highScores;                // the names shown as typed
};

// frmRecordGebroken, after a level won in a record time.
struct RecordBrokenView {
  Language language = Language::English;
  std::string proficiat, tekst;  // lblProficiat, lblTekst
};

class LevelEditorSession;

// How the level editor window was left: closed, to play the level as it stands, or to watch
// its winning run.
enum class EditorExit { Close, TestPlay, WatchRun };
// The replay window: one line per recorded run.
struct ReplayListView {
  Language language = Language::English;
  std::vector<std::string> lines;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // frmMenu. The new-game entry runs frmKeuzes first when the settings ask for it; cancelling
  // that answers None.
  virtual MenuChoice ShowMenu(const MenuView& view) = 0;
  // frmOpties: opened and left open; the game goes on behind it. Asked again while it is
  // open, it comes forward as it is.
  virtual void ShowOptions(const OptionsView& view) = 0;
  virtual void CloseOptions() = 0;  // as the program closes, if it is open
  // frmExtraOpties, modal: the settings as ticked when confirmed, nothing when cancelled.
  virtual std::optional<ExtraSettings> ShowExtraOptions(const ExtraOptionsView& view) = 0;
  virtual void ShowHelp() = 0;     // frmHelp
  virtual void ShowCredits() = 0;  // frmCredits
  virtual void ShowPause() = 0;    // frmPauze
  // frmQuit: true to quit.
  virtual bool AskQuit() = 0;
  // frmGratis, as the program closes.
  virtual void ShowClosingNotice(const ClosingNoticeView& view) = 0;

  // frmTussenLevels: true to play the level, false to stop the game (QuitAnswer).
  virtual IntroAnswer ShowLevelIntro(const LevelIntroView& view) = 0;
  virtual void ShowInfo(const InfoView& view) = 0;                    // frmInfo
  virtual void ShowGameCompleted(const GameCompletedView& view) = 0;  // frmGewonnen
  virtual void ShowRecordBroken(const RecordBrokenView& view) = 0;    // frmRecordGebroken
  // frmEindScores, at the end of a game or, from the menu, only showing the list.
  virtual void ShowEndScores(const EndScoresView& view) = 0;
  // The level editor over the title screen, on the session it edits.
  virtual EditorExit ShowLevelEditor(LevelEditorSession& session) = 0;
  // The replay window: the index of the run chosen to watch, -1 for none.
  virtual int ChooseReplay(const ReplayListView& view) = 0;
};

}  // namespace tumbrix
