// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of the solution window: the pairs of a level-1 game in play order.
#include "cards/BoardState.h"

// One line per pair, "k)", tab, first card, tab, " et", tab, second card, then
// CR LF CR LF. Steps are read from nSolution[52] down to nSolution[1].
Text BuildSolutionListing(const BoardState &board);
