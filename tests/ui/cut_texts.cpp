#include "cut_texts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "ui/game_dialog.h"

namespace tumbrix::testing {
namespace {

std::string Describe(const QWidget* w, const QString& text, QSize need) {
  return w->objectName().toStdString() + " \"" + text.toStdString() + "\" needs " +
         std::to_string(need.width()) + "x" + std::to_string(need.height()) + ", has " +
         std::to_string(w->width()) + "x" + std::to_string(w->height());
}

// Whether a label's one line of text shows whole: its advance fits the width, and its ink (not
// the font's line box, which holds room for accents and line gap) lies inside the label.
bool LabelTextFits(const QLabel& label) {
  const QFontMetrics fm(label.font());
  const QRect box = label.contentsRect();
  if (fm.horizontalAdvance(label.text()) > box.width()) return false;
  int top = box.top();
  if (label.alignment() & Qt::AlignVCenter) top += (box.height() - fm.height()) / 2;
  if (label.alignment() & Qt::AlignBottom) top = box.bottom() + 1 - fm.height();
  const QRect ink = fm.tightBoundingRect(label.text()).translated(0, top + fm.ascent());
  return ink.top() >= box.top() && ink.bottom() <= box.bottom();
}

// What a wrapped label needs: its lines, wrapped at its width.
QSize WrappedSize(const QLabel& label) {
  return QFontMetrics(label.font())
      .boundingRect(label.contentsRect(), Qt::TextWordWrap | label.alignment(), label.text())
      .size();
}

}  // namespace

std::string CutTexts(const QWidget& window) {
  std::vector<std::string> cut;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    if (label->wordWrap()) {
      const QSize need = WrappedSize(*label);
      if (need.width() > label->contentsRect().width() ||
          need.height() > label->contentsRect().height()) {
        cut.push_back(Describe(label, label->text(), need));
      }
    } else if (!LabelTextFits(*label)) {
      cut.push_back(
          Describe(label, label->text(), QFontMetrics(label->font()).size(0, label->text())));
    }
  }
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (button->text().isEmpty()) continue;
    // Its width as the style lays it out; its height: the lines, the last one by its ink.
    const QFontMetrics fm(button->font());
    const QString shown = ShownText(button->text());
    const int lines = static_cast<int>(shown.count('\n')) + 1;
    const int frame = qobject_cast<const QPushButton*>(button) ? 4 : 0;
    const QSize need(button->sizeHint().width(),
                     (lines - 1) * fm.lineSpacing() +
                         fm.tightBoundingRect(QString(shown).replace('\n', ' ')).height() + frame);
    if (need.width() > button->width() || need.height() > button->height()) {
      cut.push_back(Describe(button, button->text(), need));
    }
  }
  for (const QGroupBox* frame : window.findChildren<QGroupBox*>()) {
    // The smallest frame the style shows its whole caption in.
    const QSize need = frame->minimumSizeHint();
    if (!frame->title().isEmpty() && need.width() > frame->width()) {
      cut.push_back(Describe(frame, frame->title(), need));
    }
  }
  for (const QComboBox* list : window.findChildren<QComboBox*>()) {
    if (list->isEditable()) continue;  // a typed name scrolls in its box
    if (list->sizeHint().width() > list->width()) {
      cut.push_back(Describe(list, list->itemText(list->count() - 1), list->sizeHint()));
    }
  }
  std::string lines;
  for (const std::string& c : cut) lines += c + "\n";
  return lines;
}

}  // namespace tumbrix::testing
