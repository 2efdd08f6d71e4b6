// The level intro: Enter always plays, also after an arrow key still held from the level;
// Escape does nothing; only the "Stop" button stops the game.
#include "ui/frmTussenLevels.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "window_keys.h"

namespace tumbrix::testing {
namespace {

// Builds a one-player English intro: each doubled "&" must show as one "&" in its label,
// kHidingColour hides the second player's line, and the empty second score leaves that label's
// design text in place.
LevelIntroView EnglishIntro() {
  LevelIntroView v;
  v.language = Language::English;
  v.speler = "Get ready, Ann && Bob";
  v.scoreSpeler = {std::string("Score Ann && Bob:"), std::string("Score Cy:")};
  v.score = {"1200", ""};
  v.secondPlayerColour = kHidingColour;
  v.bommen = "2";
  v.opmerking = "GOOD LUCK!";
  v.tijd = "90 sec.";
  v.jouwRecordTijd = "40 sec.";
  v.recordTijd = "35 sec.";
  v.verdieping = "7";
  v.vlaggen = "3";
  return v;
}

// The level's hint goes under the remark, in a label of its own; the remark keeps to its line
// then. Without a hint the label is empty and the remark as designed.
TEST(frmTussenLevels, TheHintUnderTheRemark) {
  LevelIntroView v = EnglishIntro();
  // The hint carries a doubled "&" as well, so the test can check that the hint label shows it
  // once.
  v.hint = "Take both flags up here first && go";
  frmTussenLevels window(nullptr, v);
  const auto* hint = window.findChild<QLabel*>("lblHint");
  const auto* remark = window.findChild<QLabel*>("lblOpmerking");
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->text(), "Take both flags up here first & go");
  EXPECT_EQ(remark->text(), "GOOD LUCK!");
  EXPECT_TRUE(hint->wordWrap());
  // The hint must start at least one full text line below the remark's top, so it never covers the
  // remark's first line.
  EXPECT_GE(hint->geometry().top(), remark->geometry().top() + remark->fontMetrics().height())
      << "below the remark's first line";
  const auto* score = window.findChild<QLabel*>("lblScoreSpeler(0)");
  EXPECT_LE(hint->geometry().bottom(), score->geometry().top()) << "above the scores";
  // heightForWidth gives the height the wrapped hint needs at its width; a 2-pixel margin allows
  // for rounding.
  EXPECT_LE(hint->heightForWidth(hint->width()), hint->height() + 2) << "the whole hint fits";

  // A second window without a hint still has a hint label, but its text is empty.
  frmTussenLevels plain(nullptr, EnglishIntro());
  EXPECT_EQ(plain.findChild<QLabel*>("lblHint")->text(), "");
  EXPECT_TRUE(plain.findChild<QLabel*>("lblOpmerking")->wordWrap());
}

TEST(frmTussenLevels, KeysAndAnswers) {
  // closed is whether the strokes alone closed the window; play is the QuitAnswer() expected
  // afterwards, where true means play.
  struct Case {
    std::vector<Stroke> strokes;
    bool closed;
    bool play;
  };
  // Escape and letters leave the window open with the answer still at play. After Tab, Space
  // quits, while Return still plays.
  const Case cases[] = {
      {{Key(Qt::Key_Return)}, true, true},
      {{Key(Qt::Key_Enter)}, true, true},
      // The arrow key of the level just played, still held (auto-repeated), then Enter.
      {{Key(Qt::Key_Right), Key(Qt::Key_Right), Key(Qt::Key_Return)}, true, true},
      {{Key(Qt::Key_Left), Key(Qt::Key_Down), Key(Qt::Key_Space)}, true, true},
      {{Key(Qt::Key_Space)}, true, true},
      {{Key(Qt::Key_Escape)}, false, true},
      {{Char('q'), Char('n'), Char('3')}, false, true},
      {{Key(Qt::Key_Tab), Key(Qt::Key_Space)}, true, false},
      {{Key(Qt::Key_Tab), Key(Qt::Key_Return)}, true, true},
      {{CloseBox()}, true, true},
      {{Click("cmdNee")}, true, false},
      {{Click("cmdJa")}, true, true},
  };
  // A fresh window for each case, so focus and answer from one case never carry into the next.
  for (const Case& c : cases) {
    frmTussenLevels window(nullptr, EnglishIntro());
    const Typing typing = TypeInto(window, c.strokes);
    // The checks below only mean something once the window was really shown.
    ASSERT_TRUE(typing.shown);
    EXPECT_EQ(typing.closedByStrokes, c.closed) << Describe(c.strokes);
    EXPECT_EQ(window.QuitAnswer(), c.play) << Describe(c.strokes);
  }
}

// Arrow keys neither close the window nor move the focus off the Play button, so a following Enter
// or Space plays.
TEST(frmTussenLevels, ArrowKeysLeaveTheFocusOnPlay) {
  frmTussenLevels window(nullptr, EnglishIntro());
  const Typing typing =
      TypeInto(window, {Key(Qt::Key_Right), Key(Qt::Key_Left), Key(Qt::Key_Down), Key(Qt::Key_Up)});
  EXPECT_FALSE(typing.closedByStrokes);
  EXPECT_EQ(typing.focusAfterStrokes, "cmdJa");
}

// Names show their "&" once; the second player's line all but vanishes in a one-player game.
TEST(frmTussenLevels, ShowsTheGameFiguresInEnglish) {
  frmTussenLevels window(nullptr, EnglishIntro());
  EXPECT_EQ(TextOf(window, "lblSpeler"), "Get ready, Ann & Bob");
  EXPECT_EQ(TextOf(window, "lblScoreSpeler(0)"), "Score Ann & Bob:");
  EXPECT_EQ(TextOf(window, "lblScore(0)"), "1200");
  EXPECT_EQ(TextOf(window, "lblScore(1)"), "-") << "a score not shown keeps its design text";
  // In a one-player game the second player's score and caption get the colour (0, 0, 192), while
  // the first score is drawn in (255, 255, 192).
  EXPECT_EQ(window.findChild<QLabel*>("lblScore(1)")->palette().color(QPalette::WindowText),
            QColor(0, 0, 192));
  EXPECT_EQ(window.findChild<QLabel*>("lblScoreSpeler(1)")->palette().color(QPalette::WindowText),
            QColor(0, 0, 192));
  EXPECT_EQ(window.findChild<QLabel*>("lblScore(0)")->palette().color(QPalette::WindowText),
            QColor(255, 255, 192));
  // Pairs of control name and expected text, checked in turn by the loop below.
  const std::pair<const char*, const char*> texts[] = {
      {"lblLevel", "Level:"},
      {"lblVerdieping", "7"},
      {"lblVlag", "Flags:"},
      {"lblVlaggen", "3"},
      {"lblBom", "Bombs:"},
      {"lblBommen", "2"},
      {"lblTime", "Time:"},
      {"lblTijd", "90 sec."},
      {"lblJouwRecord", "Your best time:"},
      {"lblJouwRecordTijd", "40 sec."},
      {"lblRecord", "Best time:"},
      {"lblRecordTijd", "35 sec."},
      {"lblOpmerking", "GOOD LUCK!"},
      {"cmdNee", "Quit"},
      {"cmdJa", "Play!"},
  };
  for (const auto& [name, text] : texts) EXPECT_EQ(TextOf(window, name), text) << name;
  // cmdJa is the default button, so Return activates it.
  EXPECT_TRUE(window.findChild<QPushButton*>("cmdJa")->isDefault());
}

TEST(frmTussenLevels, DutchCaptionsAndBothPlayers) {
  // Starts from the English view and changes only the language, the names, the second score and
  // the remark.
  LevelIntroView v = EnglishIntro();
  v.language = Language::Dutch;
  v.speler = "Maak je klaar, Cy";
  v.score = {"1200", "345"};
  // Resetting the colour shows the second player, so their score "345" is expected in view.
  v.secondPlayerColour.reset();
  v.opmerking = "Rock && Roll";
  frmTussenLevels window(nullptr, v);
  const std::pair<const char*, const char*> texts[] = {
      {"lblSpeler", "Maak je klaar, Cy"},
      {"lblLevel", "Wereld:"},
      {"lblVlag", "Vlaggen:"},
      {"lblBom", "Bommen:"},
      {"lblTime", "Tijd:"},
      {"lblJouwRecord", "Jouw beste tijd:"},
      {"lblRecord", "Beste tijd:"},
      {"lblOpmerking", "Rock & Roll"},
      {"lblScore(1)", "345"},
      {"cmdNee", "Stoppen"},
      {"cmdJa", "Spelen!"},
  };
  for (const auto& [name, text] : texts) EXPECT_EQ(TextOf(window, name), text) << name;
  // The shown second score takes the same colour as the first score in the one-player test.
  EXPECT_EQ(window.findChild<QLabel*>("lblScore(1)")->palette().color(QPalette::WindowText),
            QColor(255, 255, 192));
}

}  // namespace
}  // namespace tumbrix::testing
