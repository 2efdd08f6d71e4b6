#include "ui/stand_in_windows.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/game_dialog.h"

namespace tumbrix::stand_in {
namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// Rows of (label, value) pairs under a heading, buttons at the bottom, laid out by Qt.
class StandInWindow : public GameDialog {
 public:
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

}  // namespace

MenuChoice ShowMenu(QWidget* owner, int language) {
  const bool nl = language == 0;
  StandInWindow w(owner, "TUMBRIX 2004");
  w.AddButton(nl ? "Nieuw spel" : "New game", 1 + static_cast<int>(MenuChoice::NewGame));
  w.AddButton(nl ? "Beste scores" : "Highscores", 1 + static_cast<int>(MenuChoice::HighScores));
  w.AddButton(nl ? "Afsluiten" : "Quit", 1 + static_cast<int>(MenuChoice::Quit));
  const int result = w.exec();
  return result == 0 ? MenuChoice::None : static_cast<MenuChoice>(result - 1);
}

}  // namespace tumbrix::stand_in
