/*
 * Pads a number's decimal text with zeros on the left up to a given width.
 */
#include "files/pad_number.h"

namespace tumbrix {

std::string PadNumber(int value, int width) {
  std::string s = std::to_string(value);
  if (static_cast<int>(s.size()) >= width) return s;
  return std::string(static_cast<std::size_t>(width) - s.size(), '0') + s;
}

}  // namespace tumbrix
