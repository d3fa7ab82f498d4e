// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The letters in the corners of the court cards: a French deck reads V, D, R (valet,
// dame, roi), an English one J, Q, K. The rest of the deck is the same in both. The
// painting code takes the choice as it is given: it knows nothing of the languages.
enum class IndexLetters {
    French,
    English,
};
