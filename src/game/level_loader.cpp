#include "game/level_loader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "files/best_times.h"
#include "files/codepage.h"
#include "files/pad_number.h"

namespace tumbrix {
namespace {

// Reads the level file front to back. A file shorter than its layout reads 0 for every
// missing byte, so a truncated level still loads into a well-defined state.
class ByteReader {
 public:
  explicit ByteReader(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}
  int Next() { return pos_ < bytes_.size() ? bytes_[pos_++] : 0; }
  std::string Text(int length) {
    std::string s;
    for (int i = 0; i < length && pos_ < bytes_.size(); ++i) s.push_back(static_cast<char>(bytes_[pos_++]));
    pos_ += static_cast<std::size_t>(length) - s.size();
    return s;
  }
  void Skip(int count) { pos_ += static_cast<std::size_t>(count); }

 private:
  std::vector<unsigned char> bytes_;
  std::size_t pos_ = 0;
};

constexpr std::uint32_t kPalette[16] = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

// File positions are in units of 20 per cell from the first playing cell; board units are
// 100 × 120 per cell with the border at 0. Rounded to nearest, halves to even.
int FileToBoard(int filePosition, int unitsPerCell) {
  return static_cast<int>(std::nearbyint((filePosition + 20) / 20.0 * unitsPerCell));
}

// The picture-set table: for each first byte a, the numbers for b = 1, 22, 43, ... (step 21).
// 0 marks a pair without a set.
struct PickRow {
  int a;
  int numbers[9];
};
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

int HazardSound(int set) {
  switch (set) {
    case 1: return 27;   // water
    case 6: return 28;   // fire
    case 8: return 29;   // electricity
    case 30: return 30;  // laser
    default: return 0;
  }
}

int GameTypeOf(const Settings& settings) {
  return settings.TwoPlayers ? settings.GameType2 : settings.GameType1;
}

}  // namespace

std::string LevelFolder(int difficulty) {
  switch (difficulty) {
    case 1:
    case 2: return "1994/";
    case 3: return "2004/";
    case 4: return "2004/Extreem/";
    default: return "";
  }
}

std::string LevelPath(int difficulty, int level) {
  return LevelFolder(difficulty) + "s" + std::to_string(level) + ".bal";
}

int SpriteNumber(GameState& state, int a, int b) {
  int number = 0;
  if (b >= 1 && (b - 1) % 21 == 0 && (b - 1) / 21 < 9) {
    for (const PickRow& row : kPickTable) {
      if (row.a == a) number = row.numbers[(b - 1) / 21];
    }
  }
  if (int sound = HazardSound(number); sound != 0) state.DeathSound = sound;
  return number;
}

bool LoadLevel(GameState& state, const Settings& settings, Sprites& sprites,
               const std::string& path, bool mirror, const std::string& background) {
  const std::filesystem::path file = state.AppPath + path;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return false;

  state.LiftX = state.LiftY = state.LiftVY = 0;

  std::ifstream in(file, std::ios::binary);
  ByteReader read(std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {}));

  state.LevelTitle = Cp1252ToUtf8(read.Text(read.Next()));
  if (int colour = read.Next(); colour <= 15) state.LevelColour = kPalette[colour];

  std::string* objects[] = {&state.HazardObject, &state.FlagObject, &state.BrickObject, &state.WallObject};
  for (std::string* object : objects) {
    const int a = read.Next();
    const int b = read.Next();
    *object = "object" + PadNumber(SpriteNumber(state, a, b), 2);
  }
  state.LevelBackgroundName = background;
  sprites.LoadLevelSprites();

  for (int c = 0; c < kBoardColumns; ++c) {
    state.SetBoard(c, 0, kTileWall);
    state.SetBoard(c, kBoardRows - 1, kTileWall);
  }
  for (int r = 0; r < kBoardRows; ++r) {
    state.SetBoard(0, r, kTileWall);
    state.SetBoard(kBoardColumns - 1, r, kTileWall);
  }
  for (int r = 1; r <= 10; ++r) {
    for (int i = 1; i <= 16; ++i) {
      int code = read.Next();
      if (code >= 'A' && code <= 'Z') code += 'a' - 'A';
      state.SetBoard(mirror ? 17 - i : i, r, code);
    }
  }

  if (const int marker = read.Next(); marker == 0) {
    read.Skip(4);
  } else if (marker == 1) {
    const int direction = read.Next();
    state.LiftVY = direction == 0 ? -10 : direction == 1 ? 10 : direction;
    int x = read.Next() + read.Next();
    const int y = read.Next();
    if (mirror) x = 300 - x;
    state.LiftX = FileToBoard(x, kCellUnitsX);
    state.LiftY = FileToBoard(y, kCellUnitsY);
  }

  int x = read.Next() + read.Next();
  const int y = read.Next();
  if (mirror) x = 300 - x;
  state.BallX = FileToBoard(x, kCellUnitsX) + 50;
  state.BallY = FileToBoard(y, kCellUnitsY) + 70;

  state.TimeLimit = read.Next();

  const int player = state.CurrentPlayer == 2 ? 2 : 1;
  if (settings.PlayerDifficulty[player] == 1) state.TimeLimit = 255;

  const int ownLimit = state.TimeLimit;
  const int level = static_cast<std::size_t>(player) < state.PlayerLevel.size()
                        ? state.PlayerLevel[static_cast<std::size_t>(player)]
                        : 0;
  switch (GameTypeOf(settings)) {
    case 2:
      state.TimeLimit = std::min(ReadOwnBestTime(state.AppPath, settings.PlayerName[player], level), ownLimit);
      break;
    case 3:
      state.TimeLimit = std::min(ReadAbsoluteBestTime(state.AppPath, level), ownLimit);
      break;
    default:
      break;
  }

  state.BallFrame = 1;
  return true;
}

}  // namespace tumbrix
