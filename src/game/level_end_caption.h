// The end of a level said: a short caption over the last frame, before the next intro or the
// scores, of what ended the level.
#pragma once

#include <string>

#include "game/context.h"
#include "game/level_ending.h"

namespace tumbrix {

// How long the caption stays, unless a typed key cuts it short.
constexpr int kEndCaptionMs = 1500;

// The caption in a language: a level won with the seconds used (and a new best time when it is
// one), the time up, the deadly tile of the death sound that ended the ball, or given up. ""
// for a level not played to an end.
std::string LevelEndCaption(Language language, LevelEnding ending, int seconds, bool newBestTime,
                            int deathSound);

// Shows the caption over the frame on the window and waits, pumping messages, for
// kEndCaptionMs or a typed key. Nothing for an empty caption or while the program is closing.
void ShowLevelEnd(GameContext& ctx, const std::string& caption);

}  // namespace tumbrix
