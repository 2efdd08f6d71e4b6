// Where the game keeps the files it writes: the settings ("Instel.dat", "levels.dat"), the
// names ("Namen.dat"), the best-time files ("<name>.rec") and the top ten ("scores.dat").
// They live in the program folder when it is writable. An installed copy's folder is not, so
// they live in the user's data folder instead, and what the program folder holds of them is
// taken over there the first time it is missing.
#pragma once

#include <string>

namespace tumbrix {

// True when files can be made in the folder (permissions and a read-only mount alike).
bool IsWritableFolder(const std::string& folder);

// "$XDG_DATA_HOME/tumbrix/", or "$HOME/.local/share/tumbrix/" when XDG_DATA_HOME is unset,
// empty or relative; "" when neither gives an absolute folder. Either argument may be null.
std::string UserDataFolder(const char* xdgDataHome, const char* home);

// The data folder, with a trailing "/": appPath when it is writable (or when the user's
// folder is "" or cannot be made); otherwise userFolder, made if need be, where each of the
// game's files that it lacks (letter case aside) is copied from appPath.
std::string ChooseDataFolder(const std::string& appPath, bool appPathWritable,
                             const std::string& userFolder);

// The folder an installed copy's content was put in by the build, with a trailing "/"; "" when
// the content lies beside the executable.
std::string InstalledContentFolder();

// The program folder (AppPath) and the data folder of a run.
struct RunFolders {
  std::string appPath;
  std::string dataPath;
};

// The program folder is the executable's folder, or installedContentFolder when it is not ""
// (a package keeps its command in one folder and its content in another). An installed content
// folder is never written, even by a user who may (root): the files go to userFolder then.
RunFolders LocateFolders(const std::string& executableFolder,
                         const std::string& installedContentFolder, const std::string& userFolder);

}  // namespace tumbrix
