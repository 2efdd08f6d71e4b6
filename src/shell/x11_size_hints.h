// The window manager's size hints of a top-level window on X11 (WM_NORMAL_HINTS): the way to
// keep a window's inner area at 4:3 while the user drags its frame, since the window manager
// does the dragging. Qt writes the same property whenever it changes the window's geometry,
// so the hints are set again after every such change.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QSize>
#include <functional>

class QWidget;

namespace tumbrix {

// Adds a fixed 4:3 aspect ratio, and the minimum inner size in device pixels when it is not
// empty, to the window's hints, keeping what Qt put there; writes only when that changes
// them. Does nothing off X11 or before the window exists; false then.
bool SetAspectHints(QWidget* window, QSize minimumInner);

// Calls back whenever the hints of the window are written, by Qt or anyone else, so that the
// keeper can put its own back.
class SizeHintsWatch : public QAbstractNativeEventFilter {
 public:
  SizeHintsWatch(QWidget* window, std::function<void()> onChange);
  ~SizeHintsWatch() override;
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  QWidget* window_;
  std::function<void()> onChange_;
};

// True when a window manager will put a frame around new windows: one announces itself on X11
// (_NET_SUPPORTING_WM_CHECK), or the platform is not X11 (where frames are the rule).
bool WindowManagerFrames();

}  // namespace tumbrix
