#include "game/game_driver.h"

#include "game/ghost_ball.h"
#include "game/level_end_caption.h"
#include "game/level_preparation.h"
#include "game/level_screens.h"
#include "game/own_level_sets.h"
#include "game/play_loop.h"
#include "game/run_keeping.h"
#include "game/sprite_sets.h"

namespace tumbrix {

namespace {

void StartGame(GameContext& ctx, int slots) {
  GameState& s = ctx.state;
  ctx.screen.ShowTitle(false);
  ctx.host.PumpMessages();
  s.PlayerLevel.assign(static_cast<std::size_t>(slots) + 1, 0);
  s.PlayerScore.assign(static_cast<std::size_t>(slots) + 1, 0);
  s.CurrentPlayer = 1;
  ctx.host.SetGameTimer(false);
  s.GameActive = true;
}

// The start level chosen in the options belongs to the game's sets; an own set starts at 1.
int FirstLevel(const Settings& settings) {
  return settings.OwnLevelSet.empty() ? settings.StartLevel : 1;
}

void FreeLevel(GameContext& ctx) {
  FreeSets(ctx.state, ctx.sprites, SpriteKind::Level);
  FreeSets(ctx.state, ctx.sprites, SpriteKind::Board);
}

// Prepares and introduces the current player's level; false when the game ends here.
bool IntroduceLevel(GameContext& ctx, int level, bool markReached) {
  GameState& s = ctx.state;
  if (!PrepareLevel(ctx, level)) {
    FreeLevel(ctx);
    return false;
  }
  if (markReached && level >= 1 && level <= kLevelCount) {
    // An own set keeps the levels reached in its folder, apart from the game's.
    if (ctx.settings.OwnLevelSet.empty()) {
      ctx.settings.LevelReached[static_cast<std::size_t>(level)] = true;
    } else {
      MarkOwnLevelReached(ctx.settings.OwnLevelSet, level);
    }
  }
  // A close confirmed while the intro was open ends the game as well.
  if (!ShowLevelIntro(ctx, level, s.LevelTitle) || s.StopRequested) {
    FreeLevel(ctx);
    return false;
  }
  ChooseGhost(ctx, level);
  return true;
}

// Says how the level ended; a won level's time is recorded first, so that the caption can say
// a new best time, and a broken record is announced after it.
void EndLevel(GameContext& ctx, int level, bool won) {
  GameState& s = ctx.state;
  const int seconds = s.play.TimeLimit - s.play.TimeLeft + 1;
  const RecordOutcome outcome = won ? StoreLevelTime(ctx, level, seconds) : RecordOutcome{};
  ShowLevelEnd(ctx, LevelEndCaption(ctx.settings.Language, s.LastLevelEnding, seconds,
                                    outcome.kind != RecordKind::None, s.play.DeathSound));
  if (won) AnnounceRecord(ctx, outcome, seconds);
}

// Scores a won level.
void ScoreWin(GameContext& ctx) {
  GameState& s = ctx.state;
  s.PlayerScore[static_cast<std::size_t>(s.CurrentPlayer)] +=
      kLevelPointsBase - (s.play.TimeLimit - s.play.TimeLeft);
}

void EndGame(GameContext& ctx) {
  GameState& s = ctx.state;
  FreeSets(s, ctx.sprites, SpriteKind::Fixed);
  s.play.DeathSound = 0;
  s.GameActive = false;
  if (s.StopRequested) return;
  ctx.screen.ShowTitle(true);
  ctx.screen.ClearWindow();
  ctx.music.PlayMusic(s.AppPath + kTitleMusic);
  ShowEndScores(ctx);
}

}  // namespace

void RunGame(GameContext& ctx, int players) {
  GameState& s = ctx.state;
  players = players == 2 ? 2 : 1;
  StartGame(ctx, players);
  for (int p = 1; p <= players; ++p) {
    s.PlayerLevel[static_cast<std::size_t>(p)] = FirstLevel(ctx.settings);
  }
  LoadFixedSets(s, ctx.sprites);

  auto levelOf = [&s](int p) -> int& { return s.PlayerLevel[static_cast<std::size_t>(p)]; };
  auto next = [players](int p) { return p % players + 1; };
  bool over = false;
  while (!over) {
    const int player = s.CurrentPlayer;
    const int level = levelOf(player);
    if (!IntroduceLevel(ctx, level, true)) break;
    const bool won = PlayLevel(ctx);
    KeepRun(ctx, level, won);  // before the time is recorded: it compares with the best so far
    EndLevel(ctx, level, won);
    if (won) {
      ScoreWin(ctx);
      if (++levelOf(player) > kLevelCount) {
        ShowGameCompleted(ctx);
        bool someoneLeft = false;
        for (int p = 1; p <= players; ++p) someoneLeft = someoneLeft || levelOf(p) <= kLevelCount;
        if (someoneLeft) {
          do s.CurrentPlayer = next(s.CurrentPlayer);
          while (levelOf(s.CurrentPlayer) > kLevelCount);
        } else {
          over = true;
        }
      }
    } else {
      int& score = s.PlayerScore[static_cast<std::size_t>(player)];
      score = score > kLostLevelPenalty ? score - kLostLevelPenalty : 0;
      s.CurrentPlayer = next(player);
      if (levelOf(s.CurrentPlayer) > kLevelCount) s.CurrentPlayer = player;
    }
    s.play.DeathSound = 0;
    FreeLevel(ctx);
    if (s.StopRequested) over = true;
  }
  EndGame(ctx);
}

void RunLevelByLevelGame(GameContext& ctx, int players) {
  GameState& s = ctx.state;
  players = players == 2 ? 2 : 1;
  StartGame(ctx, 2);  // two score slots whatever the number of players
  LoadFixedSets(s, ctx.sprites);

  bool over = false;
  for (int level = FirstLevel(ctx.settings); level <= kLevelCount && !over; ++level) {
    for (int player = 1; player <= players && !over; ++player) {
      s.CurrentPlayer = player;
      s.PlayerLevel[static_cast<std::size_t>(player)] = level;
      if (!IntroduceLevel(ctx, level, false)) {  // this game type marks no level reached
        over = true;
        break;
      }
      const bool won = PlayLevel(ctx);
      KeepRun(ctx, level, won);
      EndLevel(ctx, level, won);
      if (won) {
        ScoreWin(ctx);
        if (level == kLevelCount) ShowGameCompleted(ctx);
      }
      s.play.DeathSound = 0;
      FreeLevel(ctx);
      if (s.StopRequested) over = true;
    }
  }
  EndGame(ctx);
}

}  // namespace tumbrix
