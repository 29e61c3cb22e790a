#!/usr/bin/env python3
"""Drives the built program in a real X server (Xvfb, the xcb platform) as a person would:
title, three chained arrows drawn with the mouse, the computation text read back through the
program's own Edit menu and the clipboard, a pan, removing the last arrow and clearing all with
the toolbar, the splitter bar dragged, and a few pixels of a screenshot. Exits non-zero on the
first difference."""

import math
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SCREEN_W, SCREEN_H = 1280, 1024
CONTENT_W, CONTENT_H = 880, 688
TITLE = "Zorbanil - Version 7.6.9"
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


class Session:
    def __init__(self, program):
        self.env = dict(os.environ)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.display = self.free_display()
        self.env["DISPLAY"] = self.display
        self.env.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp())
        self.xvfb = subprocess.Popen(
            ["Xvfb", self.display, "-screen", "0", f"{SCREEN_W}x{SCREEN_H}x24", "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.wait_for(lambda: self.run(["xdpyinfo"], check=False).returncode == 0, "the X server")
        self.program = subprocess.Popen([program], env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE)
        self.window = None

    @staticmethod
    def free_display():
        for n in range(90, 200):
            if not os.path.exists(f"/tmp/.X{n}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{n}"):
                return f":{n}"
        raise RuntimeError("no free X display number")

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

    def close(self):
        for p in (self.program, self.xvfb):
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

    def text_through_edit_menu(self):
        """Focuses the text area, then Edit > Select All and Edit > Copy, and reads the clipboard."""
        # xclip stays behind to serve the selection: it must not hold our pipes open.
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], env=self.env, input=b"-",
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        self.click(650, 550)
        for accelerator in ("a", "c"):
            self.xdo("key", "--window", self.window, "alt+e")
            time.sleep(0.3)
            self.xdo("key", accelerator)
            time.sleep(0.3)
        # A disabled item leaves its menu open: close whatever is still open.
        self.xdo("key", "Escape", "Escape")
        time.sleep(0.2)
        return self.run(["xclip", "-selection", "clipboard", "-o"]).stdout.decode()

    def screenshot(self):
        raw = self.run(["import", "-window", "root", "-depth", "8", "rgb:-"]).stdout
        assert len(raw) == SCREEN_W * SCREEN_H * 3, len(raw)
        return raw

    def pixel(self, shot, x, y):
        i = ((self.cy + y) * SCREEN_W + self.cx + x) * 3
        return tuple(shot[i:i + 3])


def near(colour, expected, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


def main():
    program = sys.argv[1]
    for tool in ("Xvfb", "xdotool", "xclip", "import", "xdpyinfo"):
        if not shutil.which(tool):
            print(f"end-to-end: {tool} is missing", file=sys.stderr)
            return 1
    s = Session(program)
    failures = []

    def check(ok, what):
        print(("ok   " if ok else "FAIL ") + what)
        if not ok:
            failures.append(what)

    try:
        check(s.find_window() == TITLE, f"window title is {TITLE!r}")

        # Sound on: every arrow added or removed plays, and with no audio device here nothing
        # may block or fail.
        s.click_toolbar(291)

        # Three chained arrows. With the view offset by half a pixel a press at canvas pixel
        # (121, 201) lands on world (120, 200).
        s.drag(121, 201, 241, 121)   # 3 right, 2 up
        s.drag(500, 300, 321, 201)   # starts at the tip; 2 right, 2 down
        s.drag(10, 380, 401, 81)     # 2 right, 3 up
        cells = [(3, 2), (2, -2), (2, 3)]
        text = s.text_through_edit_menu()
        check(text == computation_text(cells), "computation text of three arrows")
        if text != computation_text(cells):
            print(repr(text), repr(computation_text(cells)), sep="\n")

        shot = s.screenshot()
        # A horizontal grid line at canvas y = 40 (light blue over white), away from the arrows.
        check(near(s.pixel(shot, 700, 40), (173, 216, 230), 45), "grid line at y = 40")
        # The first arrow's shaft runs from (120.5, 200.5) up to the right; its midpoint.
        check(near(s.pixel(shot, 179, 160), (0, 0, 0), 90), "first arrow's shaft is black")
        # The resultant (7, 3 cells) from (120.5, 200.5) to (400.5, 80.5): a dashed blue line,
        # shifted by half its pen up and left.
        blue = [s.pixel(shot, x, round(200.5 - (x - 120.5) * 3 / 7) + dy)
                for x in range(200, 300) for dy in (-2, -1, 0)]
        check(any(near(p, (0, 78, 224), 60) for p in blue), "the resultant arrow is blue")

        # Pan by (+40, +40): the first arrow's start moves along.
        s.drag(600, 300, 640, 340, button=3)
        shot = s.screenshot()
        check(near(s.pixel(shot, 219, 200), (0, 0, 0), 90), "arrows move with a right-drag")

        # "Letzter Pfeil entfernen" takes the third arrow away.
        s.click_toolbar(178)
        check(s.text_through_edit_menu() == computation_text(cells[:2]), "text after removing the last arrow")

        # "Alles Löschen", answered with "Löschen" (the dialog's default button).
        s.click_toolbar(53)
        time.sleep(0.5)
        s.xdo("key", "Return")
        s.settle()
        shot = s.screenshot()
        check(not near(s.pixel(shot, 219, 200), (0, 0, 0), 90), "no arrow after clearing")
        check(s.text_through_edit_menu() == "-", "text area empty after clearing")

        # Drag the splitter bar up by 100 pixels: its top edge lines move from 404 to 304.
        s.drag(300, 410, 300, 310)
        shot = s.screenshot()
        check(near(s.pixel(shot, 300, 305), (160, 160, 160), 20), "splitter bar moved up by 100")
        check(near(s.pixel(shot, 440, 304 + 4), (160, 160, 160), 20), "splitter grip at its new place")

        # File > Exit ends the program cleanly.
        s.xdo("key", "--window", s.window, "alt+f")
        time.sleep(0.3)
        s.xdo("key", "x")
        try:
            code = s.program.wait(30)
        except subprocess.TimeoutExpired:
            code = None
        check(code == 0, f"File > Exit quits with exit code 0 (got {code})")
    finally:
        s.close()
        err = s.program.stderr.read().decode(errors="replace") if s.program.stderr else ""
        if "unbehandelter Fehler" in err or "Sanitizer" in err or "runtime error:" in err:
            failures.append("the program reported a failure:\n" + err)

    if failures:
        print(f"end-to-end: {len(failures)} failed", file=sys.stderr)
        return 1
    print("end-to-end: all passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
