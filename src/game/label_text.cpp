/*
 * Label helpers: LabelText doubles each ampersand, so "A&B" becomes "A&&B"; SecondsText fills the
 * seconds template.
 */
#include "game/label_text.h"

#include "game/texts.h"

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

std::string SecondsText(int seconds, Language language) {
  return FillText(TextId::Seconds, language, {std::to_string(seconds)});
}

}  // namespace tumbrix
