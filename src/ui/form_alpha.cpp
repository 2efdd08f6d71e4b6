/*
 * Sets a window's opacity and reports whether the desktop can show it. On X11 that needs a
 * compositing manager owning the _NET_WM_CM_S0 selection, asked afresh on every call; Wayland
 * platforms count as unable and all others as able.
 */
#include "ui/form_alpha.h"

#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <string>

namespace tumbrix {
namespace {

// On X11 a compositing manager owns the selection _NET_WM_CM_S<screen>.
bool X11HasCompositor() {
  // Only screen 0's selection is asked about; with no X11 connection the answer is no.
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (connection == nullptr) return false;
  const std::string name = "_NET_WM_CM_S0";
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.c_str()),
      nullptr);
  if (atom == nullptr) return false;
  const xcb_atom_t selection = atom->atom;
  std::free(atom);
  if (selection == XCB_ATOM_NONE) return false;
  xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
      connection, xcb_get_selection_owner(connection, selection), nullptr);
  if (owner == nullptr) return false;
  const bool owned = owner->owner != XCB_NONE;
  std::free(owner);
  return owned;
}

}  // namespace

bool DesktopShowsTranslucency() {
  const QString platform = QGuiApplication::platformName();
  if (platform == "xcb") return X11HasCompositor();
  // Wayland ignores the opacity of top-level windows; offscreen has nothing to show.
  return platform != "wayland" && !platform.startsWith("wayland");
}

int SetFormAlpha(QWidget* window, int alpha) {
  // A null window or an alpha outside 0..255 returns 1 before the opacity is touched; 128 sets
  // 128/255, about 0.5.
  if (window == nullptr || alpha < 0 || alpha > 255) return 1;
  window->setWindowOpacity(alpha / 255.0);
  return DesktopShowsTranslucency() ? 0 : 2;
}

}  // namespace tumbrix
