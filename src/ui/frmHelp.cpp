#include "ui/frmHelp.h"

#include <QLabel>

namespace tumbrix {
namespace {

// The texts of lblHelp(0..14).
constexpr std::array<TextId, 15> kHelpTexts{
    TextId::HelpTitle,
    TextId::HelpGoal,
    TextId::HelpKeys,
    TextId::HelpArrowKeys,
    TextId::HelpMoveBall,
    TextId::HelpSpaceBar,
    TextId::HelpExplodeBomb,
    TextId::HelpEscape,
    TextId::HelpGiveUp,
    TextId::HelpP,
    TextId::HelpPause,
    TextId::HelpEnter,
    TextId::HelpShowInformation,
    TextId::HelpOptions,
    TextId::HelpO,
};

QString Name(int index) { return ElementName("lblHelp", index); }

}  // namespace

frmHelp::frmHelp(QWidget* owner, Language language) : GameDialog(owner) {
  setObjectName("frmHelp");
  SetKeyPreview(true);
  // The goal's two lines need 795 twips, not 735, in the stand-in lettering, whose lines are
  // higher than Impact's: everything below them, and the window, move down by the difference.
  constexpr int kTaller = 795 - 735;
  FitClientSizeTwips(6450, 4140 + kTaller);
  lblHelp[0] = AddLabel(Name(0), "", kYellow, 24, 120, 120, 6255, 615, Qt::AlignCenter);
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
  Form_Load(language);
}

void frmHelp::Form_Load(Language language) {
  for (std::size_t i = 0; i < lblHelp.size(); ++i) {
    lblHelp[i]->setText(QText(kHelpTexts[i], language));
  }
}

bool frmHelp::Form_KeyPress(QChar) {
  accept();
  return true;
}

}  // namespace tumbrix
