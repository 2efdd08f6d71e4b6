/*
 * Builds each level's background bitmap name from the sprite-set number in kBackgroundObject.
 */
#include "files/level_backgrounds.h"

#include "files/level_count.h"
#include "files/pad_number.h"

namespace tumbrix {

namespace {

// Sprite-set number of the picture behind each level 1..75.
constexpr std::array<int, kLevelCount> kBackgroundObject = {
    29, 61, 29, 17, 4,  38, 38, 4,  39, 45,  // 1-10
    31, 17, 56, 21, 44, 39, 29, 21, 31, 4,   // 11-20
    4,  17, 29, 21, 21, 39, 21, 29, 17, 44,  // 21-30
    59, 39, 21, 21, 21, 39, 4,  56, 4,  4,   // 31-40
    22, 61, 31, 22, 39, 11, 31, 31, 44, 56,  // 41-50
    61, 48, 17, 44, 45, 29, 45, 61, 17, 31,  // 51-60
    31, 48, 39, 45, 61, 29, 21, 4,  38, 52,  // 61-70
    17, 39, 29, 38, 4};                      // 71-75

}  // namespace

void InitLevelBackgrounds(std::array<std::string, 101>& table) {
  // Clearing first leaves entry 0 and entries 76..100 empty.
  table.fill(std::string());
  for (std::size_t level = 1; level <= kBackgroundObject.size(); ++level) {
    // Level numbers start at 1, so level 1 reads table entry 0, which is 29.
    table[level] = "object" + PadNumber(kBackgroundObject[level - 1], 2) + "00.bmp";
  }
}

}  // namespace tumbrix
