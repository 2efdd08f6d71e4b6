// Texts that a window cuts off, measured in the lettering the program uses.
#pragma once

#include <string>

class QWidget;

namespace tumbrix::testing {

// Every text of the window that does not show whole in its control (labels of one line and
// wrapped ones, buttons, check and option boxes, frame captions, drop-down lists), described,
// one a line; empty when all fit.
std::string CutTexts(const QWidget& window);

}  // namespace tumbrix::testing
