// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waiting for the modal windows a command opened. None of them runs a loop of its
// own: the command returns at once, and what an answered window leads to comes
// once the answerer has given its answer.
#include "support/ModalAnswerer.h"
#include <QApplication>
#include <QtTest>

// Every answer given and no modal window left open: what they led to is done.
inline void Settle(const ModalAnswerer &answerer)
{
    QTRY_COMPARE(answerer.Pending(), 0);
    QTRY_VERIFY(!QApplication::activeModalWidget());
}
