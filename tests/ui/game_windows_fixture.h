// The game's windows wired to a headless game world in a fresh program folder, as the main
// window wires them.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>

#include "support/fake_ports.h"
#include "support/temp_folder.h"
#include "ui/game_windows.h"

namespace tumbrix::testing {

class GameWindowsFixture : public ::testing::Test {
 protected:
  GameWindowsFixture() { game.state.AppPath = folder.AppPath(); }

  TempFolder folder;
  FakeGame game;
  FakeJoysticks joysticks;
  QWidget owner;
  GameWindows windows{&owner, game.settings, game.state,
                      OptionsPorts{game.sounds, game.music, game.sprites, game.screen, joysticks}};
};

}  // namespace tumbrix::testing
