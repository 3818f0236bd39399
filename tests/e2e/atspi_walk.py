#!/usr/bin/python3
"""What a screen reader sees, through the accessibility bus (AT-SPI): start the program, check
that every showing control that takes the focus has a name on the first page, on the report
page and on the exit screen, that the report reads back whole, and that the program ends
cleanly when its Exit buttons are pressed.

Usage: atspi_walk.py [--smoke] PROGRAM
  --smoke  only start the program, see it stay up, and end it with its Exit buttons.
Needs a session bus (dbus-launch) and python3-pyatspi; the caller sets up the display.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Seconds anything is waited for. Every wait ends once its condition holds, so only a hang
# reaches this: on a loaded machine a start alone can take many seconds.
TIMEOUT = int(os.environ.get("E2E_PATIENCE", "120"))


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        # Take in what the bus has said meanwhile: windows and programs come and go.
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        try:
            found = probe()
        except Exception:  # the tree changes under our feet while windows come and go
            found = None
        if found:
            return found
        time.sleep(0.2)
    fail("timed out waiting for " + what)


def caption_of(program):
    """The caption of the frame and the exit screen, "<name> v<version>": given by the build, or
    asked of the program with --version, which needs no display."""
    if os.environ.get("CHIROVEL_CAPTION"):
        return os.environ["CHIROVEL_CAPTION"]
    words = subprocess.run([program, "--version"], capture_output=True, text=True,
                           check=True).stdout.split()
    return "%s v%s" % (words[0], words[-1])


def states(acc):
    return acc.getState()


def showing(acc):
    return states(acc).contains(pyatspi.STATE_SHOWING)


def descendants(acc, keep):
    found = []

    def walk(node):
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is None:
                continue
            if keep(child):
                found.append(child)
            walk(child)

    walk(acc)
    return found


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    # The list of programs is kept from the first look; a program that came later is missed.
    desktop.clearCache()
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def windows(app):
    return [app.getChildAtIndex(i) for i in range(app.childCount)
            if app.getChildAtIndex(i) is not None]


def check_named(where, root):
    """Every showing control that takes the focus has a name."""
    unnamed = []
    controls = descendants(root, lambda a: showing(a) and states(a).contains(pyatspi.STATE_FOCUSABLE))
    for c in controls:
        if not c.name.strip():
            unnamed.append(c.getRoleName())
    if not controls:
        fail(where + ": no control takes the focus")
    if unnamed:
        fail(where + ": unnamed controls: " + ", ".join(unnamed))
    print("ok: %s, %d focusable controls, all named" % (where, len(controls)))
    return controls


def press(acc):
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return
    fail("%s %r cannot be pressed" % (acc.getRoleName(), acc.name))


def showing_button(root, name):
    buttons = descendants(root, lambda a: a.getRoleName() == "push button" and a.name == name
                          and showing(a))
    return buttons[0] if len(buttons) == 1 else None


def main():
    args = sys.argv[1:]
    smoke = args[:1] == ["--smoke"]
    if smoke:
        args = args[1:]
    program = args[0]
    caption = caption_of(program)
    # A real display, whatever the test run asks of Qt otherwise: the headless platform has no
    # accessibility bus.
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_QPA_PLATFORM="xcb" if os.environ.get("DISPLAY") else "wayland")
    env.pop("QT_SCALE_FACTOR", None)
    child = subprocess.Popen([program], env=env)
    try:
        app = wait_for("the program on the accessibility bus", lambda: application(child.pid))
        frame = wait_for("the frame", lambda: next(
            (w for w in windows(app) if w.name == caption), None))
        if smoke:
            # Up; that it stays up shows below, where it answers its Exit buttons and ends with 0.
            wait_for("the wizard's first page", lambda: showing_button(frame, "Get My Chirovel Reading"))
            if child.poll() is not None:
                fail("the program ended by itself with status %d" % child.returncode)
        else:
            walk_reading(frame)
        exit_button = wait_for("the frame's Exit button", lambda: showing_button(frame, "Exit"))
        press(exit_button)
        screen = wait_for("the exit screen", lambda: next(
            (w for w in windows(app) if w.name == caption
             and showing_button(w, "Refer A Friend Now")), None))
        if not smoke:
            controls = check_named("the exit screen", screen)
            if not any(c.getRoleName() == "image" and c.name == "Chirovel" for c in controls):
                fail("the exit screen's icon is not read as \"Chirovel\"")
        press(wait_for("the exit screen's Exit button", lambda: showing_button(screen, "Exit")))
        try:
            status = child.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            fail("the program did not end")
        if status != 0:
            fail("the program ended with status %d" % status)
    finally:
        if child.poll() is None:
            child.kill()
            child.wait()
    print("PASS: " + ("started, stayed up and ended cleanly" if smoke
                      else "every focusable control named, the report read back whole"))


def walk_reading(frame):
    wait_for("the wizard's first page", lambda: showing_button(frame, "Get My Chirovel Reading"))
    controls = check_named("the first page", frame)
    name_box = [c for c in controls if c.getRoleName() == "text"]
    if len(name_box) != 1 or name_box[0].name != "Enter Name":
        fail("the first page has no text box named \"Enter Name\"")
    name_box[0].queryEditableText().setTextContents("Ann")
    press(showing_button(frame, "Get My Chirovel Reading"))
    for page in range(1, 14):
        button = wait_for("page %d's Next button" % page, lambda: showing_button(frame, "Next"))
        press(button)
        # The next page comes to the front: this button is no longer showing.
        wait_for("page %d to go" % page, lambda: not showing(button))

    report_box = wait_for("the report", lambda: next(iter(descendants(
        frame, lambda a: a.getRoleName() == "text" and showing(a)
        and a.name == "Chirovel Analysis")), None))
    check_named("the report page", frame)
    text = report_box.queryText()
    report = text.getText(0, -1)
    if len(report) != text.characterCount:
        fail("the report reads back %d of its %d characters" % (len(report), text.characterCount))
    lines = report.replace("\u2029", "\n").split("\n")
    for line in ["Chirovel Analysis", "Name Ann", "Hand Shapes", "I have a Square Hand",
                 "Air Hand", "Finger of  Jupiter", "I have a short pointer finger",
                 "Location: ", "You will have success in life with good health."]:
        if line not in lines:
            fail("the report read back has no line %r" % line)
    if lines.count("You Chose: ") != 13:
        fail("the report read back has not 13 sections")
    # Whole: the same text as a copy of the whole report box to the clipboard.
    if os.environ.get("DISPLAY"):
        subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+a", "ctrl+c"], check=True)
        copied = wait_for("the report on the clipboard", lambda: subprocess.run(
            ["xclip", "-o", "-selection", "clipboard"], capture_output=True, text=True,
            check=True).stdout)
        if copied.replace("\r\n", "\n") != "\n".join(lines):
            fail("the report read back differs from the report copied")
    print("ok: the report reads back whole, %d characters" % len(report))


if __name__ == "__main__":
    main()
