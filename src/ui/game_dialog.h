// The look that every window of the game shares: a fixed-size tool window captioned
// "Tumbrix 2004" on dark blue, with "Impact" lettering, modal over its owner and translucent
// where the desktop allows it. Each window derives from it and lays out its own controls.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;

namespace tumbrix {

constexpr int kTwipsPerPixel = 15;
// The opacity (of 255) that the game's windows are shown with.
constexpr int kWindowAlpha = 200;

const QColor kWindowBlue(0, 0, 128);
const QColor kYellow(255, 255, 0);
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

// 0xRRGGBB as a colour.
QColor ColourOf(unsigned rgb);

// The object name of one element of a control array: "lblMenu(3)".
QString ElementName(const QString& array, int index);

class GameDialog : public QDialog {
 public:
  // Translucent (SetFormAlpha with kWindowAlpha) unless asked otherwise.
  explicit GameDialog(QWidget* owner, bool translucent = true);

  // A label in the game's lettering at a place and size given in twips, with the caption's
  // "&" rules applied, transparent over the window.
  QLabel* AddLabel(const QString& objectName, const QString& caption, const QColor& colour,
                   double points, int leftTw, int topTw, int widthTw, int heightTw,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
  // The same on a part of the window (a page or a frame), placed relative to it.
  static QLabel* AddLabelTo(QWidget* parent, const QString& objectName, const QString& caption,
                            const QColor& colour, double points, int leftTw, int topTw,
                            int widthTw, int heightTw,
                            Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
  // The client area in twips.
  void SetClientSizeTwips(int widthTw, int heightTw);

  // Twips to pixels, rounded to the nearest.
  static int Px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }
  static QRect PxRect(int leftTw, int topTw, int widthTw, int heightTw) {
    return QRect(Px(leftTw), Px(topTw), Px(widthTw), Px(heightTw));
  }
};

}  // namespace tumbrix
