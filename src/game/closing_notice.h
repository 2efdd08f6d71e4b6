// The closing notice as the program ends: shown unless the player has asked not to see it
// again, which the marker "Bugging.no" in the data folder remembers.
#pragma once

#include <string>

#include "files/language.h"
#include "game/dialogs.h"

namespace tumbrix {

// Shows the notice unless the marker exists. Its "don't show again" box writes the marker the
// moment it is ticked and removes it the moment it is cleared, not as the window closes, so a
// program killed after the tick keeps the choice. Failures to write or remove are silent: the
// notice simply comes again.
void ShowClosingNotice(Dialogs& dialogs, const std::string& dataFolder, Language language);

}  // namespace tumbrix
