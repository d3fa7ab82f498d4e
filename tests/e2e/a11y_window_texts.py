#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The texts of one window of the running program as a screen reader finds them
(AT-SPI, through pyatspi): the names of its labels, buttons and other parts, one
a line, in the order of the tree. Exits 1 when no window has that title.
Usage: a11y_window_texts.py TITLE"""
import sys

import pyatspi


def names(node, depth=0):
    if node is None or depth > 16:
        return
    try:
        if node.name:
            yield node.name
        for child in node:
            yield from names(child, depth + 1)
    except Exception:  # an object gone while the tree was walked
        return


def main():
    title = sys.argv[1]
    for app in pyatspi.Registry.getDesktop(0):
        try:
            windows = list(app)
        except Exception:
            continue
        for window in windows:
            try:
                if window.name != title:
                    continue
            except Exception:
                continue
            for name in names(window):
                print(name)
            return 0
    return 1


sys.exit(main())
