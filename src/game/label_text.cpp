#include "game/label_text.h"

namespace tumbrix {

std::string LabelText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    out += c;
    if (c == '&') out += '&';
  }
  return out;
}

std::string SecondsText(int seconds) { return std::to_string(seconds) + " sec."; }

}  // namespace tumbrix
