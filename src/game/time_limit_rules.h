// How generous each level set's time limits are, by the fastest win found: the easy set leaves
// a player three to five times the fastest win, the hard ones less. The level verifier holds
// the shipped levels to these rules; the level editor proposes limits by them.
#pragma once

namespace tumbrix {

// A limit lies between minRatio and maxRatio times the fastest win and leaves at least margin
// seconds; a proposal takes factor times the win.
struct TimeLimitRules {
  double factor, minRatio, maxRatio;
  int margin;
};

// The rules of the level set a difficulty plays: 1 and 2 the 1994 set, 3 the 2004 set, 4 the
// Extreem set.
TimeLimitRules TimeLimitRulesOf(int difficulty);

// A limit for a level whose fastest win takes fastestSeconds: factor times it, rounded up, at
// least margin seconds more, no more than a byte holds.
int ProposedTimeLimit(const TimeLimitRules& rules, int fastestSeconds);

}  // namespace tumbrix
