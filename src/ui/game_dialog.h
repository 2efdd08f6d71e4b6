// The look that every window of the game shares: a fixed-size tool window captioned
// "Tumbrix 2004" on dark blue, with "Impact" lettering, modal over its owner and translucent
// where the desktop allows it. Each window derives from it and lays out its own controls.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <string>

#include "files/language.h"
#include "game/texts.h"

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
// Maps "Impact" to the heavy condensed stand-in where the system lacks it. Call once, after the
// application object exists.
void RegisterLetteringFont();

// Label captions take "&" as an access-key marker: "&&" shows one ampersand and a single "&"
// marks the next letter. The text a label shows for a caption.
QString ShownText(const QString& caption);
QString ShownText(const std::string& utf8Caption);
inline QString ShownText(const char* utf8Caption) { return ShownText(QString(utf8Caption)); }

// A text of the table of texts in a language, as Qt holds it.
QString QText(TextId id, Language language);

// 0xRRGGBB as a colour.
QColor ColourOf(unsigned rgb);
// A label's or button's text colour.
void SetTextColour(QWidget* control, const QColor& colour);

// The object name of one element of a control array: "lblMenu(3)".
QString ElementName(const QString& array, int index);

class GameDialog : public QDialog {
 public:
  // Translucent (SetFormAlpha with kWindowAlpha) unless asked otherwise.
  explicit GameDialog(QWidget* owner, bool translucent = true);

  // A label in the game's lettering at a place and size given in twips, with the caption's
  // "&" rules applied, transparent over the window (and shrunk with it, see FitClientSizeTwips).
  QLabel* AddLabel(const QString& objectName, const QString& caption, const QColor& colour,
                   double points, int leftTw, int topTw, int widthTw, int heightTw,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
  // The same on a part of the window (a page or a frame), placed relative to it.
  static QLabel* AddLabelTo(QWidget* parent, const QString& objectName, const QString& caption,
                            const QColor& colour, double points, int leftTw, int topTw, int widthTw,
                            int heightTw,
                            Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
  // A push button in the lettering, bold, placed in twips (and shrunk with the window).
  QPushButton* AddButton(const QString& objectName, const QString& caption, double points,
                         int leftTw, int topTw, int widthTw, int heightTw);
  // With the key preview on, Enter presses the default button whichever control has the focus,
  // and Escape the cancel button.
  void SetDefaultButton(QPushButton* button);
  void SetCancelButton(QPushButton* button) { cancelButton_ = button; }

  // The client area in twips.
  void SetClientSizeTwips(int widthTw, int heightTw);
  // The same, for a window whose design may be taller or wider than kLargestClient: it shrinks
  // as a whole, and every place, size and lettering given afterwards shrinks with it. Call it
  // before adding controls.
  void FitClientSizeTwips(int widthTw, int heightTw);

  // Twips to pixels, rounded to the nearest.
  static int Px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }
  static QRect PxRect(int leftTw, int topTw, int widthTw, int heightTw) {
    return QRect(Px(leftTw), Px(topTw), Px(widthTw), Px(heightTw));
  }
  // Twips to pixels in this window: 15 a pixel, times its shrink.
  int ShrunkPx(int twips) const;
  QRect ShrunkRect(int leftTw, int topTw, int widthTw, int heightTw) const {
    return QRect(ShrunkPx(leftTw), ShrunkPx(topTw), ShrunkPx(widthTw), ShrunkPx(heightTw));
  }
  // The lettering at a size in points, shrunk with the window.
  QFont Lettering(double points, bool bold = true) const;
  // Names can be longer than a label was drawn for: its lettering shrinks, down to half its
  // size, until the text fits the label's width. Call it after setting the text.
  static void FitToWidth(QLabel* label);

 protected:
  // The key preview: the window sees every key before its controls. Enter and Escape go to the
  // default and cancel buttons; other character keys to Form_KeyPress; Escape never closes the
  // window by itself; the arrow keys, often still held from the game, move no focus.
  void SetKeyPreview(bool on) { keyPreview_ = on; }
  // A character key under the key preview (Enter and Escape included when no default or cancel
  // button takes them). true when the window has taken the key.
  virtual bool Form_KeyPress(QChar character);

  void childEvent(QChildEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool PreviewKey(QKeyEvent* event);

  bool keyPreview_ = false;
  double shrink_ = 1.0;
  QPushButton* defaultButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
};

}  // namespace tumbrix
