// Drives the game's modal windows as a player would: keys go to the control that has the
// focus (the window sees them first), clicks to named buttons, and the close box.
#pragma once

#include <QString>
#include <Qt>
#include <memory>
#include <string>
#include <vector>

class QDialog;
class QWidget;

namespace tumbrix::testing {

struct Stroke {
  enum class Kind { Key, Character, Click, CloseBox } kind = Kind::Key;
  Qt::Key key = Qt::Key_unknown;
  char character = 0;
  QString button;  // the objectName to click
};
inline Stroke Key(Qt::Key key) { return {Stroke::Kind::Key, key, 0, {}}; }
inline Stroke Char(char c) { return {Stroke::Kind::Character, Qt::Key_unknown, c, {}}; }
inline Stroke Click(const char* button) {
  return {Stroke::Kind::Click, Qt::Key_unknown, 0, button};
}
inline Stroke CloseBox() { return {Stroke::Kind::CloseBox, Qt::Key_unknown, 0, {}}; }

// The text of a label or button of the window, found by its name.
QString TextOf(const QWidget& window, const char* name);

// A readable name for a stroke list, for messages.
std::string Describe(const std::vector<Stroke>& strokes);

// What became of the modal window that was open when the strokes were typed.
struct Typing {
  bool shown = false;  // a modal window was open to type into
  bool closedByStrokes = false;
  QString window;             // its objectName
  QString focusAfterStrokes;  // objectName of the focused control after the last stroke
};

// Once the event loop runs (inside the window's exec), types the strokes into the modal window
// then open. A window the strokes left open is closed afterwards, so that the test goes on.
std::shared_ptr<Typing> TypeIntoNextWindow(std::vector<Stroke> strokes);

// Shows the window modally and types into it.
Typing TypeInto(QDialog& window, std::vector<Stroke> strokes);

}  // namespace tumbrix::testing
