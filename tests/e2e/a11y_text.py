#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the accessible description of the first object with the given accessible
name in the program's accessibility tree (AT-SPI over D-Bus), the way a screen
reader finds it. Exits 1 when there is no such object.
Usage: a11y_text.py NAME"""
import sys

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"
PROPERTIES = "org.freedesktop.DBus.Properties"


def a11y_bus():
    session = dbus.SessionBus()
    launcher = session.get_object("org.a11y.Bus", "/org/a11y/bus")
    address = launcher.GetAddress(dbus_interface="org.a11y.Bus")
    return dbus.bus.BusConnection(address)


def find(bus, name, path, wanted, depth=0):
    obj = bus.get_object(name, path)
    props = dbus.Interface(obj, PROPERTIES)
    if str(props.Get(ACCESSIBLE, "Name")) == wanted:
        return str(props.Get(ACCESSIBLE, "Description"))
    if depth > 12:
        return None
    for child_name, child_path in dbus.Interface(obj, ACCESSIBLE).GetChildren():
        found = find(bus, child_name, child_path, wanted, depth + 1)
        if found is not None:
            return found
    return None


def main():
    wanted = sys.argv[1]
    bus = a11y_bus()
    root = bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
    for app_name, app_path in dbus.Interface(root, ACCESSIBLE).GetChildren():
        try:
            found = find(bus, app_name, app_path, wanted)
        except dbus.DBusException:
            continue
        if found is not None:
            print(found)
            return 0
    return 1


sys.exit(main())
