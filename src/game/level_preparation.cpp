#include "game/level_preparation.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <vector>

#include "files/pad_number.h"
#include "game/level_loader.h"

namespace tumbrix {

namespace {

// ".mid" in any letter case, as the wildcard "*.mid" matches on the game's first platform.
bool EndsWithMid(const std::string& name) {
  if (name.size() < 4) return false;
  std::string ext = name.substr(name.size() - 4);
  for (char& c : ext) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return ext == ".mid";
}

}  // namespace

std::string LevelMusicFile(const std::string& appPath, int level) {
  const std::string folder = appPath + "muziek/";
  const std::string prefix = PadNumber(level, 3);
  std::vector<std::string> matches;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (it->is_directory(ec)) continue;
    const std::string name = it->path().filename().string();
    if (name.size() >= prefix.size() + 4 && name.compare(0, prefix.size(), prefix) == 0 &&
        EndsWithMid(name)) {
      matches.push_back(name);
    }
  }
  if (matches.empty()) return folder;
  return folder + *std::min_element(matches.begin(), matches.end());
}

bool PrepareLevel(GameContext& ctx, int level) {
  GameState& s = ctx.state;
  const Settings& settings = ctx.settings;
  const int player = s.CurrentPlayer >= 1 && s.CurrentPlayer <= 2 ? s.CurrentPlayer : 1;
  const std::string path = LevelFilePath(
      s, settings, settings.PlayerDifficulty[static_cast<std::size_t>(player)], level);
  const std::string background = level >= 1 && level < static_cast<int>(s.LevelBackground.size())
                                     ? s.LevelBackground[static_cast<std::size_t>(level)]
                                     : std::string();
  // Without its file a level would be played on whatever board the last one left, or on an
  // empty board without a border: the game ends instead.
  const bool mirror = settings.PlayerMirror[static_cast<std::size_t>(player)];
  if (!LoadLevelFile(s, settings, ctx.sprites, path, mirror, background)) {
    std::cerr << "Tumbrix 2004: level file not found: " << path << '\n';
    return false;
  }
  ctx.music.PlayMusic(LevelMusicFile(s.AppPath, level));
  ctx.screen.BuildBoardSurface();
  return true;
}

}  // namespace tumbrix
