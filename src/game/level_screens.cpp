/*
 * Builds the views of the game's dialogs from the state and the settings and shows them. The level
 * intro shows the level's counts, hint and best times and can replay the best known run as often
 * as asked. The information, game-completed and end-score dialogs are shown over the frozen game.
 * At the end of a game the players' scores go into the high-score list, which is saved. A level's
 * time is stored in the records of the set played, and a broken record is announced.
 */
#include "game/level_screens.h"

#include "files/high_scores.h"
#include "game/animation.h"
#include "game/frozen_frame.h"
#include "game/label_text.h"
#include "game/level_loader.h"
#include "game/play_loop.h"
#include "game/run_watching.h"
#include "game/texts.h"

namespace tumbrix {

namespace {

// Any player number outside the array reads as score 0, and LevelOf does the same for the level.
int ScoreOf(const GameState& s, int player) {
  return player >= 1 && player < static_cast<int>(s.PlayerScore.size())
             ? s.PlayerScore[static_cast<std::size_t>(player)]
             : 0;
}

int LevelOf(const GameState& s, int player) {
  return player >= 1 && player < static_cast<int>(s.PlayerLevel.size())
             ? s.PlayerLevel[static_cast<std::size_t>(player)]
             : 0;
}

const std::string& NameOf(const Settings& settings, int player) {
  // The function returns a reference, so the name for a player outside 1..2 must outlive the call,
  // hence a static empty string.
  static const std::string kNone;
  return player >= 1 && player <= 2 ? settings.PlayerName[static_cast<std::size_t>(player)] : kNone;
}

}  // namespace

bool ShowLevelIntro(GameContext& ctx, int level, const std::string& title) {
  GameState& s = ctx.state;
  const Settings& settings = ctx.settings;
  // The new level is drawn and the messages are pumped so that it is on the window before it is
  // frozen behind the intro.
  DrawFrame(s.play, &ctx.screen);  // the new level on the window
  ctx.host.PumpMessages();
  FreezeFrame(ctx, true);

  LevelIntroView v;
  const Language language = settings.Language;
  v.language = language;
  const std::string& name = NameOf(settings, s.CurrentPlayer);
  // Without texts for the language the heading and the players' captions keep their design.
  if (HasTexts(language)) {
    v.speler = FillText(TextId::IntroGetReady, language, {LabelText(name)});
    for (int p = 1; p <= 2; ++p) {
      v.scoreSpeler[static_cast<std::size_t>(p - 1)] =
          FillText(TextId::ScoreOfPlayer, language, {LabelText(NameOf(settings, p))});
    }
  }
  v.score[0] = std::to_string(ScoreOf(s, 1));
  if (settings.TwoPlayers) {
    v.score[1] = std::to_string(ScoreOf(s, 2));
  } else {
    // With one player, the second score stays empty and is drawn in the hiding colour.
    v.secondPlayerColour = kHidingColour;
  }
  v.bommen = std::to_string(s.play.BombsTotal);
  v.opmerking = FillText(TextId::IntroRemark, language, {LabelText(title)});
  v.tijd = SecondsText(s.play.TimeLimit, language);
  const int difficulty = CurrentDifficulty(s, settings);
  // An own level set keeps its hints in "s<n>.txt" in its own folder. Otherwise the hint file
  // beside the level in the program folder is read.
  const LevelHint hint =
      settings.OwnLevelSet.empty()
          ? LoadLevelHint(s.AppPath, difficulty, level)
          : LoadSourceHint(settings.OwnLevelSet + "s" + std::to_string(level) + ".txt");
  v.hint = LabelText(language == Language::Dutch ? hint.dutch : hint.english);
  const std::string records = RecordsFolder(s, settings, difficulty);
  v.jouwRecordTijd = SecondsText(ReadOwnBestTime(records, name, level), language);
  v.recordTijd = SecondsText(ReadAbsoluteBestTime(records, level), language);
  v.verdieping = std::to_string(level);
  v.vlaggen = std::to_string(s.play.FlagsTotal);

  std::string levelFile;
  // BestRunOfLevel also fills levelFile with the bytes the run is replayed on. The watch line is
  // offered only when a run exists.
  const std::optional<Tape> best = BestRunOfLevel(ctx, level, levelFile);
  if (best) v.watchLine = Text(TextId::IntroWatchBest, language);

  // The count is raised for the whole intro, watching included, and lowered on every way out of
  // the loop.
  ++s.OpenGameDialogs;
  IntroAnswer answer = ctx.dialogs.ShowLevelIntro(v);
  // Watching leaves the level as it was; the intro comes back after it.
  while (answer == IntroAnswer::Watch && best && !s.StopRequested) {
    // The span points into levelFile, which must stay alive until WatchRun returns.
    const std::span<const unsigned char> file(
        reinterpret_cast<const unsigned char*>(levelFile.data()), levelFile.size());
    WatchRun(ctx, {file, level, *best, RunCaption(*best, level, language)});
    if (s.StopRequested) break;
    FreezeFrame(ctx, true);  // the level as it was, behind the intro again
    answer = ctx.dialogs.ShowLevelIntro(v);
  }
  // Every answer except Stop gives true. This includes a Watch answer whose loop was left because
  // a stop was requested.
  s.QuitAnswer = answer != IntroAnswer::Stop;
  --s.OpenGameDialogs;
  FreezeFrame(ctx, false);
  // Keys held when the intro opened are let go, so that none keeps steering into the level's first
  // tick.
  s.play.KeyRight = s.play.KeyLeft = s.play.KeyFire = false;
  return s.QuitAnswer;
}

void ShowInfo(GameContext& ctx) {
  ShowOverFrozenGame(ctx, [&ctx] {
    GameState& s = ctx.state;
    InfoView v;
    v.language = ctx.settings.Language;
    v.verdieping = std::to_string(LevelOf(s, s.CurrentPlayer));
    v.bommen = std::to_string(s.play.BombsCarried);
    v.tijd = SecondsText(s.play.TimeLeft, v.language);
    v.score = std::to_string(ScoreOf(s, s.CurrentPlayer));
    ctx.dialogs.ShowInfo(v);
    --s.play.TimeLeft;  // looking at the information costs a second, like a pause
  });
}

void ShowGameCompleted(GameContext& ctx) {
  ShowOverFrozenGame(ctx, [&ctx] {
    GameCompletedView v;
    v.language = ctx.settings.Language;
    v.playerName = NameOf(ctx.settings, ctx.state.CurrentPlayer);
    ctx.dialogs.ShowGameCompleted(v);
  });
}

void ShowEndScores(GameContext& ctx) {
  // When a stop was requested, the end scores are neither shown nor merged into the saved list.
  if (ctx.state.StopRequested) return;
  ShowOverFrozenGame(ctx, [&ctx] {
    const GameState& s = ctx.state;
    const Settings& settings = ctx.settings;
    EndScoresView v;
    v.language = settings.Language;
    v.playerNames = {settings.PlayerName[1], settings.PlayerName[2]};
    v.highScores = LoadHighScores(s.DataFolder());
    // Player 1 first, so that of two equal scores player 1's ranks higher.
    AddHighScore(v.highScores, settings.PlayerName[1], ScoreOf(s, 1));
    v.score[0] = std::to_string(ScoreOf(s, 1));
    if (settings.TwoPlayers) {
      AddHighScore(v.highScores, settings.PlayerName[2], ScoreOf(s, 2));
      v.score[1] = std::to_string(ScoreOf(s, 2));
    } else {
      v.secondPlayerColour = kHidingColour;
    }
    // A list that cannot be written is still shown with the new entries.
    SaveHighScores(s.DataFolder(), v.highScores);
    ctx.dialogs.ShowEndScores(v);
  });
}

// A view of the saved list alone: it is not the end of a game, both scores are hidden, and nothing
// is added or saved.
void ShowHighScores(GameContext& ctx) {
  EndScoresView v;
  v.language = ctx.settings.Language;
  v.endOfGame = false;
  v.playerNames = {ctx.settings.PlayerName[1], ctx.settings.PlayerName[2]};
  v.secondPlayerColour = kHidingColour;
  v.scoresColour = kHidingColour;
  v.highScores = LoadHighScores(ctx.state.DataFolder());
  ctx.dialogs.ShowEndScores(v);
}

RecordBrokenView RecordBrokenTexts(Language language, const std::string& name,
                                   const RecordOutcome& outcome, int seconds) {
  RecordBrokenView v;
  v.language = language;
  v.proficiat = FillText(TextId::RecordCongratulation, language, {LabelText(name)});
  // An absolute record and an own record use different texts; both are filled with the old time
  // and the new seconds.
  const TextId tekst =
      outcome.kind == RecordKind::Absolute ? TextId::RecordAbsolute : TextId::RecordOwn;
  v.tekst = FillText(tekst, language, {std::to_string(outcome.oldTime), std::to_string(seconds)});
  return v;
}

RecordOutcome StoreLevelTime(GameContext& ctx, int level, int seconds) {
  const std::string& name = NameOf(ctx.settings, ctx.state.CurrentPlayer);
  // The records folder is that of the current player's difficulty, or the own set's folder.
  // RecordLevelTime decides which record, if any, the time breaks.
  const std::string records =
      RecordsFolder(ctx.state, ctx.settings, CurrentDifficulty(ctx.state, ctx.settings));
  return RecordLevelTime(records, name, level, seconds);
}

void AnnounceRecord(GameContext& ctx, const RecordOutcome& outcome, int seconds) {
  // When no record was broken, no dialog is shown.
  if (outcome.kind == RecordKind::None) return;
  const std::string& name = NameOf(ctx.settings, ctx.state.CurrentPlayer);
  ctx.dialogs.ShowRecordBroken(RecordBrokenTexts(ctx.settings.Language, name, outcome, seconds));
}

void RecordTime(GameContext& ctx, int level, int seconds) {
  AnnounceRecord(ctx, StoreLevelTime(ctx, level, seconds), seconds);
}

}  // namespace tumbrix
