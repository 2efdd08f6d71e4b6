// SIGTERM, SIGINT and SIGHUP as a call on the main thread: the handler only writes to a pipe,
// and a socket notifier on the pipe's other end calls back from whatever event loop runs then
// (the main loop, a modal window's, or the play loop's message pump). After the first signal
// its default action is back, so a second one ends a program that no longer answers.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace tumbrix {

class SignalWatch : public QObject {
 public:
  explicit SignalWatch(std::function<void()> onSignal);
  ~SignalWatch() override;
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  // False when the pipe could not be made; the signals then keep their default action.
  bool Watching() const { return notifier_ != nullptr; }

 private:
  std::function<void()> onSignal_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

// The application told to quit from outside the game (the session manager's end of the
// session) as a call: the program then ends as a confirmed close does, without asking. A quit
// the program's own close caused finds it closing already.
class QuitWatch : public QObject {
 public:
  explicit QuitWatch(std::function<void()> onQuit);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> onQuit_;
};

}  // namespace tumbrix
