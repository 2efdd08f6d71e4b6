// The command line: what each argument asks for, the status the program ends with, and the
// texts it prints, in both languages.
#include "game/command_line.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace tumbrix::testing {
namespace {

struct Case {
  const char* name;
  std::vector<std::string> arguments;
  std::optional<int> exitStatus;  // nullopt: the game starts
  bool fullscreen;
  std::string messageStart;  // in English
};

class CommandLineCases : public ::testing::TestWithParam<Case> {};

// Read from left to right: the first --help or --version answers, the first mistake ends it.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineCases,
    ::testing::Values(
        Case{"Nothing", {}, std::nullopt, false, ""},
        Case{"Fullscreen", {"--fullscreen"}, std::nullopt, true, ""},
        Case{"ShortFullscreen", {"-f"}, std::nullopt, true, ""},
        Case{"EndOfOptions", {"--"}, std::nullopt, false, ""},
        Case{"Help", {"--help"}, 0, false, "Usage: tumbrix"},
        Case{"ShortHelp", {"-h"}, 0, false, "Usage: tumbrix"},
        Case{"Version", {"--version"}, 0, false, "Tumbrix 2004 "},
        Case{"VersionAfterAnOption", {"--fullscreen", "--version"}, 0, false, "Tumbrix 2004 "},
        Case{"HelpBeforeAMistake", {"--help", "--bogus"}, 0, false, "Usage: tumbrix"},
        Case{"MistakeBeforeHelp",
             {"--bogus", "--help"},
             2,
             false,
             "tumbrix: unknown option '--bogus'"},
        Case{"OptionWithAValue", {"--fullscreen=yes"}, 2, false, "tumbrix: unknown option"},
        Case{"BundledShortOptions", {"-fh"}, 2, false, "tumbrix: unknown option '-fh'"},
        Case{"LongOptionWithOneDash", {"-help"}, 2, false, "tumbrix: unknown option '-help'"},
        Case{"AName", {"level3"}, 2, false, "tumbrix: unexpected argument 'level3'"},
        Case{"Dash", {"-"}, 2, false, "tumbrix: unexpected argument '-'"},
        Case{"Empty", {""}, 2, false, "tumbrix: unexpected argument ''"},
        Case{"HelpAfterEndOfOptions",
             {"--", "--help"},
             2,
             false,
             "tumbrix: unexpected argument '--help'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(CommandLineCases, AsksForWhatItSays) {
  const Case& c = GetParam();
  const CommandLine line = ParseCommandLine(c.arguments, false);
  EXPECT_EQ(line.exitStatus, c.exitStatus);
  if (!c.exitStatus) {
    EXPECT_EQ(line.fullscreen, c.fullscreen);
    EXPECT_EQ(line.message, "");
  } else {
    EXPECT_EQ(line.message.rfind(c.messageStart, 0), 0u) << line.message;
  }
}

// A mistake is one line that names the argument and where to look; in Dutch for a Dutch locale.
TEST(CommandLine, AMistakeIsOneLineInTheLocalesLanguage) {
  for (const bool dutch : {false, true}) {
    const CommandLine line = ParseCommandLine({"--fullscreen", "--bogus"}, dutch);
    ASSERT_EQ(line.exitStatus, 2);
    EXPECT_EQ(line.message.find('\n'), line.message.size() - 1) << line.message;
    EXPECT_NE(line.message.find("'--bogus'"), std::string::npos);
    EXPECT_NE(line.message.find("tumbrix --help"), std::string::npos);
    EXPECT_NE(line.message.find(dutch ? "onbekende optie" : "unknown option"), std::string::npos);
  }
}

// --help prints the usage of the locale's language; both list every option, and every line
// fits a terminal of 80 columns.
TEST(CommandLine, HelpIsInTheLocalesLanguageAndFitsATerminal) {
  const CommandLine english = ParseCommandLine({"--help"}, false);
  const CommandLine dutch = ParseCommandLine({"--help"}, true);
  EXPECT_EQ(english.message, UsageText(false));
  EXPECT_EQ(dutch.message, UsageText(true));
  EXPECT_EQ(dutch.message.rfind("Gebruik: tumbrix", 0), 0u);
  EXPECT_NE(english.message, dutch.message);
  for (const std::string& text : {english.message, dutch.message}) {
    for (const char* option : {"-f, --fullscreen", "-h, --help", "--version", "tumbrix(6)"}) {
      EXPECT_NE(text.find(option), std::string::npos) << option << " missing in\n" << text;
    }
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_LE(line.size(), 79u) << line;
    }
  }
}

// --version names the program and a version of numbers and dots, the way the packages do.
TEST(CommandLine, VersionIsTheProgramsNameAndANumber) {
  EXPECT_TRUE(std::regex_match(VersionText(), std::regex("Tumbrix 2004 [0-9]+(\\.[0-9]+)+\n")))
      << VersionText();
  EXPECT_EQ(ParseCommandLine({"--version"}, true).message, VersionText());
}

}  // namespace
}  // namespace tumbrix::testing
