#include "shell/stand_in_dialogs.h"

#include <QDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "files/high_scores.h"

namespace tumbrix {
namespace {

const QColor kBackground(0, 0, 128);
const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// One window in the game's look: dark blue, heavy lettering, translucent where the desktop
// allows it. Rows of (label, value) pairs under a heading, buttons at the bottom.
class GameWindow : public QDialog {
 public:
  // The window is modal and 200/255 opaque; the background is filled from the palette so the dark
  // blue shows behind the labels.
  GameWindow(QWidget* owner, const QString& heading) : QDialog(owner) {
    setWindowTitle("Tumbrix 2004");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    setWindowOpacity(200 / 255.0);
    QPalette p = palette();
    p.setColor(QPalette::Window, kBackground);
    p.setColor(QPalette::WindowText, kWhite);
    setPalette(p);
    setAutoFillBackground(true);
    QFont f("Impact");
    f.setPointSizeF(15.75);
    setFont(f);
    layout_ = new QVBoxLayout(this);
    AddText(heading, kYellow, 24);
    grid_ = new QGridLayout;
    layout_->addLayout(grid_);
    buttons_ = new QHBoxLayout;
    layout_->addLayout(buttons_);
  }

  // Appends the label at the end of the vertical layout, so a call made after the constructor puts
  // it below the grid and the button row; plain-text format shows any markup literally.
  QLabel* AddText(const QString& text, const QColor& colour, double points = 15.75) {
    auto* label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    Colour(label, colour, points);
    layout_->addWidget(label);
    return label;
  }
  // Label texts treat "&" as an access-key marker; the game already doubled it in names.
  void AddRow(const std::string& name, const std::string& value, const QColor& colour = kWhite) {
    // Each row goes under the last one in the grid.
    const int row = grid_->rowCount();
    auto* n = new QLabel(QString(Q(name)).replace("&&", "&"), this);
    auto* v = new QLabel(Q(value), this);
    n->setTextFormat(Qt::PlainText);
    v->setTextFormat(Qt::PlainText);
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Colour(n, colour, 15.75);
    Colour(v, colour, 15.75);
    grid_->addWidget(n, row, 0);
    grid_->addWidget(v, row, 1);
  }
  QPushButton* AddButton(const QString& text, int result) {
    auto* b = new QPushButton(text, this);
    // Each button ends exec with its own number, so callers tell the buttons apart by that number
    // alone.
    connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
    buttons_->addWidget(b);
    // The first button added becomes the default, the one Enter presses.
    if (buttons_->count() == 1) b->setDefault(true);
    return b;
  }

 private:
  static void Colour(QLabel* label, const QColor& colour, double points) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    QFont f = label->font();
    f.setPointSizeF(points);
    label->setFont(f);
  }

  QVBoxLayout* layout_;
  QGridLayout* grid_;
  QHBoxLayout* buttons_;
};

// Takes 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0; any top byte is dropped.
QColor ColourOf(std::uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

}  // namespace

bool StandInDialogs::ShowLevelIntro(const LevelIntroView& view) {
  const bool nl = view.language == 0;
  // The heading is the player's name, empty when there is none.
  GameWindow w(owner_, Q(view.speler.value_or("")).replace("&&", "&"));
  w.AddText(Q(view.opmerking).replace("&&", "&"), kYellow);
  w.AddRow(nl ? "Verdieping" : "Level", view.verdieping);
  w.AddRow(nl ? "Vlaggen" : "Flags", view.vlaggen);
  w.AddRow(nl ? "Bommen" : "Bombs", view.bommen);
  w.AddRow(nl ? "Tijd" : "Time", view.tijd);
  w.AddRow(nl ? "Jouw record" : "Your record", view.jouwRecordTijd);
  w.AddRow(nl ? "Record" : "Record", view.recordTijd);
  // The two score rows are labelled with the players' names; only the second may take its own
  // colour.
  w.AddRow(view.scoreSpeler[0].value_or(""), view.score[0]);
  w.AddRow(view.scoreSpeler[1].value_or(""), view.score[1],
           view.secondPlayerColour ? ColourOf(*view.secondPlayerColour) : kWhite);
  w.AddButton(nl ? "Spelen" : "Play", 1);
  w.AddButton(nl ? "Stoppen" : "Stop", 2);
  // Closing the window with its close box plays the level.
  return w.exec() != 2;
}

void StandInDialogs::ShowInfo(const InfoView& view) {
  const bool nl = view.language == 0;
  GameWindow w(owner_, nl ? "INFORMATIE" : "INFORMATION");
  w.AddRow(nl ? "Verdieping" : "Level", view.verdieping);
  w.AddRow(nl ? "Bommen" : "Bombs", view.bommen);
  w.AddRow(nl ? "Tijd" : "Time", view.tijd);
  w.AddRow("Score", view.score);
  w.AddButton("OK", 1);
  w.exec();
}

void StandInDialogs::ShowGameCompleted(const GameCompletedView& view) {
  const bool nl = view.language == 0;
  GameWindow w(owner_, nl ? "PROFICIAT!" : "CONGRATULATIONS!");
  w.AddText(Q(view.playerName) + (nl ? ", je hebt alle verdiepingen gehaald!" : ", you have completed every level!"),
            kWhite);
  w.AddButton("OK", 1);
  w.exec();
}

void StandInDialogs::ShowEndScores(const EndScoresView& view) {
  // The final scores go into the stored list, which is saved before anything shows, so the window
  // reads the updated list; the second player's score counts only in a two-player game.
  HighScoreList list = LoadHighScores(state_.AppPath);
  AddHighScore(list, view.playerNames[0], view.finalScores[0]);
  if (view.twoPlayers) AddHighScore(list, view.playerNames[1], view.finalScores[1]);
  SaveHighScores(state_.AppPath, list);

  GameWindow w(owner_, view.language == 0 ? "BESTE SCORES" : "HIGHSCORES");
  for (std::size_t i = 0; i < list.names.size(); ++i) w.AddRow(list.names[i], std::to_string(list.values[i]));
  w.AddText("SCORES", kYellow);
  // Both players' score rows show, in a one-player game too.
  for (std::size_t p = 0; p < 2; ++p) {
    // Only player two's row takes the second player's colour, and only when the view has one.
    const QColor colour = p == 1 && view.secondPlayerColour ? ColourOf(*view.secondPlayerColour) : kWhite;
    w.AddRow("Score " + view.playerNames[p] + ":", view.score[p], colour);
  }
  w.AddButton("! WOW !", 1);
  w.exec();
}

void StandInDialogs::ShowRecordBroken(const std::string& proficiat, const std::string& tekst) {
  GameWindow w(owner_, Q(proficiat).replace("&&", "&"));
  w.AddText(Q(tekst), kWhite);
  w.AddButton("OK", 1);
  w.exec();
}

int StandInDialogs::ShowMenu() {
  const bool nl = settings_.Language == 0;
  GameWindow w(owner_, "TUMBRIX 2004");
  w.AddButton(nl ? "Nieuw spel" : "New game", 1);
  w.AddButton(nl ? "Beste scores" : "Highscores", 2);
  w.AddButton(nl ? "Afsluiten" : "Quit", 6);
  const int result = w.exec();
  // Buttons return 1, 2 and 6, so one less gives 0, 1 and 5; a window closed without a button
  // returns 0, which gives -1.
  return result == 0 ? -1 : result - 1;
}

void StandInDialogs::ShowHighScores() {
  const HighScoreList list = LoadHighScores(state_.AppPath);
  GameWindow w(owner_, settings_.Language == 0 ? "BESTE SCORES" : "HIGHSCORES");
  // Shows the list as loaded, without adding to it or saving it.
  for (std::size_t i = 0; i < list.names.size(); ++i) w.AddRow(list.names[i], std::to_string(list.values[i]));
  w.AddButton("! WOW !", 1);
  w.exec();
}

bool StandInDialogs::AskQuit() {
  const bool nl = settings_.Language == 0;
  GameWindow w(owner_, nl ? "Wil je stoppen?" : "Do you want to quit?");
  w.AddButton(nl ? "Ja" : "Yes", 1);
  w.AddButton(nl ? "Nee" : "No", 2);
  // A window closed without a button returns 0, counted as no.
  return w.exec() == 1;
}

// Title and text are used as given, without the ampersand handling the other windows apply.
void StandInDialogs::ShowMessage(const std::string& title, const std::string& text) {
  GameWindow w(owner_, Q(title));
  w.AddText(Q(text), kWhite);
  w.AddButton("OK", 1);
  w.exec();
}

}  // namespace tumbrix
