// The look every window shares, and how captions treat "&".
#include "ui/game_dialog.h"

#include "ui/form_alpha.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace tumbrix {
namespace {

TEST(GameDialog, SharedLookOfEveryWindow) {
  GameDialog dialog(nullptr);
  EXPECT_EQ(dialog.windowTitle(), "Tumbrix 2004");
  EXPECT_TRUE(dialog.isModal());
  EXPECT_NEAR(dialog.windowOpacity(), 200 / 255.0, 0.01);
  EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(0, 0, 128));
  EXPECT_TRUE(dialog.windowFlags() & Qt::Tool);
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(dialog.font().family(), "Impact");
}

// Twips become pixels at 15 a pixel; the label is found by its name.
TEST(GameDialog, LabelsArePlacedInTwipsAndFoundByName) {
  GameDialog dialog(nullptr);
  dialog.SetClientSizeTwips(4440, 4665);
  dialog.AddLabel("lblMenuTitel", "MENU", kYellow, 27.75, 120, 240, 4215, 615, Qt::AlignCenter);
  auto* label = dialog.findChild<QLabel*>("lblMenuTitel");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->geometry(), QRect(8, 16, 281, 41));
  EXPECT_EQ(dialog.size(), QSize(296, 311));
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 255, 0));
}

// Out of range leaves the window as it was; in range sets the opacity, whether or not the
// desktop can show it (then the answer is 2).
TEST(SetFormAlpha, RangeAndResult) {
  QWidget window;
  window.setWindowOpacity(0.5);
  EXPECT_EQ(SetFormAlpha(&window, 256), 1);
  EXPECT_EQ(SetFormAlpha(&window, -1), 1);
  EXPECT_NEAR(window.windowOpacity(), 0.5, 0.005);
  const int expected = DesktopShowsTranslucency() ? 0 : 2;
  EXPECT_EQ(SetFormAlpha(&window, 0), expected);
  EXPECT_DOUBLE_EQ(window.windowOpacity(), 0.0);
  EXPECT_EQ(SetFormAlpha(&window, 200), expected);
  EXPECT_NEAR(window.windowOpacity(), 200 / 255.0, 0.005);
  EXPECT_EQ(SetFormAlpha(nullptr, 200), 1);
}

TEST(ShownText, AmpersandsFollowTheAccessKeyRules) {
  struct Case {
    const char* caption;
    const char* shown;
  };
  for (const Case& c : {Case{"Tom && Jerry", "Tom & Jerry"}, Case{"&Opties", "Opties"},
                        Case{"A&&&B", "A&B"}, Case{"end&", "end&"}, Case{"", ""}}) {
    EXPECT_EQ(ShownText(c.caption), QString(c.shown)) << c.caption;
  }
}

}  // namespace
}  // namespace tumbrix
