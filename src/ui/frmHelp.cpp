#include "ui/frmHelp.h"

#include <QLabel>

namespace tumbrix {
namespace {

// Indexes 0 and 14 read the same in both languages.
constexpr std::array<Bilingual, 15> kHelpTexts{{
    {"Help", "Help"},
    {"De bedoeling van het spel is om alle vlaggetjes te vinden en dan naar de uitgang te gaan.",
     "The game's objective is to find all flags and then go to the exit."},
    {"Hiervoor kan je volgende toetsen gebruiken:", "To do this, you can use the following keys:"},
    {"Pijltjestoetsen:", "Arrow keys:"},
    {"Beweeg de bal", "Move the ball"},
    {"Spatiebalk:", "Spacebar:"},
    {"Ontplof bom", "Explode bomb"},
    {"Esc:", "Esc:"},
    {"Geef het op", "Give up"},
    {"P:", "P:"},
    {"Pauze", "Pause"},
    {"Enter:", "Enter:"},
    {"Toon informatie", "Show information"},
    {"Opties", "Options"},
    {"O", "O"},
}};

QString Name(int index) { return ElementName("lblHelp", index); }

}  // namespace

frmHelp::frmHelp(QWidget* owner, int language) : GameDialog(owner) {
  setObjectName("frmHelp");
  SetKeyPreview(true);
  // The goal's two lines need 795 twips, not 735, in the stand-in lettering, whose lines are
  // higher than Impact's: everything below them, and the window, move down by the difference.
  constexpr int kTaller = 795 - 735;
  FitClientSizeTwips(6450, 4140 + kTaller);
  lblHelp[0] =
      AddLabel(Name(0), kHelpTexts[0].dutch, kYellow, 24, 120, 120, 6255, 615, Qt::AlignCenter);
  lblHelp[1] = AddLabel(Name(1), "", kWhite, 14.25, 120, 720, 6255, 735 + kTaller,
                        Qt::AlignLeft | Qt::AlignTop);
  lblHelp[1]->setWordWrap(true);
  lblHelp[2] = AddLabel(Name(2), "", kWhite, 14.25, 120, 1440 + kTaller, 6255, 375);
  // Six rows of a key in light blue and what it does in white; the options row keeps the
  // indexes the other way round.
  constexpr std::array<std::array<int, 2>, 6> kRows{
      {{3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {14, 13}}};
  for (std::size_t r = 0; r < kRows.size(); ++r) {
    const int top = 1920 + kTaller + 360 * static_cast<int>(r);
    const auto [key, action] = kRows[r];
    lblHelp[key] = AddLabel(Name(key), "", kLightBlue, 14.25, 120, top, 2775, 375);
    lblHelp[action] = AddLabel(Name(action), "", kWhite, 14.25, 2880, top, 3495, 375);
  }
  for (std::size_t i = 1; i < lblHelp.size(); ++i) lblHelp[i]->setFont(Lettering(14.25, false));
  lblHelp[14]->setText(kHelpTexts[14].dutch);
  Form_Load(language);
}

void frmHelp::Form_Load(int language) {
  for (std::size_t i = 1; i <= 13; ++i) {
    lblHelp[i]->setText(kHelpTexts[i].In(language));
  }
}

bool frmHelp::Form_KeyPress(QChar) {
  accept();
  return true;
}

}  // namespace tumbrix
