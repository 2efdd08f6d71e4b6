/*
 * Keeps the stored set name and the played folder in step. ChooseLevelSet sets both from one match
 * against the given sets, and SettleLevelSet replays the stored name against the sets on disk now,
 * so a missing set clears both.
 */
#include "game/level_set_choice.h"

#include <algorithm>

namespace tumbrix {

std::vector<OwnSet> PlayableOwnSets(const std::string& dataFolder) {
  std::vector<OwnSet> sets = CompileOwnSets(dataFolder);
  std::erase_if(sets, [](const OwnSet& set) { return set.levels.empty(); });
  return sets;
}

void ChooseLevelSet(Settings& settings, const std::vector<OwnSet>& sets, const std::string& name) {
  const auto set = std::find_if(sets.begin(), sets.end(), [&name](const OwnSet& s) {
    return !name.empty() && s.name == name;
  });
  settings.Extras.LevelSet = set == sets.end() ? std::string() : set->name;
  settings.OwnLevelSet = set == sets.end() ? std::string() : set->folder;
}

void SettleLevelSet(Settings& settings, const std::vector<OwnSet>& sets) {
  ChooseLevelSet(settings, sets, settings.Extras.LevelSet);
}

std::string PlayedLevelSetName(const Settings& settings) {
  std::string folder = settings.OwnLevelSet;
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  // With no '/' left, find_last_of gives npos and npos + 1 wraps to 0, so the whole folder is the
  // name; an empty folder gives "".
  return folder.substr(folder.find_last_of('/') + 1);
}

std::string HighScoresFolder(const Settings& settings, const std::string& dataFolder) {
  return settings.OwnLevelSet.empty() ? dataFolder : settings.OwnLevelSet;
}

}  // namespace tumbrix
