/*
 * The window between levels: it shows the level's figures, a remark, a hint and the scores from a
 * LevelIntroView, and asks whether to play on. The constructor lays out labels holding "-",
 * Form_Load sets the fixed captions and the default answer, and Fill writes the view's values. The
 * play and stop buttons both accept, the answer kept in quitAnswer_; the W key, offered only when
 * the view has a watch line, accepts with watchAsked_ set instead.
 */
#include "ui/frmTussenLevels.h"

#include <QLabel>
#include <QPushButton>

namespace tumbrix {

frmTussenLevels::frmTussenLevels(QWidget* owner, const LevelIntroView& view) : GameDialog(owner) {
  setObjectName("frmTussenLevels");
  SetKeyPreview(true);
  // With a run to watch, one more line under the buttons says so.
  const bool watchable = !view.watchLine.empty();
  // The watch line adds 360 twips: 8535 rather than 8175, room for lblWatch at top 8115, 330 high.
  FitClientSizeTwips(6225, watchable ? 8535 : 8175);
  lblSpeler = AddLabel("lblSpeler", "-", kYellow, 27.75, 120, 120, 6015, 735, Qt::AlignCenter);
  // One row of a caption at left 120 and its value at left 3960, both 615 twips high; the two
  // record rows need wider captions, 3615 instead of 2535.
  auto row = [this](const char* caption, const char* value, int topTw, int captionWidthTw,
                    QLabel*& captionLabel, QLabel*& valueLabel) {
    captionLabel = AddLabel(caption, "", kWhite, 24, 120, topTw, captionWidthTw, 615);
    valueLabel = AddLabel(value, "-", kWhite, 24, 3960, topTw, 2175, 615);
  };
  row("lblLevel", "lblVerdieping", 1200, 2535, lblLevel, lblVerdieping);
  row("lblVlag", "lblVlaggen", 1800, 2535, lblVlag, lblVlaggen);
  row("lblBom", "lblBommen", 2400, 2535, lblBom, lblBommen);
  row("lblTime", "lblTijd", 3000, 2535, lblTime, lblTijd);
  row("lblJouwRecord", "lblJouwRecordTijd", 3600, 3615, lblJouwRecord, lblJouwRecordTijd);
  row("lblRecord", "lblRecordTijd", 4200, 3615, lblRecord, lblRecordTijd);
  // 1290 twips high: two lines of the stand-in lettering are higher than two of Impact.
  lblOpmerking = AddLabel("lblOpmerking", "-", kLightYellow, 24, 120, 4800, 6015, 1290,
                          Qt::AlignLeft | Qt::AlignTop);
  QFont remark = Lettering(24, true);
  remark.setItalic(true);
  lblOpmerking->setFont(remark);
  lblOpmerking->setWordWrap(true);
  // The hint takes the remark's second line and what is left above the scores, in smaller
  // lettering: two or three lines of a short sentence.
  lblHint = AddLabel("lblHint", "", kWhite, 12, 120, 5415, 6015, 690, Qt::AlignLeft | Qt::AlignTop);
  lblHint->setFont(Lettering(12, false));
  lblHint->setWordWrap(true);
  for (int i = 0; i < 2; ++i) {
    // The two score rows sit at 6120 and 6720 twips.
    const int top = 6120 + 600 * i;
    lblScoreSpeler[i] =
        AddLabel(ElementName("lblScoreSpeler", i), "-", kLightYellow, 24, 120, top, 3135, 615);
    lblScore[i] = AddLabel(ElementName("lblScore", i), "-", kLightYellow, 24, 3960, top, 2175, 615);
  }
  cmdNee = AddButton("cmdNee", "", 24, 120, 7440, 2175, 615);
  cmdJa = AddButton("cmdJa", "", 24, 3960, 7440, 2175, 615);
  // lblWatch exists only with a watch line; Form_KeyPress tests it for null.
  if (watchable) {
    lblWatch = AddLabel("lblWatch", "", kLightYellow, 12, 120, 8115, 6015, 330, Qt::AlignCenter);
    lblWatch->setFont(Lettering(12, false));
    lblWatch->setText(ShownText(view.watchLine));
  }
  // Enter plays on.
  SetDefaultButton(cmdJa);  // and no button answers Escape
  connect(cmdJa, &QPushButton::clicked, this, &frmTussenLevels::cmdJa_Click);
  connect(cmdNee, &QPushButton::clicked, this, &frmTussenLevels::cmdNee_Click);
  cmdJa->setFocus();
  Form_Load(view.language);
  Fill(view);
}

void frmTussenLevels::Form_Load(Language language) {
  // quitAnswer_ starts true, the play button's value, so closing without either button keeps that
  // answer.
  quitAnswer_ = true;
  lblLevel->setText(QText(TextId::LevelLabel, language));
  lblVlag->setText(QText(TextId::IntroFlags, language));
  lblBom->setText(QText(TextId::IntroBombs, language));
  lblTime->setText(QText(TextId::IntroTime, language));
  lblJouwRecord->setText(QText(TextId::IntroYourBestTime, language));
  lblRecord->setText(QText(TextId::IntroBestTime, language));
  cmdNee->setText(QText(TextId::IntroStop, language));
  cmdJa->setText(QText(TextId::IntroPlay, language));
}

void frmTussenLevels::Fill(const LevelIntroView& view) {
  // The player line and the score names are optional; when absent the label keeps its "-".
  if (view.speler) lblSpeler->setText(ShownText(*view.speler));
  // Fitted whether or not the text changed.
  FitToWidth(lblSpeler);
  for (std::size_t i = 0; i < 2; ++i) {
    if (view.scoreSpeler[i]) lblScoreSpeler[i]->setText(ShownText(*view.scoreSpeler[i]));
    FitToWidth(lblScoreSpeler[i]);
    // A score not shown keeps its "-", in the hiding colour.
    if (!view.score[i].empty()) lblScore[i]->setText(ShownText(view.score[i]));
  }
  // Only the second player's score row can change colour.
  if (view.secondPlayerColour) {
    SetTextColour(lblScoreSpeler[1], ColourOf(*view.secondPlayerColour));
    SetTextColour(lblScore[1], ColourOf(*view.secondPlayerColour));
  }
  lblBommen->setText(ShownText(view.bommen));
  lblOpmerking->setText(ShownText(view.opmerking));
  lblHint->setText(ShownText(view.hint));
  // With a hint, the remark is held to one line so that the hint below it stays clear.
  if (!view.hint.empty()) {
    // The remark keeps to its first line, so that the hint below it stays clear.
    lblOpmerking->setWordWrap(false);
    FitToWidth(lblOpmerking);
  }
  lblTijd->setText(ShownText(view.tijd));
  lblJouwRecordTijd->setText(ShownText(view.jouwRecordTijd));
  lblRecordTijd->setText(ShownText(view.recordTijd));
  lblVerdieping->setText(ShownText(view.verdieping));
  lblVlaggen->setText(ShownText(view.vlaggen));
}

bool frmTussenLevels::Form_KeyPress(QChar character) {
  // W works only when the watch line exists; any other key returns false and is left to the
  // window's own handling.
  if (lblWatch == nullptr || (character != 'w' && character != 'W')) return false;
  watchAsked_ = true;
  accept();
  return true;
}

// The play answer, same as the default set in Form_Load.
void frmTussenLevels::cmdJa_Click() {
  quitAnswer_ = true;
  accept();
}

// The stop answer; it still accepts, so the caller reads quitAnswer_ to tell the buttons apart.
void frmTussenLevels::cmdNee_Click() {
  quitAnswer_ = false;
  accept();
}

}  // namespace tumbrix
