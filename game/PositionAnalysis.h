// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (game/: the standard library alone).
// What the solver says of a game in progress, as the solution line shows it: can
// the table still be won (and by which pair first, for the hint), would the undo
// help, and which move lost the game. Asked from any thread: the window asks
// within a frame's budget, and a worker thread with the full one when that was
// not enough. The verdicts found are kept in a cache both can share.
#include "game/LosingMove.h"
#include "game/MoveHistory.h"
#include "solver/Solver.h"
#include "solver/StatusLine.h"
#include <atomic>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

// What the analysis of a game needs, copied out of it: it can go to another thread.
struct AnalysisRequest {
    SolverPosition now;
    std::optional<SolverPosition> beforeLastMove; // when the undo can act
    MoveHistory history;                          // where the move that lost the game is looked for
    bool over = false;                            // won, or the tableau already clear
    bool operator==(const AnalysisRequest &other) const
    {
        return now == other.now && beforeLastMove == other.beforeLastMove && over == other.over
            && history.Moves() == other.history.Moves();
    }
};

struct Analysis {
    SolutionStatus status = SolutionStatus::Unknown; // never Analysing
    std::optional<SolverPair> winningPair;           // Winnable: the first pair of a winning sequence
    std::optional<Verdict> beforeLastMove;           // the verdict on the board the undo brings back, when asked
    std::optional<LosingMove> losing;                // NoSolution: the move that lost the game, when known
};

// The latest verdicts, newest last, shared between threads.
class VerdictCache {
public:
    using Entries = std::vector<std::pair<SolverPosition, SolverResult>>;
    std::optional<SolverResult> Find(const SolverPosition &position) const;
    void Remember(const SolverPosition &position, const SolverResult &result);
    // What it holds, oldest first; and what another cache learnt, taken in.
    Entries All() const;
    void Merge(const Entries &entries);

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<SolverPosition, SolverResult>> entries_;
};

// Enough for the table, the board before the last pair, a few undone steps and the
// boards the move that lost the game is looked for in.
constexpr std::size_t VerdictCacheSize = 24;

// The analysis, from the cache and from searches of at most `budget` positions each.
// None when a search was cancelled, or ran out of a budget smaller than the full one
// (DefaultPositionBudget): the caller asks again with the full budget, off the
// window's thread. With the full budget a search that runs out gives Unknown: for
// the table itself the status, along the history a verdict that counts as not lost.
std::optional<Analysis> Analyse(const AnalysisRequest &request, VerdictCache &cache, long budget,
                                const std::atomic<bool> *cancel = nullptr);
// The same where the budget is the last word, however small: a search that runs out
// gives Unknown. None only when cancelled.
std::optional<Analysis> AnalyseToTheEnd(const AnalysisRequest &request, VerdictCache &cache, long budget,
                                        const std::atomic<bool> *cancel = nullptr);
