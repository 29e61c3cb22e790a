#!/usr/bin/env python3
"""A modal box stays with the window it blocks, and the program never outlives its window: the
built program under openbox with two desktops, and bare in Xvfb.

- The box iconified on its own while the window is away and then mapped again: the box is back.
- The window unmapped by another client, the desktop switched with the wheel on the root window,
  the window mapped and activated there: the box is on that desktop too, shown and active.
- A close request that arrives between the press and the release of the toolbar button that
  opens a box: the program ends with exit code 0 (the box shown after the close must not keep it
  running without a window). It is a race, so it is tried a few times.
- The main X window destroyed by another client, with and without a window manager and a box:
  the program ends with a non-zero exit code and one message.

Exits non-zero on the first failed check."""

import subprocess
import sys
import time

from xclient import XClient
from xharness import SCREEN_H, TITLE_PREFIX, Checks, Session

DOTS = 352  # content x of the toolbar's "..." button, which opens a plain message box


class Run:
    """The program in an X server of its own, openbox with two desktops where asked."""

    def __init__(self, program, window_manager):
        self.program = program
        self.s = Session()
        try:
            if window_manager:
                self.s.start_window_manager(desktops=2)
            self.x = XClient(self.s.display)
            self.s.start_program(program)
            self.s.find_window()
            self.main = int(self.s.window)
        except BaseException:
            self.close()
            raise

    def close(self):
        if getattr(self, "x", None):
            self.x.close()
        self.s.close()

    def error_lines(self):
        return self.s.program.stderr.read().decode(errors="replace").splitlines()

    def wait(self, condition, what, timeout=5):
        self.s.wait_for(condition, what, timeout)

    def boxes(self):
        """The program's other managed windows, shown or not."""
        pid = self.s.program.pid
        if self.x.window_manager_running():
            return [w for w in self.x.clients() if w != self.main and self.x.pid(w) == pid]
        # Bare, no window manager lists them: the program's shown top-level windows.
        out = self.s.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", ""],
                         check=False).stdout.split()
        return [int(w) for w in out if int(w) != self.main]

    def open_box(self):
        self.s.click_toolbar(DOTS)
        self.wait(lambda: any(self.x.viewable(w) for w in self.boxes()), "the message box")
        return self.boxes()[0]

    def state(self, w):
        return ("shown" if self.x.viewable(w) else "iconified" if self.x.iconic(w) else "hidden",
                self.x.desktop(w))


def box_iconified_alone(r, check):
    box = r.open_box()
    r.s.xdo("windowunmap", r.main)
    r.wait(lambda: not r.x.viewable(r.main), "the window unmapped")
    r.s.xdo("windowminimize", box)
    try:
        r.wait(lambda: r.x.iconic(box), "the box iconified", timeout=2)
    except AssertionError:
        pass  # the program may restore it at once: its window is not iconified
    r.s.xdo("windowmap", r.main)
    r.wait(lambda: r.x.viewable(r.main), "the window mapped again")
    try:
        r.wait(lambda: r.x.viewable(box) and not r.x.iconic(box), "the box back")
        check(True, "an iconified box comes back when its window is mapped again")
    except AssertionError:
        check(False, f"an iconified box comes back when its window is mapped again "
                     f"(window {r.state(r.main)}, box {r.state(box)})")


def box_on_other_desktop(r, check):
    box = r.open_box()
    r.s.xdo("windowunmap", r.main)
    r.wait(lambda: not r.x.viewable(r.main), "the window unmapped")
    before = r.x.current_desktop()
    # A corner of the desktop that neither window covers.
    r.x.wheel(2, SCREEN_H - 2)
    r.wait(lambda: r.x.current_desktop() != before, "the wheel on the root window to switch desktop")
    r.s.xdo("windowmap", r.main)
    r.wait(lambda: r.x.viewable(r.main), "the window mapped on the other desktop")
    r.s.xdo("windowactivate", r.main)
    here = r.x.current_desktop()

    def with_window():
        return r.x.desktop(box) == r.x.desktop(r.main) == here and r.x.viewable(box) \
            and r.x.active_window() == box
    try:
        r.wait(with_window, "the box with its window")
        check(True, "the box follows its window to another desktop, shown and active")
    except AssertionError:
        check(False, f"the box follows its window to desktop {here} (window {r.state(r.main)}, "
                     f"box {r.state(box)}, active 0x{r.x.active_window() or 0:x})")
        return
    # And it still answers: Escape closes it.
    r.x.key("Escape")
    r.wait(lambda: not any(r.x.viewable(w) for w in r.boxes()), "the box to close on Escape")


def window_iconified_under_box(r, check):
    box = r.open_box()
    r.s.xdo("windowminimize", r.main)
    try:
        r.wait(lambda: r.x.iconic(r.main), "the window iconified", timeout=2)
    except AssertionError:
        pass  # the window manager may take the box along, or refuse
    r.s.xdo("windowactivate", r.main)
    try:
        r.wait(lambda: r.x.viewable(r.main) and r.x.viewable(box) and r.x.active_window() == box,
               "the window back with its box active")
        check(True, "a window iconified under its box comes back when activated")
    except AssertionError:
        check(False, f"a window iconified under its box comes back when activated (window "
                     f"{r.state(r.main)}, box {r.state(box)}, active "
                     f"0x{r.x.active_window() or 0:x})")


def closed_during_click(r, check, tries=5):
    codes = []
    for i in range(tries):
        if i:
            r.s.start_program(r.program)
            r.s.find_window()
            r.main = int(r.s.window)
        r.wait(lambda: r.x.active_window() == r.main, "the window to become active")
        r.x.motion(r.s.cx + DOTS, r.s.toolbar_y)
        r.x.sync()
        r.x.button(1, True)
        r.x.close_request(r.main)
        r.x.button(1, False)
        r.x.sync()
        try:
            codes.append(r.s.program.wait(10))
        except subprocess.TimeoutExpired:
            codes.append(None)
            r.s.program.kill()
            r.s.program.wait()
    check(codes == [0] * tries, f"a close between a button's press and release ends the program "
                                f"with 0 every time (exit codes {codes})")


def main_window_destroyed(r, check, with_box):
    if with_box:
        r.open_box()
    r.s.xdo("windowclose", r.main)
    try:
        code = r.s.program.wait(10)
    except subprocess.TimeoutExpired:
        code = None
    what = f"a destroyed main window ends the program ({'with' if with_box else 'without'} a box)"
    check(code not in (None, 0), f"{what}: exit code {code}")
    if code is None:
        return
    lines = r.error_lines()
    check(len(lines) == 1 and lines[0].startswith("Zorbanil: "),
          f"{what}: one message on stderr, got {lines}")


def main():
    program = sys.argv[1]
    check = Checks("box and window")

    cases = [
        ("box iconified alone", True, box_iconified_alone),
        ("box on another desktop", True, box_on_other_desktop),
        ("window iconified under its box", True, window_iconified_under_box),
        ("closed during a click", True, closed_during_click),
    ]
    for window_manager in (False, True):
        for with_box in (False, True):
            cases.append((f"destroyed, window manager {window_manager}, box {with_box}",
                          window_manager,
                          lambda r, c, b=with_box: main_window_destroyed(r, c, b)))
    for name, window_manager, case in cases:
        r = Run(program, window_manager)
        try:
            case(r, check)
        except AssertionError as e:
            check(False, f"{name}: {e}")
        finally:
            r.close()

    return check.exit_code()


if __name__ == "__main__":
    sys.exit(main())
