/*
 * Turns how a level ended into a caption and shows it. LevelEndCaption picks the text in the given
 * language, and for a hazard ending the death sound chooses among the hazard texts. ShowLevelEnd
 * shows that text and waits in sleeps of one tick, pumping messages each time. The wait ends at
 * its deadline, when EndCaptionShown is cleared during the pump, or when the program stops.
 */
#include "game/level_end_caption.h"

#include <algorithm>

#include "game/physics.h"
#include "game/texts.h"

namespace tumbrix {

std::string LevelEndCaption(Language language, LevelEnding ending, int seconds, bool newBestTime,
                            int deathSound) {
  switch (ending) {
    case LevelEnding::Won: {
      std::string text = FillText(TextId::EndLevelComplete, language, {std::to_string(seconds)});
      // The best-time note goes on a second line under the level-complete text.
      if (newBestTime) text += "\n" + std::string(Text(TextId::EndNewBestTime, language));
      return text;
    }
    case LevelEnding::TimeUp: return std::string(Text(TextId::EndTimeUp, language));
    case LevelEnding::Hazard:
      switch (deathSound) {
        case kSoundDeathWater: return std::string(Text(TextId::EndWater, language));
        case kSoundDeathFire: return std::string(Text(TextId::EndFire, language));
        case kSoundDeathElectricity: return std::string(Text(TextId::EndElectricity, language));
        case kSoundDeathLaser: return std::string(Text(TextId::EndLaser, language));
        // Sounds with no text of their own, 0 among them, get the generic deadly-tile text.
        default: return std::string(Text(TextId::EndDeadlyTile, language));
      }
    case LevelEnding::GaveUp: return std::string(Text(TextId::EndGaveUp, language));
    case LevelEnding::None: break;
  }
  // None leaves the switch and gives an empty caption, which ShowLevelEnd does not show.
  return "";
}

void ShowLevelEnd(GameContext& ctx, const std::string& caption) {
  GameState& s = ctx.state;
  if (caption.empty() || s.StopRequested) return;
  ctx.screen.ShowCaption(caption);
  s.EndCaptionShown = true;
  const std::int64_t end = ctx.host.TickCount() + kEndCaptionMs;
  // EndCaptionShown can be cleared while messages are pumped, which ends the wait early.
  while (s.EndCaptionShown && !s.StopRequested) {
    const std::int64_t now = ctx.host.TickCount();
    if (now >= end) break;
    // Sleeps one tick at most and never past the deadline, so messages are pumped every tick.
    ctx.host.SleepUntil(std::min(now + kTickMs, end));
    ctx.host.PumpMessages();
  }
  s.EndCaptionShown = false;
  ctx.screen.ShowCaption("");
  // A key held as the level ended is not held into the next one.
  s.play.KeyRight = s.play.KeyLeft = s.play.KeyFire = false;
}

}  // namespace tumbrix
