"""What the end-to-end scripts share: an X server of their own (Xvfb), the program in it, input
through xdotool, the computation text read back through the program's Edit menu and the
clipboard, screenshots, and the text the program must write for a list of arrows."""

import math
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SCREEN_W, SCREEN_H = 1280, 1024
CONTENT_W, CONTENT_H = 880, 688
TITLE = "Zorbanil - Version 7.6.9"
TITLE_PREFIX = "Zorbanil - Version"
PI = 3.14159265


def number(v):
    """The program's number text: shortest round-trip decimal, no exponent, "NaN", "0" for -0."""
    if v != v:
        return "NaN"
    if v == 0:
        return "0"
    if v == int(v) and abs(v) < 1e15:
        return str(int(v))
    return repr(v)


def computation_text(cells):
    lines = ["Kräfte aufteilen und summieren:\n"]
    sx = sy = 0.0
    for i, (fx, fy) in enumerate(cells):
        lines.append(f"    • F{i}:\tFx = \t{number(float(fx))}\tFy = \t{number(float(fy))}\n")
        sx += fx
        sy += fy
    r = math.sqrt(sx ** 2 + sy ** 2)
    factor = 180 / PI
    alpha = math.atan2(sy, sx) * factor
    try:
        atan = math.atan(sy / sx) * factor
    except ZeroDivisionError:
        atan = float("nan") if sy == 0 else math.copysign(math.pi / 2, sy) * factor
    lines.append("\t" + "_" * 38 + "\n")
    lines.append(f"\tΣFx = \t{number(sx)}\tΣFy = \t{number(sy)}\n\n")
    lines.append("Betrag der resultierenden Kraft R (In Blöcken):\n")
    lines.append(f"    • R = √(ΣFx² + ΣFy²) = √({number(sx)}² + {number(sy)}²) = {number(r)}\n\n")
    lines.append("Winkel mit ArcTan2 (immer von 0° aus):\n")
    lines.append(f"    • atan2(ΣFy, ΣFx) = atan2({number(sy)}, {number(sx)}) = {number(alpha)}°\n\n")
    lines.append("Winkel mit ArcTan:\n")
    lines.append(f"    • atan(ΣFy/ΣFx) = atan({number(sy)} / {number(sx)}) = {number(atan)}°\n\n")
    return "".join(lines)


# Openbox with few bindings: a click focuses and raises, a title bar drags, its buttons minimise
# and close, alt+F4 closes, the wheel on the desktop (the root window) switches desktops. No
# menus on the desktop or the title bar, where random keys could end the window manager; no
# iconify animation, which slides windows in from below the screen.
OPENBOX_RC = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <theme><animateIconify>no</animateIconify></theme>
  <desktops><number>DESKTOPS</number></desktops>
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
  </keyboard>
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/>
      </mousebind>
      <mousebind button="Right" action="Press"><action name="Focus"/><action name="Raise"/>
      </mousebind>
    </context>
    <context name="Titlebar">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/>
      </mousebind>
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
    </context>
    <context name="Iconify">
      <mousebind button="Left" action="Click"><action name="Iconify"/></mousebind>
    </context>
    <context name="Close">
      <mousebind button="Left" action="Click"><action name="Close"/></mousebind>
    </context>
    <context name="Root">
      <mousebind button="Up" action="Click"><action name="GoToDesktop"><to>previous</to>
      <wrap>yes</wrap></action></mousebind>
      <mousebind button="Down" action="Click"><action name="GoToDesktop"><to>next</to>
      <wrap>yes</wrap></action></mousebind>
    </context>
  </mouse>
</openbox_config>
"""


class Session:
    """An X server of its own, and the program in it when one is given."""

    def __init__(self, program=None, stderr=subprocess.PIPE):
        self.env = dict(os.environ)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp())
        # The server takes the first free display number and writes it to a pipe: two runs side
        # by side never share a server.
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{SCREEN_W}x{SCREEN_H}x24",
             "-nolisten", "tcp", "-noreset"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(write_end,))
        os.close(write_end)
        # Started after the X server, ended before it (a window manager, say).
        self.helpers = []
        self.program = None
        self.window = None
        self.copies = 0
        try:
            self.display = ":" + self.read_line(read_end, "the X server's display number")
            self.env["DISPLAY"] = self.display
            self.wait_for(lambda: self.run(["xdpyinfo"], check=False).returncode == 0,
                          "the X server")
        except AssertionError:
            self.close()
            raise
        finally:
            os.close(read_end)
        if program:
            self.start_program(program, stderr)

    @staticmethod
    def read_line(fd, what, timeout=20):
        text = b""
        end = time.time() + timeout
        while not text.endswith(b"\n"):
            ready, _, _ = select.select([fd], [], [], max(end - time.time(), 0))
            chunk = os.read(fd, 64) if ready else b""
            if not chunk:
                raise AssertionError(f"no {what}")
            text += chunk
        return text.decode().strip()

    def start_program(self, program, stderr=subprocess.PIPE):
        self.program = subprocess.Popen([program], env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=stderr)
        self.window = None
        return self.program

    def run(self, args, check=True, input=None):
        return subprocess.run(args, env=self.env, check=check, capture_output=True, input=input)

    def xdo(self, *args):
        return self.run(["xdotool", *map(str, args)]).stdout.decode().strip()

    @staticmethod
    def wait_for(condition, what, timeout=20):
        end = time.time() + timeout
        while time.time() < end:
            if condition():
                return
            time.sleep(0.1)
        raise AssertionError(f"timed out waiting for {what}")

    def start_audio_server(self):
        """A sound server of the session's own with a null sink, so the program's sounds really
        play (into nothing). False when there is no pulseaudio here."""
        if not shutil.which("pulseaudio") or not shutil.which("pactl"):
            return False
        folder = tempfile.mkdtemp()
        socket = os.path.join(folder, "native")
        env = dict(self.env, HOME=folder, XDG_RUNTIME_DIR=folder)
        self.helpers.append(subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             f"--load=module-native-protocol-unix socket={socket} auth-anonymous=1",
             "--load=module-null-sink"],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        self.env["PULSE_SERVER"] = "unix:" + socket
        self.wait_for(lambda: self.run(["pactl", "info"], check=False).returncode == 0,
                      "the sound server")
        return True

    def start_window_manager(self, desktops=1):
        """Openbox with the bindings above; waits until it manages the screen."""
        from xclient import XClient
        folder = tempfile.mkdtemp()
        config = os.path.join(folder, "openbox.xml")
        with open(config, "w") as f:
            f.write(OPENBOX_RC.replace("DESKTOPS", str(desktops)))
        self.helpers.append(subprocess.Popen(
            ["openbox", "--sm-disable", "--config-file", config], env=self.env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        x = XClient(self.display)
        try:
            self.wait_for(x.window_manager_running, "openbox")
        finally:
            x.close()

    def audio_clients(self):
        """The names of the programs connected to the session's sound server."""
        out = self.run(["pactl", "list", "short", "clients"], check=False).stdout.decode()
        return [line.split("\t")[2] for line in out.splitlines() if line.count("\t") >= 2]

    def close(self):
        for p in (self.program, *reversed(self.helpers), self.xvfb):
            if p and p.poll() is None:
                p.send_signal(signal.SIGTERM)
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()

    # --- the window

    def find_window(self):
        def found():
            out = self.run(["xdotool", "search", "--name", f"^{TITLE}$"], check=False).stdout.split()
            if out:
                self.window = out[0].decode()
            return bool(out)
        self.wait_for(found, "the main window")
        geometry = {}
        for line in self.xdo("getwindowgeometry", "--shell", self.window).splitlines():
            key, value = line.split("=")
            geometry[key] = int(value)
        # The content area fills the window below the menu bar and the toolbar.
        self.cx = geometry["X"]
        self.cy = geometry["Y"] + geometry["HEIGHT"] - CONTENT_H
        assert geometry["WIDTH"] == CONTENT_W, geometry
        self.toolbar_y = self.cy - 30
        return self.xdo("getwindowname", self.window)

    def settle(self):
        time.sleep(0.4)

    def move(self, x, y):
        self.xdo("mousemove", self.cx + x, self.cy + y)

    def drag(self, x1, y1, x2, y2, button=1):
        self.move(x1, y1)
        self.xdo("mousedown", button)
        steps = 6
        for i in range(1, steps + 1):
            self.move(x1 + (x2 - x1) * i // steps, y1 + (y2 - y1) * i // steps)
            time.sleep(0.03)
        self.xdo("mouseup", button)
        self.settle()

    def click(self, x, y, button=1):
        self.move(x, y)
        self.xdo("click", button)
        self.settle()

    def click_toolbar(self, caption_x):
        self.xdo("mousemove", self.cx + caption_x, self.toolbar_y)
        self.xdo("click", 1)
        self.settle()

    def text_through_edit_menu(self, at=(650, 550), timeout=5):
        """Focuses the text area with a click at content point `at`, then Edit > Select All and
        Edit > Copy, and reads the clipboard ("-" when nothing was copied).

        A program still working through earlier input copies late: the clipboard is read until
        the copy replaces a mark of our own, up to `timeout` seconds."""
        self.copies += 1
        mark = f"nothing copied yet {os.getpid()} {self.copies}"
        # xclip stays behind to serve the selection: it must not hold our pipes open.
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], env=self.env,
                       input=mark.encode(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       check=True)
        self.click(*at)
        for accelerator in ("a", "c"):
            self.xdo("key", "--window", self.window, "alt+e")
            time.sleep(0.3)
            self.xdo("key", accelerator)
            time.sleep(0.3)
        # A disabled item leaves its menu open: close whatever is still open.
        self.xdo("key", "Escape", "Escape")
        time.sleep(0.2)
        end = time.time() + timeout
        while True:
            text = self.run(["xclip", "-selection", "clipboard", "-o"]).stdout.decode()
            if text != mark:
                return text
            if time.time() >= end:
                return "-"
            time.sleep(0.1)

    def screenshot(self):
        raw = self.run(["import", "-window", "root", "-depth", "8", "rgb:-"]).stdout
        assert len(raw) == SCREEN_W * SCREEN_H * 3, len(raw)
        return raw

    def pixel(self, shot, x, y):
        i = ((self.cy + y) * SCREEN_W + self.cx + x) * 3
        return tuple(shot[i:i + 3])


class Checks:
    """A script's checks: each printed as it is made, the failed ones kept for the exit code."""

    def __init__(self, name):
        self.name = name
        self.failures = []

    def __call__(self, ok, what):
        print(("ok   " if ok else "FAIL ") + what, flush=True)
        if not ok:
            self.failures.append(what)

    def exit_code(self):
        if self.failures:
            print(f"{self.name}: {len(self.failures)} failed", file=sys.stderr)
            return 1
        print(f"{self.name}: all passed")
        return 0


def reports_failure(stderr_text):
    """Whether the program's error output tells of an unhandled error or a sanitizer finding."""
    marks = ("unbehandelter Fehler", "Sanitizer", "runtime error:")
    return any(mark in stderr_text for mark in marks)


def near(colour, expected, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))
