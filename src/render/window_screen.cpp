/*
 * Keeps the game's frame as a device-pixel image sized to the largest centred 4:3 part of the
 * window, and answers the game's screen calls on it. SetWindowSize fixes that image and its
 * offset, BuildBoardSurface and PaintFrame fill it, and each change is announced through
 * onPresent. PaintExposed later copies the image to the widget, mapping logical pixels to device
 * pixels.
 */
#include "render/window_screen.h"

#include <algorithm>
#include <cmath>

#include "game/status_line.h"
#include "game/texts.h"
#include "render/board_surface.h"
#include "render/frame_painter.h"

namespace tumbrix {

// For 1920 x 1080 the width-based height 1440 is too tall, so the height becomes 1080, the width
// 1440, and the rectangle starts at (240, 0).
QRect LetterboxedBoard(QSize area) {
  if (area.width() <= 0 || area.height() <= 0) return {};
  int width = area.width();
  int height = static_cast<int>(std::nearbyint(width * 0.75));
  if (height > area.height()) {
    height = area.height();
    width = std::min(area.width(), static_cast<int>(std::nearbyint(height / 0.75)));
  }
  return QRect((area.width() - width) / 2, (area.height() - height) / 2, width, height);
}

void WindowScreen::SetWindowSize(QSize logical, qreal devicePixelRatio) {
  const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  const QSize device(static_cast<int>(std::lround(logical.width() * dpr)),
                     static_cast<int>(std::lround(logical.height() * dpr)));
  const QRect board = LetterboxedBoard(device);
  dpr_ = dpr;
  boardOffset_ = board.topLeft();
  // The offset is updated every call, but the image is replaced only on a size change, with the
  // old frame kept at its top-left over black.
  if (board.size() == image_.size()) return;
  QImage next(board.size().expandedTo(QSize(0, 0)), QImage::Format_RGB32);
  if (!next.isNull()) {
    next.fill(Qt::black);
    BlitCell(next, 0, 0, next.width(), next.height(), image_, 0, 0);
  }
  image_ = std::move(next);
}

void WindowScreen::PaintExposed(QPainter& painter, const QRect& logicalRect) const {
  const QRectF exposed(logicalRect);
  const QRectF board = LogicalBoardArea();
  const QRectF shown = image_.isNull() ? QRectF() : exposed.intersected(board);
  // Any exposed part outside the board, or a missing image, makes the whole exposed rectangle
  // black first.
  if (shown != exposed) painter.fillRect(logicalRect, Qt::black);
  if (shown.isEmpty()) return;
  // Board-relative logical coordinates times dpr give image pixels: at dpr 2, with the board at x
  // 120, a shown x of 130 reads from x 20.
  const QRectF source((shown.x() - board.x()) * dpr_, (shown.y() - board.y()) * dpr_,
                      shown.width() * dpr_, shown.height() * dpr_);
  painter.drawImage(shown, image_, source);
}

void WindowScreen::PaintFrame() {
  if (image_.isNull()) return;
  painter_.Paint(state_, store_.Board(), image_,
                 settings_ != nullptr ? StatusLineText(state_, *settings_) : std::string());
  Present();
}

void WindowScreen::SetFrozen(bool frozen) {
  if (state_.StopRequested) return;
  if (frozen) {
    if (onBusyLabel) onBusyLabel(false);
    frozen_ = true;
  } else {
    // The window is cleared before the flag drops and the label is shown.
    ClearWindow();
    frozen_ = false;
    if (onBusyLabel) onBusyLabel(true);
  }
}

void WindowScreen::RepaintNow() {
  if (onRepaintNow) onRepaintNow();
}

void WindowScreen::BuildBoardSurface() {
  tumbrix::BuildBoardSurface(store_, image_.width(), image_.height());
}

void WindowScreen::SetOpening(Opening opening) {
  opening_ = opening;
  if (onOpening) onOpening(opening);
}

void WindowScreen::ShowSplash() { SetOpening(Opening::Splash); }

void WindowScreen::ShowTitle(bool visible) { SetOpening(visible ? Opening::Title : Opening::None); }

void WindowScreen::SetWorkingCaption(Language language) {
  workingCaption_ = WorkingCaption(language, workingCaption_);
}

void WindowScreen::ClearWindow() {
  if (!image_.isNull()) image_.fill(Qt::black);
  Present();
}

void WindowScreen::ShowCaption(const std::string& text) {
  caption_ = text;
  Present();
}

}  // namespace tumbrix
