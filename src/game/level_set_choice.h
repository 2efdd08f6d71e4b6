// Which levels new games play: the game's own, or one of the player's own sets. The choice is
// stored by the set's name (Extras.LevelSet, in "Tumbrix.ini"); the folder played
// (Settings::OwnLevelSet) is settled from it as a game starts, so that a set chosen in the
// options during a game waits for the next game.
#pragma once

#include <string>
#include <vector>

#include "files/settings.h"
#include "game/own_level_sets.h"

namespace tumbrix {

// The own sets a game can play, in name order: those with at least one level that reads.
std::vector<OwnSet> PlayableOwnSets(const std::string& dataFolder);

// Makes the set of this name the one new games play, stored and in effect; "" or a name that
// is none of the sets chooses the game's levels.
void ChooseLevelSet(Settings& settings, const std::vector<OwnSet>& sets, const std::string& name);

// The stored choice settled against the sets there are: a set that has gone away (or lost its
// last good level) falls back to the game's levels, without a word.
void SettleLevelSet(Settings& settings, const std::vector<OwnSet>& sets);

// The name of the own set the game under way plays ("" the game's levels): its folder's.
std::string PlayedLevelSetName(const Settings& settings);

// The folder of the top ten that a game in the current level set enters its scores into: an
// own set keeps its own "scores.dat" in its folder, apart from the game's.
std::string HighScoresFolder(const Settings& settings, const std::string& dataFolder);

}  // namespace tumbrix
