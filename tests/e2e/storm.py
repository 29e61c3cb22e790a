#!/usr/bin/env python3
"""A storm of random input at the built program under a real window manager (openbox in Xvfb):
arrows drawn and the view panned with the mouse, the toolbar's buttons, keys, the window resized
from tiny to far larger than the screen, moved, minimised and restored, close requests, and the
confirmation and message dialogs answered or left open while the storm goes on around them.

The storm also presses on the canvas and lets the release go elsewhere, opens menus during a
drag, has another client unmap and map the main window or destroy it, turns the wheel on the root
window (which switches desktops) and iconifies a window while a box is open. Sound is on, played
into a sound server of the run's own where there is one.

It fails when the program crashes or reports an error, when it runs on without its main window on
the screen, when a dialog is not transient for the main window or opens wholly off the screen,
when a modal box stays out of sight while its window is on the screen, when a destroyed main
window does not end the program with its one message,
and when, at a checkpoint every few hundred events, a drawn arrow no longer reaches the
computation text. A close request that ends the program is no failure: the program is started
again. On a failure it prints the seed and the last events.

    storm.py PROGRAM [--seed N] [--events N] [--checkpoint-every N] [--verbose]
"""

import argparse
import collections
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

from xclient import XClient
from xharness import (CONTENT_H, CONTENT_W, SCREEN_H, SCREEN_W, TITLE_PREFIX, Session,
                      computation_text, reports_failure)

# Content x of a point inside each toolbar button, whichever caption the sound button shows.
TOOLBAR = {"Alles Löschen": 53, "Letzter Pfeil entfernen": 178, "Sound": 291, "...": 352}
# The list and text area with the splitter bar under the canvas, at the designed size.
LOWER_PANEL = 284
KEYS = ["Tab", "shift+Tab", "Escape", "Return", "Up", "Down", "Left", "Right"]
SIZES = [(5000, 4000), (4000, 300), (300, 3000), (1, 1), (10, 10), (64, 64), (200, 150),
         (1280, 1024), (880, 772)]
# How long the program may go on without its main window on the screen.
GRACE = 8
# How long a modal box may stay out of sight while its window is on the screen.
BOX_GRACE = 3
# Two desktops, so that the wheel on the root window can take the window from its box.
DESKTOPS = 2
DESTROYED = "Zorbanil: Das Hauptfenster wurde von außen zerstört"
ARROW_LINE = re.compile(r"^    • F(\d+):\tFx = \t(\S+)\tFy = \t(\S+)$", re.M)


class StormFailure(Exception):
    pass


def parse_cells(text):
    """The arrows' cells in a computation text; [] for an empty one ("-" is what the clipboard
    holds when nothing was copied)."""
    if text == "-":
        return []
    cells = []
    for i, (index, fx, fy) in enumerate(ARROW_LINE.findall(text)):
        if int(index) != i:
            raise StormFailure(f"arrow lines out of order in the computation text:\n{text}")
        cells.append((int(fx), int(fy)))
    return cells


class Storm:
    def __init__(self, program, seed, events, checkpoint_every, verbose):
        self.program_path = program
        self.rng = random.Random(seed)
        self.seed = seed
        self.events = events
        self.checkpoint_every = checkpoint_every
        self.verbose = verbose
        self.log = collections.deque(maxlen=30)
        self.count = 0
        self.quits = 0
        self.checkpoints = 0
        self.dialogs_seen = 0
        self.destroys = 0
        self.destroyed = False
        self.box_away_since = None
        self.main = None
        self.bars = None
        self.checked = set()
        self.stderr = None
        self.x = None
        self.s = Session()
        try:
            self.s.start_window_manager(desktops=DESKTOPS)
            self.x = XClient(self.s.display)
            self.sound = self.s.start_audio_server()
        except BaseException:
            self.close()
            raise

    def close(self):
        if self.x:
            self.x.close()
        self.s.close()
        if self.stderr:
            self.stderr.close()

    def note(self, what):
        self.log.append(f"{self.count:5d}  {what}")
        if self.verbose:
            print(self.log[-1], flush=True)

    # --- the program and its windows

    @property
    def process(self):
        return self.s.program

    def alive(self):
        return self.process is not None and self.process.poll() is None

    def error_output(self):
        self.stderr.flush()
        with open(self.stderr.name, encoding="utf-8", errors="replace") as f:
            return f.read()

    def start(self):
        if self.stderr:
            self.stderr.close()
        self.stderr = tempfile.NamedTemporaryFile(prefix="storm-stderr-", suffix=".txt")
        self.s.start_program(self.program_path, stderr=self.stderr)
        self.destroyed = False
        self.box_away_since = None
        self.main = None
        self.checked = set()

        def found():
            if not self.alive():
                raise StormFailure(f"the program ended while starting (exit code "
                                   f"{self.process.returncode})\n--- its error output:\n"
                                   f"{self.error_output()[-4000:]}")
            self.main = self.find_main()
            return self.main is not None and self.x.viewable(self.main)
        self.s.wait_for(found, "the main window", timeout=60)
        x, y, w, h = self.x.geometry(self.main)
        if self.bars is None:
            # The window opens at its designed size: the content area plus menu bar and toolbar.
            if w != CONTENT_W:
                raise StormFailure(f"the main window opened {w} wide, not {CONTENT_W}")
            self.bars = h - CONTENT_H
        self.note(f"started pid {self.process.pid}, main window 0x{self.main:x} at "
                  f"({x}, {y}) {w}x{h}")
        if self.sound:
            cx, cy, _, _ = self.content_origin()
            self.note("toolbar 'Sound': on")
            self.click(cx + TOOLBAR["Sound"], cy - 30)

    def find_main(self):
        for w in self.x.clients():
            if self.x.pid(w) == self.process.pid and \
                    (self.x.name(w) or "").startswith(TITLE_PREFIX):
                return w
        return None

    def dialogs(self):
        """The program's other windows on the screen, each checked on sight."""
        found = []
        for w in self.x.clients():
            if w == self.main or self.x.pid(w) != self.process.pid or not self.x.viewable(w):
                continue
            found.append(w)
            if w not in self.checked:
                self.checked.add(w)
                self.dialogs_seen += 1
                parent = self.x.transient_for(w)
                if parent != self.main:
                    shown = "nothing" if parent is None else f"0x{parent:x}"
                    if parent is not None and parent in self.x.cardinals(w, "WM_CLIENT_LEADER"):
                        # What Qt names for a dialog that has no parent window.
                        shown += " (the program's hidden client leader window)"
                    raise StormFailure(f"dialog 0x{w:x} {self.x.name(w)!r} is transient for "
                                       f"{shown}, not for the main window 0x{self.main:x}")
                # Where it opened, once the window manager has placed it: a drag at its title
                # bar may take it off the screen later, and that is no fault.
                end = time.time() + 1.5
                while time.time() < end and self.off_screen(w):
                    time.sleep(0.05)
                if self.off_screen(w):
                    raise StormFailure(f"dialog 0x{w:x} {self.x.name(w)!r} opened wholly off the "
                                       f"screen at {self.x.geometry(w)}; the main window is "
                                       f"at {self.x.geometry(self.main)}")
        return found

    def describe(self):
        """The program's windows as the window manager sees them, for a failure report."""
        if not self.alive():
            return "the program is not running"
        lines = []
        for w in self.x.clients():
            if self.x.pid(w) != self.process.pid:
                continue
            parent = self.x.transient_for(w)
            state = "shown" if self.x.viewable(w) else "minimised" if self.x.iconic(w) else "hidden"
            lines.append(f"0x{w:x} {self.x.name(w)!r} {state} at {self.x.geometry(w)}, transient "
                         f"for {'nothing' if parent is None else hex(parent)}")
        return "\n".join(lines) or "the program has no managed windows"

    def off_screen(self, window):
        geometry = self.x.geometry(window)
        if geometry is None or not self.x.viewable(window):
            return False
        x, y, width, height = geometry
        return x + width <= 0 or y + height <= 0 or x >= SCREEN_W or y >= SCREEN_H

    def main_hidden(self):
        """Neither on the screen nor minimised nor on another desktop: withdrawn, as a closed
        window is."""
        return not self.x.viewable(self.main) and not self.x.iconic(self.main) and \
            not self.elsewhere(self.main)

    def elsewhere(self, window):
        desktop = self.x.desktop(window)
        return desktop is not None and desktop != self.x.current_desktop() and \
            desktop != 0xFFFFFFFF

    def check_box_with_window(self):
        """While the main window is on the screen, every box of the program is too."""
        away = []
        if self.x.viewable(self.main):
            for w in self.x.clients():
                if w != self.main and self.x.pid(w) == self.process.pid and \
                        not self.x.viewable(w):
                    state = "iconified" if self.x.iconic(w) else \
                        f"on desktop {self.x.desktop(w)}" if self.elsewhere(w) else "unmapped"
                    away.append(f"0x{w:x} {self.x.name(w)!r} {state}")
        if not away:
            self.box_away_since = None
        elif self.box_away_since is None:
            self.box_away_since = time.time()
        elif time.time() - self.box_away_since > BOX_GRACE:
            raise StormFailure(f"the main window is shown but its box is not: {', '.join(away)}")

    def ended(self):
        """Handles the program's end: a clean quit starts it again, anything else fails."""
        code = self.process.returncode
        err = self.error_output()
        if self.destroyed:
            # Destroyed by another client: a non-zero code and the one message say so.
            if code == 0 or err.count("Zorbanil: ") != 1 or DESTROYED not in err or \
                    reports_failure(err):
                raise StormFailure(f"a destroyed main window ended the program with exit code "
                                   f"{code}\n--- its error output:\n{err[-4000:]}")
            self.destroys += 1
            self.note("the program ended with its destroyed window; starting it again")
            self.start()
            return
        if code != 0 or reports_failure(err):
            raise StormFailure(f"the program ended with exit code {code}\n--- its error "
                               f"output:\n{err[-4000:]}")
        self.quits += 1
        self.note("the program quit cleanly; starting it again")
        self.start()

    def check_ended_or_shown(self, timeout=GRACE):
        """Waits while the main window is withdrawn: the program must end soon or show it."""
        end = time.time() + timeout
        while time.time() < end:
            if not self.alive():
                self.ended()
                return
            if not self.main_hidden():
                return
            time.sleep(0.05)
        shown = [f"0x{w:x} {self.x.name(w)!r}" for w in self.dialogs()]
        raise StormFailure(f"the program runs on {timeout} s without its main window "
                           f"(windows still shown: {', '.join(shown) or 'none'})")

    # --- input

    def xdo(self, *args):
        # A window may be gone by the time xdotool looks for it: that is for the checks to judge.
        self.s.run(["xdotool", *map(str, args)], check=False)

    def content_origin(self):
        x, y, w, h = self.x.geometry(self.main) or (0, 0, 0, 0)
        return x, y + self.bars, w, h - self.bars

    def drag(self, x1, y1, x2, y2, button):
        self.x.motion(x1, y1)
        self.x.button(button, True)
        steps = self.rng.randint(1, 5)
        for i in range(1, steps + 1):
            self.x.motion(x1 + (x2 - x1) * i // steps, y1 + (y2 - y1) * i // steps)
            time.sleep(0.002)
        self.x.button(button, False)

    def click(self, x, y):
        self.x.motion(x, y)
        self.x.button(1, True)
        self.x.button(1, False)

    def canvas_point(self):
        cx, cy, w, h = self.content_origin()
        canvas_h = max(h - LOWER_PANEL, 20)
        return (cx + self.rng.randint(0, max(w - 1, 0)), cy + self.rng.randint(0, canvas_h - 1))

    def storm_event(self):
        """One event at the main window, or at whatever has the focus."""
        r = self.rng
        kind = r.choices(["draw", "pan", "toolbar", "key", "click", "resize", "move", "minimise",
                          "restore", "close", "lost release", "unmap", "root wheel", "destroy"],
                         weights=[28, 10, 14, 16, 5, 5, 2, 2, 3, 1, 4, 1, 1, 0.1])[0]
        if kind in ("draw", "pan"):
            x1, y1 = self.canvas_point()
            if r.random() < 0.8:
                x2, y2 = self.canvas_point()
            else:  # past the window's edges
                x2, y2 = r.randint(-50, SCREEN_W + 50), r.randint(-50, SCREEN_H + 50)
            self.note(f"{kind} ({x1}, {y1}) -> ({x2}, {y2})")
            self.drag(x1, y1, x2, y2, 1 if kind == "draw" else 3)
        elif kind == "toolbar":
            name = r.choice(list(TOOLBAR))
            cx, cy, _, _ = self.content_origin()
            self.note(f"toolbar {name!r} at ({cx + TOOLBAR[name]}, {cy - 30})")
            self.click(cx + TOOLBAR[name], cy - 30)
        elif kind == "key":
            key = r.choice(KEYS)
            self.note(f"key {key}")
            self.x.key(key)
        elif kind == "click":
            cx, cy, w, h = self.content_origin()
            x, y = cx + r.randint(0, max(w - 1, 0)), cy + h - r.randint(1, LOWER_PANEL)
            self.note(f"click on the lower panel ({x}, {y})")
            self.click(x, y)
        elif kind == "resize":
            w, h = r.choice(SIZES) if r.random() < 0.6 else (r.randint(1, 2000), r.randint(1, 1500))
            self.note(f"resize to {w}x{h}")
            self.xdo("windowsize", self.main, w, h)
        elif kind == "move":
            x, y = r.randint(-800, SCREEN_W - 50), r.randint(-600, SCREEN_H - 50)
            self.note(f"move to ({x}, {y})")
            self.xdo("windowmove", self.main, x, y)
        elif kind == "minimise":
            self.note("minimise")
            self.xdo("windowminimize", self.main)
        elif kind == "restore":
            if self.x.iconic(self.main) and r.random() < 0.5:
                self.note("restore by mapping")
                self.xdo("windowmap", self.main)
            else:
                self.note("restore by activating")
                self.xdo("windowactivate", self.main)
        elif kind == "lost release":
            self.lost_release()
        elif kind == "unmap":
            self.note(f"another client unmaps the main window, then maps it")
            self.xdo("windowunmap", self.main)
            if r.random() < 0.5:
                self.root_wheel()
            self.xdo("windowmap", self.main)
            if r.random() < 0.5:
                self.xdo("windowactivate", self.main)
        elif kind == "root wheel":
            self.root_wheel()
            if r.random() < 0.7:
                self.note("and back by activating the main window")
                self.xdo("windowactivate", self.main)
        elif kind == "destroy":
            self.note(f"another client destroys the main window 0x{self.main:x}")
            self.destroyed = True
            self.xdo("windowclose", self.main)
            self.check_ended_or_shown()
            if self.destroyed:
                raise StormFailure("the program runs on after its main window was destroyed")
        else:
            self.close_request()

    def lost_release(self):
        """A press on the canvas whose release the canvas never sees as its own."""
        r = self.rng
        x, y = self.canvas_point()
        self.x.motion(x, y)
        self.x.button(1, True)
        self.x.motion(x + r.randint(-60, 60), y + r.randint(-60, 60))
        how = r.choice(["menu", "elsewhere", "minimise", "unmap"])
        self.note(f"press at ({x}, {y}), released after: {how}")
        if how == "menu":
            self.x.key("alt+f")
        elif how == "elsewhere":
            self.x.motion(r.randint(0, SCREEN_W - 1), r.randint(0, SCREEN_H - 1))
        elif how == "minimise":
            self.xdo("windowminimize", self.main)
        else:
            self.xdo("windowunmap", self.main)
        self.x.button(1, False)
        if how == "menu":
            self.x.key("Escape")
            self.x.key("Escape")
        elif how == "unmap":
            self.xdo("windowmap", self.main)

    def root_spot(self):
        """A point of the root window that none of the program's windows covers."""
        rects = [self.x.geometry(w) for w in self.x.clients() if self.x.viewable(w)]
        for px, py in ((2, 2), (SCREEN_W - 3, 2), (2, SCREEN_H - 3), (SCREEN_W - 3, SCREEN_H - 3)):
            # The frames reach a little past the client windows.
            if not any(g and g[0] - 30 <= px < g[0] + g[2] + 30 and g[1] - 40 <= py < g[1] + g[3]
                       + 30 for g in rects):
                return px, py
        return None

    def root_wheel(self):
        spot = self.root_spot()
        if spot is None:
            self.note("root wheel: no free spot of the desktop")
            return
        down = self.rng.random() < 0.5
        self.note(f"wheel {'down' if down else 'up'} on the root window at {spot}")
        self.x.wheel(*spot, down=down)

    def close_request(self):
        if self.rng.random() < 0.5:
            self.note("close request: alt+F4 to the focused window")
            self.x.key("alt+F4")
        else:
            self.note(f"close request: WM_DELETE_WINDOW to the main window 0x{self.main:x}")
            self.x.close_request(self.main)
        self.x.sync()
        # An accepted request withdraws the window at once; a refused one leaves it be.
        end = time.time() + 0.5
        while time.time() < end and self.alive() and not self.main_hidden():
            time.sleep(0.02)
        self.check_ended_or_shown()

    def answer(self, dialog):
        r = self.rng
        if r.random() < 0.5:
            self.xdo("windowactivate", dialog)
        how = r.choice(["Return", "Escape", "button", "alt+F4", "WM_DELETE_WINDOW", "iconify"])
        if how == "iconify":
            which = r.choice([dialog, self.main])
            self.note(f"iconify 0x{which:x} while dialog 0x{dialog:x} is open")
            self.xdo("windowminimize", which)
            return
        self.note(f"answer dialog 0x{dialog:x} with {how}")
        if how == "button":
            geometry = self.x.geometry(dialog)
            if geometry:
                x, y, w, h = geometry
                # The rightmost button sits in the bottom right corner.
                self.click(x + w - 50, y + h - 25)
        elif how == "WM_DELETE_WINDOW":
            self.x.close_request(dialog)
        else:
            self.x.key(how)
        if r.random() < 0.4:
            # At once the next dialog, before the main window has its focus back.
            name = r.choice(["Alles Löschen", "..."])
            cx, cy, _, _ = self.content_origin()
            self.note(f"and at once toolbar {name!r} at ({cx + TOOLBAR[name]}, {cy - 30})")
            self.click(cx + TOOLBAR[name], cy - 30)

    def step(self):
        open_dialogs = self.dialogs()
        if open_dialogs and self.rng.random() < 0.35:
            self.answer(self.rng.choice(open_dialogs))
        else:
            self.storm_event()
        self.x.sync()
        time.sleep(0.01)
        if not self.alive():
            self.ended()
        self.dialogs()
        self.check_box_with_window()

    # --- checkpoints

    def wait(self, condition, what, timeout=10):
        end = time.time() + timeout
        while time.time() < end:
            if not self.alive():
                raise StormFailure(f"the program ended while waiting for {what}")
            if condition():
                return
            time.sleep(0.05)
        raise StormFailure(f"timed out after {timeout} s waiting for {what}")

    def activate(self, window):
        self.xdo("windowactivate", window)

    def active_window(self):
        values = self.x.cardinals(self.x.root, "_NET_ACTIVE_WINDOW")
        return values[0] if values else None

    def bring_back(self):
        """The main window on the screen again, minimised or not; dialogs answered."""
        if self.elsewhere(self.main):
            self.note("checkpoint: back to the main window's desktop")
            self.xdo("set_desktop", self.x.desktop(self.main))
            self.wait(lambda: not self.elsewhere(self.main), "the main window's desktop")
        if self.main_hidden():
            self.check_ended_or_shown()
        if not self.alive():
            self.ended()
        if self.x.iconic(self.main):
            self.note("checkpoint: restore the minimised window")
            self.activate(self.main)
            try:
                self.wait(lambda: self.x.viewable(self.main), "activation", timeout=4)
            except StormFailure:
                self.note("checkpoint: activation left it minimised; map it")
                self.xdo("windowmap", self.main)
                self.wait(lambda: self.x.viewable(self.main), "the minimised main window to "
                          "return on activation and on mapping")
        tries = 0
        while self.dialogs():
            dialog = self.dialogs()[0]
            tries += 1
            if tries > 20:
                raise StormFailure(f"dialog 0x{dialog:x} does not close")
            self.note(f"checkpoint: close dialog 0x{dialog:x}")
            self.activate(dialog)
            if tries % 2:
                self.x.key("Escape")
            else:
                self.x.close_request(dialog)
            self.x.sync()
            time.sleep(0.3)
            if not self.alive():
                self.ended()
        if self.main_hidden():
            self.check_ended_or_shown()

    def restore(self):
        """The designed size, wholly on the screen, active."""
        w, h = CONTENT_W, CONTENT_H + self.bars
        self.xdo("windowsize", self.main, w, h)
        self.xdo("windowmove", self.main, 100, 50)

        def placed():
            g = self.x.geometry(self.main)
            return g is not None and g[2:] == (w, h) and g[0] >= 0 and g[1] >= 0 \
                and g[0] + w <= SCREEN_W and g[1] + h <= SCREEN_H and self.x.viewable(self.main)
        self.wait(placed, f"the main window at {w}x{h} on the screen")
        self.activate(self.main)
        # A click the program had yet to handle may open a dialog only now.
        self.wait(lambda: self.active_window() == self.main or self.dialogs(),
                  "the main window to become active")
        if self.dialogs():
            return False
        # Whatever menu or popup the storm left open.
        self.x.key("Escape")
        time.sleep(0.2)
        return True

    def read_text(self):
        cx, cy, _, _ = self.content_origin()
        self.s.window = str(self.main)
        self.s.cx, self.s.cy = cx, cy
        # Near the bottom of the text area, wherever the splitter bar stands.
        return self.s.text_through_edit_menu(at=(650, CONTENT_H - 30))

    def clear_all(self):
        cx, cy, _, _ = self.content_origin()
        self.note("checkpoint: Alles Löschen, answered with Return")
        self.click(cx + TOOLBAR["Alles Löschen"], cy - 30)
        self.wait(lambda: self.dialogs(), "the confirmation dialog")
        dialog = self.dialogs()[0]
        self.activate(dialog)
        self.wait(lambda: self.active_window() == dialog, "the confirmation dialog's focus")
        self.x.key("Return")
        self.wait(lambda: not self.dialogs(), "the confirmation dialog to close on Return")

    def check_input(self):
        """One arrow drawn at the top of the canvas reaches the computation text."""
        cleared = self.rng.random() < 0.3
        if cleared:
            self.clear_all()
            before = "-"
        else:
            before = self.read_text()
        cells = parse_cells(before)
        if cells and before != computation_text(cells):
            raise StormFailure(f"the computation text does not fit its arrows:\n{before}")
        cx, cy, _, _ = self.content_origin()
        # The canvas is at least 100 pixels tall wherever the splitter bar stands; a release that
        # meets the last arrow's tip draws nothing, so a second try releases elsewhere.
        for end in ((420, 10), (460, 50)):
            self.note(f"checkpoint: draw from content (300, 90) to {end}")
            self.drag(cx + 300, cy + 90, cx + end[0], cy + end[1], 1)
            time.sleep(0.3)
            after = self.read_text()
            if after != before:
                break
        else:
            raise StormFailure("a drawn arrow changes nothing in the computation text")
        new = parse_cells(after)
        if new[:-1] != cells or len(new) != len(cells) + 1:
            raise StormFailure(f"one drawn arrow should add one line to\n{before}\n"
                               f"but gave\n{after}")
        if after != computation_text(new):
            raise StormFailure(f"the computation text does not fit its arrows:\n{after}")
        if not cells and (abs(new[0][0] - 3) > 1 or abs(new[0][1] - 2) > 1):
            raise StormFailure(f"a drag of 3 cells right and 2 up drew {new[0]}")
        self.note(f"checkpoint: {len(new)} arrows, the last {new[-1]}")

    def checkpoint(self):
        self.checkpoints += 1
        self.note("checkpoint")
        # The program may still be working through the storm's last events.
        time.sleep(0.5)
        for _ in range(5):
            self.bring_back()
            if self.restore():
                break
        else:
            raise StormFailure("dialogs keep opening without input")
        self.check_input()
        if reports_failure(self.error_output()):
            raise StormFailure(f"the program reports an error:\n{self.error_output()[-4000:]}")

    # --- the whole run

    def run(self):
        began = time.time()
        self.start()
        while self.count < self.events:
            self.count += 1
            self.step()
            if self.count % self.checkpoint_every == 0:
                self.checkpoint()
        self.checkpoint()
        self.note("close request to end the run")
        self.x.close_request(self.main)
        try:
            self.process.wait(30)
        except subprocess.TimeoutExpired:
            raise StormFailure("a close request did not end the program") from None
        err = self.error_output()
        if self.process.returncode != 0 or reports_failure(err):
            raise StormFailure(f"the program ended with exit code {self.process.returncode}\n"
                               f"--- its error output:\n{err[-4000:]}")
        print(f"storm: {self.count} events, seed {self.seed}, {self.checkpoints} checkpoints, "
              f"{self.dialogs_seen} dialogs, {self.quits} clean quits on close requests, "
              f"{self.destroys} ends with a destroyed window, sound {'on' if self.sound else 'off'}, "
              f"{time.time() - began:.0f} s")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--events", type=int, default=3000)
    parser.add_argument("--checkpoint-every", type=int, default=400)
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()
    for tool in ("Xvfb", "openbox", "xdotool", "xclip", "xdpyinfo"):
        if not shutil.which(tool):
            print(f"storm: {tool} is missing", file=sys.stderr)
            return 1
    storm = Storm(args.program, args.seed, args.events, args.checkpoint_every, args.verbose)
    try:
        storm.run()
    except (StormFailure, AssertionError) as failure:
        print(f"storm: FAILED after {storm.count} events (seed {args.seed}): {failure}",
              file=sys.stderr)
        print("the last events:", *storm.log, sep="\n", file=sys.stderr)
        print("the program's windows now:", storm.describe(), sep="\n", file=sys.stderr)
        if storm.stderr:
            print("its error output:", storm.error_output()[-2000:] or "(none)", sep="\n",
                  file=sys.stderr)
        print(f"repeat with: storm.py {args.program} --seed {args.seed} --events {args.events}",
              file=sys.stderr)
        return 1
    finally:
        storm.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
