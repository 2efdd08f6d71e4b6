// No text is cut off: in both languages, in the lettering the program uses, every label,
// button, option and frame caption of every window fits its control; and the windows over the
// game fit within the main window at its first size.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cut_texts.h"
#include "game/label_text.h"
#include "game/level_screens.h"
#include "game/level_source.h"
#include "support/fake_ports.h"
#include "support/temp_folder.h"
#include "ui/frmCredits.h"
#include "ui/frmEindScores.h"
#include "ui/frmExtraOpties.h"
#include "ui/frmGewonnen.h"
#include "ui/frmGratis.h"
#include "ui/frmHelp.h"
#include "ui/frmInfo.h"
#include "ui/frmKeuzes.h"
#include "ui/frmMenu.h"
#include "ui/frmOpties.h"
#include "ui/frmPauze.h"
#include "ui/frmQuit.h"
#include "ui/frmRecordGebroken.h"
#include "ui/frmTussenLevels.h"
#include "ui/game_dialog.h"

namespace tumbrix::testing {
namespace {

class TextsFitTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    const QString family = QFontInfo(LetteringFont(24, true)).family();
    ASSERT_TRUE(family == "Impact" || family == "Roboto Condensed")
        << "the lettering is measured in " << family.toStdString();
    game.state.AppPath = folder.AppPath();
    game.settings.Language = static_cast<Language>(GetParam());
    // The longest texts: two players with names, joysticks with many buttons.
    game.settings.PlayerName = {"", "Speler 1", "Speler 2"};
    joysticks.buttonCounts = {4, 12};
  }

  TempFolder folder;
  FakeGame game;
  FakeJoysticks joysticks;
};

TEST_P(TextsFitTest, Menu) {
  frmMenu menu(nullptr, game.settings, MenuView{}, folder.AppPath());
  menu.show();
  EXPECT_EQ(CutTexts(menu), "");
}

// Every page, with the game types of one player and of two.
TEST_P(TextsFitTest, NewGameWindow) {
  for (const char players : {'1', '2'}) {
    frmKeuzes keuzes(nullptr, game.settings, {}, folder.AppPath());
    keuzes.show();
    QTest::keyClick(&keuzes, players);
    keuzes.cmdOk_Click();
    ASSERT_EQ(keuzes.Step(), 2);
    EXPECT_EQ(CutTexts(keuzes), "") << players << " player(s)";
  }
}

TEST_P(TextsFitTest, OptionsWindow) {
  frmOpties options(game.settings, game.state,
                    OptionsPorts{game.sounds, game.music, game.sprites, game.screen, joysticks},
                    OptionsView{});
  options.show();
  EXPECT_EQ(CutTexts(options), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFitTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Dutch" : "English"; });

// Controls that stick out of the window.
std::vector<std::string> OutsideTheWindow(QWidget& window) {
  std::vector<std::string> outside;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    // The scores heading is specified 30 twips wider than the window; it is centred.
    if (control->objectName() == "lblHighscores" || control->objectName() == "lblScores") continue;
    if (!window.rect().contains(control->geometry()))
      outside.push_back(control->objectName().toStdString());
  }
  return outside;
}

// Values as long as the game gives them: three-digit times, five-digit scores, a level title
// of two lines, and the players' names.
struct Names {
  std::string one, two;
};

LevelIntroView Intro(Language language, const Names& names) {
  LevelIntroView v;
  v.language = language;
  v.speler = FillText(TextId::IntroGetReady, language, {LabelText(names.two)});
  v.scoreSpeler = {FillText(TextId::ScoreOfPlayer, language, {LabelText(names.one)}),
                   FillText(TextId::ScoreOfPlayer, language, {LabelText(names.two)})};
  v.score = {"18765", "18765"};
  v.bommen = "12";
  v.opmerking = FillText(TextId::IntroRemark, language,
                         {"Over de brug, door het vuur en weer terug naar huis"});
  v.tijd = "255 sec.";
  v.jouwRecordTijd = "255 sec.";
  v.recordTijd = "255 sec.";
  v.verdieping = "75";
  v.vlaggen = "12";
  v.watchLine = Text(TextId::IntroWatchBest, language);  // the tallest intro: a run to watch
  return v;
}

// The list shows the names of the game just played at its top.
EndScoresView Scores(Language language, const Names& names) {
  EndScoresView v;
  v.language = language;
  v.playerNames = {names.one, names.two};
  v.score = {"18765", "18764"};
  v.highScores.names[0] = names.one;
  v.highScores.names[1] = names.two;
  v.highScores.values = {18765, 18764};
  return v;
}

using Make = std::function<std::unique_ptr<QDialog>(Language language, const Names& names)>;

const std::vector<std::pair<const char*, Make>>& AllWindows() {
  static const std::vector<std::pair<const char*, Make>> windows = {
      {"frmPauze", [](Language l, const Names&) { return std::make_unique<frmPauze>(nullptr, l); }},
      {"frmQuit", [](Language l, const Names&) { return std::make_unique<frmQuit>(nullptr, l); }},
      {"frmInfo",
       [](Language l, const Names&) {
         return std::make_unique<frmInfo>(nullptr, InfoView{l, "75", "12", "255 sec.", "18765"});
       }},
      {"frmHelp", [](Language l, const Names&) { return std::make_unique<frmHelp>(nullptr, l); }},
      {"frmTussenLevels",
       [](Language l, const Names& n) {
         return std::make_unique<frmTussenLevels>(nullptr, Intro(l, n));
       }},
      {"frmEindScores",
       [](Language l, const Names& n) {
         return std::make_unique<frmEindScores>(nullptr, Scores(l, n));
       }},
      {"frmGewonnen",
       [](Language l, const Names& n) {
         return std::make_unique<frmGewonnen>(nullptr, GameCompletedView{l, n.one});
       }},
      {"frmRecordGebroken",
       [](Language l, const Names& n) {
         return std::make_unique<frmRecordGebroken>(
             nullptr, RecordBrokenTexts(l, n.two, RecordOutcome{RecordKind::Absolute, 254}, 253));
       }},
      {"frmCredits",
       [](Language l, const Names&) { return std::make_unique<frmCredits>(nullptr, l); }},
      {"frmGratis",
       [](Language l, const Names&) {
         return std::make_unique<frmGratis>(nullptr, ClosingNoticeView{l, {}});
       }},
      {"frmExtraOpties",
       [](Language l, const Names&) {
         return std::make_unique<frmExtraOpties>(nullptr, ExtraOptionsView{l, {}});
       }},
  };
  return windows;
}

// The default names, and names longer than the labels were drawn for, whose lettering shrinks.
TEST(TextsFit, WindowsOverTheGameInEitherLanguage) {
  const Names defaults[] = {{"Speler 1", "Speler 2"}, {"Player 1", "Player 2"}};
  const Names longNames{"Bartholomeus & Anna", "Wilhelmina van Dam"};
  for (const auto& [name, make] : AllWindows()) {
    for (const Language language : {Language::Dutch, Language::English}) {
      for (const Names& names : {defaults[static_cast<int>(language)], longNames}) {
        const std::unique_ptr<QDialog> window = make(language, names);
        window->ensurePolished();
        EXPECT_EQ(CutTexts(*window), "")
            << name << " in language " << static_cast<int>(language) << " with " << names.one;
        EXPECT_EQ(OutsideTheWindow(*window), std::vector<std::string>{}) << name;
      }
    }
  }
}

// Every hint of every shipped level shows whole under the intro's remark, in its language, also
// under a title of two lines.
TEST(TextsFit, EveryShippedHintFitsTheIntro) {
  int hints = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TUMBRIX_LEVEL_SOURCES)) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LevelSource level;
    std::string error;
    ASSERT_TRUE(ParseLevelSource(text, level, error)) << entry.path() << ": " << error;
    for (const Language language : {Language::Dutch, Language::English}) {
      const std::string& hint = language == Language::Dutch ? level.hint : level.hintEn;
      if (hint.empty()) continue;
      LevelIntroView v = Intro(language, {"Speler 1", "Speler 2"});
      v.hint = LabelText(hint);
      frmTussenLevels window(nullptr, v);
      window.ensurePolished();
      EXPECT_EQ(CutTexts(window), "") << entry.path();
      ++hints;
    }
  }
  EXPECT_GE(hints, 30) << "1994 levels 1 to 15 in two languages at least";
}

// With a title bar, every window stays within the main window at 640 x 480.
TEST(TextsFit, WindowsOverTheGameFitTheMainWindow) {
  for (const auto& [name, make] : AllWindows()) {
    const std::unique_ptr<QDialog> window = make(Language::English, {"Player 1", "Player 2"});
    EXPECT_LE(window->width(), kLargestClient.width()) << name;
    EXPECT_LE(window->height(), kLargestClient.height()) << name;
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << name << " has a fixed size";
  }
}

}  // namespace
}  // namespace tumbrix::testing
