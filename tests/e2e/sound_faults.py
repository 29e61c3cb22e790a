#!/usr/bin/env python3
"""The built program in a real X server with a sound stack that has broken: a sound server that
accepts and never answers, GStreamer without its plug-ins, a sound file that cannot be decoded.
With sound on, drawn arrows must still reach the text at once, the window must repaint, File >
Exit must end the program with 0, and what keeps the sound from playing must be said once, in
the program's own words. Exits non-zero on the first difference."""

import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time

from xharness import Checks, Session, computation_text, near, reports_failure

SOUND_BUTTON_X = 291
ARROWS = [((121, 201, 241, 121), (3, 2)), ((500, 300, 321, 201), (2, -2))]


def mute_sound_server(path):
    """A socket that accepts every connection and never says a word, as a stuck sound daemon."""
    server = socket.socket(socket.AF_UNIX)
    server.bind(path)
    server.listen(64)
    held = []

    def accept():
        while True:
            try:
                held.append(server.accept())
            except OSError:
                return
    threading.Thread(target=accept, daemon=True).start()
    return server


def program_copy(program, folder, broken_sound):
    """The program, its sound player and its resources in a folder of their own, with one sound
    replaced by bytes that no decoder takes."""
    built = os.path.dirname(program)
    for name in (os.path.basename(program), "zorbanil_sound_player"):
        shutil.copy2(os.path.join(built, name), folder)
    shutil.copytree(os.path.join(built, "resources"), os.path.join(folder, "resources"))
    with open(os.path.join(folder, "resources", broken_sound), "wb") as f:
        f.write(b"ID3" + bytes(range(256)) * 20)
    return os.path.join(folder, os.path.basename(program))


def sound_report(lines):
    """The lines of the program's error output that speak of sound."""
    return [line.rstrip("\n") for line in list(lines)
            if "Sound" in line or "Ressource" in line or "multimedia" in line.lower()]


def run_case(name, program, setup, expected_lines, check):
    """Starts the program with `setup` applied to its session, turns sound on, draws two
    arrows, then quits through File > Exit; checks the text, a repaint, the exit code and that
    the program's sound report is exactly `expected_lines` (prefixes of whole lines)."""
    s = Session()
    err_lines = []
    reader = None
    try:
        setup(s)
        s.start_program(program)
        # The program's error output, read as it comes, so the test can wait for a report.
        reader = threading.Thread(
            target=lambda: err_lines.extend(
                line.decode(errors="replace") for line in s.program.stderr),
            daemon=True)
        reader.start()
        s.find_window()
        s.click_toolbar(SOUND_BUTTON_X)
        for (x1, y1, x2, y2), _ in ARROWS:
            s.drag(x1, y1, x2, y2)
        text = s.text_through_edit_menu()
        check(text == computation_text([c for _, c in ARROWS]), f"{name}: both arrows reach the text")
        shot = s.screenshot()
        # The second arrow's shaft, from (240.5, 120.5) to (320.5, 200.5): drawn after the first
        # arrow's sound.
        check(near(s.pixel(shot, 280, 160), (0, 0, 0), 90),
              f"{name}: the window repaints with the second arrow")
        # A stuck player is noticed only after a while: wait for the report before quitting.
        try:
            s.wait_for(lambda: len(sound_report(err_lines)) >= len(expected_lines),
                       "the sound's report", timeout=30)
        except AssertionError:
            pass
        # File > Exit; on a busy machine the menu may not be open yet when "x" comes.
        code = None
        for _ in range(3):
            s.xdo("key", "--window", s.window, "alt+f")
            time.sleep(0.5)
            s.xdo("key", "x")
            try:
                code = s.program.wait(5)
                break
            except subprocess.TimeoutExpired:
                s.xdo("key", "Escape", "Escape")
        check(code == 0, f"{name}: File > Exit quits with exit code 0 (got {code})")
    except (AssertionError, subprocess.CalledProcessError) as e:
        check(False, f"{name}: the program stays usable ({e})")
    finally:
        s.close()
        if reader:
            reader.join(10)
    err = "".join(err_lines)
    check(not reports_failure(err), f"{name}: no failure reported")
    sound_lines = sound_report(err_lines)
    matches = (len(sound_lines) == len(expected_lines)
               and all(line.startswith(e) for line, e in zip(sound_lines, expected_lines)))
    check(matches, f"{name}: the sound's fault is said once, in our words")
    if not matches:
        print("   stderr was:\n" + err)


def main():
    program = os.path.abspath(sys.argv[1])
    for tool in ("Xvfb", "xdotool", "xclip", "import", "xdpyinfo"):
        if not shutil.which(tool):
            print(f"sound faults: {tool} is missing", file=sys.stderr)
            return 1
    check = Checks("sound faults")

    work = tempfile.mkdtemp()
    mute = mute_sound_server(os.path.join(work, "mute"))
    try:
        run_case("mute sound server", program,
                 lambda s: s.env.update(PULSE_SERVER="unix:" + os.path.join(work, "mute")),
                 ["Zorbanil: kein Sound: die Tonausgabe antwortet nicht"], check)

        plugins = os.path.join(work, "no-plugins")
        os.mkdir(plugins)

        def no_plugins(s):
            s.start_audio_server()
            s.env.update(GST_PLUGIN_SYSTEM_PATH_1_0=plugins, GST_PLUGIN_PATH_1_0=plugins,
                         GST_REGISTRY_1_0=os.path.join(work, "registry.bin"))
        run_case("no GStreamer plug-ins", program, no_plugins,
                 ["Zorbanil: kein Sound: der Medienunterbau kann nicht abspielen, es fehlt: "],
                 check)

        folder = os.path.join(work, "copy")
        os.mkdir(folder)
        copy = program_copy(program, folder, "drop.mp3")
        run_case("undecodable sound", copy, lambda s: s.start_audio_server(),
                 [f"Zorbanil: Ressource nicht lesbar: {os.path.dirname(copy)}/resources/drop.mp3"],
                 check)
    finally:
        mute.close()
        shutil.rmtree(work, ignore_errors=True)

    return check.exit_code()


if __name__ == "__main__":
    sys.exit(main())
