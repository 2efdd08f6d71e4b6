/*
 * Drives a modal dialog from a test by queueing its strokes on a zero-delay timer before the
 * dialog's exec, so that they run inside exec's event loop. When the timer fires, it finds the
 * active modal dialog and sends the strokes one by one until one of them closes the window. It
 * then records what happened in a Typing shared with the caller. A window still open at the end is
 * rejected so that exec returns.
 */
#include "window_keys.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace tumbrix::testing {

// A label is looked for before a button. A name that matches neither records a non-fatal test
// failure and returns an empty string.
QString TextOf(const QWidget& window, const char* name) {
  if (const auto* label = window.findChild<QLabel*>(name)) return label->text();
  if (const auto* button = window.findChild<QAbstractButton*>(name)) return button->text();
  ADD_FAILURE() << "no control " << name;
  return {};
}

// Strokes are joined by single spaces, e.g. Key(Qt::Key_Return), Char('a'), Click("ok") give
// "Return 'a' click ok".
std::string Describe(const std::vector<Stroke>& strokes) {
  std::string text;
  for (const Stroke& s : strokes) {
    if (!text.empty()) text += " ";
    switch (s.kind) {
      case Stroke::Kind::Key: text += QKeySequence(s.key).toString().toStdString(); break;
      case Stroke::Kind::Character: text += std::string("'") + s.character + "'"; break;
      case Stroke::Kind::Click: text += "click " + s.button.toStdString(); break;
      case Stroke::Kind::CloseBox: text += "close box"; break;
    }
  }
  return text;
}

namespace {

void Type(QDialog* window, const Stroke& s) {
  // Keys reach the control with the focus, as from the keyboard.
  QWidget* target = window->focusWidget() ? window->focusWidget() : window;
  switch (s.kind) {
    case Stroke::Kind::Key: QTest::keyClick(target, s.key); break;
    case Stroke::Kind::Character: QTest::keyClick(target, s.character); break;
    case Stroke::Kind::Click:
      if (auto* button = window->findChild<QAbstractButton*>(s.button)) {
        QTest::mouseClick(button, Qt::LeftButton);
      } else {
        // A missing button fails the test without stopping it, and the later strokes are still
        // sent.
        ADD_FAILURE_AT(__FILE__, __LINE__) << "no button " << s.button.toStdString();
      }
      break;
    // close() goes through the window's close event, as the title bar's box does, instead of
    // calling done().
    case Stroke::Kind::CloseBox: window->close(); break;
  }
}

}  // namespace

std::shared_ptr<Typing> TypeIntoNextWindow(std::vector<Stroke> strokes) {
  auto typing = std::make_shared<Typing>();
  QTimer::singleShot(0, [typing, strokes = std::move(strokes)] {
    // QPointer becomes null if a stroke deletes the dialog, so the checks below never touch a
    // freed window.
    QPointer<QDialog> window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // With no modal window open, shown stays false and nothing is recorded.
    if (window == nullptr) return;
    typing->shown = true;
    typing->window = window->objectName();
    for (const Stroke& s : strokes) {
      if (window == nullptr || !window->isVisible()) break;
      Type(window, s);
    }
    typing->closedByStrokes = window == nullptr || !window->isVisible();
    if (window != nullptr && window->focusWidget() != nullptr) {
      typing->focusAfterStrokes = window->focusWidget()->objectName();
    }
    // Rejecting ends exec, so a test whose strokes leave the window open still goes on.
    if (!typing->closedByStrokes) window->done(QDialog::Rejected);
  });
  return typing;
}

Typing TypeInto(QDialog& window, std::vector<Stroke> strokes) {
  // The timer must be queued before exec, which only returns once the window closes.
  const auto typing = TypeIntoNextWindow(std::move(strokes));
  window.exec();
  // exec has returned, so the lambda has finished filling the shared Typing.
  return *typing;
}

}  // namespace tumbrix::testing
