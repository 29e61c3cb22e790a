"""One long-lived Xlib connection through ctypes: window queries and XTEST input without starting
a process each time (every xdotool or xprop call costs a new connection, about 25 ms under Xvfb).
libX11 and libXtst come with xdotool, so this needs no package of its own."""

import ctypes
import ctypes.util
from ctypes import (POINTER, Structure, Union, byref, c_char_p, c_int, c_long, c_uint, c_ulong,
                    c_ubyte, c_void_p)

Window = c_ulong
Atom = c_ulong

IS_VIEWABLE = 2
CLIENT_MESSAGE = 33
ANY_PROPERTY_TYPE = 0
ICONIC_STATE = 3


class XWindowAttributes(Structure):
    _fields_ = [("x", c_int), ("y", c_int), ("width", c_int), ("height", c_int),
                ("border_width", c_int), ("depth", c_int), ("visual", c_void_p),
                ("root", Window), ("class_", c_int), ("bit_gravity", c_int),
                ("win_gravity", c_int), ("backing_store", c_int), ("backing_planes", c_ulong),
                ("backing_pixel", c_ulong), ("save_under", c_int), ("colormap", c_ulong),
                ("map_installed", c_int), ("map_state", c_int), ("all_event_masks", c_long),
                ("your_event_mask", c_long), ("do_not_propagate_mask", c_long),
                ("override_redirect", c_int), ("screen", c_void_p)]


class XClientMessageEvent(Structure):
    _fields_ = [("type", c_int), ("serial", c_ulong), ("send_event", c_int),
                ("display", c_void_p), ("window", Window), ("message_type", Atom),
                ("format", c_int), ("l", c_long * 5)]


class XEvent(Union):
    _fields_ = [("type", c_int), ("xclient", XClientMessageEvent), ("pad", c_long * 24)]


def _load(name):
    path = ctypes.util.find_library(name)
    if not path:
        raise RuntimeError(f"lib{name} is missing")
    return ctypes.CDLL(path)


_x11 = _load("X11")
_xtst = _load("Xtst")
_x11.XOpenDisplay.restype = c_void_p
_x11.XOpenDisplay.argtypes = [c_char_p]
_x11.XDefaultRootWindow.restype = Window
_x11.XDefaultRootWindow.argtypes = [c_void_p]
_x11.XInternAtom.restype = Atom
_x11.XInternAtom.argtypes = [c_void_p, c_char_p, c_int]
_x11.XGetWindowAttributes.argtypes = [c_void_p, Window, POINTER(XWindowAttributes)]
_x11.XTranslateCoordinates.argtypes = [c_void_p, Window, Window, c_int, c_int, POINTER(c_int),
                                       POINTER(c_int), POINTER(Window)]
_x11.XGetTransientForHint.argtypes = [c_void_p, Window, POINTER(Window)]
_x11.XGetWindowProperty.argtypes = [c_void_p, Window, Atom, c_long, c_long, c_int, Atom,
                                    POINTER(Atom), POINTER(c_int), POINTER(c_ulong),
                                    POINTER(c_ulong), POINTER(POINTER(c_ubyte))]
_x11.XFree.argtypes = [c_void_p]
_x11.XSendEvent.argtypes = [c_void_p, Window, c_int, c_long, POINTER(XEvent)]
_x11.XSync.argtypes = [c_void_p, c_int]
_x11.XFlush.argtypes = [c_void_p]
_x11.XCloseDisplay.argtypes = [c_void_p]
_x11.XStringToKeysym.restype = c_ulong
_x11.XStringToKeysym.argtypes = [c_char_p]
_x11.XKeysymToKeycode.restype = c_ubyte
_x11.XKeysymToKeycode.argtypes = [c_void_p, c_ulong]
_xtst.XTestFakeMotionEvent.argtypes = [c_void_p, c_int, c_int, c_int, c_ulong]
_xtst.XTestFakeButtonEvent.argtypes = [c_void_p, c_uint, c_int, c_ulong]
_xtst.XTestFakeKeyEvent.argtypes = [c_void_p, c_uint, c_int, c_ulong]

# Windows come and go while we look at them: a BadWindow must not end the harness (Xlib's
# default handler exits the process).
_ERROR_HANDLER = ctypes.CFUNCTYPE(c_int, c_void_p, c_void_p)(lambda display, event: 0)
_x11.XSetErrorHandler(_ERROR_HANDLER)


class XClient:
    def __init__(self, display):
        self.dpy = _x11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError(f"cannot open display {display}")
        self.root = _x11.XDefaultRootWindow(self.dpy)
        self._atoms = {}

    def close(self):
        if self.dpy:
            _x11.XCloseDisplay(self.dpy)
            self.dpy = None

    def atom(self, name):
        if name not in self._atoms:
            self._atoms[name] = _x11.XInternAtom(self.dpy, name.encode(), 0)
        return self._atoms[name]

    # --- queries; each answers None for a window that is gone

    def attributes(self, window):
        attrs = XWindowAttributes()
        if not _x11.XGetWindowAttributes(self.dpy, window, byref(attrs)):
            return None
        return attrs

    def viewable(self, window):
        attrs = self.attributes(window)
        return attrs is not None and attrs.map_state == IS_VIEWABLE

    def geometry(self, window):
        """The window's place on the screen and its size, (x, y, width, height)."""
        attrs = self.attributes(window)
        if attrs is None:
            return None
        x, y, child = c_int(), c_int(), Window()
        if not _x11.XTranslateCoordinates(self.dpy, window, self.root, 0, 0, byref(x), byref(y),
                                          byref(child)):
            return None
        return x.value, y.value, attrs.width, attrs.height

    def transient_for(self, window):
        parent = Window()
        if not _x11.XGetTransientForHint(self.dpy, window, byref(parent)):
            return None
        return parent.value

    def property(self, window, name, length=4096):
        """(type name, format, raw items) of a window property, or None."""
        actual_type, actual_format = Atom(), c_int()
        count, after = c_ulong(), c_ulong()
        data = POINTER(c_ubyte)()
        status = _x11.XGetWindowProperty(self.dpy, window, self.atom(name), 0, length, 0,
                                         ANY_PROPERTY_TYPE, byref(actual_type),
                                         byref(actual_format), byref(count), byref(after),
                                         byref(data))
        if status != 0 or not actual_type.value:
            if data:
                _x11.XFree(data)
            return None
        n = count.value
        fmt = actual_format.value
        if fmt == 32:
            # Format-32 items arrive as C longs.
            items = list(ctypes.cast(data, POINTER(c_long))[:n])
        elif fmt == 16:
            items = list(ctypes.cast(data, POINTER(ctypes.c_short))[:n])
        else:
            items = bytes(data[:n])
        _x11.XFree(data)
        return actual_type.value, fmt, items

    def cardinals(self, window, name):
        prop = self.property(window, name)
        return [v & 0xFFFFFFFF for v in prop[2]] if prop and prop[1] == 32 else []

    def name(self, window):
        for key in ("_NET_WM_NAME", "WM_NAME"):
            prop = self.property(window, key)
            if prop and prop[1] == 8:
                return prop[2].decode("utf-8", errors="replace")
        return None

    def pid(self, window):
        values = self.cardinals(window, "_NET_WM_PID")
        return values[0] if values else None

    def clients(self):
        """The windows the window manager manages, iconified ones included."""
        return self.cardinals(self.root, "_NET_CLIENT_LIST")

    def iconic(self, window):
        values = self.cardinals(window, "WM_STATE")
        return bool(values) and values[0] == ICONIC_STATE

    def desktop(self, window):
        """The desktop a window is on, as the window manager says (_NET_WM_DESKTOP)."""
        values = self.cardinals(window, "_NET_WM_DESKTOP")
        return values[0] if values else None

    def current_desktop(self):
        values = self.cardinals(self.root, "_NET_CURRENT_DESKTOP")
        return values[0] if values else None

    def active_window(self):
        values = self.cardinals(self.root, "_NET_ACTIVE_WINDOW")
        return values[0] if values else None

    def window_manager_running(self):
        return bool(self.cardinals(self.root, "_NET_SUPPORTING_WM_CHECK"))

    # --- input through XTEST, and messages to windows

    def motion(self, x, y):
        _xtst.XTestFakeMotionEvent(self.dpy, -1, int(x), int(y), 0)
        _x11.XFlush(self.dpy)

    def button(self, button, press):
        _xtst.XTestFakeButtonEvent(self.dpy, button, 1 if press else 0, 0)
        _x11.XFlush(self.dpy)

    def wheel(self, x, y, down=True):
        """One wheel step at a point of the screen."""
        self.motion(x, y)
        self.button(5 if down else 4, True)
        self.button(5 if down else 4, False)

    def keycode(self, keysym_name):
        code = _x11.XKeysymToKeycode(self.dpy, _x11.XStringToKeysym(keysym_name.encode()))
        if not code:
            raise ValueError(f"no key for {keysym_name}")
        return code

    def key(self, combo):
        """Presses and releases a combination such as "shift+Tab" or "alt+F4"."""
        names = {"shift": "Shift_L", "alt": "Alt_L", "ctrl": "Control_L"}
        codes = [self.keycode(names.get(name, name)) for name in combo.split("+")]
        for code in codes:
            _xtst.XTestFakeKeyEvent(self.dpy, code, 1, 0)
        for code in reversed(codes):
            _xtst.XTestFakeKeyEvent(self.dpy, code, 0, 0)
        _x11.XFlush(self.dpy)

    def close_request(self, window):
        """WM_DELETE_WINDOW, what a window manager sends for its close button."""
        event = XEvent()
        event.xclient.type = CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = self.atom("WM_PROTOCOLS")
        event.xclient.format = 32
        event.xclient.l[0] = self.atom("WM_DELETE_WINDOW")
        event.xclient.l[1] = 0
        _x11.XSendEvent(self.dpy, window, 0, 0, byref(event))
        _x11.XFlush(self.dpy)

    def sync(self):
        _x11.XSync(self.dpy, 0)
