/*
 * Checks that InitLevelBackgrounds gives each level from 1 to 75 a picture name of the form
 * object, two digits, 00.bmp, and spot-checks a few levels.
 */
#include "files/level_backgrounds.h"

#include <gtest/gtest.h>

namespace tumbrix {
namespace {

TEST(LevelBackgrounds, FillsLevelsOneToSeventyFiveOnly) {
  // Every slot starts as "stale", so the empty slot 0 and the empty slots 76 to 100 show that
  // initialising clears the slots outside the levels.
  std::array<std::string, 101> table;
  table.fill("stale");
  InitLevelBackgrounds(table);
  const std::pair<int, const char*> known[] = {
      {1, "object2900.bmp"},  {2, "object6100.bmp"},  {5, "object0400.bmp"}, {31, "object5900.bmp"},
      {46, "object1100.bmp"}, {70, "object5200.bmp"}, {75, "object0400.bmp"}};
  for (const auto& [level, name] : known) EXPECT_EQ(table[level], name) << level;
  for (int level = 1; level <= 75; ++level) {
    const std::string& name = table[level];
    ASSERT_EQ(name.size(), 14u) << level;
    EXPECT_EQ(name.substr(0, 6), "object");
    EXPECT_EQ(name.substr(8), "00.bmp");
  }
  EXPECT_EQ(table[0], "");
  for (int level = 76; level <= 100; ++level) EXPECT_EQ(table[level], "") << level;
}

}  // namespace
}  // namespace tumbrix
