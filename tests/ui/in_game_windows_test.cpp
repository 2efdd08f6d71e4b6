// The small windows over a game: the quit question's keys and answers, and the windows that
// any character key closes.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <functional>
#include <memory>

#include "game_windows_fixture.h"
#include "ui/frmCredits.h"
#include "ui/frmEindScores.h"
#include "ui/frmGewonnen.h"
#include "ui/frmGratis.h"
#include "ui/frmHelp.h"
#include "ui/frmInfo.h"
#include "ui/frmPauze.h"
#include "ui/frmQuit.h"
#include "ui/frmRecordGebroken.h"
#include "ui/frmTussenLevels.h"
#include "window_keys.h"

namespace tumbrix::testing {
namespace {

// Quitting takes a yes: J, Y, Enter, or the space bar on "Yes". N, Escape, the space bar on
// "No", the close box and any other character answer no. Arrow keys move nothing and close
// nothing; Tab moves the focus.
TEST(frmQuit, KeysAndAnswers) {
  struct Case {
    std::vector<Stroke> strokes;
    bool closed;
    bool quit;
  };
  const Case cases[] = {
      {{Char('J')}, true, true},
      {{Char('j')}, true, true},
      {{Char('Y')}, true, true},
      {{Char('y')}, true, true},
      {{Char('N')}, true, false},
      {{Char('n')}, true, false},
      {{Key(Qt::Key_Return)}, true, true},
      {{Key(Qt::Key_Enter)}, true, true},
      {{Key(Qt::Key_Escape)}, true, false},
      {{Key(Qt::Key_Space)}, true, true},
      {{Key(Qt::Key_Tab), Key(Qt::Key_Space)}, true, false},
      {{Key(Qt::Key_Tab), Key(Qt::Key_Return)}, true, true},
      {{Key(Qt::Key_Right), Key(Qt::Key_Space)}, true, true},
      {{Key(Qt::Key_Right), Key(Qt::Key_Down)}, false, false},
      {{Char('x')}, true, false},
      {{Char('7')}, true, false},
      {{Key(Qt::Key_Backspace)}, true, false},
      {{Key(Qt::Key_F1)}, false, false},
      {{CloseBox()}, true, false},
      {{Click("cmdJa")}, true, true},
      {{Click("cmdNee")}, true, false},
  };
  for (const Case& c : cases) {
    frmQuit window(nullptr, Language::English);
    const Typing typing = TypeInto(window, c.strokes);
    ASSERT_TRUE(typing.shown);
    EXPECT_EQ(typing.closedByStrokes, c.closed) << Describe(c.strokes);
    EXPECT_EQ(window.QuitAnswer(), c.quit) << Describe(c.strokes);
  }
}

TEST(frmQuit, TextsInBothLanguages) {
  frmQuit dutch(nullptr, Language::Dutch);
  EXPECT_EQ(TextOf(dutch, "lblQuit"), "Tumbrix afsluiten?");
  EXPECT_EQ(TextOf(dutch, "cmdJa"), "Ja");
  EXPECT_EQ(TextOf(dutch, "cmdNee"), "Nee");
  frmQuit english(nullptr, Language::English);
  EXPECT_EQ(TextOf(english, "lblQuit"), "Quit Tumbrix?");
  EXPECT_EQ(TextOf(english, "cmdJa"), "Yes");
  EXPECT_EQ(TextOf(english, "cmdNee"), "No");
  EXPECT_TRUE(english.findChild<QPushButton*>("cmdJa")->isDefault());
}

// The windows that wait for any character key: a letter, a digit, the space bar, Enter and
// Escape each close them; an arrow key or a function key does not.
TEST(AnyCharacterKey, ClosesTheWaitingWindows) {
  using Make = std::function<std::unique_ptr<QDialog>()>;
  const std::vector<std::pair<const char*, Make>> windows = {
      {"frmPauze", [] { return std::make_unique<frmPauze>(nullptr, Language::Dutch); }},
      {"frmInfo", [] { return std::make_unique<frmInfo>(nullptr, InfoView{}); }},
      {"frmHelp", [] { return std::make_unique<frmHelp>(nullptr, Language::English); }},
      {"frmCredits", [] { return std::make_unique<frmCredits>(nullptr, Language::Dutch); }},
      {"frmGewonnen", [] { return std::make_unique<frmGewonnen>(nullptr, GameCompletedView{}); }},
      {"frmRecordGebroken",
       [] { return std::make_unique<frmRecordGebroken>(nullptr, RecordBrokenView{}); }},
      {"frmEindScores",
       [] {
         EndScoresView view;
         view.endOfGame = false;
         return std::make_unique<frmEindScores>(nullptr, view);
       }},
      {"frmGratis", [] { return std::make_unique<frmGratis>(nullptr, ClosingNoticeView{}); }},
  };
  struct Case {
    std::vector<Stroke> strokes;
    bool closes;
  };
  const Case cases[] = {
      {{Char('a')}, true},
      {{Char('Q')}, true},
      {{Char('5')}, true},
      {{Key(Qt::Key_Space)}, true},
      {{Key(Qt::Key_Return)}, true},
      {{Key(Qt::Key_Escape)}, true},
      {{Key(Qt::Key_Left), Key(Qt::Key_Right), Key(Qt::Key_Up)}, false},
      {{Key(Qt::Key_F2)}, false},
  };
  for (const auto& [name, make] : windows) {
    for (const Case& c : cases) {
      const std::unique_ptr<QDialog> window = make();
      const Typing typing = TypeInto(*window, c.strokes);
      ASSERT_TRUE(typing.shown) << name;
      EXPECT_EQ(typing.window, name);
      EXPECT_EQ(typing.closedByStrokes, c.closes) << name << ": " << Describe(c.strokes);
    }
  }
}

TEST(frmPauze, TextsInBothLanguages) {
  frmPauze dutch(nullptr, Language::Dutch);
  EXPECT_EQ(TextOf(dutch, "lblPauze"), "Pauze");
  EXPECT_EQ(TextOf(dutch, "cmdSluit"), "Verder spelen");
  frmPauze english(nullptr, Language::English);
  EXPECT_EQ(TextOf(english, "lblPauze"), "Pause");
  EXPECT_EQ(TextOf(english, "cmdSluit"), "Continue game");
  EXPECT_EQ(TypeInto(english, {Click("cmdSluit")}).closedByStrokes, true);
}

TEST(frmInfo, ShowsTheGivenValuesUnderItsCaptions) {
  InfoView view;
  view.language = Language::Dutch;
  view.verdieping = "12";
  view.bommen = "2";
  view.tijd = "30 sec.";
  view.score = "4321";
  frmInfo window(nullptr, view);
  EXPECT_EQ(TextOf(window, "lblVerdiep"), "Wereld:");
  EXPECT_EQ(TextOf(window, "lblBom"), "Genomen bommen:");
  EXPECT_EQ(TextOf(window, "lblRest"), "Resterende tijd:");
  EXPECT_EQ(TextOf(window, "Label1"), "Score:");
  EXPECT_EQ(TextOf(window, "lblVerdieping"), "12");
  EXPECT_EQ(TextOf(window, "lblBommen"), "2");
  EXPECT_EQ(TextOf(window, "lblTijd"), "30 sec.");
  EXPECT_EQ(TextOf(window, "lblScore"), "4321");
  EXPECT_EQ(window.findChild<QLabel*>("lblScore")->palette().color(QPalette::WindowText),
            QColor(255, 255, 192));
  frmInfo english(nullptr, InfoView{});
  EXPECT_EQ(TextOf(english, "lblRest"), "Time left:");
  EXPECT_EQ(TextOf(english, "lblTijd"), "") << "the values are the game's";
}

// The options row shows "O" without a colon in both languages, unlike the other keys.
TEST(frmHelp, TheOptionsRowInBothLanguages) {
  for (const Language language : {Language::Dutch, Language::English}) {
    frmHelp window(nullptr, language);
    EXPECT_EQ(TextOf(window, "lblHelp(14)"), "O");
    EXPECT_EQ(TextOf(window, "lblHelp(13)"), language == Language::Dutch ? "Opties" : "Options");
    EXPECT_EQ(TextOf(window, "lblHelp(11)"), "Enter:");
    EXPECT_EQ(TextOf(window, "lblHelp(0)"), "Help");
    // The options row is the last row: its key sits where the keys sit, its action beside it.
    const QRect key = window.findChild<QLabel*>("lblHelp(14)")->geometry();
    const QRect action = window.findChild<QLabel*>("lblHelp(13)")->geometry();
    EXPECT_EQ(key.left(), window.findChild<QLabel*>("lblHelp(3)")->geometry().left());
    EXPECT_EQ(action.top(), key.top());
    EXPECT_GT(key.top(), window.findChild<QLabel*>("lblHelp(11)")->geometry().top());
  }
  frmHelp dutch(nullptr, Language::Dutch);
  EXPECT_EQ(TextOf(dutch, "lblHelp(5)"), "Spatiebalk:");
  EXPECT_EQ(TextOf(dutch, "lblHelp(8)"), "Geef het op");
}

// The answers reach the game through its window interface, in the language of the settings.
using GameWindowsAnswers = GameWindowsFixture;

TEST_F(GameWindowsAnswers, ComeBackToTheGame) {
  game.settings.Language = Language::Dutch;
  struct Case {
    std::vector<Stroke> strokes;
    bool answer;  // quit, or play the level
  };
  for (const Case& c :
       {Case{{Char('j')}, true}, Case{{Char('n')}, false}, Case{{CloseBox()}, false}}) {
    const auto typing = TypeIntoNextWindow(c.strokes);
    EXPECT_EQ(windows.AskQuit(), c.answer) << Describe(c.strokes);
    EXPECT_EQ(typing->window, "frmQuit");
  }
  // The intro: play, stop, and W, which asks to watch only where a run is offered.
  struct IntroCase {
    std::vector<Stroke> strokes;
    bool offersRun;
    IntroAnswer answer;
  };
  for (const IntroCase& c :
       {IntroCase{{Key(Qt::Key_Right), Key(Qt::Key_Return)}, false, IntroAnswer::Play},
        IntroCase{{Key(Qt::Key_Tab), Key(Qt::Key_Space)}, false, IntroAnswer::Stop},
        IntroCase{{Char('w')}, true, IntroAnswer::Watch},
        IntroCase{{Char('w'), Key(Qt::Key_Return)}, false, IntroAnswer::Play}}) {
    LevelIntroView view;
    if (c.offersRun) view.watchLine = "W: watch the best run";
    const auto typing = TypeIntoNextWindow(c.strokes);
    EXPECT_EQ(windows.ShowLevelIntro(view), c.answer) << Describe(c.strokes);
    EXPECT_EQ(typing->window, "frmTussenLevels");
  }
  for (const auto show :
       {&GameWindows::ShowPause, &GameWindows::ShowHelp, &GameWindows::ShowCredits}) {
    const auto typing = TypeIntoNextWindow({Char('z')});
    (windows.*show)();
    EXPECT_TRUE(typing->closedByStrokes) << typing->window.toStdString();
  }
}

}  // namespace
}  // namespace tumbrix::testing
