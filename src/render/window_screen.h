// The main window as the game paints it: an image of the board's area in device pixels that
// every frame is copied into, and that the window widget shows on each paint request. The
// board's area is the largest 4:3 rectangle of the window's inner area, centred in it, so a
// window of another shape (maximised on a wide screen) shows the board undistorted between
// black bars.
// While a frame is frozen behind a dialog, that image is the retained frame: repainting from
// it restores whatever a moving dialog uncovered.
//
// A window widget plugs in like this: on resize, SetWindowSize(size(), devicePixelRatioF()) and
// BuildBoardSurface(); on paint, PaintExposed(painter, event->rect()); onPresent calls update()
// and onRepaintNow calls repaint().
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <functional>
#include <string>

#include "files/settings.h"
#include "game/ports.h"
#include "game/state.h"
#include "render/frame_painter.h"
#include "render/sprite_store.h"

namespace tumbrix {

// The largest 4:3 rectangle inside an area of the given size, centred in it.
QRect LetterboxedBoard(QSize area);

class WindowScreen : public Screen {
 public:
  WindowScreen(GameState& state, SpriteStore& store) : state_(state), store_(store) {}

  // The window's inner size in logical pixels and its device pixel ratio. The image is sized in
  // device pixels, so the board is built and drawn sharp at any scale factor; what it showed is
  // kept at the top-left. The board itself is rebuilt by BuildBoardSurface.
  void SetWindowSize(QSize logical, qreal devicePixelRatio);
  QSize DeviceSize() const { return image_.size(); }
  // Where the image lies in the window, in device pixels.
  QRect BoardArea() const { return QRect(boardOffset_, image_.size()); }
  QRectF LogicalBoardArea() const {
    return QRectF(boardOffset_.x() / dpr_, boardOffset_.y() / dpr_, image_.width() / dpr_,
                  image_.height() / dpr_);
  }
  qreal DevicePixelRatio() const { return dpr_; }
  // In device pixels, at a ratio of 1, so that frames are painted pixel for pixel. Draw it
  // through PaintExposed rather than keeping a copy: a copy held elsewhere would make the next
  // frame duplicate the image.
  const QImage& WindowImage() const { return image_; }
  bool Frozen() const { return frozen_; }

  // The picture over the whole window, if any: the maker's splash, then the title.
  enum class Opening { None, Splash, Title };
  Opening OpeningShown() const { return opening_; }
  // The busy label's text, in the language last set.
  const std::string& WorkingCaptionText() const { return workingCaption_; }
  // The caption over the board ("" for none), for the window to draw over the image.
  const std::string& CaptionText() const { return caption_; }

  // For the widget's paint event: draws the logical rectangle of the window from the image,
  // black outside the board.
  void PaintExposed(QPainter& painter, const QRect& logicalRect) const;

  // The settings the status line follows; without them no status line is drawn.
  void FollowSettings(const Settings* settings) { settings_ = settings; }

  // Hooks for the window that shows this screen; each may be left empty.
  std::function<void()> onPresent;         // the image changed: schedule a repaint
  std::function<void()> onRepaintNow;      // repaint the window at once
  std::function<void(bool)> onBusyLabel;   // show (true) or hide the busy label
  std::function<void(Opening)> onOpening;  // show the splash or the title, or neither

  // Screen
  void PaintFrame() override;
  // Freezing hides the busy label and keeps the image as the retained frame (the caller then
  // paints the frame that stays); releasing clears the window to black and shows the label.
  // Both do nothing while the game is being abandoned.
  void SetFrozen(bool frozen) override;
  void RepaintNow() override;
  void BuildBoardSurface() override;  // at the window's size in device pixels
  void ShowSplash() override;
  void SetWorkingCaption(Language language) override;
  void ShowTitle(bool visible) override;
  void ClearWindow() override;
  void ShowCaption(const std::string& text) override;

 private:
  void Present() {
    if (onPresent) onPresent();
  }
  void SetOpening(Opening opening);

  GameState& state_;
  SpriteStore& store_;
  const Settings* settings_ = nullptr;
  FramePainter painter_;
  QImage image_;
  QPoint boardOffset_;
  qreal dpr_ = 1.0;
  bool frozen_ = false;
  Opening opening_ = Opening::None;
  std::string workingCaption_ = "...LOADING...";
  std::string caption_;
};

}  // namespace tumbrix
