// The window tests need a QApplication; without a display they run on the offscreen platform.
// The lettering font is mapped as the program maps it, so that text sizes are the program's.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "ui/game_dialog.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  tumbrix::RegisterLetteringFont();
  return RUN_ALL_TESTS();
}
