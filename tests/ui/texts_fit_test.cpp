// No text is cut off: in both languages, in the lettering the program uses, every label,
// button, option and frame caption of the menu, the new-game window and the options window
// fits its control.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "support/fake_ports.h"
#include "support/temp_folder.h"
#include "ui/frmKeuzes.h"
#include "ui/frmMenu.h"
#include "ui/frmOpties.h"
#include "ui/game_dialog.h"

namespace tumbrix::testing {
namespace {

std::string Describe(const QWidget* w, const QString& text, QSize need) {
  return w->objectName().toStdString() + " \"" + text.toStdString() + "\" needs " +
         std::to_string(need.width()) + "x" + std::to_string(need.height()) + ", has " +
         std::to_string(w->width()) + "x" + std::to_string(w->height());
}

// Whether a label's one line of text shows whole: its advance fits the width, and its ink (not
// the font's line box, which holds room for accents and line gap) lies inside the label.
bool LabelTextFits(const QLabel& label) {
  const QFontMetrics fm(label.font());
  const QRect box = label.contentsRect();
  if (fm.horizontalAdvance(label.text()) > box.width()) return false;
  int top = box.top();
  if (label.alignment() & Qt::AlignVCenter) top += (box.height() - fm.height()) / 2;
  if (label.alignment() & Qt::AlignBottom) top = box.bottom() + 1 - fm.height();
  const QRect ink = fm.tightBoundingRect(label.text()).translated(0, top + fm.ascent());
  return ink.top() >= box.top() && ink.bottom() <= box.bottom();
}

// Every text of the window that does not fit its control, described, one a line.
std::string CutTexts(const QWidget& window) {
  std::vector<std::string> cut;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    if (!LabelTextFits(*label)) {
      cut.push_back(Describe(label, label->text(), QFontMetrics(label->font()).size(0, label->text())));
    }
  }
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (button->text().isEmpty()) continue;
    // Its width as the style lays it out; its height: the lines, the last one by its ink.
    const QFontMetrics fm(button->font());
    const QString shown = ShownText(button->text());
    const int lines = static_cast<int>(shown.count('\n')) + 1;
    const int frame = qobject_cast<const QPushButton*>(button) ? 4 : 0;
    const QSize need(button->sizeHint().width(),
                     (lines - 1) * fm.lineSpacing() +
                         fm.tightBoundingRect(QString(shown).replace('\n', ' ')).height() + frame);
    if (need.width() > button->width() || need.height() > button->height()) {
      cut.push_back(Describe(button, button->text(), need));
    }
  }
  for (const QGroupBox* frame : window.findChildren<QGroupBox*>()) {
    // The smallest frame the style shows its whole caption in.
    const QSize need = frame->minimumSizeHint();
    if (!frame->title().isEmpty() && need.width() > frame->width()) {
      cut.push_back(Describe(frame, frame->title(), need));
    }
  }
  for (const QComboBox* list : window.findChildren<QComboBox*>()) {
    if (list->isEditable()) continue;  // a typed name scrolls in its box
    if (list->sizeHint().width() > list->width()) {
      cut.push_back(Describe(list, list->itemText(list->count() - 1), list->sizeHint()));
    }
  }
  std::string lines;
  for (const std::string& c : cut) lines += c + "\n";
  return lines;
}

class TextsFitTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    const QString family = QFontInfo(LetteringFont(24, true)).family();
    ASSERT_TRUE(family == "Impact" || family == "Roboto Condensed")
        << "the lettering is measured in " << family.toStdString();
    game.state.AppPath = folder.AppPath();
    game.settings.Language = GetParam();
    // The longest texts: two players with names, joysticks with many buttons.
    game.settings.PlayerName = {"", "Speler 1", "Speler 2"};
    joysticks.buttonCounts = {4, 12};
  }

  TempFolder folder;
  FakeGame game;
  FakeJoysticks joysticks;
};

TEST_P(TextsFitTest, Menu) {
  frmMenu menu(nullptr, game.settings, folder.AppPath());
  menu.show();
  EXPECT_EQ(CutTexts(menu), "");
}

// Every page, with the game types of one player and of two.
TEST_P(TextsFitTest, NewGameWindow) {
  for (const char players : {'1', '2'}) {
    frmKeuzes keuzes(nullptr, game.settings, folder.AppPath());
    keuzes.show();
    QTest::keyClick(&keuzes, players);
    keuzes.cmdOk_Click();
    ASSERT_EQ(keuzes.Step(), 2);
    EXPECT_EQ(CutTexts(keuzes), "") << players << " player(s)";
  }
}

TEST_P(TextsFitTest, OptionsWindow) {
  frmOpties options(game.settings, game.state,
                    OptionsPorts{game.sounds, game.music, game.sprites, game.screen, joysticks});
  options.show();
  EXPECT_EQ(CutTexts(options), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFitTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Dutch" : "English"; });

}  // namespace
}  // namespace tumbrix::testing
