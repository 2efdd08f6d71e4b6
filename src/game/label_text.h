// Texts for window labels, which take "&" as an access-key marker.
#pragma once

#include <string>
#include <string_view>

#include "files/language.h"

namespace tumbrix {

// Every "&" doubled, so that a label shows names and titles literally.
std::string LabelText(std::string_view text);
// Whole seconds as the windows show them: "30 sec.".
std::string SecondsText(int seconds, Language language);

}  // namespace tumbrix
