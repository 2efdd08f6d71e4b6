/*
 * Talks to the X server through Qt's xcb connection to read and rewrite a window's WM_NORMAL_HINTS
 * and to ask whether a window manager is running. SetAspectHints reads the existing 18-word hints,
 * forces a 4:3 aspect and an optional minimum size, and writes only if a word changed.
 * SizeHintsWatch sees each PropertyNotify for that property on the window and calls back; calling
 * SetAspectHints from that callback stops after one round, because a write that would change
 * nothing is skipped.
 */
#include "shell/x11_size_hints.h"

#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tumbrix {
namespace {

// The fields of WM_SIZE_HINTS (ICCCM 4.1.2.3) that are set here, and their flags.
enum SizeHintField : std::size_t {
  kFlags = 0,
  kMinWidth = 5,
  kMinHeight = 6,
  kMinAspectX = 11,
  kMinAspectY = 12,
  kMaxAspectX = 13,
  kMaxAspectY = 14,
  kFieldCount = 18,
};
constexpr std::uint32_t kPMinSize = 16;
constexpr std::uint32_t kPAspect = 128;

// Null off X11 or when Qt gives no X11 interface; each caller takes that as nothing to do.
xcb_connection_t* X11Connection() {
  if (QGuiApplication::platformName() != "xcb") return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace

bool WindowManagerFrames() {
  // Off X11 frames are taken as given; on X11 any failed query counts as no window manager.
  if (QGuiApplication::platformName() != "xcb") return true;
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return false;
  const std::string name = "_NET_SUPPORTING_WM_CHECK";
  // only_if_exists is 1, so an atom no client has made comes back as none instead of being
  // created.
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.c_str()),
      nullptr);
  if (atom == nullptr) return false;
  const xcb_atom_t check = atom->atom;
  std::free(atom);
  if (check == XCB_ATOM_NONE) return false;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  // Asks the root window for one 32-bit word of that property; four bytes or more in the reply
  // means a manager set it.
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
  if (reply == nullptr) return false;
  const bool announced = xcb_get_property_value_length(reply) >= 4;
  std::free(reply);
  return announced;
}

bool SetAspectHints(QWidget* window, QSize minimumInner) {
  xcb_connection_t* connection = X11Connection();
  if (window == nullptr || connection == nullptr || window->windowHandle() == nullptr) return false;
  const auto id = static_cast<xcb_window_t>(window->winId());

  // Both arrays start zeroed, so a window without hints, or a reply of another format, keeps every
  // field zero but those set below.
  std::array<std::uint32_t, kFieldCount> hints{};
  std::array<std::uint32_t, kFieldCount> before{};
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(connection,
                             xcb_get_property(connection, 0, id, XCB_ATOM_WM_NORMAL_HINTS,
                                              XCB_ATOM_WM_SIZE_HINTS, 0, kFieldCount),
                             nullptr);
  if (reply != nullptr) {
    // Copies at most 72 bytes (18 words), so a longer property cannot run past the array.
    const auto bytes = std::min<std::size_t>(
        static_cast<std::size_t>(xcb_get_property_value_length(reply)), sizeof hints);
    if (reply->format == 32) std::memcpy(hints.data(), xcb_get_property_value(reply), bytes);
    std::free(reply);
  }
  before = hints;

  hints[kFlags] |= kPAspect;
  // Minimum and maximum aspect both 4/3 pin the ratio: 800 wide allows only 600 high.
  hints[kMinAspectX] = hints[kMaxAspectX] = 4;
  hints[kMinAspectY] = hints[kMaxAspectY] = 3;
  // An empty size leaves any minimum Qt set in place.
  if (!minimumInner.isEmpty()) {
    hints[kFlags] |= kPMinSize;
    hints[kMinWidth] = static_cast<std::uint32_t>(minimumInner.width());
    hints[kMinHeight] = static_cast<std::uint32_t>(minimumInner.height());
  }
  if (hints == before) return true;  // as wanted already: writing again would only echo
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS,
                      XCB_ATOM_WM_SIZE_HINTS, 32, kFieldCount, hints.data());
  xcb_flush(connection);
  return true;
}

SizeHintsWatch::SizeHintsWatch(QWidget* window, std::function<void()> onChange)
    : window_(window), onChange_(std::move(onChange)) {
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
}

SizeHintsWatch::~SizeHintsWatch() {
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->removeNativeEventFilter(this);
  }
}

bool SizeHintsWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t" || window_->windowHandle() == nullptr) return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit of response_type marks events sent by another client; masking it lets those count
  // too.
  if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
  const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
  if (change->atom == XCB_ATOM_WM_NORMAL_HINTS &&
      change->window == static_cast<xcb_window_t>(window_->winId()) && onChange_) {
    onChange_();
  }
  // Always false, so Qt still handles every event it sees here.
  return false;
}

}  // namespace tumbrix
