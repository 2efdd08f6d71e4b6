// Labels that take clicks, as the game's menus use them.
#pragma once

#include <functional>

class QWidget;

namespace tumbrix {

// Runs onClick when the left button is pressed and released over the widget.
void OnClick(QWidget* widget, std::function<void()> onClick);

}  // namespace tumbrix
