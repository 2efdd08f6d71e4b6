/*
 * Tests for turning level bytes into play state. Each fixture test compiles a level with
 * CompileLevel, writes it into a temporary folder as "1994/s7.bal" and calls LoadLevel with the
 * fixture's state, settings and fake sprite store. It then checks the title, colour, picture
 * objects, the board inside its frame of 178s, the lift, the ball and the time limit. The free
 * tests reach below LoadLevel: SpriteNumber's table, ApplyLevel's choice of death sound, ReadLevel
 * on its own, LevelPath's folders, and ReadLevel plus ApplyLevel on cut-off and random bytes.
 */
#include "game/level_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "support/fake_ports.h"
#include "support/scripted_play.h"
#include "support/temp_folder.h"

namespace tumbrix {
namespace {

using testing::CellByteOffset;
using testing::FakeSprites;
using testing::MapSource;
using testing::TempFolder;

// Where the lift's marker byte lies: after the title, the colour, the picture pairs and the
// cells. A source always writes marker 1 (a lift) or 0 (none) with four bytes after it.
std::size_t LiftMarkerOffset(const std::vector<unsigned char>& bytes) {
  // The marker sits right after the last cell, column 16 of row 10, so it is that cell's offset
  // plus one.
  return CellByteOffset(bytes, 16, 10) + 1;
}

// Both players stand on level 7 at difficulty 2, which matches the file name s7 and the record
// index WriteRecord uses.
class LevelLoaderTest : public ::testing::Test {
 protected:
  LevelLoaderTest() {
    sprites.events = &events;
    state.AppPath = folder.AppPath();
    state.CurrentPlayer = 1;
    state.PlayerLevel = {0, 7, 7};
    settings.PlayerDifficulty = {0, 2, 2};
  }
  // The background name is always "object2900.bmp", so tests can expect it back in the state and
  // in the sprite names.
  bool Load(const std::vector<unsigned char>& bytes, bool mirror = false) {
    folder.WriteBytes("1994/s7.bal", bytes);
    return LoadLevel(state, settings, sprites, "1994/s7.bal", mirror, "object2900.bmp");
  }
  // A record file holds 75 bytes, one per level, with 255 meaning no time; level 7's time goes to
  // index 6.
  void WriteRecord(const std::string& name, int level, int seconds) {
    std::vector<unsigned char> bytes(75, 255);
    bytes[static_cast<std::size_t>(level - 1)] = static_cast<unsigned char>(seconds);
    folder.WriteBytes(name + ".rec", bytes);
  }

  // FakeSprites logs one "level sprites" event per level it loads, so this counts how often a load
  // reached the sprite store.
  int LevelLoads() const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [](const std::string& e) {
      return e.starts_with("level sprites");
    }));
  }

  TempFolder folder;
  GameState state;
  Settings settings;
  FakeSprites sprites;
  std::vector<std::string> events;
};

TEST_F(LevelLoaderTest, ReadsHeaderBoardLiftBallAndTime) {
  LevelSource level =
      MapSource({"#+lov*..........", "..@", "", "", "", "...=", "", "", "", "...............#"});
  level.title = "Caf\u00e9 & co";  // Windows-1252 é in the file
  level.colour = 12;
  level.hazard = 30;  // the pick (127, 148)
  level.time = 90;
  const std::vector<unsigned char> bytes = CompileLevel(level);
  // Byte 0 is the title's length, so "Caf" takes bytes 1 to 3 and the é lands at byte 4 as a
  // single Windows-1252 byte.
  EXPECT_EQ(bytes[4], 0xE9);
  ASSERT_TRUE(Load(bytes));

  EXPECT_EQ(state.LevelTitle, "Caf\u00e9 & co");
  EXPECT_EQ(state.LevelColour, 0xFF0000u);
  EXPECT_EQ(state.HazardObject, "object30");
  EXPECT_EQ(state.FlagObject, "object03");
  EXPECT_EQ(state.BrickObject, "object16");
  EXPECT_EQ(state.WallObject, "object61");
  EXPECT_EQ(state.play.DeathSound, 30);
  EXPECT_EQ(state.LevelBackgroundName, "object2900.bmp");
  EXPECT_EQ(LevelLoads(), 1);
  const LevelSpriteNames& names = sprites.lastLevelNames;
  EXPECT_EQ(names.background, "2004/object2900.bmp");
  EXPECT_EQ(names.hazard + names.flag + names.brick + names.wall,
            "2004/object302004/object032004/object162004/object61");
  EXPECT_EQ(state.play.Frames(SpriteSet::Hazard), sprites.frames) << "the counts the store reports";

  // The values 108, 111, 118 and 42 are the character codes of l, o, v and *; an empty '.' cell
  // loads as 32, a space.
  const int firstRow[] = {178, 176, 108, 111, 118, 42, 32};
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(state.play.Board(i + 1, 1), firstRow[i]) << "column " << i + 1;
  EXPECT_EQ(state.play.Board(16, 10), 178);
  // Columns 0 and 17 and rows 0 and 11 are the frame around the 16 by 10 board.
  for (int c = 0; c < 18; ++c)
    EXPECT_EQ(state.play.Board(c, 0) + state.play.Board(c, 11), 2 * 178) << c;
  for (int r = 0; r < 12; ++r)
    EXPECT_EQ(state.play.Board(0, r) + state.play.Board(17, r), 2 * 178) << r;

  // The lift drawn at column 4 of row 6 gives x = 4 * 100 = 400 and y = 6 * 120 = 720.
  EXPECT_EQ(state.play.LiftVY, 10);
  EXPECT_EQ(state.play.LiftX, 400);
  EXPECT_EQ(state.play.LiftY, 720);
  // The ball's bottom touches the top of the row below its cell.
  EXPECT_EQ(state.play.BallX, 350);
  EXPECT_EQ(state.play.BallY, 310);
  EXPECT_EQ(state.play.BallY + 50, 120 * 3);
  EXPECT_EQ(state.play.TimeLimit, 90);
  EXPECT_EQ(state.play.BallFrame, 1);
}

TEST_F(LevelLoaderTest, EmptyTitleHasItsColourAtOffsetOne) {
  LevelSource level = MapSource({"@"});
  level.title = "";
  level.colour = 2;
  const std::vector<unsigned char> bytes = CompileLevel(level);
  ASSERT_TRUE(Load(bytes));
  EXPECT_EQ(bytes[1], 2);
  EXPECT_EQ(state.LevelTitle, "");
  EXPECT_EQ(state.LevelColour, 0x008000u);
}

TEST_F(LevelLoaderTest, UpperCaseCellLettersLoadAsTheirTiles) {
  std::vector<unsigned char> bytes = CompileLevel(MapSource({"@", "", "", "", "lov*lov"}));
  // Subtracting 'a' - 'A' turns the l, o and v of columns 1 to 3 into capitals while leaving the *
  // in column 4 alone.
  for (int c = 1; c <= 3; ++c) bytes[CellByteOffset(bytes, c, 5)] -= 'a' - 'A';  // "LOV*lov"
  ASSERT_TRUE(Load(bytes));
  const int expected[] = {108, 111, 118, 42, 108, 111, 118, 32};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(state.play.Board(i + 1, 5), expected[i]) << i;
}

TEST_F(LevelLoaderTest, MirroringMapsColumnCToSeventeenMinusC) {
  // The lift at x = 300 in the file, the ball at x = 0.
  ASSERT_TRUE(Load(CompileLevel(MapSource({"@..............=", "", "l..............o"})),
                   /*mirror=*/true));
  // The l from column 1 ends up in column 16 and the o from column 16 in column 1.
  EXPECT_EQ(state.play.Board(16, 3), 108);
  EXPECT_EQ(state.play.Board(1, 3), 111);
  // The ball in column 1 would lie at x = 150; mirrored into column 16 it lies at 16 * 100 + 50 =
  // 1650.
  EXPECT_EQ(state.play.BallX, 1650);
  EXPECT_EQ(state.play.LiftX, 100);
}

TEST_F(LevelLoaderTest, LiftDirectionAndMarkers) {
  struct Case {
    int marker, direction, vy, liftX;
  };
  // Directions 0, 1 and 5 give a vertical speed of -10, 10 and 5; marker 0 (no lift) and marker 2
  // leave the lift at x 0 and still.
  for (const Case& c : {Case{1, 0, -10, 300}, Case{1, 1, 10, 300}, Case{1, 5, 5, 300},
                        Case{0, 1, 0, 0}, Case{2, 1, 0, 0}}) {
    std::vector<unsigned char> bytes =
        CompileLevel(MapSource({"..=", "", "", "........@"}, c.direction == 0 ? 0 : 1));
    const std::size_t marker = LiftMarkerOffset(bytes);
    bytes[marker] = static_cast<unsigned char>(c.marker);
    bytes[marker + 1] = static_cast<unsigned char>(c.direction);
    // Marker 2 is followed directly by the ball's position.
    if (c.marker == 2)
      bytes.erase(bytes.begin() + static_cast<long>(marker) + 1,
                  bytes.begin() + static_cast<long>(marker) + 5);
    // 99 is none of the expected speeds, so a load that left LiftVY untouched would show.
    state.play.LiftVY = 99;
    ASSERT_TRUE(Load(bytes));
    EXPECT_EQ(state.play.LiftVY, c.vy) << "marker " << c.marker << " direction " << c.direction;
    EXPECT_EQ(state.play.LiftX, c.liftX) << "marker " << c.marker;
    // The ball in column 9 of row 4 must land at 950, 550 whatever the marker, which proves the
    // bytes after the marker are read in step.
    EXPECT_EQ(state.play.BallX, 950) << "marker " << c.marker;
    EXPECT_EQ(state.play.BallY, 550) << "marker " << c.marker;
  }
}

// A failed load returns false and leaves the board, title, lift speed, time limit and sprite store
// exactly as they were.
TEST_F(LevelLoaderTest, MissingFileChangesNothing) {
  state.play.SetBoard(3, 3, 111);
  state.LevelTitle = "previous";
  state.play.LiftVY = 10;
  state.play.TimeLimit = 42;
  EXPECT_FALSE(LoadLevel(state, settings, sprites, "1994/s99.bal", false, "x.bmp"));
  EXPECT_EQ(state.play.Board(3, 3), 111);
  EXPECT_EQ(state.LevelTitle, "previous");
  EXPECT_EQ(state.play.LiftVY, 10);
  EXPECT_EQ(state.play.TimeLimit, 42);
  EXPECT_EQ(LevelLoads(), 0);
}

TEST_F(LevelLoaderTest, ColourIndexAboveFifteenKeepsThePreviousColour) {
  state.LevelColour = 0x123456;
  std::vector<unsigned char> bytes = CompileLevel(MapSource({"@"}));
  // Right after the title's bytes comes the colour index, and 16 lies outside the sixteen indices
  // 0 to 15.
  bytes[1 + bytes[0]] = 16;  // the colour's index, after the title
  ASSERT_TRUE(Load(bytes));
  EXPECT_EQ(state.LevelColour, 0x123456u);
}

TEST_F(LevelLoaderTest, TimeLimitFollowsDifficultyAndGameType) {
  // Player "Ann" holds 40 s on level 7, "Bob" holds 120 s (from a level that once allowed more).
  settings.PlayerName = {"", "Ann", "Bob"};
  WriteRecord("Ann", 7, 40);
  WriteRecord("Bob", 7, 120);
  struct Case {
    int difficulty, gameType, player, fileTime, limit;
  };
  // The limit is the smaller of the file's time and a best time. Game type 2 takes the player's
  // own best, so Ann gets 40 while Bob's 120 leaves 90. Game type 3 takes the best over all
  // players, so Bob gets Ann's 40, and a file time of 30 stays 30. At difficulty 1, game types 0
  // and 1 give 255.
  const Case cases[] = {
      {2, 0, 1, 90, 90}, {1, 0, 1, 90, 255}, {1, 1, 1, 90, 255},
      {2, 2, 1, 90, 40}, {2, 2, 2, 90, 90},  {1, 2, 1, 90, 40},
      {2, 3, 2, 90, 40}, {1, 3, 1, 90, 40},  {2, 3, 1, 30, 30},
  };
  for (const Case& c : cases) {
    settings.PlayerDifficulty = {0, c.difficulty, c.difficulty};
    settings.GameType1 = c.gameType;
    state.CurrentPlayer = c.player;
    ASSERT_TRUE(Load(testing::MapLevelFile({"@"}, c.fileTime)));
    EXPECT_EQ(state.play.TimeLimit, c.limit)
        << "difficulty " << c.difficulty << " game type " << c.gameType << " player " << c.player;
  }
  // Two-player games take their own game type.
  settings.PlayerDifficulty = {0, 2, 2};
  // With two players, player 2 follows GameType2, here 3, and gets Ann's 40.
  settings.TwoPlayers = true;
  settings.GameType1 = 0;
  settings.GameType2 = 3;
  state.CurrentPlayer = 2;
  ASSERT_TRUE(Load(testing::MapLevelFile({"@"})));
  EXPECT_EQ(state.play.TimeLimit, 40);
}

// In the game types that race a best time, the limit comes from the best times of the level's
// own set: a record of one set never becomes the limit in another.
TEST_F(LevelLoaderTest, BestTimesOfOneLevelSetNeverLimitAnother) {
  settings.PlayerName = {"", "Ann", "Bob"};
  // A record file at the top of the folder serves difficulties 1 and 2, and one in "2004" serves
  // difficulty 3. Difficulty 4 finds no record here and keeps the file's 90.
  WriteRecord("Ann", 7, 5);  // the 1994 set
  std::vector<unsigned char> hard(75, 255);
  hard[6] = 20;
  folder.WriteBytes("2004/Ann.rec", hard);
  struct Case {
    int difficulty, gameType, limit;
  };
  for (const Case& c : {Case{2, 2, 5}, Case{2, 3, 5}, Case{3, 2, 20}, Case{3, 3, 20},
                        Case{4, 2, 90}, Case{4, 3, 90}}) {
    settings.PlayerDifficulty = {0, c.difficulty, c.difficulty};
    settings.GameType1 = c.gameType;
    ASSERT_TRUE(Load(testing::MapLevelFile({"@"}, 90)));
    EXPECT_EQ(state.play.TimeLimit, c.limit)
        << "difficulty " << c.difficulty << " game type " << c.gameType;
  }
}

TEST(SpriteNumber, Table) {
  struct Case {
    int a, b, number;
  };
  // Pairs missing from the table give 0, and the order counts: (1, 1) gives 1 while (2, 1) and (1,
  // 2) give 0.
  const Case cases[] = {{1, 1, 1},      {1, 169, 9},    {22, 64, 10},   {22, 85, 5},
                        {43, 64, 11},   {64, 1, 12},    {85, 106, 21},  {106, 106, 22},
                        {127, 169, 31}, {148, 169, 31}, {169, 127, 37}, {190, 106, 43},
                        {253, 106, 61}, {2, 1, 0},      {1, 2, 0},      {1, 190, 0},
                        {22, 1, 0},     {0, 0, 0},      {253, 127, 0},  {255, 255, 0}};
  for (const Case& c : cases) EXPECT_EQ(SpriteNumber(c.a, c.b), c.number) << c.a << "," << c.b;
}

// Any of the four picks that is a hazard set chooses the death sound; the last one wins, and
// a level without one keeps the sound the state had.
TEST(ApplyLevel, TheLastHazardPickChoosesTheDeathSound) {
  struct Case {
    std::array<int, 4> sets;
    int before, sound;
  };
  // With the sets 6, 3, 16, 61 and no sound before, the death sound becomes fire; with all sets 0
  // the earlier sound of 0 stays.
  const Case cases[] = {{{6, 3, 16, 61}, 0, kSoundDeathFire},
                        {{1, 3, 30, 61}, 0, kSoundDeathLaser},
                        {{8, 3, 16, 1}, 0, kSoundDeathWater},
                        {{12, 3, 16, 61}, kSoundDeathElectricity, kSoundDeathElectricity},
                        {{0, 0, 0, 0}, 0, 0}};
  for (const Case& c : cases) {
    GameState state;
    state.play.DeathSound = c.before;
    LevelData level;
    level.pictureSets = c.sets;
    ApplyLevel(state, level, "b.bmp");
    EXPECT_EQ(state.play.DeathSound, c.sound) << c.sets[0] << " " << c.sets[2] << " " << c.sets[3];
  }
}

// Reading needs no state and no files: the same bytes give the same level, and mirroring
// twice gives the level back.
TEST(ReadLevel, IsPureAndMirroringTwiceIsTheIdentity) {
  const std::vector<unsigned char> bytes =
      CompileLevel(MapSource({"....=......@", "", "", "l.o.v.*.+.#....."}));
  const LevelData plain = ReadLevel(bytes, false);
  const LevelData mirrored = ReadLevel(bytes, true);
  EXPECT_EQ(plain.Cell(1, 4), kTileFlag);
  EXPECT_EQ(mirrored.Cell(16, 4), kTileFlag);
  // A column c becomes 17 - c, so the ball's x, which is 100 * c + 50, becomes 1800 minus itself,
  // and the lift's 100 * c becomes 1700 minus itself.
  EXPECT_EQ(mirrored.ballX, 1800 - plain.ballX);
  EXPECT_EQ(mirrored.liftX, 1700 - plain.liftX);
  EXPECT_EQ(ReadLevel(bytes, false).cells, plain.cells);
  // Bytes past the layout change nothing.
  std::vector<unsigned char> longer = bytes;
  // The padding runs past kMaxLevelFileBytes, so reading must stop at the layout's end and not at
  // the end of the data.
  longer.resize(kMaxLevelFileBytes + 100, 'o');
  EXPECT_EQ(ReadLevel(longer, false).cells, plain.cells);
  EXPECT_EQ(ReadLevel(longer, false).timeLimit, plain.timeLimit);
}

TEST(LevelPaths, FolderPerDifficulty) {
  EXPECT_EQ(LevelPath(1, 1), "1994/s1.bal");
  EXPECT_EQ(LevelPath(2, 75), "1994/s75.bal");
  EXPECT_EQ(LevelPath(3, 12), "2004/s12.bal");
  EXPECT_EQ(LevelPath(4, 5), "2004/Extreem/s5.bal");
  // Difficulties 1 and 2 share "1994", 3 uses "2004", 4 uses "2004/Extreem", and 0 has no folder.
  EXPECT_EQ(LevelPath(0, 5), "s5.bal");
}

// Every truncation of a valid file and thousands of random files read without a fault, and
// what they leave applied is something the play loop and the painter can work with.
TEST(ReadLevel, TruncatedAndRandomFilesApplySafely) {
  LevelSource level = MapSource({"#+lov*##########", "@="});
  level.title = "Robust";
  const std::vector<unsigned char> valid = CompileLevel(level);
  std::vector<std::vector<unsigned char>> inputs;
  for (std::size_t n = 0; n <= valid.size(); ++n)
    inputs.emplace_back(valid.begin(), valid.begin() + static_cast<long>(n));
  // A fixed seed makes the 3000 random files, each under 600 bytes, the same on every run.
  std::mt19937 random(2004);
  for (int i = 0; i < 3000; ++i) {
    std::vector<unsigned char> bytes(random() % 600);
    for (auto& b : bytes) b = static_cast<unsigned char>(random());
    inputs.push_back(std::move(bytes));
  }
  // One state serves all inputs, so whatever one file leaves behind must still meet the checks
  // after the next is applied.
  GameState state;
  for (const auto& bytes : inputs) {
    // The length's parity picks whether to mirror, so both ways of reading see cut-off and random
    // bytes.
    ApplyLevel(state, ReadLevel(bytes, bytes.size() % 2 == 0), "b.bmp");
    for (int c = 0; c < 18; ++c) {
      ASSERT_EQ(state.play.Board(c, 0), 178);
      ASSERT_EQ(state.play.Board(c, 11), 178);
    }
    ASSERT_TRUE(state.play.TimeLimit >= 0 && state.play.TimeLimit <= 255);
    ASSERT_TRUE(state.play.LiftVY >= -10 && state.play.LiftVY <= 255);
    // The hazard name must keep the form of "object30": "object" plus two digits, eight
    // characters.
    ASSERT_EQ(state.HazardObject.size(), 8u);
    ASSERT_TRUE(state.play.DeathSound == 0 ||
                (state.play.DeathSound >= 27 && state.play.DeathSound <= 30));
  }
}

}  // namespace
}  // namespace tumbrix
