#include "files/file_io.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace tumbrix {
using testing::TempFolder;
namespace {

namespace fs = std::filesystem;

// Each write leaves the bytes the game has always written, now through a temporary file and
// a rename; afterwards the folder holds the file and nothing else.
TEST(FileWrites, EachWriteLeavesItsBytes) {
  struct Case {
    const char* what;
    std::optional<std::string> before;
    std::function<bool(const std::string&)> write;
    bool written;
    std::optional<std::string> after;
  };
  using std::string_literals::operator""s;
  const Case cases[] = {
      {"in place keeps a longer file's tail", "abcdef",
       [](auto& p) { return WriteInPlace(p, "XY"); }, true, "XYcdef"},
      {"in place creates a missing file", std::nullopt,
       [](auto& p) { return WriteInPlace(p, "XY"); }, true, "XY"},
      {"in place grows a shorter file", "a", [](auto& p) { return WriteInPlace(p, "XYZ"); }, true,
       "XYZ"},
      {"one byte in the middle", "abc", [](auto& p) { return WriteByteAt(p, 1, 'Z'); }, true,
       "aZc"},
      {"one byte past the end leaves zeros before it", "ab",
       [](auto& p) { return WriteByteAt(p, 4, 'Z'); }, true, "ab\0\0Z"s},
      {"one byte needs the file", std::nullopt, [](auto& p) { return WriteByteAt(p, 0, 'Z'); },
       false, std::nullopt},
      {"one byte before the start", "ab", [](auto& p) { return WriteByteAt(p, -1, 'Z'); }, false,
       "ab"},
      {"appending", "ab", [](auto& p) { return AppendToFile(p, "cd"); }, true, "abcd"},
      {"appending creates a missing file", std::nullopt,
       [](auto& p) { return AppendToFile(p, "cd"); }, true, "cd"},
      {"replacing drops the old bytes", "abcdef", [](auto& p) { return ReplaceFile(p, "XY"); },
       true, "XY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    if (c.before) folder.Write("f.dat", *c.before);
    EXPECT_EQ(c.write(folder.AppPath() + "f.dat"), c.written);
    EXPECT_EQ(folder.Exists("f.dat"), c.after.has_value());
    if (c.after) {
      EXPECT_EQ(folder.Read("f.dat"), *c.after);
    }
    const std::vector<std::string> left =
        c.after ? std::vector<std::string>{"game", "game/f.dat"} : std::vector<std::string>{"game"};
    EXPECT_EQ(folder.AllEntries(), left) << "a temporary file was left";
  }
}

// A link keeps pointing at the file it names, which gets the new bytes; the file keeps its
// permissions; a folder in the file's place and a missing folder make the write fail and
// leave everything as it was.
TEST(FileWrites, KeepLinksPermissionsAndWhatCannotBeWritten) {
  TempFolder folder;
  folder.Write("real/settings.bin", "abcdef");
  fs::create_symlink("real/settings.bin", folder.path() / "Instel.dat");
  ASSERT_TRUE(WriteInPlace(folder.AppPath() + "Instel.dat", "XY"));
  EXPECT_TRUE(fs::is_symlink(folder.path() / "Instel.dat"));
  EXPECT_EQ(folder.Read("real/settings.bin"), "XYcdef");

  folder.Write("scores.dat", "old");
  fs::permissions(folder.path() / "scores.dat",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(ReplaceFile(folder.AppPath() + "scores.dat", "new"));
  EXPECT_EQ(fs::status(folder.path() / "scores.dat").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  fs::create_directory(folder.path() / "levels.dat");
  EXPECT_FALSE(WriteInPlace(folder.AppPath() + "levels.dat", "x"));
  EXPECT_FALSE(AppendToFile(folder.AppPath() + "levels.dat", "x"));
  EXPECT_TRUE(fs::is_directory(folder.path() / "levels.dat"));
  EXPECT_FALSE(ReplaceFile(folder.AppPath() + "missing/scores.dat", "x"));
  auto names = [](const fs::path& dir) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(dir)) found.push_back(e.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
  };
  EXPECT_EQ(names(folder.path()),
            (std::vector<std::string>{"Instel.dat", "levels.dat", "real", "scores.dat"}));
  EXPECT_EQ(names(folder.path() / "real"), std::vector<std::string>{"settings.bin"});

  // A file its owner may not write stays as it is (root may write anything).
  if (geteuid() != 0) {
    fs::permissions(folder.path() / "scores.dat", fs::perms::owner_read);
    EXPECT_FALSE(ReplaceFile(folder.AppPath() + "scores.dat", "newer"));
    EXPECT_EQ(folder.Read("scores.dat"), "new");
  }
}

// Reading takes no more than asked, and only from a plain file: a pipe would block the game
// and a folder holds no bytes.
TEST(FileReads, OnlyPlainFilesAndNoMoreThanAsked) {
  TempFolder folder;
  folder.Write("big.dat", std::string(1 << 20, 'x'));
  EXPECT_EQ(ReadFileBytes(folder.AppPath() + "big.dat", 10), std::string(10, 'x'));
  EXPECT_EQ(ReadFileBytes(folder.AppPath() + "big.dat")->size(), 1u << 20);
  ASSERT_EQ(mkfifo((folder.AppPath() + "scores.dat").c_str(), 0600), 0);
  EXPECT_FALSE(ReadFileBytes(folder.AppPath() + "scores.dat").has_value());
  EXPECT_FALSE(ReadFileBytes(folder.AppPath()).has_value());
  EXPECT_FALSE(ReadFileBytes(folder.AppPath() + "missing").has_value());
}

}  // namespace
}  // namespace tumbrix
