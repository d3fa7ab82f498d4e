// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PositionAnalysis.h"

// Judges a game in progress by running solver searches through a mutex-guarded cache of verdicts.
// AnalyseWith asks about the table first, then about the board before the last move if the table
// is lost, and goes through the history only when the status comes out as NoSolution. Each
// question passes through VerdictOn, which searches only on a cache miss. One unanswered question
// leaves the whole analysis empty, but verdicts already remembered can serve a repeated request
// until newer ones push them out.
std::optional<SolverResult> VerdictCache::Find(const SolverPosition &position) const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    for (const auto &[p, result] : entries_)
        if (p == position)
            return result;
    return std::nullopt;
}

void VerdictCache::Remember(const SolverPosition &position, const SolverResult &result)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    // A position already held keeps its first result and its place in the queue.
    for (const auto &entry : entries_)
        if (entry.first == position)
            return;
    // New entries are appended, so the front one is the oldest.
    if (entries_.size() >= VerdictCacheSize)
        entries_.erase(entries_.begin());
    entries_.emplace_back(position, result);
}

VerdictCache::Entries VerdictCache::All() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return entries_;
}

void VerdictCache::Merge(const Entries &entries)
{
    // The lock is left to Remember: a std::mutex must not be locked twice by one thread, so it
    // cannot be held here.
    for (const auto &[position, result] : entries)
        Remember(position, result);
}

namespace {

// One position's verdict: from the cache, or searched and remembered. None when the
// search was cancelled or ran out of a smaller budget than the full one.
std::optional<SolverResult> VerdictOn(const SolverPosition &p, VerdictCache &cache, long budget,
                                      const std::atomic<bool> *cancel, bool lastWord)
{
    if (std::optional<SolverResult> known = cache.Find(p))
        return known;
    // With no budget only the cache can answer.
    if (budget <= 0)
        return std::nullopt;
    SolverResult result = Solve(p, SolverLimits{budget, cancel});
    if (result.cancelled)
        return std::nullopt;
    // Not remembered, so that a later call with a larger budget searches again instead of finding
    // Unknown.
    if (result.verdict == Verdict::Unknown && !lastWord)
        return std::nullopt;
    cache.Remember(p, result);
    return result;
}

} // namespace

namespace {
std::optional<Analysis> AnalyseWith(const AnalysisRequest &request, VerdictCache &cache, long budget,
                                    const std::atomic<bool> *cancel, bool lastWord)
{
    Analysis analysis;
    if (request.over) {
        analysis.status = SolutionStatus::Won;
        return analysis;
    }
    const std::optional<SolverResult> now = VerdictOn(request.now, cache, budget, cancel, lastWord);
    if (!now)
        return std::nullopt;
    if (now->verdict == Verdict::Winnable && !now->pairs.empty())
        analysis.winningPair = now->pairs.front();
    // The undo matters only when nothing wins from the table.
    if (now->verdict == Verdict::Lost && request.beforeLastMove) {
        const std::optional<SolverResult> before = VerdictOn(*request.beforeLastMove, cache, budget, cancel, lastWord);
        if (!before)
            return std::nullopt;
        analysis.beforeLastMove = before->verdict;
    }
    analysis.status = StatusOf(now->verdict, analysis.beforeLastMove);
    if (analysis.status != SolutionStatus::NoSolution)
        return analysis;
    bool incomplete = false;
    // The callback can only return a verdict, so a search without an answer is flagged in
    // incomplete; from then on it says Unknown without searching, and the move found is dropped
    // below.
    analysis.losing = FindLosingMove(request.history, [&](const BoardState &board) {
        if (incomplete)
            return Verdict::Unknown;
        const std::optional<SolverResult> verdict =
            VerdictOn(PositionFromBoard(board), cache, budget, cancel, lastWord);
        if (!verdict) {
            incomplete = true;
            return Verdict::Unknown;
        }
        return verdict->verdict;
    });
    if (incomplete)
        return std::nullopt;
    return analysis;
}
} // namespace

std::optional<Analysis> Analyse(const AnalysisRequest &request, VerdictCache &cache, long budget,
                                const std::atomic<bool> *cancel)
{
    // At DefaultPositionBudget - 1 a search that runs out still gives none; at
    // DefaultPositionBudget its Unknown is final and remembered.
    return AnalyseWith(request, cache, budget, cancel, budget >= DefaultPositionBudget);
}

std::optional<Analysis> AnalyseToTheEnd(const AnalysisRequest &request, VerdictCache &cache, long budget,
                                        const std::atomic<bool> *cancel)
{
    return AnalyseWith(request, cache, budget, cancel, true);
}
