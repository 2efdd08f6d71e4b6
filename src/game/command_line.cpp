/*
 * Reads the command-line options and builds the help and version texts in Dutch or English.
 * ParseCommandLine walks the arguments once. Answer packs an exit status and a message for an
 * early end, and Mistake builds the one-line error with status 2. A result without exitStatus
 * means the game starts, full screen when asked.
 */
#include "game/command_line.h"

#include "build_info.h"

namespace tumbrix {
namespace {

constexpr const char* kUsageEnglish =
    "Usage: tumbrix [OPTION]...\n"
    "Tumbrix 2004: steer a bouncing ball, take every flag and leave through the exit\n"
    "before the time runs out. 75 levels in each of three level sets.\n"
    "\n"
    "  -f, --fullscreen  start with the window full screen\n"
    "  -h, --help        show this help and exit\n"
    "      --version     show the version and exit\n"
    "\n"
    "In a game the Left and Right arrows steer, Space sets off a bomb, P pauses and\n"
    "Escape gives up; Alt+Enter or F11 switches between a full and a normal window.\n"
    "A game controller steers with its d-pad or left stick, sets off a bomb with its\n"
    "lower button (A) and pauses with Start.\n"
    "\n"
    "Settings, names, best times and the top ten are kept in $XDG_DATA_HOME/tumbrix\n"
    "(~/.local/share/tumbrix) when the program folder cannot be written.\n"
    "The manual page tumbrix(6) tells more.\n";

// Lists the same options and keys as the English text; its last line adds that the manual page is
// in English.
constexpr const char* kUsageDutch =
    "Gebruik: tumbrix [OPTIE]...\n"
    "Tumbrix 2004: stuur een stuiterende bal, pak elke vlag en ga door de uitgang\n"
    "voordat de tijd op is. 75 levels in elk van drie levelsets.\n"
    "\n"
    "  -f, --fullscreen  start met het venster over het hele scherm\n"
    "  -h, --help        toon deze hulp en stop\n"
    "      --version     toon de versie en stop\n"
    "\n"
    "In een spel sturen de pijltjestoetsen Links en Rechts, laat de spatiebalk een\n"
    "bom ontploffen, pauzeert P en geeft Escape het op; Alt+Enter of F11 wisselt\n"
    "tussen een groot en een gewoon venster.\n"
    "Een gamecontroller stuurt met de kruistoets of de linkerstick, laat een bom\n"
    "ontploffen met de onderste knop (A) en pauzeert met Start.\n"
    "\n"
    "Instellingen, namen, beste tijden en de top tien staan in\n"
    "$XDG_DATA_HOME/tumbrix (~/.local/share/tumbrix) als de programmamap niet\n"
    "beschrijfbaar is.\n"
    "De handleiding tumbrix(6) vertelt meer (in het Engels).\n";

CommandLine Answer(int status, std::string message) {
  CommandLine answer;
  answer.exitStatus = status;
  answer.message = std::move(message);
  return answer;
}

// A mistake: what was wrong and where to look, on one line.
CommandLine Mistake(bool dutch, const char* whatDutch, const char* whatEnglish,
                    const std::string& argument) {
  // For "-x" in English this gives: tumbrix: unknown option '-x' (see tumbrix --help), followed by
  // a line end.
  return Answer(2, std::string("tumbrix: ") + (dutch ? whatDutch : whatEnglish) + " '" + argument +
                       (dutch ? "' (zie tumbrix --help)\n" : "' (see tumbrix --help)\n"));
}

}  // namespace

std::string UsageText(bool dutch) { return dutch ? kUsageDutch : kUsageEnglish; }

// kVersion comes from build_info.h; the line ends in a line end, like the usage text.
std::string VersionText() { return std::string("Tumbrix 2004 ") + kVersion + "\n"; }

CommandLine ParseCommandLine(const std::vector<std::string>& arguments, bool dutch) {
  CommandLine result;
  bool optionsEnded = false;  // after "--" every argument is a name, and the game takes none
  for (const std::string& argument : arguments) {
    // A lone "-" or an empty argument is no option and so counts as an unexpected argument; after
    // "--", even "-f" is one.
    const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
    if (!isOption) {
      return Mistake(dutch, "onverwacht argument", "unexpected argument", argument);
    }
    if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "-h" || argument == "--help") {
      // The first answer wins: "-x --help" stops at -x with status 2, while "--help -x" prints the
      // help with status 0.
      return Answer(0, UsageText(dutch));
    } else if (argument == "--version") {
      return Answer(0, VersionText());
    } else if (argument == "-f" || argument == "--fullscreen") {
      result.fullscreen = true;
    } else {
      // Letters are not combined, so "-fh" is an unknown option.
      return Mistake(dutch, "onbekende optie", "unknown option", argument);
    }
  }
  // Repeating -f changes nothing more, and an empty argument list starts the game in a normal
  // window.
  return result;
}

}  // namespace tumbrix
