/*
 * Reads and writes the settings kept in "Instel.dat" and "levels.dat", and hands the remaining
 * settings to the extra-settings file. "Instel.dat" holds two names, each a length byte followed
 * by its Windows-1252 bytes, then one byte per field in a fixed order. SaveSettings writes that
 * order and LoadSettings reads it back through ByteReader. Loading starts from the locale's
 * defaults, so a short file or a byte out of range leaves those defaults in place.
 */
#include "files/settings_file.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "files/codepage.h"
#include "files/file_io.h"
#include "files/name_length.h"

namespace tumbrix {

namespace {

constexpr std::size_t kLevels = kLevelCount;
// Two names, each a length byte and up to kMaxNameBytes bytes, then 13 single-byte fields and 3
// volumes: 16 bytes.
constexpr std::size_t kMaxFileBytes = 2 * (1 + kMaxNameBytes) + 16;  // the longest "Instel.dat"

// Walks the bytes of "Instel.dat"; a field past the end is simply absent.
class ByteReader {
 public:
  explicit ByteReader(const std::string& bytes) : bytes_(bytes) {}

  std::optional<int> Byte() {
    if (pos_ >= bytes_.size()) return std::nullopt;
    return static_cast<unsigned char>(bytes_[pos_++]);
  }
  std::optional<std::string> Name() {
    const std::optional<int> length = Byte();
    if (!length) return std::nullopt;
    const auto n = static_cast<std::size_t>(*length);
    // A length byte that promises more bytes than remain ends the reading: pos_ jumps to the end,
    // so this field and every later one is absent.
    if (bytes_.size() - pos_ < n) {
      pos_ = bytes_.size();
      return std::nullopt;
    }
    std::string name = Cp1252ToUtf8(std::string_view(bytes_).substr(pos_, n));
    pos_ += n;
    return name;
  }
  // A value is kept only inside its range: windows use these values as indexes.
  void Value(int& field, SettingRange range) {
    const std::optional<int> b = Byte();
    // A byte out of range is still consumed, so the fields after it keep their positions.
    if (b && range.Holds(*b)) field = *b;
  }
  // The language goes through an int so it is checked against kLanguageRange like any other value.
  void Value(Language& field) {
    int value = static_cast<int>(field);
    Value(value, kLanguageRange);
    field = static_cast<Language>(value);
  }
  void Flag(bool& field) {
    const std::optional<int> b = Byte();
    if (b) field = *b != 0;
  }

 private:
  const std::string& bytes_;
  std::size_t pos_ = 0;
};

// Clamped so each field takes exactly one byte of the file: 300 becomes 255 and -1 becomes 0.
char ValueByte(int value) { return static_cast<char>(std::clamp(value, 0, 255)); }
char FlagByte(bool flag) { return flag ? 1 : 0; }

void AppendName(std::string& out, const std::string& name) {
  std::string bytes = Utf8ToCp1252(name);
  // Cut before the length byte is written, so that byte counts exactly the bytes that follow it.
  if (bytes.size() > kMaxNameBytes) bytes.resize(kMaxNameBytes);
  out += static_cast<char>(bytes.size());
  out += bytes;
}

}  // namespace

bool UserLocaleIsDutch() {
  // The first variable that is set and non-empty decides alone: LC_ALL=C with LANG=nl_NL.UTF-8
  // answers false, while LANG=nl_BE.UTF-8 on its own answers true.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    const std::string_view locale(value);
    return locale.starts_with("nl_NL") || locale.starts_with("nl_BE");
  }
  return false;
}

void LoadSettings(Settings& settings, const std::string& dataFolder, bool dutchLocale) {
  // Starts over from the struct's defaults, so nothing from an earlier load survives into this
  // one.
  settings = Settings{};
  settings.Language = dutchLocale ? Language::Dutch : Language::English;
  settings.PlayerName[1] = dutchLocale ? "Speler 1" : "Player 1";
  settings.PlayerName[2] = dutchLocale ? "Speler 2" : "Player 2";
  // The extras are loaded before the check below, so they are read even when "Instel.dat" is
  // missing.
  settings.Extras = LoadExtraSettings(dataFolder);

  // Without a settings file nothing is stored yet, "levels.dat" included.
  const std::optional<std::string> bytes = ReadFileBytes(dataFolder + "Instel.dat", kMaxFileBytes);
  if (!bytes) return;

  ByteReader in(*bytes);
  for (int p = 1; p <= 2; ++p) {
    if (std::optional<std::string> name = in.Name()) settings.PlayerName[p] = std::move(*name);
  }
  in.Value(settings.StartLevel, kStartLevelRange);
  in.Value(settings.Language);
  in.Flag(settings.TwoPlayers);
  in.Value(settings.PlayerDifficulty[1], kDifficultyRange);
  in.Value(settings.PlayerDifficulty[2], kDifficultyRange);
  in.Flag(settings.PlayerMirror[1]);
  in.Flag(settings.PlayerMirror[2]);
  in.Flag(settings.SoundOn);
  in.Flag(settings.EnvironmentOn);
  in.Flag(settings.MusicOn);
  in.Value(settings.GameType1, kGameTypeRange);
  in.Value(settings.GameType2, kGameTypeRange);
  in.Flag(settings.OptionsAtNewGame);
  for (int& volume : settings.Volume) in.Value(volume, kVolumeRange);

  // Byte k of "levels.dat" is level k+1, and any nonzero byte means reached; a short file leaves
  // the remaining levels false.
  const std::optional<std::string> levels = ReadFileBytes(dataFolder + "levels.dat", kLevels);
  if (!levels) return;
  const std::size_t n = std::min(levels->size(), kLevels);
  for (std::size_t k = 0; k < n; ++k) settings.LevelReached[k + 1] = (*levels)[k] != 0;
}

void SaveSettings(const Settings& settings, const std::string& dataFolder) {
  std::string levels;
  // Levels 1..kLevels are written one byte each, before "Instel.dat"; LoadSettings reads this file
  // only when "Instel.dat" exists.
  for (std::size_t k = 1; k <= kLevels; ++k) levels += FlagByte(settings.LevelReached[k]);
  WriteInPlace(dataFolder + "levels.dat", levels);

  std::string out;
  AppendName(out, settings.PlayerName[1]);
  AppendName(out, settings.PlayerName[2]);
  out += ValueByte(settings.StartLevel);
  out += ValueByte(static_cast<int>(settings.Language));
  out += FlagByte(settings.TwoPlayers);
  out += ValueByte(settings.PlayerDifficulty[1]);
  out += ValueByte(settings.PlayerDifficulty[2]);
  out += FlagByte(settings.PlayerMirror[1]);
  out += FlagByte(settings.PlayerMirror[2]);
  out += FlagByte(settings.SoundOn);
  out += FlagByte(settings.EnvironmentOn);
  out += FlagByte(settings.MusicOn);
  out += ValueByte(settings.GameType1);
  out += ValueByte(settings.GameType2);
  out += FlagByte(settings.OptionsAtNewGame);
  for (const int volume : settings.Volume) out += ValueByte(volume);
  WriteInPlace(dataFolder + "Instel.dat", out);
  SaveExtraSettings(settings.Extras, dataFolder);
}

}  // namespace tumbrix
