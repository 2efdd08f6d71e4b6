#include "ui/game_dialog.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPalette>

#include "ui/form_alpha.h"

namespace tumbrix {

QFont LetteringFont(double points, bool bold) {
  QFont f("Impact");
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

void RegisterLetteringFont() {
  const int id = QFontDatabase::addApplicationFont(
      "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf");
  if (id >= 0 && !QFontDatabase::families().contains("Impact")) {
    QFont::insertSubstitution("Impact", "Roboto Condensed");
  }
}

QString ShownText(const QString& caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;  // "&&" is one "&"; "&x" marks x
    shown += caption[i];
  }
  return shown;
}

QColor ColourOf(unsigned rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

QString ElementName(const QString& array, int index) {
  return array + "(" + QString::number(index) + ")";
}

GameDialog::GameDialog(QWidget* owner, bool translucent) : QDialog(owner) {
  setWindowTitle("Tumbrix 2004");
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  if (translucent) SetFormAlpha(this, kWindowAlpha);
  QPalette p = palette();
  p.setColor(QPalette::Window, kWindowBlue);
  p.setColor(QPalette::WindowText, kWhite);
  setPalette(p);
  setAutoFillBackground(true);
  setFont(LetteringFont(15.75));
}

QLabel* GameDialog::AddLabel(const QString& objectName, const QString& caption,
                             const QColor& colour, double points, int leftTw, int topTw,
                             int widthTw, int heightTw, Qt::Alignment alignment) {
  return AddLabelTo(this, objectName, caption, colour, points, leftTw, topTw, widthTw, heightTw,
                    alignment);
}

QLabel* GameDialog::AddLabelTo(QWidget* parent, const QString& objectName,
                               const QString& caption, const QColor& colour, double points,
                               int leftTw, int topTw, int widthTw, int heightTw,
                               Qt::Alignment alignment) {
  auto* label = new QLabel(ShownText(caption), parent);
  label->setObjectName(objectName);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(alignment);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colour);
  label->setPalette(p);
  label->setFont(LetteringFont(points, true));
  label->setGeometry(PxRect(leftTw, topTw, widthTw, heightTw));
  return label;
}

void GameDialog::SetClientSizeTwips(int widthTw, int heightTw) {
  setFixedSize(Px(widthTw), Px(heightTw));
}

}  // namespace tumbrix
