/*
 * Turns a Qt key press into one character code: both Enter keys and Escape map to the game's
 * constants, anything else to its typed text.
 */
#include "ui/typed_character.h"

#include <QKeyEvent>

#include "game/key_input.h"

namespace tumbrix {

int TypedCharacter(const QKeyEvent& event) {
  const int key = event.key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return kCharEnter;
  if (key == Qt::Key_Escape) return kCharEscape;
  // Keys that type nothing give empty text and so 0; only the first UTF-16 unit of longer text
  // counts.
  return event.text().isEmpty() ? 0 : event.text().at(0).unicode();
}

}  // namespace tumbrix
