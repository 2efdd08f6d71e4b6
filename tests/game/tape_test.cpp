// Tapes: the text form reads back as written, broken text is refused with its line, and a key
// change at tick k acts from tick k + 1, as the message pump after tick k passes it on.
#include "game/tape.h"

#include <gtest/gtest.h>

#include "support/scripted_play.h"

namespace tumbrix {
namespace {

TEST(Tape, TheTextFormReadsBackAsWritten) {
  const std::vector<Tape> tapes = {
      {2,
       false,
       {},
       {{1, SteeringKey::Right, true},
        {40, SteeringKey::Right, false},
        {55, SteeringKey::Fire, true}}},
      {4, true, {17, true}, {}},
      {1, false, {0, true}, {{3, SteeringKey::Left, true}}},
  };
  std::string error;
  const auto read = ParseTapes(FormatTapes(tapes, "three tapes"), error);
  ASSERT_TRUE(read.has_value()) << error;
  EXPECT_EQ(*read, tapes);
}

TEST(Tape, BrokenTapesAreRejectedWithTheirLine) {
  for (const char* text : {"12 +right\n",                         // outside a tape
                           "tape difficulty 5 mirror no\nend\n",  // no such difficulty
                           "tape difficulty 2 mirror maybe\nend\n",
                           "tape difficulty 2 mirror no\n12 +jump\nend\n",  // no such key
                           "tape difficulty 2 mirror no\n12 right\nend\n",
                           "tape difficulty 2 mirror no\n12 +left\n11 -left\nend\n",  // backwards
                           "tape difficulty 2 mirror no\n0 +left\nend\n",
                           "tape difficulty 2 mirror no\n1x +left\nend\n",
                           "tape difficulty 2 mirror no\n99999999999 +left\nend\n",
                           "tape difficulty 2 mirror no\n12 +left\n",  // no end
                           "tape difficulty 2 mirror no\nstart lift-pause 25 on-lift no\nend\n",
                           "tape difficulty 2 mirror no\nstart lift-pause 3\nend\n",
                           "tape difficulty 2 mirror no\n5 +left\nstart lift-pause 3 on-lift no\n"
                           "end\n",  // the start comes first
                           "end\n"}) {
    std::string error;
    EXPECT_FALSE(ParseTapes(text, error).has_value()) << text;
    EXPECT_TRUE(error.starts_with("line ") || error.starts_with("the last")) << error;
  }
  std::string error;
  EXPECT_FALSE(ParseTapes(std::string(kMaxTapeFileBytes + 1, ';'), error).has_value());
  EXPECT_FALSE(error.empty());
}

// "1 +right" is passed on after the first tick: the ball starts to roll in the second.
TEST(Tape, AChangeAtTickKActsFromTickKPlusOne) {
  const std::vector<unsigned char> level =
      testing::MapLevelFile({"", "", "", "", "", "", "", "", "", "@"});
  Tape tape;
  tape.changes = {{1, SteeringKey::Right, true}, {3, SteeringKey::Right, false}};
  std::vector<int> speeds;
  ReplayTape(level, tape, 5, [&](const LevelPlay& play, int) { speeds.push_back(play.BallVX); });
  // Held in ticks 2 and 3, let go from tick 4: +2 a tick, then -1 a tick.
  EXPECT_EQ(speeds, (std::vector<int>{0, 2, 4, 3, 2}));
}

}  // namespace
}  // namespace tumbrix
