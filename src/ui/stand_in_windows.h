// A plain stand-in for the menu until its window is built, so that the program can be played
// from end to end meanwhile.
#pragma once

#include <QWidget>

#include "game/dialogs.h"

namespace tumbrix::stand_in {

// 0 new game, 1 highscores, 5 quit; None when closed without a choice.
MenuChoice ShowMenu(QWidget* owner, int language);

}  // namespace tumbrix::stand_in
