// The background picture of each level, from the 2004 art folder in every art set.
#pragma once

#include <array>
#include <string>

namespace tumbrix {

// Fills entries 1..75; entries 0 and 76..100 become empty.
void InitLevelBackgrounds(std::array<std::string, 101>& table);

}  // namespace tumbrix
