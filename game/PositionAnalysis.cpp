#include "game/PositionAnalysis.h"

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
    for (const auto &entry : entries_)
        if (entry.first == position)
            return;
    if (entries_.size() >= VerdictCacheSize)
        entries_.erase(entries_.begin());
    entries_.emplace_back(position, result);
}

namespace {

// One position's verdict: from the cache, or searched and remembered. None when the
// search was cancelled or ran out of a smaller budget than the full one.
std::optional<SolverResult> VerdictOn(const SolverPosition &p, VerdictCache &cache, long budget,
                                    const std::atomic<bool> *cancel)
{
    if (std::optional<SolverResult> known = cache.Find(p))
        return known;
    if (budget <= 0)
        return std::nullopt;
    SolverResult result = Solve(p, SolverLimits{budget, cancel});
    if (result.cancelled)
        return std::nullopt;
    if (result.verdict == Verdict::Unknown && budget < DefaultPositionBudget)
        return std::nullopt;
    cache.Remember(p, result);
    return result;
}

} // namespace

std::optional<Analysis> Analyse(const AnalysisRequest &request, VerdictCache &cache, long budget,
                                const std::atomic<bool> *cancel)
{
    Analysis analysis;
    if (request.over) {
        analysis.status = SolutionStatus::Won;
        return analysis;
    }
    const std::optional<SolverResult> now = VerdictOn(request.now, cache, budget, cancel);
    if (!now)
        return std::nullopt;
    if (now->verdict == Verdict::Winnable && !now->pairs.empty())
        analysis.winningPair = now->pairs.front();
    // The undo matters only when nothing wins from the table.
    if (now->verdict == Verdict::Lost && request.beforeLastMove) {
        const std::optional<SolverResult> before = VerdictOn(*request.beforeLastMove, cache, budget, cancel);
        if (!before)
            return std::nullopt;
        analysis.beforeLastMove = before->verdict;
    }
    analysis.status = StatusOf(now->verdict, analysis.beforeLastMove);
    if (analysis.status != SolutionStatus::NoSolution)
        return analysis;
    bool incomplete = false;
    analysis.losing = FindLosingMove(request.history, [&](const BoardState &board) {
        if (incomplete)
            return Verdict::Unknown;
        const std::optional<SolverResult> verdict = VerdictOn(PositionFromBoard(board), cache, budget, cancel);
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
