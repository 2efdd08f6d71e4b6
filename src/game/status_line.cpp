#include "game/status_line.h"

#include <algorithm>

#include "game/texts.h"

namespace tumbrix {

std::string StatusLineText(const GameState& s, const Settings& settings) {
  // Between levels (the intro, the end caption) the counters still hold the last level's.
  if (!settings.Extras.ShowStatusLine || !s.GameActive || !s.LevelInPlay) return "";
  const int player = s.CurrentPlayer >= 1 && s.CurrentPlayer <= 2 ? s.CurrentPlayer : 1;
  // Seconds taken by pauses while the ball dies can take the clock below zero: it shows 0.
  return FillText(
      TextId::StatusLine, settings.Language,
      {std::to_string(std::max(0, s.play.TimeLeft)),
       std::to_string(std::max(0, s.play.FlagsTotal - s.play.FlagsTaken)),
       std::to_string(s.play.BombsCarried), settings.PlayerName[static_cast<std::size_t>(player)]});
}

}  // namespace tumbrix
