#pragma once

#include <QWindow>
#include <cstdint>
#include <optional>

namespace platform::x11 {

// A few requests to the X server about our own top-level windows that Qt has no API for. Each is
// a no-op, or answers "unknown", where the program does not run on X.

// The desktop a window is on (_NET_WM_DESKTOP), if the window manager says.
std::optional<std::uint32_t> Desktop(WId window);
// Asks the window manager to put a window on a desktop.
void MoveToDesktop(WId window, std::uint32_t desktop);
// Whether the window is mapped; an iconified window is not. True where unknown.
bool Mapped(WId window);
// Whether the window manager has iconified it (WM_STATE Iconic).
bool Iconic(WId window);
// Maps the window: a withdrawn or iconified one comes back in its normal state.
void Map(WId window);

// The window that an X DestroyNotify event names, if the native event is one.
std::optional<WId> DestroyedWindow(const void* xcbEvent);

}  // namespace platform::x11
