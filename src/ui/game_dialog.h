// The look that every window of the game shares: a fixed-size tool window captioned
// "Tumbrix 2004" on dark blue, with "Impact" lettering, modal over its owner and translucent
// where the desktop allows it. Each window derives from it and lays out its own controls.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QSize>
#include <QString>
#include <string>

class QKeyEvent;
class QLabel;
class QPushButton;

namespace tumbrix {

constexpr int kTwipsPerPixel = 15;
// The opacity (of 255) that the game's windows are shown with.
constexpr int kWindowAlpha = 200;
// The largest client area a window may have, so that with its title bar it stays within the
// main window at its first size of 640 x 480. Taller designs shrink to it as a whole.
const QSize kLargestClient(630, 450);

const QColor kWindowBlue(0, 0, 128);
const QColor kYellow(255, 255, 0);
const QColor kLightYellow(255, 255, 192);
const QColor kLightBlue(192, 192, 255);
const QColor kWhite(255, 255, 255);

// "Impact" at a size in points, bold when asked; where the face is missing, the program maps
// the name to its bundled heavy condensed stand-in.
QFont LetteringFont(double points, bool bold = false);
// Registers that stand-in for "Impact" when the face is not installed. Call once after the
// application object exists.
void RegisterLetteringFont();

// Label captions take "&" as an access-key marker: "&&" shows one ampersand and a single "&"
// marks the next letter. The text a label shows for a caption.
QString ShownText(const QString& caption);
QString ShownText(const std::string& utf8Caption);
inline QString ShownText(const char* utf8Caption) { return ShownText(QString(utf8Caption)); }

// A fixed text in both languages: language 0 reads the Dutch one, any other the English.
struct Bilingual {
  const char* dutch;
  const char* english;
  const char* In(int language) const { return language == 0 ? dutch : english; }
};

// 0xRRGGBB as a colour.
QColor ColourOf(unsigned rgb);
// A label's or button's text colour.
void SetTextColour(QWidget* control, const QColor& colour);

class GameDialog : public QDialog {
 public:
  // Translucent (SetFormAlpha with kWindowAlpha) unless asked otherwise.
  explicit GameDialog(QWidget* owner, bool translucent = true);

  // A label in the game's lettering at a place and size given in twips, with the caption's
  // "&" rules applied, transparent over the window.
  QLabel* AddLabel(const QString& objectName, const QString& caption, const QColor& colour,
                   double points, int leftTw, int topTw, int widthTw, int heightTw,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
  // A push button in the lettering, bold, placed in twips. Enter presses the default button
  // whichever control has the focus; Escape presses the cancel button.
  QPushButton* AddButton(const QString& objectName, const QString& caption, double points,
                         int leftTw, int topTw, int widthTw, int heightTw);
  void SetDefaultButton(QPushButton* button);
  void SetCancelButton(QPushButton* button) { cancelButton_ = button; }

  // The client area in twips. Call it first: a design taller or wider than kLargestClient
  // shrinks as a whole, and every place and size given afterwards shrinks with it.
  void SetClientSizeTwips(int widthTw, int heightTw);
  // Twips to pixels (15 a pixel, times the window's shrink), rounded to the nearest.
  int Px(int twips) const;
  // Names can be longer than a label was drawn for: its lettering shrinks, down to half its
  // size, until the text fits the label's width. Call it after setting the text.
  static void FitToWidth(QLabel* label);
  // The lettering at a size in points, shrunk with the window.
  QFont Lettering(double points, bool bold = true) const;

 protected:
  // A character key, seen by the window before its controls (Enter and Escape included when
  // no default or cancel button takes them). true when the window has taken the key.
  virtual bool Form_KeyPress(QChar character);

  void childEvent(QChildEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool PreviewKey(QKeyEvent* event);

  double shrink_ = 1.0;
  QPushButton* defaultButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
};

}  // namespace tumbrix
