// Decimal text with leading zeros, for the numbered names of pictures, sets and music.
#pragma once

#include <string>

namespace tumbrix {

// PadNumber(7, 2) == "07"; a number already as wide or wider is returned whole.
std::string PadNumber(int value, int width);

}  // namespace tumbrix
