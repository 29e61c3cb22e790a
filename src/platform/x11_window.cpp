/*
 * Sends requests over Qt's own XCB connection to the X server about the program's top-level
 * windows. Each function gets the connection afresh from the running QGuiApplication and returns a
 * fixed answer when there is none. Built without XCB, the same functions are stubs that give those
 * answers. Atom names are interned on each call, every reply buffer is released with std::free,
 * and requests that change state are flushed at once.
 */
#include "platform/x11_window.h"

#include <QGuiApplication>

#ifdef ZORBANIL_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace platform::x11 {

#ifdef ZORBANIL_HAVE_XCB
namespace {

// Null when there is no QGuiApplication, or when Qt runs on a platform other than X11, where
// nativeInterface gives null.
xcb_connection_t* Connection() {
  auto* app = qGuiApp;
  if (!app) return nullptr;
  auto* x = app->nativeInterface<QNativeInterface::QX11Application>();
  return x ? x->connection() : nullptr;
}

// The 0 turns off only_if_exists, so an unknown name is created; XCB_ATOM_NONE comes back only
// when the reply fails.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
  if (!reply) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

// Asks for one 32-bit unit from offset 0, and yields it only from a reply with format 32 and at
// least 4 bytes; an absent property or one of another type gives nullopt.
std::optional<std::uint32_t> Cardinal(WId window, const char* property, xcb_atom_t type) {
  xcb_connection_t* c = Connection();
  if (!c) return std::nullopt;
  const xcb_atom_t atom = Atom(c, property);
  if (atom == XCB_ATOM_NONE) return std::nullopt;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, static_cast<xcb_window_t>(window), atom, type, 0, 1), nullptr);
  std::optional<std::uint32_t> value;
  if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
    value = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
  std::free(reply);
  return value;
}

}  // namespace

std::optional<std::uint32_t> Desktop(WId window) {
  return Cardinal(window, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL);
}

void MoveToDesktop(WId window, std::uint32_t desktop) {
  xcb_connection_t* c = Connection();
  if (!c) return;
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = static_cast<xcb_window_t>(window);
  message.type = Atom(c, "_NET_WM_DESKTOP");
  message.data.data32[0] = desktop;
  message.data.data32[1] = 1;  // from an application
  // Sent to the first screen's root window with substructure redirect and notify, the masks a
  // window manager listens on.
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_send_event(c, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(c);
}

bool Mapped(WId window) {
  xcb_connection_t* c = Connection();
  if (!c) return true;
  xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
      c, xcb_get_window_attributes(c, static_cast<xcb_window_t>(window)), nullptr);
  // A failed reply counts as mapped, the same answer as when there is no connection.
  const bool mapped = !reply || reply->map_state != XCB_MAP_STATE_UNMAPPED;
  std::free(reply);
  return mapped;
}

bool Iconic(WId window) {
  xcb_connection_t* c = Connection();
  if (!c) return false;
  constexpr std::uint32_t kIconicState = 3;
  // WM_STATE is typed with its own atom, and its first item holds the state.
  return Cardinal(window, "WM_STATE", Atom(c, "WM_STATE")) == kIconicState;
}

void Map(WId window) {
  xcb_connection_t* c = Connection();
  if (!c) return;
  xcb_map_window(c, static_cast<xcb_window_t>(window));
  xcb_flush(c);
}

std::optional<WId> DestroyedWindow(const void* xcbEvent) {
  const auto* event = static_cast<const xcb_generic_event_t*>(xcbEvent);
  // Masking off the high bit, which is set on events another client sent, lets a sent
  // DestroyNotify count as well.
  if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return std::nullopt;
  return static_cast<const xcb_destroy_notify_event_t*>(xcbEvent)->window;
}

#else

std::optional<std::uint32_t> Desktop(WId) { return std::nullopt; }
void MoveToDesktop(WId, std::uint32_t) {}
bool Mapped(WId) { return true; }
bool Iconic(WId) { return false; }
void Map(WId) {}
std::optional<WId> DestroyedWindow(const void*) { return std::nullopt; }

#endif

}  // namespace platform::x11
