// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a card sprite shows on top of its card. The classic look has one mark, the
// colours inverted, for all three; the modern looks draw each its own way.
enum class CardMark {
    None,
    Selected, // the card selected first, the replay's pointer, the hint
    Refused,  // a refused pair's flash
    PutBack,  // a card the undo brought back
};
