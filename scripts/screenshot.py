#!/usr/bin/env python3
"""Makes docs/screenshot.png: the program under Xvfb with a few arrows and their resultant.
Usage: python3 scripts/screenshot.py [path/to/zorbanil]   (default: build/zorbanil)"""

import os
import sys

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(root, "tests", "e2e"))
import end_to_end  # noqa: E402

program = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build", "zorbanil")
session = end_to_end.Session(program)
try:
    session.find_window()
    session.drag(121, 281, 281, 161)
    session.drag(600, 300, 441, 241)
    session.drag(600, 300, 561, 121)
    session.click(60, 486)  # select the second row: its arrow turns orange
    session.move(860, 380)
    out = os.path.join(root, "docs", "screenshot.png")
    session.run(["import", "-window", session.window, out])
    print("wrote", out)
finally:
    session.close()
