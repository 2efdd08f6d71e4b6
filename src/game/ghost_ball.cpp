/*
 * Replays a kept run beside the play: GhostBall steps its own LevelRunner, built from the level
 * file and the tape, applies the tape's key changes as their ticks come and copies its ball into
 * the overlay, and ChooseGhost drops any earlier ghost and builds a new one only when a kept run
 * is found.
 */
#include "game/ghost_ball.h"

#include "files/file_io.h"
#include "game/level_loader.h"
#include "game/play_loop.h"
#include "game/run_files.h"
#include "game/run_keeping.h"

namespace tumbrix {

GhostBall::GhostBall(std::span<const unsigned char> levelFile, const Tape& run)
    : runner_(levelFile, TapeRules(run), run.start), changes_(run.changes) {}

void GhostBall::Step(PlayOverlay& overlay) {
  if (runner_.Ended()) {
    overlay.ghostShown = false;
    return;
  }
  runner_.Step();
  // Changes are taken in order; one whose tick is already past is passed over unapplied, and a key
  // set after tick n acts from the next Step on.
  for (; next_ < changes_.size() && changes_[next_].tick <= runner_.Ticks(); ++next_) {
    if (changes_[next_].tick == runner_.Ticks())
      runner_.SetKey(changes_[next_].key, changes_[next_].down);
  }
  const LevelPlay& play = runner_.Play();
  // A ghost that has died or left is gone with its explosion or its exit.
  overlay.ghostShown = !runner_.Ended() && !play.Dying && !play.Exiting;
  overlay.ghostX = play.BallX;
  overlay.ghostY = play.BallY;
  overlay.ghostFrame = play.BallFrame;
}

void ChooseGhost(GameContext& ctx, int level) {
  GameState& s = ctx.state;
  s.ghost.reset();
  s.overlay.ghostShown = false;
  const Settings& settings = ctx.settings;
  // The game type for the current player count decides which kinds of kept run are looked for.
  const int gameType = settings.TwoPlayers ? settings.GameType2 : settings.GameType1;
  std::vector<RunKind> kinds;
  if (gameType == 2) {
    kinds = {RunKind::Best};
  } else if (gameType == 3) {
    kinds = {RunKind::Record};
  } else if (settings.Extras.GhostAlways) {
    kinds = {RunKind::Best, RunKind::Record};
  }
  if (kinds.empty()) return;
  std::string file;
  if (const std::optional<Tape> run = KeptRunOfLevel(ctx, level, kinds, true, file)) {
    s.ghost = std::make_shared<GhostBall>(
        std::span(reinterpret_cast<const unsigned char*>(file.data()), file.size()), *run);
  }
}

}  // namespace tumbrix
