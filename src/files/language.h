// The languages the game speaks, as "Instel.dat" stores them: one byte, 0 Dutch, 1 English.
#pragma once

namespace tumbrix {

enum class Language : int { Dutch = 0, English = 1 };

// Languages 0 .. kLanguageCount - 1 exist; each has a column in the table of texts.
constexpr int kLanguageCount = 2;

}  // namespace tumbrix
