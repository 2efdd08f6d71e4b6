/*
 * Turns SIGTERM, SIGINT and SIGHUP into a call on the Qt thread: OnSignal writes a byte to a
 * non-blocking pipe whose read end a socket notifier drains before it calls onSignal_. QuitWatch
 * turns the application's Quit event into its own call.
 */
#include "shell/signal_watch.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <array>
#include <cerrno>

namespace tumbrix {
namespace {

constexpr std::array<int, 3> kSignals{SIGTERM, SIGINT, SIGHUP};
int pipeEnds[2] = {-1, -1};

// Keeps errno for the interrupted code and puts back the default action, so a second signal of the
// same kind acts as usual.
void OnSignal(int signal) {
  const int saved = errno;
  const char byte = static_cast<char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  ::sigaction(signal, &fallback, nullptr);
  errno = saved;
}

}  // namespace

SignalWatch::SignalWatch(std::function<void()> onSignal) : onSignal_(std::move(onSignal)) {
  if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
    char bytes[16];
    // Drains the non-blocking pipe until read fails, so signals that arrived together give one
    // call.
    while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {}
    if (onSignal_) onSignal_();
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : kSignals) ::sigaction(signal, &action, nullptr);
}

SignalWatch::~SignalWatch() {
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  // Defaults return before the pipe closes, so no handler writes to a closed end.
  for (const int signal : kSignals) ::sigaction(signal, &fallback, nullptr);
  notifier_.reset();
  for (int& end : pipeEnds) {
    if (end >= 0) ::close(end);
    end = -1;
  }
}

QuitWatch::QuitWatch(std::function<void()> onQuit) : onQuit_(std::move(onQuit)) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool QuitWatch::eventFilter(QObject* watched, QEvent* event) {
  if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) onQuit_();
  // The event goes on, so the quit itself still happens.
  return QObject::eventFilter(watched, event);
}

}  // namespace tumbrix
