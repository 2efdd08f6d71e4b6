// Translucent windows: the game's windows show the frozen board through them.
#pragma once

class QWidget;

namespace tumbrix {

// Sets the window's opacity to alpha / 255. The result: 0 done; 1 alpha outside 0..255, and
// nothing changed; 2 set, but the window system cannot show it (on X11 without a compositing
// manager, or on Wayland, the window stays opaque). Never fails further.
int SetFormAlpha(QWidget* window, int alpha);

// Whether the desktop composites windows, so that opacity shows.
bool DesktopShowsTranslucency();

}  // namespace tumbrix
