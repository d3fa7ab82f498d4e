#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The cards of the running game as a screen reader finds them (AT-SPI, through
pyatspi): one line per card, "<description>|<name>|<states>", in the order of
the tree; states are the card's own among selected, focused and showing. The
game may speak French or English: the places of both are cards.
Exits 1 when the program is not in the tree.
Usage: a11y_cards.py"""
import sys

import pyatspi

OWN_STATES = (
    (pyatspi.STATE_SELECTED, "sélectionnée"),
    (pyatspi.STATE_FOCUSED, "focus"),
    (pyatspi.STATE_SHOWING, "montrée"),
)


def cards(node, depth=0):
    """The push buttons whose description gives a place on the table."""
    if node is None or depth > 14:
        return
    try:
        description = node.description or ""
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and (
            description.startswith(("colonne ", "réserve ", "column ", "reserve "))
        ):
            yield node
            return
        for child in node:
            yield from cards(child, depth + 1)
    except Exception:  # an object gone while the tree was walked
        return


def main():
    desktop = pyatspi.Registry.getDesktop(0)
    # A copy of the game that has quit may linger in the registry for a while:
    # the running one is the one with cards.
    for app in desktop:
        try:
            if app is None or (app.name or "").lower() != "vellomar":
                continue
            lines = []
            for card in cards(app):
                states = card.getState()
                own = [word for state, word in OWN_STATES if states.contains(state)]
                lines.append(f"{card.description}|{card.name}|{','.join(own)}")
        except Exception:
            continue
        if lines:
            print("\n".join(lines))
            return 0
    return 1


sys.exit(main())
