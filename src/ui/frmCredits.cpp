#include "ui/frmCredits.h"

#include <QLabel>

namespace tumbrix {
namespace {

// Everything in the game was made by its own team, much of it by the team's own programs.
constexpr std::array<Bilingual, 9> kNames{{
    {"", ""},
    {"Het Tumbrix 2004-team", "The Tumbrix 2004 team"},
    {"Het Tumbrix 2004-team", "The Tumbrix 2004 team"},
    {"Getekend door onze eigen tekenmachine", "Drawn by our own art generator"},
    {"Het Tumbrix 2004-team", "The Tumbrix 2004 team"},
    {"Gemaakt met onze eigen geluidsmaker", "Made with our own sound maker"},
    {"Gecomponeerd door ons eigen muziekprogramma", "Composed by our own music program"},
    {"Het Tumbrix 2004-team", "The Tumbrix 2004 team"},
    {"Elke wereld uitgespeeld door onze oplosser", "Every level won by our own solver"},
}};

}  // namespace

frmCredits::frmCredits(QWidget* owner, int language) : GameDialog(owner) {
  setObjectName("frmCredits");
  SetKeyPreview(true);
  FitClientSizeTwips(6705, 8115);
  lblCredits = AddLabel("lblCredits", "", kYellow, 24, 120, 120, 6495, 615, Qt::AlignCenter);
  QFont heading = Lettering(14.25, false);
  heading.setUnderline(true);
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

void frmCredits::Form_Load(int language) {
  const bool dutch = language == 0;
  // Label captions: "&&" shows one ampersand.
  lblCredits->setText(dutch ? "Medewerkers" : "Credits");
  lblProgramma->setText(ShownText(dutch ? "Concept && Programma:" : "Concept && Programming:"));
  lblTekeningen->setText(ShownText(dutch ? "Tekeningen && Animaties:" : "Graphics && Animations:"));
  lblSound->setText(dutch ? "Geluid:" : "Sound:");
  lblMusic->setText(dutch ? "Muziek uitgevoerd door:" : "Music sequenced by:");
  lblLevels->setText(dutch ? "Ontwerp werelden:" : "Leveldesign:");
  lblThanks->setText(dutch ? "Met dank aan:" : "Thanks to:");
  for (std::size_t i = 1; i < kNames.size(); ++i) {
    lblNaam[i]->setText(kNames[i].In(language));
  }
  lblDank->setText(dutch ? "Onze testreeks (beta-testing en morele steun)"
                         : "Our test suite (beta-testing and moral support)");
  lblCopyright->setText(
      dutch ? QString::fromUtf8("Tumbrix 2004 is een gratis spel van Brixel Software, gemaakt door "
                                "het Tumbrix 2004-team. Alle werelden, tekeningen, geluiden en "
                                "muziek zijn voor dit spel gemaakt. Kopiëren mag: geef het door "
                                "aan je vrienden!")
            : "Tumbrix 2004 is a free game by Brixel Software, made by the Tumbrix 2004 team. "
              "Every level, picture, sound and tune was made for this game. Copying is "
              "allowed: pass it on to your friends!");
}

bool frmCredits::Form_KeyPress(QChar) {
  accept();
  return true;
}

}  // namespace tumbrix
