// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/Solver.h"
#include <bit>
#include <cstdint>
#include <memory>

SolverPosition PositionFromBoard(const BoardState &board)
{
    SolverPosition p;
    for (int s = 1; s <= SlotCount; ++s) {
        p.codes[s] = board.nCardArray[s];
        p.free[s] = board.sCarteLibre[s] != 0;
        p.shown[s] = board.Shown[s] != 0;
    }
    p.won = board.Cgagne != 0;
    return p;
}

SolverPosition PositionBeforeMove(const BoardState &board, const SlotArrays &before, std::array<int, 2> move)
{
    SolverPosition p;
    for (int s = 1; s <= SlotCount; ++s) {
        p.codes[s] = before.nCardArray[s];
        p.free[s] = before.sCarteLibre[s] != 0;
        p.shown[s] = board.Shown[s] != 0;
    }
    // The undo shows or hides only the two sprites of the pair it puts back.
    for (const int s : move)
        if (IsSlot(s) && before.nCardArray[s] != NoCard)
            p.shown[s] = before.sCVisible[s] != 0;
    return p;
}

namespace {

// A set of slots: bit s for slot s (1..52).
using Mask = std::uint64_t;

constexpr Mask Bit(int slot) { return Mask{1} << slot; }

constexpr Mask Range(int from, int to)
{
    Mask m = 0;
    for (int s = from; s <= to; ++s)
        m |= Bit(s);
    return m;
}

constexpr Mask TableauMask = Range(1, TableauSlotCount);
constexpr Mask ReserveMask = Range(FirstReserveSlot, SlotCount);

// Slots that the removal of the slot below them frees: rows 1..5 of every column.
constexpr Mask UncoveredByBelow()
{
    Mask m = 0;
    for (int s = 1; s < TableauSlotCount; ++s)
        if (s % ColumnHeight != 0)
            m |= Bit(s);
    return m;
}

int Lowest(Mask m) { return std::countr_zero(m); }

// The fixed facts of a position; what changes in play is only the set of removed slots.
struct Game {
    Mask clickable = 0; // cards that are, or may become, clickable
    Mask freeNow = 0;   // of those, the ones free in the position
    Mask mustClear = 0; // tableau slots holding anything: all must be emptied to win
    Mask rank[RankCount + 1] = {};
    bool hopeless = false; // a tableau slot no click can ever empty
};

Game Analyse(const SolverPosition &p)
{
    Game g;
    for (int s = 1; s <= SlotCount; ++s) {
        const CardCode code = p.codes[s];
        if (IsTableauSlot(s) && code != NoCard)
            g.mustClear |= Bit(s);
        // A tableau card can be taken once the cards below it are gone; nothing frees a
        // reserve card, so a reserve cell that is not free now never will be.
        const bool clickable = CardTakeable(code, p.free[s] || IsTableauSlot(s), p.shown[s]);
        if (!clickable)
            continue;
        g.clickable |= Bit(s);
        g.rank[CardRank(code)] |= Bit(s);
        if (p.free[s])
            g.freeNow |= Bit(s);
    }
    // A tableau card becomes free only when the card below it in its column is
    // removed, so every card of the tableau needs a chain of clickable cards under it
    // down to a free one. A code outside 1..52, a hidden card or an empty slot below
    // a covered card breaks the chain for good.
    bool reachable = false;
    for (int s = TableauSlotCount; s >= 1; --s) {
        if (IsColumnBottom(s))
            reachable = false;
        const bool clickable = (g.clickable & Bit(s)) != 0;
        reachable = clickable && ((g.freeNow & Bit(s)) || reachable);
        if ((g.mustClear & Bit(s)) && !reachable)
            g.hopeless = true;
    }
    return g;
}

// The positions already proved lost: an open-addressing hash set of removed-slot sets.
class LostTable {
public:
    LostTable() { Grow(); }

    bool Contains(Mask key) const
    {
        const Mask stored = key | 1; // slot 0 is never removed: bit 0 marks a used entry
        for (std::size_t i = Hash(stored) & mask_;; i = (i + 1) & mask_) {
            if (keys_[i] == stored)
                return true;
            if (keys_[i] == 0)
                return false;
        }
    }
    void Insert(Mask key)
    {
        if (2 * (count_ + 1) > capacity_)
            Grow();
        Place(key | 1);
        ++count_;
    }

private:
    static std::size_t Hash(Mask k)
    {
        k ^= k >> 33;
        k *= 0xff51afd7ed558ccdULL;
        k ^= k >> 33;
        return static_cast<std::size_t>(k);
    }
    void Place(Mask stored)
    {
        std::size_t i = Hash(stored) & mask_;
        while (keys_[i] != 0 && keys_[i] != stored)
            i = (i + 1) & mask_;
        keys_[i] = stored;
    }
    void Grow()
    {
        const std::size_t old = capacity_;
        std::unique_ptr<Mask[]> oldKeys = std::move(keys_);
        capacity_ = old ? old * 2 : 1024;
        mask_ = capacity_ - 1;
        keys_ = std::make_unique<Mask[]>(capacity_);
        for (std::size_t i = 0; i < old; ++i)
            if (oldKeys[i] != 0)
                Place(oldKeys[i]);
    }

    std::unique_ptr<Mask[]> keys_;
    std::size_t capacity_ = 0;
    std::size_t mask_ = 0;
    std::size_t count_ = 0;
};

class Search {
public:
    Search(const Game &game, const SolverLimits &limits) : g_(game), limits_(limits) { }

    SolverResult Run()
    {
        SolverResult result;
        const bool won = Dfs(0);
        result.positions = positions_;
        if (won) {
            result.verdict = Verdict::Winnable;
            result.pairs = std::move(path_);
        } else {
            result.verdict = stopped_ ? Verdict::Unknown : Verdict::Lost;
            result.cancelled = cancelled_;
        }
        return result;
    }

private:
    static constexpr Mask Uncoverable = UncoveredByBelow();

    Mask Playable(Mask removed) const
    {
        return g_.clickable & ~removed & (g_.freeNow | ((removed >> 1) & Uncoverable));
    }

    void Pair(Mask &removed, int a, int b)
    {
        path_.push_back({a, b});
        removed |= Bit(a) | Bit(b);
    }

    // Ranks whose tableau cards are all clickable now are settled at once: pairing
    // them among themselves (and the odd one with a reserve card) costs nothing that
    // any other pair needs, and only frees more cards, so a winning sequence from here
    // exists exactly when one starting with those pairs does.
    Mask SettleFreeRanks(Mask removed)
    {
        for (bool settled = true; settled;) {
            settled = false;
            const Mask playable = Playable(removed);
            for (int r = 1; r <= RankCount; ++r) {
                Mask t = g_.rank[r] & TableauMask & ~removed;
                if (t == 0 || (t & ~playable) != 0)
                    continue;
                if (std::popcount(t) % 2 == 1) {
                    const Mask reserve = g_.rank[r] & ReserveMask & ~removed;
                    if (reserve == 0)
                        continue; // left to the parity test
                    const int a = Lowest(t);
                    t &= t - 1;
                    Pair(removed, a, Lowest(reserve));
                }
                while (t != 0) {
                    const int a = Lowest(t);
                    t &= t - 1;
                    const int b = Lowest(t);
                    t &= t - 1;
                    Pair(removed, a, b);
                }
                settled = true;
            }
        }
        return removed;
    }

    // A rank with an odd number of tableau cards left and no reserve card can never be cleared.
    bool ParityDead(Mask removed) const
    {
        for (int r = 1; r <= RankCount; ++r) {
            const Mask left = g_.rank[r] & ~removed;
            if (std::popcount(left & TableauMask) % 2 == 1 && (left & ReserveMask) == 0)
                return true;
        }
        return false;
    }

    bool OutOfBudget()
    {
        if (++positions_ > limits_.maxPositions) {
            stopped_ = true;
            return true;
        }
        if (limits_.cancel && positions_ % 256 == 0 && limits_.cancel->load(std::memory_order_relaxed)) {
            stopped_ = cancelled_ = true;
            return true;
        }
        return false;
    }

    bool Dfs(Mask removed)
    {
        const std::size_t pathLength = path_.size();
        removed = SettleFreeRanks(removed);
        if ((g_.mustClear & ~removed) == 0)
            return true;
        if (ParityDead(removed) || lost_.Contains(removed) || stopped_ || OutOfBudget()) {
            path_.resize(pathLength);
            return false;
        }
        const Mask playable = Playable(removed);
        // Two tableau cards first: a reserve card spent is gone for good. Reserve
        // cards of one rank stand for each other, so only the first one is tried.
        for (int pass = 0; pass < 2; ++pass) {
            for (int r = 1; r <= RankCount; ++r) {
                const Mask tableau = playable & g_.rank[r] & TableauMask;
                if (tableau == 0)
                    continue;
                if (pass == 0) {
                    for (Mask a = tableau; a != 0; a &= a - 1)
                        for (Mask b = a & (a - 1); b != 0; b &= b - 1)
                            if (Try(removed, Lowest(a), Lowest(b)))
                                return true;
                } else {
                    const Mask reserve = playable & g_.rank[r] & ReserveMask;
                    if (reserve == 0)
                        continue;
                    for (Mask a = tableau; a != 0; a &= a - 1)
                        if (Try(removed, Lowest(a), Lowest(reserve)))
                            return true;
                }
                if (stopped_)
                    break;
            }
            if (stopped_)
                break;
        }
        if (!stopped_)
            lost_.Insert(removed);
        path_.resize(pathLength);
        return false;
    }

    bool Try(Mask removed, int a, int b)
    {
        path_.push_back({a, b});
        if (Dfs(removed | Bit(a) | Bit(b)))
            return true;
        path_.pop_back();
        return false;
    }

    const Game &g_;
    const SolverLimits &limits_;
    std::vector<SolverPair> path_;
    LostTable lost_;
    long positions_ = 0;
    bool stopped_ = false;
    bool cancelled_ = false;
};

} // namespace

SolverResult Solve(const SolverPosition &position, const SolverLimits &limits)
{
    const Game game = Analyse(position);
    if (position.won) {
        // No click is taken any more: the game stands as it is.
        SolverResult r;
        r.verdict = game.mustClear == 0 ? Verdict::Winnable : Verdict::Lost;
        return r;
    }
    if (game.hopeless && game.mustClear != 0) {
        SolverResult r;
        r.verdict = Verdict::Lost;
        return r;
    }
    return Search(game, limits).Run();
}
