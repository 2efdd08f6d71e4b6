/*
 * Lays out the credits window in twips: a title, six underlined light-blue role headings, white
 * name lines under them, a thanks line and small italic print, then fills every caption from the
 * text table in the chosen language. Placement happens in the constructor and texts in Form_Load,
 * called last so every label exists. Any character key accepts the window.
 */
#include "ui/frmCredits.h"

#include <QLabel>

namespace tumbrix {
namespace {

// The name lines 1 to 8 under the roles.
constexpr std::array<TextId, 8> kNameLines{
    TextId::CreditsTeam, TextId::CreditsTeam,       TextId::CreditsArtGenerator,
    TextId::CreditsTeam, TextId::CreditsSoundMaker, TextId::CreditsMusicProgram,
    TextId::CreditsTeam, TextId::CreditsSolver,
};

}  // namespace

frmCredits::frmCredits(QWidget* owner, Language language) : GameDialog(owner) {
  setObjectName("frmCredits");
  SetKeyPreview(true);
  FitClientSizeTwips(6705, 8115);
  lblCredits = AddLabel("lblCredits", "", kYellow, 24, 120, 120, 6495, 615, Qt::AlignCenter);
  QFont heading = Lettering(14.25, false);
  heading.setUnderline(true);
  // Role labels get one shared underlined font, set after AddLabel and replacing the font it gave
  // them.
  auto role = [&](const char* name, int topTw) {
    QLabel* label = AddLabel(name, "", kLightBlue, 14.25, 120, topTw, 6495, 375, Qt::AlignCenter);
    label->setFont(heading);
    return label;
  };
  auto nameLine = [&](const QString& name, int topTw) {
    QLabel* label = AddLabel(name, "", kWhite, 14.25, 120, topTw, 6495, 375, Qt::AlignCenter);
    label->setFont(Lettering(14.25, false));
    return label;
  };
  lblProgramma = role("lblProgramma", 840);
  lblTekeningen = role("lblTekeningen", 1680);
  lblSound = role("lblSound", 2880);
  lblMusic = role("lblMusic", 4080);
  lblLevels = role("lblLevels", 4920);
  lblThanks = role("lblThanks", 6120);
  constexpr std::array<int, 9> kNameTops{0, 1200, 2040, 2400, 3240, 3600, 4440, 5280, 5640};
  for (std::size_t i = 1; i < kNameTops.size(); ++i) {
    lblNaam[i] = nameLine(ElementName("lblNaam", i), kNameTops[i]);
  }
  lblDank = nameLine("lblDank", 6480);
  lblCopyright = AddLabel("lblCopyright", "", kLightBlue, 8.25, 120, 6960, 6375, 975,
                          Qt::AlignHCenter | Qt::AlignTop);
  // The small print keeps its size where the window shrinks, or it could not be read.
  QFont small("MS Sans Serif");
  small.setPointSizeF(8.25);
  small.setItalic(true);
  lblCopyright->setFont(small);
  lblCopyright->setWordWrap(true);
  Form_Load(language);
}

void frmCredits::Form_Load(Language language) {
  // Label captions: "&&" shows one ampersand.
  lblCredits->setText(QText(TextId::CreditsTitle, language));
  // Only the programming and graphics headings pass through ShownText.
  lblProgramma->setText(ShownText(QText(TextId::CreditsProgramming, language)));
  lblTekeningen->setText(ShownText(QText(TextId::CreditsGraphics, language)));
  lblSound->setText(QText(TextId::CreditsSound, language));
  lblMusic->setText(QText(TextId::CreditsMusic, language));
  lblLevels->setText(QText(TextId::CreditsLevels, language));
  lblThanks->setText(QText(TextId::CreditsThanks, language));
  for (std::size_t i = 0; i < kNameLines.size(); ++i) {
    lblNaam[i + 1]->setText(QText(kNameLines[i], language));
  }
  lblDank->setText(QText(TextId::CreditsTestSuite, language));
  lblCopyright->setText(QText(TextId::CreditsAbout, language));
}

bool frmCredits::Form_KeyPress(QChar) {
  accept();
  return true;
}

}  // namespace tumbrix
