// Every text the player sees, in every language the game speaks: one table (texts.cpp) with a
// row per text and a column per language, so that another language is one more column. A text
// that holds a name or a number has the placeholders {1}, {2}, ... that FillText fills. Label
// texts write "&&" for one "&".
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "files/language.h"

namespace tumbrix {

enum class TextId : int {
  // The main menu.
  MenuTitle,
  MenuNewGame,
  MenuHighScores,
  MenuOptions,
  MenuHelp,
  MenuCredits,
  MenuQuit,
  // The new-game window.
  NewGameTitle,
  NewGamePlayers,
  NewGameOnePlayer,
  NewGameTwoPlayers,
  NewGameName,  // {1} the player's number
  NewGameGameType,
  NewGameDifficulty,
  NewGameOk,
  // The difficulties and the game types, in the new-game and options windows.
  DifficultyEasy,
  DifficultyNormal,
  DifficultyHard,
  DifficultyExtreme,
  GameTypeNormal,
  GameTypeAlwaysMoveOn,  // one player
  GameTypeFastestWins,   // two players
  GameTypeImproveYourself,
  GameTypeImproveRecord,
  // The options window.
  OptionsOk,
  OptionsConfiguration,
  OptionsStartAtLevel,
  OptionsStartLevel,  // {1} the level
  OptionsEpisode,     // {1} the episode's numeral
  OptionsGameOptions,
  OptionsAskAtNewGame,
  OptionsMultiPlayer,
  OptionsOnePlayer,
  OptionsTwoPlayers,
  OptionsPlayerFrame,  // {1} the player's name as a label text, {2} the player's number
  OptionsGameType,
  OptionsMirror,
  OptionsAudio,
  OptionsSound,
  OptionsEnvironment,
  OptionsMusic,
  OptionsInput,
  OptionsNostalgiaFrame,
  OptionsNostalgia,
  OptionsLanguageFrame,
  LanguageName,       // the name of the column's own language, on its option button
  DefaultPlayerName,  // {1} the player's number
  JoystickKeyboard,
  JoystickDevice,  // {1} its number of buttons
  // The level intro and the information window.
  IntroGetReady,  // {1} the player's name as a label text
  IntroRemark,    // {1} the level's title as a label text
  ScoreOfPlayer,  // {1} the player's name; also the scores window's players' lines
  LevelLabel,     // also the information window's
  IntroFlags,
  IntroBombs,
  IntroTime,
  IntroYourBestTime,
  IntroBestTime,
  IntroStop,
  IntroPlay,
  Seconds,  // {1} whole seconds
  InfoBombsTaken,
  InfoTimeLeft,
  InfoScore,
  ContinueGame,  // the pause and information windows' button
  // Pause and the quit question.
  PauseTitle,
  QuitQuestion,
  QuitYes,
  QuitNo,
  // Game completed, record broken, scores.
  Wow,                      // the closing button of the scores, game-completed and notice windows
  CompletedCongratulation,  // {1} the player's name as typed
  CompletedText,
  RecordCongratulation,  // {1} the player's name as a label text
  RecordAbsolute,        // {1} the old time, {2} the new one, in seconds
  RecordOwn,             // the same
  RecordWow,
  ScoresTitle,
  ScoresHeading,
  // Help.
  HelpTitle,
  HelpGoal,
  HelpKeys,
  HelpArrowKeys,
  HelpMoveBall,
  HelpSpaceBar,
  HelpExplodeBomb,
  HelpEscape,
  HelpGiveUp,
  HelpP,
  HelpPause,
  HelpEnter,
  HelpShowInformation,
  HelpOptions,
  HelpO,
  // Credits.
  CreditsTitle,
  CreditsProgramming,
  CreditsGraphics,
  CreditsSound,
  CreditsMusic,
  CreditsLevels,
  CreditsThanks,
  CreditsTeam,
  CreditsArtGenerator,
  CreditsSoundMaker,
  CreditsMusicProgram,
  CreditsSolver,
  CreditsTestSuite,
  CreditsAbout,
  // The closing notice.
  NoticeTitle,
  NoticeFree,
  NoticeShare,
  NoticeMoreInformation,
  NoticeDontShowAgain,
  NoticeAddress,  // the maker's site, a page for each language
  // The main window's busy label.
  Working,
  // The title picture's invitation (drawn into it when the art is made).
  TitleInvitation,
  // The level editor and its checks, and own level sets.
  EditorCheckNoBall,
  EditorCheckSeveralBalls,
  EditorCheckNoExit,
  EditorCheckSeveralLifts,
  EditorCheckFlagSealed,
  EditorCheckExitSealed,
  EditorCheckNoTitle,
  EditorCheckNotProven,
  EditorTitle,
  EditorCellEmpty,
  EditorCellWall,
  EditorCellBrick,
  EditorCellFlag,
  EditorCellBomb,
  EditorCellHazard,
  EditorCellExit,
  EditorCellBall,
  EditorCellLift,
  EditorLevelTitle,
  EditorColour,
  EditorTime,
  EditorLiftDirection,
  EditorLiftUp,
  EditorLiftDown,
  EditorHintDutch,
  EditorHintEnglish,
  EditorDifficulty,
  EditorMirror,
  EditorTestPlay,
  EditorProve,
  EditorCancel,
  EditorSave,
  EditorNew,
  EditorSetName,
  EditorLevelNumber,
  EditorProving,
  EditorWinnable,
  EditorNoWin,
  EditorProofCancelled,
  EditorProposedLimit,
  EditorUseLimit,
  EditorWatch,
  EditorSaved,
  EditorSaveFailed,
  EditorBadSetName,
  EditorRecoveryOffer,
  EditorChecks,
  EditorAllGood,
  EditorRunPlayer,  // the name a proof's winning run is shown under
  EditorOpen,
  EditorImport,
  EditorImportTitle,       // the folder dialog's title
  EditorImported,          // {1} the number of levels, {2} the set
  EditorImportNoSources,   // {1} the folder
  EditorImportUnreadable,  // {1} the folder
  EditorImportAllBroken,   // {1} the folder
  EditorImportCannotWrite,
  EditorShippedLevel,
  EditorOpenCopy,
  EditorOpenedCopy,  // {1} the level set, {2} the level
  OwnSetBrokenSource,
  EditorBrokenSources,  // over the own sources left out, when the editor opens
  NewGameLevelSet,
  NewGameShippedLevels,
  // Watching runs: the caption over a watched run, the replay window, the title's demo.
  ReplayCaption,  // {1} the player, {2} the level, {3} the run's seconds
  ReplayPaused,
  ReplaySpeed,  // {1} the speed
  ReplayKeys,
  ReplaysTitle,
  ReplaysLine,  // {1} the level set, {2} the level, {3} the kind, {4} the player, {5} seconds
  ReplaysRecord,
  ReplaysBest,
  ReplaysLast,
  ReplaysNone,
  ReplaysWatch,
  DemoCaption,
  IntroWatchBest,  // the level intro's offer to watch the level's best run
  // The caption at the end of a level.
  EndLevelComplete,  // {1} the seconds used
  EndNewBestTime,
  EndTimeUp,
  EndWater,
  EndFire,
  EndElectricity,
  EndLaser,
  EndDeadlyTile,  // a deadly tile of a picture set that names none of the four
  EndGaveUp,
  // Play held while the main window has lost the focus.
  FocusPaused,
  // The status line over the board: {1} seconds left, {2} flags left, {3} bombs carried, {4}
  // the player's name.
  StatusLine,
  // The extra options window (X in the menu) and the menu's line that names the extra keys.
  ExtraOptionsTitle,
  ExtraShowStatusLine,
  ExtraGhostAlways,
  ExtraOptionsOk,
  MenuExtraKeys,
  // The new-game window: which choice Enter keeps on the page shown ({1} the choice).
  NewGameEnterKeeps,
  // The new-game step's row to the next page of own level sets ({1} that page, {2} the pages).
  NewGameMoreLevelSets,
  // Under an own level set's top ten: {1} the set.
  ScoresOwnLevelSet,
  Count
};

// True for a language the table has a column for.
constexpr bool HasTexts(Language language) {
  return static_cast<int>(language) >= 0 && static_cast<int>(language) < kLanguageCount;
}

// The text in a language; a language without a column reads the English text.
std::string_view Text(TextId id, Language language);

// The text with each placeholder {n} replaced by the n-th value; values are not searched for
// placeholders themselves, and a placeholder without a value stays as it is.
std::string FillText(TextId id, Language language, std::initializer_list<std::string_view> values);

// The busy label's caption for a language; a language without texts keeps the current caption.
std::string WorkingCaption(Language language, const std::string& current);

}  // namespace tumbrix
