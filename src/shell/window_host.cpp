#include "shell/window_host.h"

#include <time.h>

#include <QCoreApplication>
#include <QTime>
#include <cerrno>

namespace tumbrix {

WindowHost::WindowHost(QWidget& window, std::function<void()> onGameTimer) : window_(window) {
  tmrTimer_.setInterval(1000);
  tmrTimer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&tmrTimer_, &QTimer::timeout, &window, std::move(onGameTimer));
}

std::int64_t WindowHost::TickCount() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               clockStart_)
      .count();
}

std::int64_t WindowHost::TimeOfDayMs() { return QTime::currentTime().msecsSinceStartOfDay(); }

// An absolute sleep on the clock the tick count reads (steady_clock is CLOCK_MONOTONIC), so the
// wake-up lands on the deadline however long the tick's work took.
void WindowHost::SleepUntil(std::int64_t tick) {
  const auto deadline = clockStart_ + std::chrono::milliseconds(tick);
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch());
  timespec at{};
  at.tv_sec = static_cast<time_t>(ns.count() / 1'000'000'000);
  at.tv_nsec = static_cast<long>(ns.count() % 1'000'000'000);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {}
}

void WindowHost::PumpMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void WindowHost::SetGameTimer(bool running) {
  if (running) {
    tmrTimer_.start();
  } else {
    tmrTimer_.stop();
  }
}

}  // namespace tumbrix
