"""Reads what a Linux screen reader would speak for Tovrisk's main window.

Finds the application "tovrisk" on the AT-SPI desktop of the current session
bus (waiting up to 30 s for its window to show), walks its accessible tree
and prints one line per control that takes the focus, per status bar, and per
row of a list (its items, or a table's cells):

    role<TAB>name<TAB>showing|hidden[<TAB>checked|not checked]

A control takes the focus when its accessible has the state FOCUSABLE; a
combo box counts too, because GTK 3 gives the focus to the combo box's inner
button, which has no accessible of its own, so the combo box never carries
that state. With --tree the whole tree is printed instead, indented, for
finding out what is there when the table lacks something. With --window
TITLE only the showing top-level window of that title is read (a dialog of
the program), once it has appeared; with --window '*' the showing message
box (an alert, whose title a caller has found by the window's title). With --all every accessible that has a
name is listed (texts, menus and their items too), as the language tests
read the window.

Run it with the system Python (/usr/bin/python3), which has python3-gi.
Ends with 0 when the window was read, 2 when it did not appear.
"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

APPLICATION = "tovrisk"
WAIT_SECONDS = 30


def showing_frame(app):
    """The application's top-level frame once it is on screen, else None."""
    for i in range(app.get_child_count()):
        child = app.get_child_at_index(i)
        if (child is not None and child.get_role() == Atspi.Role.FRAME
                and child.get_state_set().contains(Atspi.StateType.SHOWING)):
            return child
    return None


def find_application(name, seconds):
    """The application's accessible once its frame shows; None after `seconds`."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app is not None and app.get_name() == name and showing_frame(app):
                    return app
        except GLib.Error:
            pass  # an application that went away while being asked
        time.sleep(0.3)
    return None


def one_field(text):
    """The text without tabs or line breaks, which would break the columns."""
    return " ".join((text or "").replace("\t", " ").splitlines())


def walk(node, depth=0):
    """Yields (depth, accessible) for the node and everything below it."""
    yield depth, node
    try:
        count = node.get_child_count()
    except GLib.Error:
        return
    for i in range(count):
        try:
            child = node.get_child_at_index(i)
        except GLib.Error:
            continue
        if child is not None:
            yield from walk(child, depth + 1)


def snapshot(root):
    """What the tree below `root` says now: each accessible's depth, role,
    name and states."""
    seen = []
    for depth, node in walk(root):
        try:
            seen.append((depth, node.get_role_name(), node.get_name(),
                         tuple(node.get_state_set().get_states())))
        except GLib.Error:
            seen.append((depth, None, None, ()))
    return seen


def wait_until_settled(root, seconds):
    """Waits until the tree below `root` reads the same three times running,
    a tenth of a second apart: the window is shown after its controls and
    texts are set, and the toolkit's accessibility bridge catches up a
    moment later."""
    end = time.monotonic() + seconds
    before, same = snapshot(root), 0
    while same < 2 and time.monotonic() < end:
        time.sleep(0.1)
        now = snapshot(root)
        same = same + 1 if now == before else 0
        before = now


def is_listed(node, everything=False):
    if everything:
        return bool(node.get_name())
    role = node.get_role()
    if role in (Atspi.Role.STATUS_BAR, Atspi.Role.COMBO_BOX, Atspi.Role.LIST_ITEM,
                Atspi.Role.TABLE_CELL):
        return True
    return node.get_state_set().contains(Atspi.StateType.FOCUSABLE)


def is_check_box(node, states):
    """Whether the accessible is a check box: checkable, or (a check list's
    cell, as GTK gives it) one that offers to be toggled."""
    if states.contains(Atspi.StateType.CHECKABLE):
        return True
    try:
        action = node.get_action_iface()
        if action is None:
            return False
        return any(action.get_action_name(i) == "toggle" for i in range(action.get_n_actions()))
    except GLib.Error:
        return False


def showing_window(app, title, seconds):
    """The application's showing top-level window of that title, else None.
    A message box (role alert) may carry its text as its name instead of
    its title: with the title "*" the showing alert is taken."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for i in range(app.get_child_count()):
            child = app.get_child_at_index(i)
            if child is None or not child.get_state_set().contains(Atspi.StateType.SHOWING):
                continue
            if child.get_name() == title or (title == "*" and
                                             child.get_role() == Atspi.Role.ALERT):
                return child
        time.sleep(0.3)
    return None


def main(argv):
    if hasattr(sys.stdout, "reconfigure"):
        sys.stdout.reconfigure(encoding="utf-8")
    tree = "--tree" in argv[1:]
    everything = "--all" in argv[1:]
    values = "--values" in argv[1:]
    title = argv[argv.index("--window") + 1] if "--window" in argv[1:] else None
    app = find_application(APPLICATION, WAIT_SECONDS)
    if app is None:
        print(f"no application '{APPLICATION}' with a showing window on the AT-SPI desktop"
              f" within {WAIT_SECONDS} s", file=sys.stderr)
        return 2
    root = app
    if title is not None:
        root = showing_window(app, title, WAIT_SECONDS)
        if root is None:
            print(f"no showing window '{title}' within {WAIT_SECONDS} s", file=sys.stderr)
            return 2
    wait_until_settled(root, WAIT_SECONDS)
    for depth, node in walk(root):
        try:
            states = node.get_state_set()
            role, name = node.get_role_name(), one_field(node.get_name())
            showing = "showing" if states.contains(Atspi.StateType.SHOWING) else "hidden"
            if tree:
                focusable = states.contains(Atspi.StateType.FOCUSABLE)
                print(f"{'  ' * depth}{role!r} name={name!r} {showing}"
                      f"{' focusable' if focusable else ''}")
            elif is_listed(node, everything):
                # A check box (a check list's cell, a check menu item) says
                # whether it is checked, in a fourth column.
                checked = ""
                if is_check_box(node, states):
                    checked = ("\tchecked" if states.contains(Atspi.StateType.CHECKED)
                               else "\tnot checked")
                # With --values a text field's text too, in a fourth column.
                value = ""
                if values and node.get_role() == Atspi.Role.TEXT:
                    value = "\t" + one_field(Atspi.Text.get_text(node, 0, -1))
                print(f"{role}\t{name}\t{showing}{checked}{value}")
        except GLib.Error as error:
            print(f"{'  ' * depth}(unreadable: {error.message})", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
