/*
 * Builds the end-of-game scores window from an EndScoresView: ten high-score rows, a scores
 * heading, the two players' rows, a close button and, for an own level set, one extra line with
 * the client area 285 twips taller. The constructor places the labels and sets the scores and
 * colours; Form_Load then adds the player names, the title and the high-score list. The button and
 * any character key both accept the window.
 */
#include "ui/frmEindScores.h"

#include <QLabel>
#include <QPushButton>

namespace tumbrix {

frmEindScores::frmEindScores(QWidget* owner, const EndScoresView& view) : GameDialog(owner) {
  setObjectName("frmEindScores");
  SetKeyPreview(true);
  // An own set's list says so on a line of its own under the window's design.
  const bool setLine = !view.levelSetLine.empty();
  FitClientSizeTwips(6585, setLine ? 7845 : 7560);
  lblHighscores = AddLabel("lblHighscores", "", kYellow, 24, 0, 120, 6615, 615, Qt::AlignCenter);
  for (int i = 0; i < 10; ++i) {
    // Rows step 480 twips from 720: row 9 starts at 5040.
    const int top = 720 + 480 * i;
    lblHighScoreNaam[i] =
        AddLabel(ElementName("lblHighScoreNaam", i), "", kWhite, 20.25, 120, top, 3135, 615);
    lblHighScore[i] = AddLabel(ElementName("lblHighScore", i), "", kWhite, 20.25, 4080, top, 2175,
                               615, Qt::AlignRight | Qt::AlignVCenter);
    lblHighScoreNaam[i]->setFont(Lettering(20.25, false));
    lblHighScore[i]->setFont(Lettering(20.25, false));
  }
  lblScores = AddLabel("lblScores", QText(TextId::ScoresHeading, view.language), kYellow, 15.75, 0,
                       5640, 6615, 375, Qt::AlignCenter);
  // The players' lines are 420 twips high, not 375, so that the stand-in lettering's
  // descenders are not cut.
  for (int i = 0; i < 2; ++i) {
    // Player rows start at 6000 and 6360 twips.
    const int top = 6000 + 360 * i;
    lblScoreSpeler[i] =
        AddLabel(ElementName("lblScoreSpeler", i), "", kWhite, 15.75, 120, top, 3135, 420);
    lblScore[i] = AddLabel(ElementName("lblScore", i), "", kWhite, 15.75, 4200, top, 2175, 420,
                           Qt::AlignRight | Qt::AlignVCenter);
    lblScoreSpeler[i]->setFont(Lettering(15.75, false));
    lblScore[i]->setFont(Lettering(15.75, false));
  }
  cmdSluit = AddButton("cmdSluit", QText(TextId::Wow, view.language), 24, 120, 6840, 6375, 615);
  SetDefaultButton(cmdSluit);
  // The set line goes under the button, at 7500, inside the 7845-twip height chosen above.
  if (setLine) {
    lblLevelSet = AddLabel("lblLevelSet", QString::fromStdString(view.levelSetLine), kLightYellow,
                           12, 120, 7500, 6375, 315, Qt::AlignCenter);
    lblLevelSet->setFont(Lettering(12, false));
    FitToWidth(lblLevelSet);
  }
  connect(cmdSluit, &QPushButton::clicked, this, &frmEindScores::cmdSluit_Click);

  // What the caller fills in before the window loads.
  for (std::size_t i = 0; i < 2; ++i) lblScore[i]->setText(ShownText(view.score[i]));
  if (view.secondPlayerColour) {
    SetTextColour(lblScoreSpeler[1], ColourOf(*view.secondPlayerColour));
    SetTextColour(lblScore[1], ColourOf(*view.secondPlayerColour));
  }
  // The scores colour, when given, is set after the second player's colour and replaces it on that
  // player's row.
  if (view.scoresColour) {
    for (QLabel* label :
         {lblScores, lblScoreSpeler[0], lblScoreSpeler[1], lblScore[0], lblScore[1]}) {
      SetTextColour(label, ColourOf(*view.scoresColour));
    }
  }
  Form_Load(view);
}

void frmEindScores::Form_Load(const EndScoresView& view) {
  // Names show as typed, an "&" included.
  for (std::size_t i = 0; i < 2; ++i) {
    // FillText puts each name into the ScoreOfPlayer text; FitToWidth runs after setText so it
    // works on the final caption.
    lblScoreSpeler[i]->setText(QString::fromStdString(
        FillText(TextId::ScoreOfPlayer, view.language, {view.playerNames[i]})));
    FitToWidth(lblScoreSpeler[i]);
  }
  lblHighscores->setText(QText(TextId::ScoresTitle, view.language));
  ShowHighScores(view.highScores);
}

void frmEindScores::ShowHighScores(const HighScoreList& highScores) {
  // Reads ten names and ten values, so the list must hold at least ten entries.
  for (std::size_t i = 0; i < 10; ++i) {
    lblHighScoreNaam[i]->setText(QString::fromStdString(highScores.names[i]));
    FitToWidth(lblHighScoreNaam[i]);
    lblHighScore[i]->setText(QString::number(highScores.values[i]));
  }
}

bool frmEindScores::Form_KeyPress(QChar) {
  accept();
  return true;
}

void frmEindScores::cmdSluit_Click() { accept(); }

}  // namespace tumbrix
