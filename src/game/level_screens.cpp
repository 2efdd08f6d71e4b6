#include "game/level_screens.h"

#include "game/animation.h"
#include "game/frozen_frame.h"
#include "game/label_text.h"
#include "game/level_loader.h"
#include "game/play_loop.h"

namespace tumbrix {

namespace {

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
  static const std::string kNone;
  return player >= 1 && player <= 2 ? settings.PlayerName[static_cast<std::size_t>(player)] : kNone;
}

}  // namespace

bool ShowLevelIntro(GameContext& ctx, int /*player*/, int level, const std::string& title) {
  GameState& s = ctx.state;
  const Settings& settings = ctx.settings;
  DrawFrame(s.play, &ctx.screen);  // the new level on the window
  ctx.host.PumpMessages();
  FreezeFrame(ctx, true);

  LevelIntroView v;
  v.language = settings.Language;
  const std::string& name = NameOf(settings, s.CurrentPlayer);
  if (settings.Language == 0 || settings.Language == 1) {
    v.speler = (settings.Language == 0 ? "Maak je klaar, " : "Get ready, ") + LabelText(name);
    for (int p = 1; p <= 2; ++p) {
      v.scoreSpeler[static_cast<std::size_t>(p - 1)] =
          "Score " + LabelText(NameOf(settings, p)) + ":";
    }
  }
  v.score[0] = std::to_string(ScoreOf(s, 1));
  if (settings.TwoPlayers) {
    v.score[1] = std::to_string(ScoreOf(s, 2));
  } else {
    v.secondPlayerColour = kHidingColour;
  }
  v.bommen = std::to_string(s.play.BombsTotal);
  v.opmerking = settings.Language == 0 ? LabelText(title) : "GOOD LUCK!";
  v.tijd = SecondsText(s.play.TimeLimit);
  const std::string records = BestTimesFolder(s.DataFolder(), CurrentDifficulty(s, settings));
  v.jouwRecordTijd = SecondsText(ReadOwnBestTime(records, name, level));
  v.recordTijd = SecondsText(ReadAbsoluteBestTime(records, level));
  v.verdieping = std::to_string(level);
  v.vlaggen = std::to_string(s.play.FlagsTotal);

  s.QuitAnswer = ctx.dialogs.ShowLevelIntro(v);
  FreezeFrame(ctx, false);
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
    v.tijd = SecondsText(s.play.TimeLeft);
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
  if (ctx.state.StopRequested) return;
  ShowOverFrozenGame(ctx, [&ctx] {
    const GameState& s = ctx.state;
    const Settings& settings = ctx.settings;
    EndScoresView v;
    v.language = settings.Language;
    v.twoPlayers = settings.TwoPlayers;
    v.playerNames = {settings.PlayerName[1], settings.PlayerName[2]};
    v.finalScores[0] = ScoreOf(s, 1);
    v.score[0] = std::to_string(v.finalScores[0]);
    if (settings.TwoPlayers) {
      v.finalScores[1] = ScoreOf(s, 2);
      v.score[1] = std::to_string(v.finalScores[1]);
    } else {
      v.secondPlayerColour = kHidingColour;
    }
    ctx.dialogs.ShowEndScores(v);
  });
}

void ShowHighScores(GameContext& ctx) {
  EndScoresView v;
  v.language = ctx.settings.Language;
  v.endOfGame = false;
  v.playerNames = {ctx.settings.PlayerName[1], ctx.settings.PlayerName[2]};
  v.secondPlayerColour = kHidingColour;
  v.scoresColour = kHidingColour;
  ctx.dialogs.ShowEndScores(v);
}

RecordBrokenView RecordBrokenTexts(int language, const std::string& name,
                                   const RecordOutcome& outcome, int seconds) {
  const bool dutch = language == 0;
  const std::string old = std::to_string(outcome.oldTime);
  const std::string now = std::to_string(seconds);
  RecordBrokenView v;
  v.proficiat = (dutch ? "Proficiat, " : "Congratulations, ") + LabelText(name) + "!";
  if (outcome.kind == RecordKind::Absolute) {
    v.tekst = dutch ? "Je hebt de absolute beste tijd voor deze wereld (" + old +
                          " sec.) verbeterd! De nieuwe absolute beste tijd is " + now + " sec."
                    : "You have improved the absolute best time for this level (" + old +
                          " sec.)! The new absolute best time is " + now + " sec.";
  } else {
    v.tekst = dutch ? "Je hebt je eigen beste tijd voor deze wereld (" + old +
                          " sec.) verbeterd! Je nieuwe beste tijd is " + now + " sec."
                    : "You have improved your best time for this level (" + old +
                          " sec.)! Your new best time is " + now + " sec.";
  }
  return v;
}

void RecordTime(GameContext& ctx, int level, int seconds) {
  const std::string& name = NameOf(ctx.settings, ctx.state.CurrentPlayer);
  const std::string records =
      BestTimesFolder(ctx.state.DataFolder(), CurrentDifficulty(ctx.state, ctx.settings));
  const RecordOutcome outcome = RecordLevelTime(records, name, level, seconds);
  if (outcome.kind == RecordKind::None) return;
  ctx.dialogs.ShowRecordBroken(RecordBrokenTexts(ctx.settings.Language, name, outcome, seconds));
}

}  // namespace tumbrix
