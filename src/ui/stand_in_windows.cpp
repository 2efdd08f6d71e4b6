/*
 * Builds simple laid-out windows on the shared dialog base: a heading, a grid of name and value
 * rows, and a row of buttons. Each button ends the dialog with its own result code. Each free
 * function fills one window from a view, choosing Dutch text when the language is 0 and English
 * otherwise. It then runs the window modally and maps the result code to its answer. The scores
 * window also loads, extends and saves the high score list before showing it.
 */
#include "ui/stand_in_windows.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "files/high_scores.h"
#include "game/label_text.h"
#include "ui/game_dialog.h"

namespace tumbrix::stand_in {
namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// Rows of (label, value) pairs under a heading, buttons at the bottom, laid out by Qt.
class StandInWindow : public GameDialog {
 public:
  // The heading, grid and button row are added in that order, so texts added later with AddText go
  // below the button row.
  StandInWindow(QWidget* owner, const QString& heading) : GameDialog(owner) {
    layout_ = new QVBoxLayout(this);
    AddText(heading, kYellow, 24);
    grid_ = new QGridLayout;
    layout_->addLayout(grid_);
    buttons_ = new QHBoxLayout;
    layout_->addLayout(buttons_);
  }

  void AddText(const QString& caption, const QColor& colour, double points = 15.75) {
    auto* label = new QLabel(ShownText(caption), this);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    Colour(label, colour, points);
    layout_->addWidget(label);
  }
  void AddRow(const std::string& name, const std::string& value, const QColor& colour = kWhite) {
    const int row = grid_->rowCount();
    // The name goes through the "&" caption rules; the value is shown as it is.
    auto* n = new QLabel(ShownText(Q(name)), this);
    auto* v = new QLabel(Q(value), this);
    n->setTextFormat(Qt::PlainText);
    v->setTextFormat(Qt::PlainText);
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Colour(n, colour, 15.75);
    Colour(v, colour, 15.75);
    grid_->addWidget(n, row, 0);
    grid_->addWidget(v, row, 1);
  }
  void AddButton(const QString& text, int result) {
    auto* b = new QPushButton(text, this);
    connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
    buttons_->addWidget(b);
    // The first button added becomes the default, so Enter picks Play, Yes or OK.
    if (buttons_->count() == 1) b->setDefault(true);
  }

 private:
  static void Colour(QLabel* label, const QColor& colour, double points) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    label->setFont(LetteringFont(points));
  }

  QVBoxLayout* layout_;
  QGridLayout* grid_;
  QHBoxLayout* buttons_;
};

// Each name is paired with the value at the same index, so values needs at least as many entries
// as names.
void AddHighScoreRows(StandInWindow& w, const HighScoreList& list) {
  for (std::size_t i = 0; i < list.names.size(); ++i) {
    w.AddRow(LabelText(list.names[i]), std::to_string(list.values[i]));
  }
}

}  // namespace

bool ShowLevelIntro(QWidget* owner, const LevelIntroView& view) {
  const bool nl = view.language == 0;
  // Without a current player the heading is empty.
  StandInWindow w(owner, Q(view.speler.value_or("")));
  w.AddText(Q(view.opmerking), kYellow);
  w.AddRow(nl ? "Verdieping" : "Level", view.verdieping);
  w.AddRow(nl ? "Vlaggen" : "Flags", view.vlaggen);
  w.AddRow(nl ? "Bommen" : "Bombs", view.bommen);
  w.AddRow(nl ? "Tijd" : "Time", view.tijd);
  w.AddRow(nl ? "Jouw record" : "Your record", view.jouwRecordTijd);
  w.AddRow(nl ? "Record" : "Record", view.recordTijd);
  // A score row with no player name gets an empty name.
  w.AddRow(view.scoreSpeler[0].value_or(""), view.score[0]);
  w.AddRow(view.scoreSpeler[1].value_or(""), view.score[1],
           view.secondPlayerColour ? ColourOf(*view.secondPlayerColour) : kWhite);
  w.AddButton(nl ? "Spelen" : "Play", 1);
  w.AddButton(nl ? "Stoppen" : "Stop", 2);
  // Closing the window with its close box plays the level.
  return w.exec() != 2;
}

void ShowInfo(QWidget* owner, const InfoView& view) {
  const bool nl = view.language == 0;
  StandInWindow w(owner, nl ? "INFORMATIE" : "INFORMATION");
  w.AddRow(nl ? "Verdieping" : "Level", view.verdieping);
  w.AddRow(nl ? "Bommen" : "Bombs", view.bommen);
  w.AddRow(nl ? "Tijd" : "Time", view.tijd);
  w.AddRow("Score", view.score);
  w.AddButton("OK", 1);
  w.exec();
}

void ShowGameCompleted(QWidget* owner, const GameCompletedView& view) {
  const bool nl = view.language == 0;
  StandInWindow w(owner, nl ? "PROFICIAT!" : "CONGRATULATIONS!");
  w.AddText(Q(LabelText(view.playerName)) +
                (nl ? ", je hebt alle verdiepingen gehaald!" : ", you have completed every level!"),
            kWhite);
  w.AddButton("OK", 1);
  w.exec();
}

void ShowRecordBroken(QWidget* owner, const RecordBrokenView& view) {
  StandInWindow w(owner, Q(view.proficiat));
  w.AddText(Q(view.tekst), kWhite);
  w.AddButton("OK", 1);
  w.exec();
}

void ShowEndScores(QWidget* owner, const EndScoresView& view, const std::string& appPath) {
  HighScoreList list = LoadHighScores(appPath);
  // Scores are added and saved before the window is built, the second player's only in a
  // two-player game.
  if (view.endOfGame) {
    AddHighScore(list, view.playerNames[0], view.finalScores[0]);
    if (view.twoPlayers) AddHighScore(list, view.playerNames[1], view.finalScores[1]);
    SaveHighScores(appPath, list);
  }
  StandInWindow w(owner, view.language == 0 ? "BESTE SCORES" : "HIGHSCORES");
  AddHighScoreRows(w, list);
  if (view.endOfGame) {
    w.AddText("SCORES", kYellow);
    // Two score rows are always shown; only the second can take the second player's colour.
    for (std::size_t p = 0; p < 2; ++p) {
      const QColor colour =
          p == 1 && view.secondPlayerColour ? ColourOf(*view.secondPlayerColour) : kWhite;
      w.AddRow("Score " + LabelText(view.playerNames[p]) + ":", view.score[p], colour);
    }
  }
  w.AddButton("! WOW !", 1);
  w.exec();
}

bool AskQuit(QWidget* owner, int language) {
  const bool nl = language == 0;
  StandInWindow w(owner, nl ? "Wil je stoppen?" : "Do you want to quit?");
  w.AddButton(nl ? "Ja" : "Yes", 1);
  w.AddButton(nl ? "Nee" : "No", 2);
  // Only Yes, result 1, quits; the close box gives 0 and means no.
  return w.exec() == 1;
}

void ShowPause(QWidget* owner, int language) {
  const bool nl = language == 0;
  StandInWindow w(owner, nl ? "PAUZE" : "PAUSE");
  w.AddText(nl ? "Druk op een toets om verder te spelen." : "Press a key to play on.", kWhite);
  w.AddButton("OK", 1);
  w.exec();
}

}  // namespace tumbrix::stand_in
