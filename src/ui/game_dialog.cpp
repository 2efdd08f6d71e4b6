/*
 * Gives every game window the same look and places its controls in twips, shrinking a design that
 * is too large for the screen. Free helpers turn captions into shown text, RGB numbers into
 * colours and table texts into Qt strings. The key preview works in two places. childEvent
 * installs the window's filter on each child widget as it is added, so eventFilter passes a
 * control's key to PreviewKey first. keyPressEvent handles keys that reach the window itself,
 * without running PreviewKey a second time on keys a control passed up. PreviewKey sends Enter and
 * Escape to the stored buttons and other characters to the derived window's Form_KeyPress.
 */
#include "ui/game_dialog.h"

#include <QChildEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "ui/form_alpha.h"

namespace tumbrix {

QFont LetteringFont(double points, bool bold) {
  QFont f("Impact");
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

// No substitution is made when the font file cannot be added (id below 0) or when the system
// already has the family.
void RegisterLetteringFont() {
  const int id = QFontDatabase::addApplicationFont(
      "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf");
  if (id >= 0 && !QFontDatabase::families().contains("Impact")) {
    QFont::insertSubstitution("Impact", "Roboto Condensed");
  }
}

// Example: "&Play" drops the "&" and shows "Play"; "A && B" drops the first "&" and keeps the
// second, showing "A & B"; a trailing "&" has no next character, so it is kept.
QString ShownText(const QString& caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;  // "&&" is one "&"; "&x" marks x
    shown += caption[i];
  }
  return shown;
}

QString ShownText(const std::string& utf8Caption) {
  return ShownText(QString::fromStdString(utf8Caption));
}

// The string_view need not end in a null, so its length is passed explicitly instead of relying on
// a terminator.
QString QText(TextId id, Language language) {
  const std::string_view text = Text(id, language);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Example: 0xFF8000 gives red 255, green 128, blue 0; bits above the low 24 are ignored.
QColor ColourOf(unsigned rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

void SetTextColour(QWidget* control, const QColor& colour) {
  QPalette p = control->palette();
  p.setColor(QPalette::WindowText, colour);
  control->setPalette(p);
}

QString ElementName(const QString& array, int index) {
  return array + "(" + QString::number(index) + ")";
}

// The flags keep the title bar and close box without minimize or maximize buttons, and auto-filled
// background lets the Window colour of the palette paint the dark blue.
GameDialog::GameDialog(QWidget* owner, bool translucent) : QDialog(owner) {
  setWindowTitle("Tumbrix 2004");
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  if (translucent) SetFormAlpha(this, kWindowAlpha);
  QPalette p = palette();
  p.setColor(QPalette::Window, kWindowBlue);
  p.setColor(QPalette::WindowText, kWhite);
  setPalette(p);
  setAutoFillBackground(true);
  setFont(LetteringFont(15.75));
}

// The font and geometry from AddLabelTo are overwritten with Lettering and ShrunkRect, so a label
// made after FitClientSizeTwips shrinks with the window.
QLabel* GameDialog::AddLabel(const QString& objectName, const QString& caption,
                             const QColor& colour, double points, int leftTw, int topTw,
                             int widthTw, int heightTw, Qt::Alignment alignment) {
  QLabel* label = AddLabelTo(this, objectName, caption, colour, points, leftTw, topTw, widthTw,
                             heightTw, alignment);
  label->setFont(Lettering(points, true));
  label->setGeometry(ShrunkRect(leftTw, topTw, widthTw, heightTw));
  return label;
}

// Being static it knows no shrink factor: the place uses plain Px rounding and the font its size
// as given. Plain text keeps a "<" in a caption from being read as markup.
QLabel* GameDialog::AddLabelTo(QWidget* parent, const QString& objectName, const QString& caption,
                               const QColor& colour, double points, int leftTw, int topTw,
                               int widthTw, int heightTw, Qt::Alignment alignment) {
  auto* label = new QLabel(ShownText(caption), parent);
  label->setObjectName(objectName);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(alignment);
  SetTextColour(label, colour);
  label->setFont(LetteringFont(points, true));
  label->setGeometry(PxRect(leftTw, topTw, widthTw, heightTw));
  return label;
}

// The caption is not passed through ShownText, so a "&" stays for Qt to mark the button's access
// key.
QPushButton* GameDialog::AddButton(const QString& objectName, const QString& caption, double points,
                                   int leftTw, int topTw, int widthTw, int heightTw) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(objectName);
  // The window decides what Enter presses, not the focus.
  button->setAutoDefault(false);
  button->setFont(Lettering(points, true));
  button->setGeometry(ShrunkRect(leftTw, topTw, widthTw, heightTw));
  return button;
}

void GameDialog::SetDefaultButton(QPushButton* button) {
  button->setDefault(true);
  defaultButton_ = button;
}

// Example: 9000 by 6000 twips gives a fixed 600 by 400 pixels; shrink_ plays no part here.
void GameDialog::SetClientSizeTwips(int widthTw, int heightTw) {
  setFixedSize(Px(widthTw), Px(heightTw));
}

// Example: a design 7200 twips high is 480 pixels, above the 450 limit, so shrink_ becomes
// 450*15/7200 = 0.9375 and the height becomes 450 pixels. The factor is capped at 1, so small
// designs keep their size. Controls made before this call keep the old factor.
void GameDialog::FitClientSizeTwips(int widthTw, int heightTw) {
  shrink_ = std::min({1.0, kLargestClient.width() * double(kTwipsPerPixel) / widthTw,
                      kLargestClient.height() * double(kTwipsPerPixel) / heightTw});
  setFixedSize(ShrunkPx(widthTw), ShrunkPx(heightTw));
}

// Example: 100 twips at shrink 0.9375 gives 6.25 pixels, rounded to 6.
int GameDialog::ShrunkPx(int twips) const {
  return static_cast<int>(std::lround(twips * shrink_ / kTwipsPerPixel));
}

QFont GameDialog::Lettering(double points, bool bold) const {
  return LetteringFont(points * shrink_, bold);
}

// The font steps down by half a point. Example: a 16-point label can go down to 8 points, at most
// 16 steps, and stays at 8 if the text still does not fit.
void GameDialog::FitToWidth(QLabel* label) {
  QFont font = label->font();
  const double smallest = font.pointSizeF() / 2;
  while (QFontMetrics(font).horizontalAdvance(label->text()) > label->contentsRect().width() &&
         font.pointSizeF() - 0.5 >= smallest) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
  }
  label->setFont(font);
}

// By default no key is taken, so only the button routing, the swallowed arrows and Escape apply.
bool GameDialog::Form_KeyPress(QChar) { return false; }

// The filter goes only on widgets added directly to this window, as they are added.
void GameDialog::childEvent(QChildEvent* event) {
  // The window sees every key before its controls do.
  if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
  QDialog::childEvent(event);
}

// Keys sent to the window itself are skipped here because keyPressEvent handles them. Returning
// true keeps the key from the control.
bool GameDialog::eventFilter(QObject* watched, QEvent* event) {
  if (keyPreview_ && event->type() == QEvent::KeyPress && watched != this &&
      PreviewKey(static_cast<QKeyEvent*>(event))) {
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// A key from a focused control already went through PreviewKey in the filter. It then goes to
// QWidget's handler rather than QDialog's, which would press a default button on Enter or reject
// on Escape. PreviewKey runs here only when the window itself has the focus.
void GameDialog::keyPressEvent(QKeyEvent* event) {
  if (!keyPreview_) {
    QDialog::keyPressEvent(event);
    return;
  }
  // A key passed on by a control has been seen on its way in.
  QWidget* focus = focusWidget();
  const bool previewed = focus != nullptr && focus != this;
  if (previewed || !PreviewKey(event)) QWidget::keyPressEvent(event);
}

bool GameDialog::PreviewKey(QKeyEvent* event) {
  const int key = event->key();
  switch (key) {
    // Arrow keys are taken and dropped here, so no control ever receives them.
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      // Often still held from the game: it must not walk the focus to another button.
      return true;
    // Tab is left to Qt so the focus still moves between controls.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Without a default button, Enter falls through and is offered to Form_KeyPress as its text
      // character.
      if (defaultButton_ != nullptr) {
        defaultButton_->click();
        return true;
      }
      break;
    case Qt::Key_Escape:
      if (cancelButton_ != nullptr) {
        cancelButton_->click();
        return true;
      }
      break;
    default: break;
  }
  // Only the first character of the key's text is offered; keys with no text, such as function
  // keys, skip Form_KeyPress.
  const QString text = event->text();
  if (!text.isEmpty() && Form_KeyPress(text.at(0))) return true;
  // Escape never closes a window by itself, where neither a button nor the window takes it.
  return key == Qt::Key_Escape;
}

void GameDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Keys go to the window at once, also without a window manager to hand it the focus.
  activateWindow();
}

}  // namespace tumbrix
