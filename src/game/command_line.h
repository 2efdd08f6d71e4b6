// The program's command line: what it asks for, and the texts it prints when it ends at once.
// Read before any window or sound device is opened, so --help, --version and a mistake need
// no display.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tumbrix {

struct CommandLine {
  bool fullscreen = false;  // the window starts full screen
  // Set when the program ends without starting: 0 after --help or --version, 2 after a
  // mistake on the command line.
  std::optional<int> exitStatus;
  // Printed before it ends: on standard output with status 0, on standard error otherwise.
  std::string message;
};

// The arguments after the program's name, read from left to right: the first --help or
// --version answers at once, and the first argument the program does not know is a mistake
// of one line. The texts are in Dutch for a Dutch locale and in English otherwise.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments, bool dutch);

// The usage text of --help and the line of --version.
std::string UsageText(bool dutch);
std::string VersionText();

}  // namespace tumbrix
