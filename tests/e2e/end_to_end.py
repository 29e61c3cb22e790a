#!/usr/bin/env python3
"""Drives the built program in a real X server (Xvfb, the xcb platform) as a person would:
title, three chained arrows drawn with the mouse, the computation text read back through the
program's own Edit menu and the clipboard, a pan, removing the last arrow and clearing all with
the toolbar, the splitter bar dragged, and a few pixels of screenshots, the resultant's dashes
among them. Exits non-zero on the first difference."""

import shutil
import subprocess
import sys
import time

from xharness import TITLE, Checks, Session, computation_text, near, reports_failure


def main():
    program = sys.argv[1]
    for tool in ("Xvfb", "xdotool", "xclip", "import", "xdpyinfo"):
        if not shutil.which(tool):
            print(f"end-to-end: {tool} is missing", file=sys.stderr)
            return 1
    s = Session()
    audio = s.start_audio_server()
    s.start_program(program)
    check = Checks("end-to-end")

    try:
        check(s.find_window() == TITLE, f"window title is {TITLE!r}")

        # Sound on: every arrow added or removed plays. The sound player and the media stack
        # behind it load with the first sound, not before.
        if audio:
            check(not any(c.startswith("zorbanil") for c in s.audio_clients()),
                  "no sound server connection at start-up")
        s.click_toolbar(291)

        # Three chained arrows. With the view offset by half a pixel a press at canvas pixel
        # (121, 201) lands on world (120, 200).
        s.drag(121, 201, 241, 121)   # 3 right, 2 up
        if audio:
            try:
                s.wait_for(lambda: "zorbanil_sound_player" in s.audio_clients(), "the sound",
                           timeout=10)
                check(True, "the first arrow's sound reaches the sound server")
            except AssertionError:
                check(False, "the first arrow's sound reaches the sound server")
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

        # Two arrows, 5 right and 2 up, then 4 right and 2 down: a resultant 9 cells straight to
        # the right. The view is still panned by (40, 40), so the chain starts at canvas
        # (160.5, 240.5) and the resultant's shaft covers row 239 fully.
        s.drag(161, 241, 361, 161)
        s.drag(500, 250, 521, 241)
        shot = s.screenshot()
        # Walk its middle, clear of the arrows at its start and of the angle text past x = 330.
        rows = {y: [near(s.pixel(shot, x, y), (0, 78, 224), 60) for x in range(200, 320)]
                for y in range(236, 244)}
        shaft = max(rows.values(), key=sum)
        check(sum(shaft) >= 0.3 * len(shaft), "the resultant's shaft is blue along its middle")
        # Runs of other pixels with blue on both sides: 4-pixel dashes, 2-pixel gaps give about
        # twenty; a solid shaft gives none.
        gaps = sum(1 for i in range(1, len(shaft)) if shaft[i - 1] and not shaft[i]
                   and any(shaft[i:]))
        check(gaps >= 10, f"the resultant's shaft is dashed ({gaps} gaps along 120 pixels)")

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
        if reports_failure(err):
            check.failures.append("the program reported a failure:\n" + err)

    return check.exit_code()


if __name__ == "__main__":
    sys.exit(main())
