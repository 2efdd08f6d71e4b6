/*
 * Turns a difficulty into its time-limit rules and proposes a level's limit from its fastest win;
 * difficulties other than 3 and 4 get the easy rules.
 */
#include "game/time_limit_rules.h"

#include <algorithm>
#include <cmath>

namespace tumbrix {

TimeLimitRules TimeLimitRulesOf(int difficulty) {
  if (difficulty == 3) return {2.5, 2.0, 3.0, 8};
  if (difficulty == 4) return {1.75, 1.3, 2.0, 5};
  return {4.0, 3.0, 5.0, 10};
}

int ProposedTimeLimit(const TimeLimitRules& rules, int fastestSeconds) {
  const int byFactor = static_cast<int>(std::ceil(rules.factor * fastestSeconds));
  // With the easy rules, a 20-second win gives max(ceil(80.0), 30) = 80.
  return std::clamp(std::max(byFactor, fastestSeconds + rules.margin), 1, 255);
}

}  // namespace tumbrix
