// A level's board drawn as the game draws it (art set, level colour, background patch, picture
// sets, the ball and the lift at their starts), without a game running: the level editor's view.
// The sprite sets are loaded once and again only when the art set, the colour or a picture set
// changes, so that redrawing after a painted cell costs one frame.
#pragma once

#include <QImage>
#include <QSize>
#include <array>
#include <memory>
#include <string>

#include "game/level_loader.h"
#include "game/state.h"
#include "render/sprite_store.h"
#include "render/window_screen.h"

namespace tumbrix {

class LevelBoard {
 public:
  // appPath with its trailing "/"; artFolder "1994/" or "2004/".
  LevelBoard(const std::string& appPath, const std::string& artFolder);
  ~LevelBoard();
  LevelBoard(const LevelBoard&) = delete;
  LevelBoard& operator=(const LevelBoard&) = delete;

  // The board of the level at size (the whole 16 x 10 field with its border cut to the
  // game's 640 x 480 shape), with background the level's background picture name. A null image
  // when the art cannot be found.
  QImage Draw(const LevelData& level, const std::string& background, QSize size);

 private:
  GameState state_;
  std::unique_ptr<SpriteStore> store_;
  std::unique_ptr<WindowScreen> screen_;
  bool fixedLoaded_ = false;
  // What the loaded level sets and the built board were made for.
  std::array<int, 4> loadedSets_{-1, -1, -1, -1};
  std::uint32_t loadedColour_ = 0xFFFFFFFF;
  std::string loadedBackground_;
  QSize builtSize_;
};

}  // namespace tumbrix
