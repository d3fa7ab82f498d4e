#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Presses a control of the running game as a screen reader's user does, through
its accessible action (AT-SPI, with pyatspi): the first button whose name is the
text given, or whose description begins with it (a card: "colonne 1, carte 6").
Works whatever the display: X11 or Wayland. Exits 1 when nothing matches.
Usage: a11y_press.py TEXT"""
import sys

import pyatspi


def controls(node, depth=0):
    if node is None or depth > 16:
        return
    try:
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            yield node
        for child in node:
            yield from controls(child, depth + 1)
    except Exception:  # an object gone while the tree was walked
        return


def main():
    wanted = sys.argv[1]
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is None or (app.name or "").lower() != "vellomar":
                continue
            for control in controls(app):
                name = control.name or ""
                description = control.description or ""
                if name == wanted or description.startswith(wanted + ",") or description == wanted:
                    action = control.queryAction()
                    action.doAction(0)
                    return 0
        except Exception:
            continue
    return 1


sys.exit(main())
