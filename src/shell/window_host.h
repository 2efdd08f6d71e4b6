// The game's host on the desktop: the monotonic clock, absolute sleeps, Qt's message pump, the
// one-second game timer and the main window's visibility. The play loop paces its ticks on it.
#pragma once

#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>

#include "game/ports.h"

namespace tumbrix {

class WindowHost : public Host {
 public:
  // window: the main window it shows and closes. onGameTimer: the game timer's work, once a
  // second while it runs.
  WindowHost(QWidget& window, std::function<void()> onGameTimer);

  std::int64_t TickCount() override;
  std::int64_t TimeOfDayMs() override;
  void SleepUntil(std::int64_t tick) override;
  void PumpMessages() override;
  void SetGameTimer(bool running) override;
  bool GameTimerRunning() const override { return tmrTimer_.isActive(); }
  void ShowWindow() override { window_.show(); }
  void CloseWindow() override { window_.close(); }

 private:
  QWidget& window_;
  QTimer tmrTimer_;
  std::chrono::steady_clock::time_point clockStart_ = std::chrono::steady_clock::now();
};

}  // namespace tumbrix
