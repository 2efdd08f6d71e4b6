#include "files/pad_number.h"

#include <gtest/gtest.h>

namespace tumbrix {

// Numbered picture, set and music names rely on exact zero padding that never cuts digits.
TEST(PadNumber, PadsWithZerosAndNeverCuts) {
  struct Case {
    int value, width;
    const char* text;
  };
  for (const Case& c : {Case{7, 2, "07"}, Case{3, 3, "003"}, Case{12, 2, "12"}, Case{123, 2, "123"},
                        Case{0, 2, "00"}, Case{-5, 3, "0-5"}, Case{5, 0, "5"}}) {
    EXPECT_EQ(PadNumber(c.value, c.width), c.text) << c.value << " width " << c.width;
  }
}

}  // namespace tumbrix
