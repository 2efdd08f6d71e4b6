/*
 * Reads level files into LevelData and puts that data into play. ReadLevel walks the byte layout
 * front to back: title, colour, four picture-set pairs, the field row by row, an optional lift
 * block, the ball's start and the time limit. Along the way it converts file positions to board
 * units and mirrors columns when asked. ApplyLevel copies the result into GameState, and SetUpPlay
 * fills the board and counts flags and bombs. LoadLevelFile adds the file read, the loading of
 * sprite sets and the time limit for the player's game type, and the path helpers map a difficulty
 * to its folder.
 */
#include "game/level_loader.h"

#include <algorithm>
#include <cmath>

#include "files/best_times.h"
#include "files/codepage.h"
#include "files/file_io.h"
#include "files/pad_number.h"
#include "game/sprite_sets.h"

namespace tumbrix {
namespace {

// Reads the level file front to back. A file shorter than its layout reads 0 for every
// missing byte, so a truncated level still loads into a well-defined state.
class ByteReader {
 public:
  explicit ByteReader(std::span<const unsigned char> bytes) : bytes_(bytes) {}
  int Next() { return pos_ < bytes_.size() ? bytes_[pos_++] : 0; }
  std::string Text(int length) {
    std::string s;
    for (int i = 0; i < length && pos_ < bytes_.size(); ++i)
      s.push_back(static_cast<char>(bytes_[pos_++]));
    // The position moves on by the full length even when bytes run out, so later Next calls read
    // 0.
    pos_ += static_cast<std::size_t>(length) - s.size();
    return s;
  }
  // May move past the end; every Next after that reads 0.
  void Skip(int count) { pos_ += static_cast<std::size_t>(count); }

 private:
  std::span<const unsigned char> bytes_;
  std::size_t pos_ = 0;
};

// File positions are in units of 20 per cell from the first playing cell; board units are
// 100 × 120 per cell with the border at 0. Rounded to nearest, halves to even.
int FileToBoard(int filePosition, int unitsPerCell) {
  // Example with 100 units per cell: position 0 gives (0 + 20) / 20 × 100 = 100, one cell in from
  // the border at 0; position 10 gives 150.
  return static_cast<int>(std::nearbyint((filePosition + 20) / 20.0 * unitsPerCell));
}
// The file's x positions mirror around the middle of the field.
constexpr int kMirrorFileX = 300;

// The picture-set table: for each first byte a, the numbers for b = 1, 22, 43, ... (step 21).
// 0 marks a pair without a set.
struct PickRow {
  int a;
  int numbers[9];
};
// SpriteNumber finds the row whose a matches and indexes it by (b - 1) / 21. For example, a = 64
// and b = 43 give index 2, which is set 14.
constexpr PickRow kPickTable[] = {
    {1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {22, {0, 0, 0, 10, 5, 0, 0, 0, 0}},
    {43, {0, 0, 0, 11, 5, 0, 0, 0, 0}},
    {64, {12, 13, 14, 15, 16, 17, 18, 19, 20}},
    {85, {0, 0, 0, 0, 0, 21, 0, 0, 0}},
    {106, {0, 0, 0, 0, 0, 22, 0, 0, 0}},
    {127, {23, 24, 25, 26, 27, 28, 29, 30, 31}},
    {148, {0, 0, 0, 0, 32, 33, 34, 0, 31}},
    {169, {0, 0, 0, 0, 35, 36, 37, 0, 31}},
    {190, {38, 39, 40, 41, 42, 43, 0, 0, 0}},
    {211, {44, 45, 46, 47, 48, 49, 0, 0, 0}},
    {232, {50, 51, 52, 53, 54, 55, 0, 0, 0}},
    {253, {56, 57, 58, 59, 60, 61, 0, 0, 0}},
};

std::string ObjectName(int pictureSet) { return "object" + PadNumber(pictureSet, 2); }

}  // namespace

std::string LevelFolder(int difficulty) {
  switch (difficulty) {
    case 1:
    // Difficulties 1 and 2 share one folder, so they play the same files; BestTimesFolder treats
    // them alike too.
    case 2: return "1994/";
    case 3: return "2004/";
    case 4: return "2004/Extreem/";
    default: return "";
  }
}

std::string LevelPath(int difficulty, int level) {
  return LevelFolder(difficulty) + "s" + std::to_string(level) + ".bal";
}

std::string LevelHintPath(int difficulty, int level) {
  return LevelFolder(difficulty) + "s" + std::to_string(level) + ".hint";
}

LevelHint LoadLevelHint(const std::string& appPath, int difficulty, int level) {
  // An unknown difficulty gives an empty hint without reading anything.
  if (LevelFolder(difficulty).empty()) return {};
  // Room for two hints and their keys: reading stops there, whatever lies in the file.
  const auto text = ReadFileBytes(appPath + LevelHintPath(difficulty, level), 4 * kMaxHintBytes);
  return text ? ParseLevelHint(*text) : LevelHint{};
}

LevelHint LoadSourceHint(const std::string& sourcePath) {
  // The hint lines stand near the top of a source, before its map; a source is small.
  const auto text = ReadFileBytes(sourcePath, 64 * 1024);
  return text ? ParseLevelHint(*text) : LevelHint{};
}

std::string BestTimesFolder(const std::string& dataFolder, int difficulty) {
  const std::string set = LevelFolder(difficulty);
  // Best times for the first folder lie directly in the data folder; any other folder's lie in a
  // subfolder of the same name.
  return set == LevelFolder(1) ? dataFolder : dataFolder + set;
}

int SpriteNumber(int a, int b) {
  // b must be 1 + 21k with k from 0 to 8; any other b gives 0 before a is looked at.
  if (b < 1 || (b - 1) % 21 != 0 || (b - 1) / 21 >= 9) return 0;
  for (const PickRow& row : kPickTable) {
    if (row.a == a) return row.numbers[(b - 1) / 21];
  }
  return 0;
}

int HazardDeathSound(int pictureSet) {
  switch (pictureSet) {
    case 1: return kSoundDeathWater;
    case 6: return kSoundDeathFire;
    case 8: return kSoundDeathElectricity;
    case 30: return kSoundDeathLaser;
    default: return 0;
  }
}

LevelData ReadLevel(std::span<const unsigned char> bytes, bool mirror) {
  LevelData level;
  // Bytes beyond kMaxLevelFileBytes are never read.
  ByteReader read(bytes.first(std::min(bytes.size(), kMaxLevelFileBytes)));
  // The first byte is the title's length; the title bytes are code page 1252 and are stored as
  // UTF-8.
  level.title = Cp1252ToUtf8(read.Text(read.Next()));
  // A colour above 15 leaves level.colour empty, and ApplyLevel then keeps the colour already set.
  if (const int colour = read.Next(); colour <= 15)
    level.colour = kLevelPalette[static_cast<std::size_t>(colour)];
  for (int& set : level.pictureSets) {
    const int a = read.Next();
    const int b = read.Next();
    set = SpriteNumber(a, b);
  }
  for (int r = 1; r <= kFieldRows; ++r) {
    for (int i = 1; i <= kFieldColumns; ++i) {
      int code = read.Next();
      // Upper-case letters are folded to lower case, so both read as the same tile code.
      if (code >= 'A' && code <= 'Z') code += 'a' - 'A';
      const int c = mirror ? kFieldColumns + 1 - i : i;
      // Mirroring swaps columns within each row; rows stay where they are.
      level.cells[static_cast<std::size_t>((r - 1) * kFieldColumns + c - 1)] = code;
    }
  }

  // Marker 0 means no lift, and its four bytes are skipped. Any marker other than 0 or 1 reads no
  // lift bytes at all.
  if (const int marker = read.Next(); marker == 0) {
    read.Skip(4);
  } else if (marker == 1) {
    const int direction = read.Next();
    // Direction 0 becomes -10 and 1 becomes 10; any other byte is used as it stands.
    level.liftVY = direction == 0 ? -10 : direction == 1 ? 10 : direction;
    // x is stored as the sum of two bytes, so it can go beyond 255.
    int x = read.Next() + read.Next();
    const int y = read.Next();
    // Mirrored around kMirrorFileX: for example, x = 0 becomes 300 and x = 300 becomes 0.
    if (mirror) x = kMirrorFileX - x;
    level.liftX = FileToBoard(x, kCellUnitsX);
    level.liftY = FileToBoard(y, kCellUnitsY);
  }

  int x = read.Next() + read.Next();
  const int y = read.Next();
  if (mirror) x = kMirrorFileX - x;
  // The ball's start is shifted from the converted position by 50 across and 70 down; the lift's
  // is not.
  level.ballX = FileToBoard(x, kCellUnitsX) + 50;
  level.ballY = FileToBoard(y, kCellUnitsY) + 70;
  // The last byte is the time limit, which reads 0 in a file too short to hold it.
  level.timeLimit = read.Next();
  return level;
}

void SetBorder(LevelPlay& play) {
  for (int c = 0; c < kBoardColumns; ++c) {
    play.SetBoard(c, 0, kTileWall);
    play.SetBoard(c, kBoardRows - 1, kTileWall);
  }
  for (int r = 0; r < kBoardRows; ++r) {
    play.SetBoard(0, r, kTileWall);
    play.SetBoard(kBoardColumns - 1, r, kTileWall);
  }
}

void SetUpPlay(LevelPlay& play, const LevelData& level) {
  play.LiftX = level.liftX;
  play.LiftY = level.liftY;
  play.LiftVY = level.liftVY;
  // Any of the four picks that is a hazard set chooses the death sound, the last one winning.
  for (const int set : level.pictureSets) {
    if (const int sound = HazardDeathSound(set); sound != 0) play.DeathSound = sound;
  }
  // The border goes down first, and the loop below fills only the inner cells 1..kFieldColumns and
  // 1..kFieldRows.
  SetBorder(play);
  // Reset before counting, because the same play state is used again from level to level.
  play.FlagsTotal = play.BombsTotal = 0;
  play.LevelHasV = false;
  for (int r = 1; r <= kFieldRows; ++r) {
    for (int c = 1; c <= kFieldColumns; ++c) {
      const int code = level.Cell(c, r);
      play.SetBoard(c, r, code);
      play.FlagsTotal += code == kTileFlag;
      play.BombsTotal += code == kTileBomb;
      play.LevelHasV = play.LevelHasV || code == kTileHazard;
    }
  }
  play.BallX = level.ballX;
  play.BallY = level.ballY;
  play.TimeLimit = level.timeLimit;
  play.BallFrame = 1;
}

void ApplyLevel(GameState& state, const LevelData& level, const std::string& background) {
  state.LevelTitle = level.title;
  // A level without a colour of its own keeps the colour already in the state.
  if (level.colour) state.LevelColour = *level.colour;
  std::string* objects[] = {&state.HazardObject, &state.FlagObject, &state.BrickObject,
                            &state.WallObject};
  for (std::size_t k = 0; k < level.pictureSets.size(); ++k) {
    *objects[k] = ObjectName(level.pictureSets[k]);
  }
  state.LevelBackgroundName = background;
  SetUpPlay(state.play, level);
}

int PlayedTimeLimit(int storedLimit, int difficulty, int gameType, int ownBest, int absoluteBest) {
  // Difficulty 1 ignores the stored limit and always plays 255 seconds.
  const int limit = difficulty == 1 ? 255 : storedLimit;
  switch (gameType) {
    // Game type 2 caps the limit at the player's own best time and type 3 at the absolute best;
    // other types leave it alone.
    case 2: return std::min(ownBest, limit);
    case 3: return std::min(absoluteBest, limit);
    default: return limit;
  }
}

// When an own level set is chosen, its folder also holds the records.
std::string RecordsFolder(const GameState& state, const Settings& settings, int difficulty) {
  return settings.OwnLevelSet.empty() ? BestTimesFolder(state.DataFolder(), difficulty)
                                      : settings.OwnLevelSet;
}

std::string LevelFilePath(const GameState& state, const Settings& settings, int difficulty,
                          int level) {
  return settings.OwnLevelSet.empty() ? state.AppPath + LevelPath(difficulty, level)
                                      : settings.OwnLevelSet + "s" + std::to_string(level) + ".bal";
}

bool LoadLevel(GameState& state, const Settings& settings, Sprites& sprites,
               const std::string& path, bool mirror, const std::string& background) {
  // The path is relative to the application folder; LoadLevelFile takes a full file path.
  return LoadLevelFile(state, settings, sprites, state.AppPath + path, mirror, background);
}

bool LoadLevelFile(GameState& state, const Settings& settings, Sprites& sprites,
                   const std::string& file, bool mirror, const std::string& background) {
  const std::optional<std::string> bytes = ReadFileBytes(file, kMaxLevelFileBytes);
  // A file that cannot be read leaves the state untouched.
  if (!bytes) return false;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes->data());
  ApplyLevel(state, ReadLevel({data, bytes->size()}, mirror), background);
  LoadLevelSets(state, sprites);

  // Only CurrentPlayer 2 picks player 2; any other value reads as player 1.
  const auto player = static_cast<std::size_t>(state.CurrentPlayer == 2 ? 2 : 1);
  // A player without a level entry counts as level 0.
  const int level = player < state.PlayerLevel.size() ? state.PlayerLevel[player] : 0;
  const int gameType = settings.TwoPlayers ? settings.GameType2 : settings.GameType1;
  const std::string& name = settings.PlayerName[player];
  const int difficulty = settings.PlayerDifficulty[player];
  const std::string records = RecordsFolder(state, settings, difficulty);
  // Each best time is read only for the game type that uses it; the others get kNoBestTime.
  state.play.TimeLimit =
      PlayedTimeLimit(state.play.TimeLimit, difficulty, gameType,
                      gameType == 2 ? ReadOwnBestTime(records, name, level) : kNoBestTime,
                      gameType == 3 ? ReadAbsoluteBestTime(records, level) : kNoBestTime);
  return true;
}

}  // namespace tumbrix
