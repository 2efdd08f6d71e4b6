/*
 * Tests the settings kept in Instel.dat and levels.dat, and the extra settings kept apart from
 * them. Instel.dat starts with the two player names, each a length byte followed by that many
 * Windows-1252 bytes, and then sixteen one-byte fields. levels.dat holds one byte for each of
 * levels 1 to 75. LoadSettings starts from the defaults of the given locale and takes only the
 * values a file supplies in range. SaveSettings rewrites both files in place.
 */
#include "files/settings_file.h"

#include <cstdlib>
#include <optional>
#include <random>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace tumbrix {
using testing::TempFolder;
namespace {

// Turns byte values from 0 to 255 into a string, one char each, so file contents can be written as
// numbers.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (const int v : values) s += static_cast<char>(v);
  return s;
}

// The settings file of the Dutch defaults, byte for byte.
const std::string kDutchDefaults =
    "\x08Speler 1\x08Speler 2" + Bytes({0x01, 0x00, 0x00, 0x02, 0x02, 0x00, 0x01, 0x01, 0x01, 0x01,
                                        0x00, 0x01, 0x01, 0x64, 0x64, 0x4B});

// Every value a window may use as an index stays in its range.
void ExpectInRange(const Settings& s) {
  // These are the ranges that index use needs: start level 1 to 75, difficulties 1 to 4 for
  // players 1 and 2, game types 0 to 3 and volumes 0 to 100.
  EXPECT_GE(s.StartLevel, 1);
  EXPECT_LE(s.StartLevel, 75);
  EXPECT_GE(s.Language, Language::Dutch);
  EXPECT_LE(s.Language, Language::English);
  for (int p = 1; p <= 2; ++p) {
    EXPECT_GE(s.PlayerDifficulty[p], 1);
    EXPECT_LE(s.PlayerDifficulty[p], 4);
  }
  for (const int type : {s.GameType1, s.GameType2}) {
    EXPECT_GE(type, 0);
    EXPECT_LE(type, 3);
  }
  for (const int volume : s.Volume) {
    EXPECT_GE(volume, 0);
    EXPECT_LE(volume, 100);
  }
}

// A first run writes exactly the known default file, and a first run anywhere starts from the
// locale's names and language with every other default.
TEST(Settings, FirstRunDefaultsAndTheDefaultDutchFile) {
  // Each locale runs in a fresh folder, and only the Dutch file is compared byte for byte with
  // kDutchDefaults.
  for (const bool dutch : {true, false}) {
    TempFolder folder;
    folder.Write("levels.dat", std::string(75, '\x01'));  // ignored without "Instel.dat"
    Settings s;
    s.StartLevel = 9;  // loading starts from the defaults, not from what was there
    LoadSettings(s, folder.AppPath(), dutch);
    EXPECT_EQ(s.Language, dutch ? Language::Dutch : Language::English);
    EXPECT_EQ(s.PlayerName[1], dutch ? "Speler 1" : "Player 1");
    EXPECT_EQ(s.PlayerName[2], dutch ? "Speler 2" : "Player 2");
    EXPECT_EQ(s.StartLevel, 1);
    EXPECT_FALSE(s.PlayerMirror[1]);
    EXPECT_TRUE(s.PlayerMirror[2]);
    EXPECT_EQ(s.Volume, (std::array<int, 3>{100, 100, 75}));
    EXPECT_EQ(s.LevelReached, (std::array<bool, 76>{}));

    // With no level reached, saving writes all 75 level bytes as zero.
    SaveSettings(s, folder.AppPath());
    EXPECT_EQ(folder.Read("levels.dat"), std::string(75, '\0'));
    if (dutch) {
      EXPECT_EQ(folder.Read("Instel.dat"), kDutchDefaults);
    }
  }
}

TEST(Settings, RoundTripKeepsEveryFieldAndStoresNamesInWindows1252) {
  struct Case {
    std::string name;    // UTF-8 as typed
    std::string stored;  // bytes in the file
    std::string loaded;  // UTF-8 after loading
  };
  // A name of 300 plain letters or 300 two-byte letters is cut to 255 stored bytes. The two-byte
  // letters become 255 single bytes in the file and load back as cutAccented.
  const std::string longName(300, 'x');
  std::string longAccented;
  for (int i = 0; i < 300; ++i) longAccented += "\xC3\xA9";  // é
  std::string cutAccented;
  for (int i = 0; i < 255; ++i) cutAccented += "\xC3\xA9";
  const Case cases[] = {
      {"Tom & Jerry", "Tom & Jerry", "Tom & Jerry"},
      {"\xE2\x82\xAC uro caf\xC3\xA9", "\x80 uro caf\xE9", "\xE2\x82\xAC uro caf\xC3\xA9"},
      {"Jan \xE2\x98\x83", "Jan ?", "Jan ?"},  // a snowman has no Windows-1252 byte
      {"", "", ""},
      {longName, std::string(255, 'x'), std::string(255, 'x')},
      {longAccented, std::string(255, '\xE9'), cutAccented},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    Settings s;
    s.PlayerName[1] = c.name;
    s.PlayerName[2] = "&&";
    s.StartLevel = 75;
    s.Language = Language::Dutch;
    s.TwoPlayers = true;
    s.PlayerDifficulty = {0, 4, 1};
    s.PlayerMirror = {false, true, false};
    s.SoundOn = false;
    s.EnvironmentOn = false;
    s.MusicOn = false;
    s.GameType1 = 3;
    s.GameType2 = 2;
    s.OptionsAtNewGame = false;
    s.Volume = {0, 55, 100};
    s.LevelReached[1] = s.LevelReached[40] = s.LevelReached[75] = true;
    SaveSettings(s, folder.AppPath());

    const std::string file = folder.Read("Instel.dat");
    // The file is the first name's length byte and bytes, then 1 + 2 for "&&" and 16 field bytes.
    // For "Tom & Jerry" that is 1 + 11 + 1 + 2 + 16 = 31 = 18 + 11 + 2.
    ASSERT_EQ(file.size(), 18 + c.stored.size() + 2) << c.name;
    EXPECT_EQ(static_cast<unsigned char>(file[0]), c.stored.size());
    EXPECT_EQ(file.substr(1, c.stored.size()), c.stored);

    Settings back;
    // Loading with the English locale still gives Dutch, because the stored language byte takes
    // the place of the locale default.
    LoadSettings(back, folder.AppPath(), false);
    Settings expected = s;
    expected.PlayerName[1] = c.loaded;
    EXPECT_EQ(back.PlayerName, expected.PlayerName);
    EXPECT_EQ(back.StartLevel, 75);
    EXPECT_EQ(back.Language, Language::Dutch);
    EXPECT_TRUE(back.TwoPlayers);
    EXPECT_EQ(back.PlayerDifficulty[1], 4);
    EXPECT_EQ(back.PlayerDifficulty[2], 1);
    EXPECT_EQ(back.PlayerMirror, expected.PlayerMirror);
    EXPECT_FALSE(back.SoundOn || back.EnvironmentOn || back.MusicOn || back.OptionsAtNewGame);
    EXPECT_EQ(back.GameType1, 3);
    EXPECT_EQ(back.GameType2, 2);
    EXPECT_EQ(back.Volume, expected.Volume);
    EXPECT_EQ(back.LevelReached, expected.LevelReached);
  }
}

// Any nonzero flag byte is true, and true is always written back as 1.
TEST(Settings, NonzeroFlagBytesReadTrueAndWriteOne) {
  TempFolder folder;
  std::string file = kDutchDefaults;
  // After two 8-byte names, each behind its length byte, the fields start at offset 18. So offset
  // 20 is the third field and offset 23 the sixth.
  file[20] = 2;   // TwoPlayers
  file[23] = -1;  // PlayerMirror(1), byte 255
  folder.Write("Instel.dat", file);
  std::string levels(75, '\0');
  // Byte i of levels.dat holds level i + 1, so byte 4 stands for level 5.
  levels[4] = 2;
  folder.Write("levels.dat", levels);

  Settings s;
  LoadSettings(s, folder.AppPath(), true);
  EXPECT_TRUE(s.TwoPlayers);
  EXPECT_TRUE(s.PlayerMirror[1]);
  EXPECT_TRUE(s.LevelReached[5]);
  EXPECT_FALSE(s.LevelReached[4]);

  SaveSettings(s, folder.AppPath());
  const std::string saved = folder.Read("Instel.dat");
  EXPECT_EQ(saved[20], 1);
  EXPECT_EQ(saved[23], 1);
  EXPECT_EQ(folder.Read("levels.dat")[4], 1);
}

// Files are rewritten in place: a shorter save leaves the old tail, which loading ignores.
TEST(Settings, ShorterSaveKeepsTheOldTailAndLoadIgnoresIt) {
  TempFolder folder;
  folder.Write("levels.dat", std::string(80, '\x07'));
  Settings s;
  LoadSettings(s, folder.AppPath(), false);
  s.PlayerName[1] = "A much longer first name";
  SaveSettings(s, folder.AppPath());
  const std::string longFile = folder.Read("Instel.dat");

  s.PlayerName[1] = "Bo";
  s.Volume = {10, 20, 30};
  SaveSettings(s, folder.AppPath());
  const std::string shortFile = folder.Read("Instel.dat");
  ASSERT_EQ(shortFile.size(), longFile.size());
  // Only the first 28 bytes are new: 1 + 2 for "Bo", 1 + 8 for "Player 2" and 16 field bytes. The
  // longer file's tail stays, and the file keeps its length.
  const std::size_t written = 18 + 2 + 8;
  EXPECT_EQ(shortFile.substr(written), longFile.substr(written));
  EXPECT_EQ(shortFile.substr(0, 3),
            "\x02"
            "Bo");
  EXPECT_EQ(folder.Read("levels.dat").substr(75), std::string(5, '\x07'));

  Settings back;
  LoadSettings(back, folder.AppPath(), false);
  // Loading stops after the fields, so the stale tail does not appear in the loaded values.
  EXPECT_EQ(back.PlayerName[1], "Bo");
  EXPECT_EQ(back.PlayerName[2], "Player 2");
  EXPECT_EQ(back.Volume, (std::array<int, 3>{10, 20, 30}));
}

// Fields past the end of a short file and values out of their range keep their defaults.
TEST(Settings, ShortFilesAndOutOfRangeValuesKeepDefaults) {
  std::string namesOnly = std::string(
                              "\x03"
                              "Ann") +
                          '\0';
  struct Case {
    const char* what;
    std::string file;
    void (*check)(const Settings&);
  };
  // The file is complete, and its fields start at offset 5: 1 + 3 for Ann, then 1 for the empty
  // second name. The lambda replaces the field at the given offset, for example offset 10 for the
  // first game type and 15 for the third volume.
  const auto withField = [](std::size_t offset, int value) {
    std::string f =
        "\x03"
        "Ann" +
        std::string(1, '\0') + Bytes({5, 0, 1, 3, 4, 1, 0, 0, 0, 0, 2, 3, 0, 10, 20, 30});
    f[5 + offset] = static_cast<char>(value);
    return f;
  };
  // An out-of-range byte falls back to its field's default: start level 1, the locale's language,
  // difficulty 2, first game type 0, second game type 1, third volume 75.
  const Case cases[] = {
      {"empty file", "",
       [](const Settings& s) {
         EXPECT_EQ(s.PlayerName[1], "Speler 1");
         EXPECT_EQ(s.Language, Language::Dutch);
       }},
      {"name cut short", "\x09Spe",
       [](const Settings& s) { EXPECT_EQ(s.PlayerName[1], "Speler 1"); }},
      {"names only", namesOnly,
       [](const Settings& s) {
         // The empty second name is taken as given, while the missing fields keep their defaults.
         EXPECT_EQ(s.PlayerName[1], "Ann");
         EXPECT_EQ(s.PlayerName[2], "");
         EXPECT_EQ(s.StartLevel, 1);
         EXPECT_EQ(s.Volume, (std::array<int, 3>{100, 100, 75}));
         EXPECT_TRUE(s.PlayerMirror[2]);
       }},
      {"up to difficulty 1", namesOnly + Bytes({7, 1, 1, 3}),
       [](const Settings& s) {
         // A file ending inside the fields sets the fields it holds, so PlayerDifficulty[2] and
         // GameType2 keep their defaults of 2 and 1.
         EXPECT_EQ(s.StartLevel, 7);
         EXPECT_EQ(s.Language, Language::English);
         EXPECT_TRUE(s.TwoPlayers);
         EXPECT_EQ(s.PlayerDifficulty[1], 3);
         EXPECT_EQ(s.PlayerDifficulty[2], 2);
         EXPECT_EQ(s.GameType2, 1);
       }},
      {"start level 0", withField(0, 0), [](const Settings& s) { EXPECT_EQ(s.StartLevel, 1); }},
      {"start level 76", withField(0, 76), [](const Settings& s) { EXPECT_EQ(s.StartLevel, 1); }},
      {"language 2", withField(1, 2),
       [](const Settings& s) { EXPECT_EQ(s.Language, Language::Dutch); }},
      {"difficulty 0", withField(3, 0),
       [](const Settings& s) { EXPECT_EQ(s.PlayerDifficulty[1], 2); }},
      {"difficulty 5", withField(4, 5),
       [](const Settings& s) { EXPECT_EQ(s.PlayerDifficulty[2], 2); }},
      {"game type 4", withField(10, 4), [](const Settings& s) { EXPECT_EQ(s.GameType1, 0); }},
      {"game type 255", withField(11, 255), [](const Settings& s) { EXPECT_EQ(s.GameType2, 1); }},
      {"volume 101", withField(15, 101), [](const Settings& s) { EXPECT_EQ(s.Volume[2], 75); }},
      {"all in range", withField(15, 100),
       [](const Settings& s) {
         EXPECT_EQ(s.StartLevel, 5);
         EXPECT_EQ(s.PlayerDifficulty[2], 4);
         EXPECT_EQ(s.GameType1, 2);
         EXPECT_EQ(s.Volume, (std::array<int, 3>{10, 20, 100}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    folder.Write("Instel.dat", c.file);
    Settings s;
    // Every case loads with the Dutch locale and must also pass the general range check.
    LoadSettings(s, folder.AppPath(), true);
    c.check(s);
    ExpectInRange(s);
  }
}

// Bytes missing from the end of "levels.dat" read as not reached.
TEST(Settings, ShortLevelsFileReadsMissingLevelsAsNotReached) {
  TempFolder folder;
  folder.Write("Instel.dat", kDutchDefaults);
  folder.Write("levels.dat", Bytes({1, 0, 9}));
  Settings s;
  // Starting with every level reached shows that loading resets them. Of the bytes 1, 0 and 9, the
  // nonzero ones mark levels 1 and 3.
  s.LevelReached.fill(true);
  LoadSettings(s, folder.AppPath(), true);
  std::array<bool, 76> expected{};
  expected[1] = expected[3] = true;
  EXPECT_EQ(s.LevelReached, expected);
}

// Whatever "Instel.dat" holds, loading neither crashes nor leaves a value out of its range.
TEST(Settings, AnyFileLoadsIntoValidSettings) {
  TempFolder folder;
  const std::string valid =
      "\x05"
      "Ann &"
      "\x01\x80" +
      Bytes({75, 1, 1, 4, 1, 0, 1, 0, 1, 0, 3, 3, 1, 0, 50, 100});
  // Every prefix of a valid file, from empty to whole, must load in range.
  for (std::size_t length = 0; length <= valid.size(); ++length) {
    folder.Write("Instel.dat", valid.substr(0, length));
    Settings s;
    LoadSettings(s, folder.AppPath(), false);
    ExpectInRange(s);
  }
  // A fixed seed makes the 3000 random files the same on every run.
  std::mt19937 random(20040101);
  for (int round = 0; round < 3000; ++round) {
    std::string file(std::uniform_int_distribution<int>(0, 600)(random), '\0');
    for (char& c : file) c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
    // Short length bytes make the later fields reachable.
    if (file.size() > 1 && round % 2 == 0) file[0] = static_cast<char>(round % 8);
    folder.Write("Instel.dat", file);
    Settings s;
    LoadSettings(s, folder.AppPath(), round % 3 == 0);
    ExpectInRange(s);
  }
}

// The locale's language comes from the first of LC_ALL, LC_MESSAGES and LANG that is set.
TEST(Settings, DutchLocaleIsReadLikeTheCLibraryDoes) {
  struct Case {
    const char* all;
    const char* messages;
    const char* lang;
    bool dutch;
  };
  // LC_ALL decides when it is set and not empty, and an empty value passes on to the next
  // variable. A non-Dutch value such as C decides alone. Among the shown codes only nl_NL and
  // nl_BE count, with or without a codeset or modifier.
  const Case cases[] = {
      {nullptr, nullptr, "nl_NL.UTF-8", true},
      {nullptr, nullptr, "nl_BE", true},
      {nullptr, nullptr, "nl_SR.UTF-8", false},
      {nullptr, nullptr, "en_US.UTF-8", false},
      {nullptr, nullptr, nullptr, false},
      {"", "nl_BE.UTF-8", "en_GB.UTF-8", true},
      {"en_US.UTF-8", "nl_NL.UTF-8", "nl_NL.UTF-8", false},
      {nullptr, "C", "nl_NL.UTF-8", false},
      {nullptr, "", "nl_NL@euro", true},
  };
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  // The three variables are saved first and restored afterwards, or unset again if they were
  // unset, so later tests see an unchanged environment.
  std::optional<std::string> saved[3];
  for (int i = 0; i < 3; ++i) {
    if (const char* v = std::getenv(names[i])) saved[i] = v;
  }
  for (const Case& c : cases) {
    const char* values[] = {c.all, c.messages, c.lang};
    for (int i = 0; i < 3; ++i) {
      if (values[i] == nullptr) {
        unsetenv(names[i]);
      } else {
        setenv(names[i], values[i], 1);
      }
    }
    EXPECT_EQ(UserLocaleIsDutch(), c.dutch)
        << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " "
        << (c.lang ? c.lang : "-");
  }
  for (int i = 0; i < 3; ++i) {
    if (saved[i]) {
      setenv(names[i], saved[i]->c_str(), 1);
    } else {
      unsetenv(names[i]);
    }
  }
}

}  // namespace
}  // namespace tumbrix

namespace tumbrix {
namespace {

// The extra settings keep "Instel.dat" as it is, survive a round trip, and take from a damaged
// file only the lines they understand.
TEST(ExtraSettings, KeptBesideTheSettingsFileAndReadLeniently) {
  TempFolder folder;
  Settings s;
  LoadSettings(s, folder.AppPath(), true);
  EXPECT_EQ(s.Extras, ExtraSettings{});
  s.Extras.ShowStatusLine = true;
  SaveSettings(s, folder.AppPath());
  // Changing only an extra setting leaves Instel.dat at the Dutch defaults, yet the next load sees
  // the change, so the extras are not kept in Instel.dat.
  EXPECT_EQ(folder.Read("Instel.dat"), kDutchDefaults);
  Settings again;
  LoadSettings(again, folder.AppPath(), true);
  EXPECT_TRUE(again.Extras.ShowStatusLine);
  EXPECT_FALSE(again.Extras.GhostAlways);

  struct Case {
    const char* text;
    ExtraSettings expected;
  };
  // Only a value of exactly 1 turns a flag on. Unknown keys, empty keys, keys without '=' and
  // other values are skipped, and the last line needs no line end. A LevelSet name with a tab is
  // dropped, while the other lines still count.
  const Case cases[] = {
      {"", {}},
      {"GhostAlways=1\r\nShowStatusLine=1\r\n", {true, true}},
      {"ShowStatusLine=yes\nGhostAlways=2\n", {}},
      {"Unknown=1\n=1\nShowStatusLine\nShowStatusLine=1", {true, false}},
      {"\x01\xff garbage", {}},
      // The level set to play, by name: whole lines only.
      {"LevelSet=Mijn set\r\nGhostAlways=1\r\n", {false, true, "Mijn set"}},
      {"LevelSet=1\nLevelSet=\n", {}},
      {"LevelSet=a\tb\nShowStatusLine=1\n", {true, false}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseExtraSettings(c.text), c.expected) << c.text;
  // A LevelSet name of kMaxExtraTextBytes bytes is kept, and one byte more drops it.
  EXPECT_EQ(ParseExtraSettings("LevelSet=" + std::string(kMaxExtraTextBytes, 'x')).LevelSet,
            std::string(kMaxExtraTextBytes, 'x'));
  EXPECT_EQ(ParseExtraSettings("LevelSet=" + std::string(kMaxExtraTextBytes + 1, 'x')).LevelSet,
            "");
  // Formatting and parsing again gives back the same extras, also for a name with '=', '&', spaces
  // and non-ASCII bytes.
  for (const ExtraSettings& extras :
       {ExtraSettings{true, false}, ExtraSettings{false, true, "A=B & \xc3\xa9 "}}) {
    EXPECT_EQ(ParseExtraSettings(FormatExtraSettings(extras)), extras) << extras.LevelSet;
  }
  // A name that would break the file's lines is not stored.
  EXPECT_EQ(ParseExtraSettings(FormatExtraSettings({true, true, "a\nGhostAlways=0"})),
            (ExtraSettings{true, true}));
}

}  // namespace
}  // namespace tumbrix
