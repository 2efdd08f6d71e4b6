/*
 * Makes any widget clickable through an event filter that turns a left press followed by a left
 * release inside the widget into a call. The filter is parented to the widget, so it is deleted
 * with it.
 */
#include "ui/label_click.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace tumbrix {
namespace {

class ClickFilter : public QObject {
 public:
  ClickFilter(QWidget* widget, std::function<void()> onClick)
      : QObject(widget), widget_(widget), onClick_(std::move(onClick)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      // A press with another button clears pressed_ and passes on; a left press is consumed so the
      // widget does not act on it.
      pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
      return pressed_;
    }
    // The release after a left press is always consumed, but the call runs only if the pointer is
    // still inside the widget, so dragging off cancels the click.
    if (event->type() == QEvent::MouseButtonRelease && pressed_) {
      pressed_ = false;
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton &&
          widget_->rect().contains(mouse->position().toPoint())) {
        onClick_();
      }
      return true;
    }
    return false;
  }

 private:
  QWidget* widget_;
  std::function<void()> onClick_;
  bool pressed_ = false;
};

}  // namespace

void OnClick(QWidget* widget, std::function<void()> onClick) {
  widget->installEventFilter(new ClickFilter(widget, std::move(onClick)));
}

}  // namespace tumbrix
