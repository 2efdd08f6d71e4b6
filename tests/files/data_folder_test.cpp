// Where the game's own files go: the program folder while it is writable, else the user's data
// folder, which takes over what the program folder held of them.
#include "files/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/temp_folder.h"

namespace tumbrix {
using testing::TempFolder;
namespace {

namespace fs = std::filesystem;

TEST(DataFolder, TheUsersFolderFollowsTheXdgRules) {
  struct Case {
    const char* xdg;
    const char* home;
    std::string folder;
  };
  const Case cases[] = {
      {"/x/data", "/home/ann", "/x/data/tumbrix/"},
      {nullptr, "/home/ann", "/home/ann/.local/share/tumbrix/"},
      {"", "/home/ann", "/home/ann/.local/share/tumbrix/"},
      {"relative/data", "/home/ann", "/home/ann/.local/share/tumbrix/"},
      {"/x/data", nullptr, "/x/data/tumbrix/"},
      {nullptr, nullptr, ""},
      {nullptr, "relative", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UserDataFolder(c.xdg, c.home), c.folder)
        << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

TEST(DataFolder, AFolderIsWritableOnlyWhenItExists) {
  TempFolder folder;
  EXPECT_TRUE(IsWritableFolder(folder.AppPath()));
  EXPECT_FALSE(IsWritableFolder(folder.AppPath() + "missing/"));
  EXPECT_FALSE(IsWritableFolder(""));
}

// A writable program folder keeps the files; the user's folder is not even made.
TEST(DataFolder, AWritableProgramFolderKeepsTheFiles) {
  TempFolder folder;
  const std::string user = (folder.Parent() / "share" / "tumbrix").string() + "/";
  EXPECT_EQ(ChooseDataFolder(folder.AppPath(), true, user), folder.AppPath());
  EXPECT_FALSE(fs::exists(user));
}

// Otherwise the user's folder is made, and each stored file of the game that it lacks comes
// over from the program folder; what it has stays, letter case aside; content stays behind.
TEST(DataFolder, AReadOnlyProgramFolderHandsItsFilesToTheUsersFolder) {
  TempFolder folder;
  folder.Write("Instel.dat", "settings");
  folder.Write("levels.dat", "reached");
  folder.Write("scores.dat", "shipped scores");
  folder.Write("Ann.rec", "ann");
  folder.Write("BOB.REC", "bob");
  folder.Write("s1.bal", "a level");
  folder.Write("Bugging.no", "");
  const fs::path user = folder.Parent() / "share" / "tumbrix";
  fs::create_directories(user);
  std::ofstream(user / "scores.dat") << "my scores";
  std::ofstream(user / "bob.rec") << "my bob";

  EXPECT_EQ(ChooseDataFolder(folder.AppPath(), false, user.string() + "/"), user.string() + "/");
  const auto read = [&](const char* name) {
    std::ifstream in(user / name);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  EXPECT_EQ(read("Instel.dat"), "settings");
  EXPECT_EQ(read("levels.dat"), "reached");
  EXPECT_EQ(read("Ann.rec"), "ann");
  EXPECT_EQ(read("scores.dat"), "my scores");
  EXPECT_EQ(read("bob.rec"), "my bob");
  EXPECT_FALSE(fs::exists(user / "BOB.REC"));
  EXPECT_FALSE(fs::exists(user / "Namen.dat")) << "nothing to take over";
  EXPECT_FALSE(fs::exists(user / "s1.bal"));
  EXPECT_FALSE(fs::exists(user / "Bugging.no"));
}

// Without a folder of its own to go to, the game stays with the program folder.
TEST(DataFolder, WithoutAUsersFolderTheProgramFolderStays) {
  TempFolder folder;
  folder.Write("blocked", "a file where the folder should be");
  EXPECT_EQ(ChooseDataFolder(folder.AppPath(), false, ""), folder.AppPath());
  EXPECT_EQ(ChooseDataFolder(folder.AppPath(), false, folder.AppPath() + "blocked/tumbrix/"),
            folder.AppPath());
}

// The build's own program folder is the executable's folder, and it keeps the files while it
// is writable. An installed content folder (a package's) is the program folder wherever the
// command lies, and is never written, even when the user may write it (root may): the
// user's folder takes the files, with what the content folder held of them.
TEST(DataFolder, AnInstalledContentFolderIsTheProgramFolderAndIsNeverWritten) {
  TempFolder executable;
  TempFolder content;
  content.Write("Instel.dat", "shipped settings");
  const std::string user = (content.Parent() / "share" / "tumbrix").string() + "/";

  const RunFolders built = LocateFolders(executable.path().string(), "", user);
  EXPECT_EQ(built.appPath, executable.AppPath());
  EXPECT_EQ(built.dataPath, executable.AppPath());

  const std::string contentFolder = content.path().string();  // without its "/"
  const RunFolders installed = LocateFolders(executable.path().string(), contentFolder, user);
  EXPECT_EQ(installed.appPath, content.AppPath());
  EXPECT_EQ(installed.dataPath, user);
  EXPECT_TRUE(IsWritableFolder(content.AppPath())) << "the test means a writable content folder";
  std::ifstream taken(user + "Instel.dat");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(taken), {}), "shipped settings");
}

}  // namespace
}  // namespace tumbrix
