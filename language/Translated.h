// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Language (language/: Qt Core).
// The core's texts in the language installed: each source through Qt's translator
// (its context and source are those of the catalogue, translations/vellomar_en.ts),
// its arguments put in place, numbers written the language's way.
#include "base/Text.h"
#include <QString>

QString Translated(const Text &text);
// A text of the core's made from a Qt string shown as it is (a path, a name).
Text VerbatimText(const QString &text);
