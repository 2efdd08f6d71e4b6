// The extra options window (X in the menu): one box per extra setting, starting as the settings
// are; Enter or OK keeps what is ticked, Escape or the close box keeps nothing; both languages.
#include "ui/frmExtraOpties.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "window_keys.h"

namespace tumbrix::testing {
namespace {

TEST(frmExtraOpties, KeepsWhatIsTickedOnlyWhenConfirmed) {
  struct Case {
    std::vector<Stroke> strokes;
    bool tickStatusLine;
    std::optional<ExtraSettings> chosen;
  };
  const Case cases[] = {
      {{Key(Qt::Key_Return)}, false, ExtraSettings{false, true}},
      {{Key(Qt::Key_Return)}, true, ExtraSettings{true, true}},
      {{Click("cmdOK")}, true, ExtraSettings{true, true}},
      {{Key(Qt::Key_Escape)}, true, std::nullopt},
      {{CloseBox()}, true, std::nullopt},
  };
  for (const Case& c : cases) {
    frmExtraOpties window(nullptr, ExtraOptionsView{Language::English, ExtraSettings{false, true}});
    EXPECT_FALSE(window.chkStatusLine->isChecked());
    EXPECT_TRUE(window.chkGhostAlways->isChecked());
    if (c.tickStatusLine) window.chkStatusLine->setChecked(true);
    const Typing typing = TypeInto(window, c.strokes);
    ASSERT_TRUE(typing.shown);
    EXPECT_TRUE(typing.closedByStrokes) << Describe(c.strokes);
    EXPECT_EQ(window.Chosen(), c.chosen) << Describe(c.strokes);
  }
}

TEST(frmExtraOpties, TextsInBothLanguages) {
  frmExtraOpties dutch(nullptr, ExtraOptionsView{Language::Dutch, {}});
  EXPECT_EQ(TextOf(dutch, "lblTitel"), "Extra opties");
  EXPECT_EQ(dutch.chkStatusLine->text(), "Toon tijd en vlaggen tijdens het spel");
  EXPECT_EQ(dutch.chkGhostAlways->text(), "Toon de schaduwbal in elk speltype");
  frmExtraOpties english(nullptr, ExtraOptionsView{Language::English, {}});
  EXPECT_EQ(TextOf(english, "lblTitel"), "Extra options");
  EXPECT_EQ(english.chkStatusLine->text(), "Show time and flags while playing");
  EXPECT_EQ(english.chkGhostAlways->text(), "Show the ghost ball in every game type");
  // Each box shows its whole text.
  for (const QCheckBox* box : {dutch.chkStatusLine, dutch.chkGhostAlways}) {
    EXPECT_LE(box->sizeHint().width(), box->width()) << box->text().toStdString();
  }
}

}  // namespace
}  // namespace tumbrix::testing
