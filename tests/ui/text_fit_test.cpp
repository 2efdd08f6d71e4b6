// Every text of every window fits its control in both languages, at the lettering the program
// really uses here (the stand-in for "Impact" where that face is missing), and every window
// fits within the main window at its first size.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <functional>
#include <memory>

#include "support/temp_folder.h"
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
#include "game/label_text.h"
#include "game/level_screens.h"

namespace tumbrix::testing {
namespace {

// The vertical room the ink of one line needs inside a box of the given height, when the line
// is placed as the alignment says: true when no glyph is cut at the top or the bottom.
bool InkFits(const QFontMetrics& fm, const QString& text, int boxHeight, Qt::Alignment alignment) {
  const QRect ink = fm.tightBoundingRect(text);
  int lineTop = 0;
  if (alignment & Qt::AlignVCenter) lineTop = (boxHeight - fm.height()) / 2;
  if (alignment & Qt::AlignBottom) lineTop = boxHeight - fm.height();
  const int baseline = lineTop + fm.ascent();
  return baseline + ink.top() >= 0 && baseline + ink.bottom() < boxHeight;
}

// What is cut off in a window, one line per control.
std::vector<std::string> CutTexts(QWidget& window) {
  std::vector<std::string> cut;
  auto report = [&cut](const QWidget* control, const QString& text, const QString& why) {
    cut.push_back((control->objectName() + " \"" + text + "\": " + why).toStdString());
  };
  for (QLabel* label : window.findChildren<QLabel*>()) {
    const QString text = label->text();
    if (text.isEmpty()) continue;
    const QFontMetrics fm(label->font());
    const QRect box = label->contentsRect();
    if (label->wordWrap()) {
      const QRect needed = fm.boundingRect(box, Qt::TextWordWrap | label->alignment(), text);
      if (needed.height() > box.height() || needed.width() > box.width()) {
        report(label, text, QString("needs %1 x %2 in %3 x %4").arg(needed.width()).arg(needed.height())
                                .arg(box.width()).arg(box.height()));
      }
    } else {
      const int width = fm.horizontalAdvance(text);
      if (width > box.width()) report(label, text, QString("%1 wide in %2").arg(width).arg(box.width()));
      if (!InkFits(fm, text, box.height(), label->alignment())) {
        report(label, text, QString("cut at the top or bottom of %1").arg(box.height()));
      }
    }
  }
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool check = qobject_cast<QCheckBox*>(button) != nullptr;
    const QRect contents = button->style()->subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
    const QFontMetrics fm(button->font());
    const int width = fm.horizontalAdvance(button->text());
    if (width > contents.width()) {
      report(button, button->text(), QString("%1 wide in %2").arg(width).arg(contents.width()));
    }
    if (!InkFits(fm, button->text(), contents.height(), Qt::AlignVCenter)) {
      report(button, button->text(), QString("cut at the top or bottom of %1").arg(contents.height()));
    }
  }
  return cut;
}

// Controls that stick out of the window.
std::vector<std::string> OutsideTheWindow(QWidget& window) {
  std::vector<std::string> outside;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    // The scores heading is specified 30 twips wider than the window; it is centred.
    if (control->objectName() == "lblHighscores" || control->objectName() == "lblScores") continue;
    if (!window.rect().contains(control->geometry())) outside.push_back(control->objectName().toStdString());
  }
  return outside;
}

// Values as long as the game gives them: three-digit times, five-digit scores, a level title
// of two lines, and the players' names.
struct Names {
  std::string one, two;
};

LevelIntroView Intro(int language, const Names& names) {
  LevelIntroView v;
  v.language = language;
  v.speler = (language == 0 ? "Maak je klaar, " : "Get ready, ") + LabelText(names.two);
  v.scoreSpeler = {"Score " + LabelText(names.one) + ":", "Score " + LabelText(names.two) + ":"};
  v.score = {"18765", "18765"};
  v.bommen = "12";
  v.opmerking = language == 0 ? "Over de brug, door het vuur en weer terug naar huis" : "GOOD LUCK!";
  v.tijd = "255 sec.";
  v.jouwRecordTijd = "255 sec.";
  v.recordTijd = "255 sec.";
  v.verdieping = "75";
  v.vlaggen = "12";
  return v;
}

EndScoresView Scores(int language, const Names& names) {
  EndScoresView v;
  v.language = language;
  v.twoPlayers = true;
  v.playerNames = {names.one, names.two};
  v.finalScores = {18765, 18764};
  v.score = {"18765", "18764"};
  return v;
}

using Make = std::function<std::unique_ptr<QDialog>(int language, const std::string& appPath,
                                                    const Names& names)>;

const std::vector<std::pair<const char*, Make>>& AllWindows() {
  static const std::vector<std::pair<const char*, Make>> windows = {
      {"frmPauze",
       [](int l, const std::string&, const Names&) { return std::make_unique<frmPauze>(nullptr, l); }},
      {"frmQuit",
       [](int l, const std::string&, const Names&) { return std::make_unique<frmQuit>(nullptr, l); }},
      {"frmInfo",
       [](int l, const std::string&, const Names&) {
         return std::make_unique<frmInfo>(nullptr, InfoView{l, "75", "12", "255 sec.", "18765"});
       }},
      {"frmHelp",
       [](int l, const std::string&, const Names&) { return std::make_unique<frmHelp>(nullptr, l); }},
      {"frmTussenLevels",
       [](int l, const std::string&, const Names& n) {
         return std::make_unique<frmTussenLevels>(nullptr, Intro(l, n));
       }},
      {"frmEindScores",
       [](int l, const std::string& appPath, const Names& n) {
         // The list shows the names it entered.
         return std::make_unique<frmEindScores>(nullptr, Scores(l, n), appPath);
       }},
      {"frmGewonnen",
       [](int l, const std::string&, const Names& n) {
         return std::make_unique<frmGewonnen>(nullptr, GameCompletedView{l, n.one});
       }},
      {"frmRecordGebroken",
       [](int l, const std::string&, const Names& n) {
         return std::make_unique<frmRecordGebroken>(
             nullptr, RecordBrokenTexts(l, n.two, RecordOutcome{RecordKind::Absolute, 254}, 253));
       }},
      {"frmCredits",
       [](int l, const std::string&, const Names&) { return std::make_unique<frmCredits>(nullptr, l); }},
      {"frmGratis",
       [](int l, const std::string& appPath, const Names&) {
         return std::make_unique<frmGratis>(nullptr, l, appPath);
       }},
  };
  return windows;
}

TEST(TextFit, TheLetteringIsImpactOrItsStandIn) {
  const QString family = QFontInfo(LetteringFont(24, true)).family();
  EXPECT_TRUE(family == "Impact" || family == "Roboto Condensed") << family.toStdString();
}

// The default names, and names longer than the labels were drawn for, whose lettering shrinks.
TEST(TextFit, NoTextIsCutOffInEitherLanguage) {
  const Names defaults[] = {{"Speler 1", "Speler 2"}, {"Player 1", "Player 2"}};
  const Names longNames{"Bartholomeus & Anna", "Wilhelmina van Dam"};
  for (const auto& [name, make] : AllWindows()) {
    for (const int language : {0, 1}) {
      for (const Names& names : {defaults[language], longNames}) {
        TempFolder folder;
        const std::unique_ptr<QDialog> window = make(language, folder.AppPath(), names);
        window->ensurePolished();
        EXPECT_EQ(CutTexts(*window), std::vector<std::string>{})
            << name << " in language " << language << " with " << names.one;
        EXPECT_EQ(OutsideTheWindow(*window), std::vector<std::string>{}) << name;
      }
    }
  }
}

// With a title bar, every window stays within the main window at 640 x 480.
TEST(TextFit, EveryWindowFitsTheMainWindow) {
  TempFolder folder;
  for (const auto& [name, make] : AllWindows()) {
    const std::unique_ptr<QDialog> window = make(1, folder.AppPath(), {"Player 1", "Player 2"});
    EXPECT_LE(window->width(), kLargestClient.width()) << name;
    EXPECT_LE(window->height(), kLargestClient.height()) << name;
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << name << " has a fixed size";
  }
}

}  // namespace
}  // namespace tumbrix::testing
