/*
 * Decides which folder the game writes to. LocateFolders settles the program folder, then
 * ChooseDataFolder keeps it when it is writable. Otherwise ChooseDataFolder makes the user folder
 * and, through TakeOver, copies the game files and every ".rec" file that the user folder lacks.
 */
#include "files/data_folder.h"

#include <unistd.h>

#include <filesystem>
#include <optional>

#include "build_info.h"
#include "files/codepage.h"
#include "files/file_io.h"

namespace tumbrix {
namespace {

namespace fs = std::filesystem;

// These names are copied by name; record files are found by their extension.
constexpr const char* kGameFiles[] = {"Instel.dat", "levels.dat", "Namen.dat", "scores.dat"};
constexpr std::string_view kRecordExtension = ".rec";

// ".rec" alone is not a record; the extension is compared case-folded, so "A.REC" counts.
bool IsRecordFile(const std::string& name) {
  return name.size() > kRecordExtension.size() &&
         FoldCase(name.substr(name.size() - kRecordExtension.size())) == kRecordExtension;
}

// Copies a file of the program folder unless the data folder has one of that name.
void TakeOver(const std::string& appPath, const std::string& dataFolder, const std::string& name) {
  // A file present in any letter case is never overwritten, so existing data wins.
  if (FindFileNoCase(dataFolder, name)) return;
  const std::optional<std::string> bytes = ReadFileBytes(appPath + name);
  if (bytes) ReplaceFile(dataFolder + name, *bytes);
}

}  // namespace

bool IsWritableFolder(const std::string& folder) {
  // X_OK is required because making entries in a folder needs search permission too.
  return !folder.empty() && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string UserDataFolder(const char* xdgDataHome, const char* home) {
  fs::path base;
  // A relative XDG_DATA_HOME is ignored.
  if (xdgDataHome != nullptr && fs::path(xdgDataHome).is_absolute()) {
    base = xdgDataHome;
  } else if (home != nullptr && fs::path(home).is_absolute()) {
    base = fs::path(home) / ".local" / "share";
  } else {
    return "";
  }
  return (base / "tumbrix").string() + "/";
}

std::string ChooseDataFolder(const std::string& appPath, bool appPathWritable,
                             const std::string& userFolder) {
  // With no user folder, appPath is kept even when it is not writable.
  if (appPathWritable || userFolder.empty()) return appPath;
  std::error_code ec;
  // The error is ignored, since the writability check that follows catches a failed creation.
  fs::create_directories(fs::path(userFolder), ec);
  if (!IsWritableFolder(userFolder)) return appPath;
  for (const char* name : kGameFiles) TakeOver(appPath, userFolder, name);
  for (const std::string& name : ListFiles(appPath)) {
    if (IsRecordFile(name)) TakeOver(appPath, userFolder, name);
  }
  return userFolder;
}

std::string InstalledContentFolder() { return kInstalledContentFolder; }

RunFolders LocateFolders(const std::string& executableFolder,
                         const std::string& installedContentFolder, const std::string& userFolder) {
  RunFolders folders;
  const bool installed = !installedContentFolder.empty();
  // Only the executable's folder gets "/" added here; the check below adds it to an installed
  // folder that lacks it.
  folders.appPath = installed ? installedContentFolder : executableFolder + "/";
  if (folders.appPath.back() != '/') folders.appPath += '/';
  folders.dataPath = ChooseDataFolder(folders.appPath,
                                      !installed && IsWritableFolder(folders.appPath), userFolder);
  return folders;
}

}  // namespace tumbrix
