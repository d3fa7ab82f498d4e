// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The items of the menu bar and of the menus as a screen reader reads them: named
// after their captions without the marks of the letters pressed with Alt (Qt's own
// items drop only the first mark, and "&Nouvelle &partie niveau 1" has two),
// with their state (checked, greyed, the one under the mouse), their shortcut, and
// the press or the opening of their menu. The captions shown keep their marks.

// Makes the menu items known to Qt's accessibility; once, before they are asked for.
void InstallMenuAccessibility();
