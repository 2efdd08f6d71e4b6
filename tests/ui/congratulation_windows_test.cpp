// The record and game-completed windows: the texts the player reads.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "game/level_screens.h"
#include "ui/frmGewonnen.h"
#include "ui/frmRecordGebroken.h"
#include "window_keys.h"

namespace tumbrix::testing {
namespace {

// The texts the game gives for a broken own or absolute record, as the window shows them:
// one ampersand, a comma after the congratulation.
TEST(frmRecordGebroken, OwnAndAbsoluteRecordInBothLanguages) {
  struct Case {
    Language language;
    RecordKind kind;
    const char* proficiat;
    const char* tekst;
  };
  const Case cases[] = {
      {Language::Dutch, RecordKind::Own, "Proficiat, Ann & Bob!",
       "Je hebt je eigen beste tijd voor deze wereld (50 sec.) verbeterd! Je nieuwe beste tijd "
       "is 45 sec."},
      {Language::Dutch, RecordKind::Absolute, "Proficiat, Ann & Bob!",
       "Je hebt de absolute beste tijd voor deze wereld (50 sec.) verbeterd! De nieuwe absolute "
       "beste tijd is 45 sec."},
      {Language::English, RecordKind::Own, "Congratulations, Ann & Bob!",
       "You have improved your best time for this level (50 sec.)! Your new best time is 45 sec."},
      {Language::English, RecordKind::Absolute, "Congratulations, Ann & Bob!",
       "You have improved the absolute best time for this level (50 sec.)! The new absolute best "
       "time is 45 sec."},
  };
  for (const Case& c : cases) {
    frmRecordGebroken window(
        nullptr, RecordBrokenTexts(c.language, "Ann & Bob", RecordOutcome{c.kind, 50}, 45));
    EXPECT_EQ(window.findChild<QLabel*>("lblProficiat")->text(), c.proficiat);
    EXPECT_EQ(window.findChild<QLabel*>("lblTekst")->text(), c.tekst);
    EXPECT_EQ(window.findChild<QPushButton*>("cmdSluit")->text(), "!WOW!");
    EXPECT_TRUE(window.findChild<QPushButton*>("cmdSluit")->isDefault());
  }
}

// No comma after the word of congratulation here, and the name's "&" shows once.
TEST(frmGewonnen, CongratulatesThePlayerByName) {
  struct Case {
    Language language;
    const char* proficiat;
    const char* uitgespeeld;
  };
  for (const Case& c :
       {Case{Language::Dutch, "Proficiat Ann & Bob!", "Je hebt Tumbrix 2004 volledig uitgespeeld!"},
        Case{Language::English, "Congratulations Ann & Bob!",
             "You finished Tumbrix 2004 completely!"}}) {
    frmGewonnen window(nullptr, GameCompletedView{c.language, "Ann & Bob"});
    EXPECT_EQ(window.findChild<QLabel*>("lblProficiat")->text(), c.proficiat);
    EXPECT_EQ(window.findChild<QLabel*>("lblUitgespeeld")->text(), c.uitgespeeld);
    EXPECT_EQ(window.findChild<QPushButton*>("cmdSluit")->text(), "! WOW !");
    EXPECT_TRUE(TypeInto(window, {Click("cmdSluit")}).closedByStrokes);
  }
}

}  // namespace
}  // namespace tumbrix::testing
