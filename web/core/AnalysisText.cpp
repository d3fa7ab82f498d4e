// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/AnalysisText.h"
#include "cards/HeadlessTable.h"
#include "cards/PairMoves.h"
#include <charconv>
#include <vector>

namespace {

// Guards against a history longer than any game (26 pairs) many times over.
constexpr long long MaxMoves = 1000;

// Builds the text as decimal numbers, each followed by a space. Nothing in it names a field, so
// the Read functions must ask for the numbers in exactly the order the Write functions put them; a
// change to one side needs the same change to the other.
class Writer {
public:
    void Put(long long value)
    {
        out_ += std::to_string(value);
        out_ += ' ';
    }
    void Put(const SolverPosition &p)
    {
        // Three numbers a slot, then the won flag. Slots count from 1, so index 0 is not sent.
        for (int slot = 1; slot <= SlotCount; ++slot) {
            Put(p.codes[slot]);
            Put(p.free[slot] ? 1 : 0);
            Put(p.shown[slot] ? 1 : 0);
        }
        Put(p.won ? 1 : 0);
    }
    std::string out_;
};

// Takes the numbers back in order, each with the range it must lie in. A failure is remembered in
// ok_ and never cleared, so a caller may read a whole run of fields and ask once at the end.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) { }
    // The next number within [low, high]; a failure stays.
    long long Get(long long low, long long high)
    {
        while (pos_ < text_.size() && text_[pos_] == ' ')
            ++pos_;
        long long value = 0;
        // Stops at the first character that is no digit: "12x" gives 12 and leaves "x" for the
        // next Get to fail on. A number too large for long long is an error as well.
        const auto [end, error] = std::from_chars(text_.data() + pos_, text_.data() + text_.size(), value);
        if (error != std::errc() || value < low || value > high) {
            ok_ = false;
            // The caller still gets a value inside its range, so casts stay in bounds; after a
            // failed Flag, which gives false, the optional part is skipped.
            return low;
        }
        pos_ = static_cast<std::size_t>(end - text_.data());
        return value;
    }
    bool Flag() { return Get(0, 1) != 0; }
    int Slot() { return static_cast<int>(Get(0, SlotCount)); }
    SolverPosition Position()
    {
        SolverPosition p;
        for (int slot = 1; slot <= SlotCount; ++slot) {
            p.codes[slot] = static_cast<CardCode>(Get(INT32_MIN, INT32_MAX));
            p.free[slot] = Flag();
            p.shown[slot] = Flag();
        }
        p.won = Flag();
        return p;
    }
    bool Done()
    {
        // The Writer leaves a space after its last number, so trailing spaces are passed over;
        // anything else left makes the text invalid.
        while (pos_ < text_.size() && text_[pos_] == ' ')
            ++pos_;
        return ok_ && pos_ == text_.size();
    }
    bool Ok() const { return ok_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

// These two must stay each other's inverse: the numbers sent are set here, not taken from the
// order of the enum.
int VerdictNumber(Verdict v) { return v == Verdict::Winnable ? 0 : v == Verdict::Lost ? 1 : 2; }
Verdict VerdictOfNumber(long long n) { return n == 0 ? Verdict::Winnable : n == 1 ? Verdict::Lost : Verdict::Unknown; }

} // namespace

// The history goes as its start and its moves: the slots before each move are those
// of the start with the moves before it played, as the game recorded them.
std::string WriteRequest(const AnalysisRequest &request)
{
    Writer w;
    w.Put(request.now);
    // An optional part is announced by 1 or 0, which tells the reader whether its numbers follow.
    w.Put(request.beforeLastMove ? 1 : 0);
    if (request.beforeLastMove)
        w.Put(*request.beforeLastMove);
    w.Put(request.over ? 1 : 0);
    const BoardState &start = request.history.Start();
    for (int slot = 1; slot <= SlotCount; ++slot) {
        w.Put(start.nCardArray[slot]);
        w.Put(start.sCarteLibre[slot]);
        w.Put(start.sCVisible[slot]);
        w.Put(start.Shown[slot]);
    }
    w.Put(start.Cgagne);
    // The count goes ahead of the moves so that the reader knows where to stop.
    w.Put(static_cast<long long>(request.history.Moves().size()));
    for (const Move &move : request.history.Moves()) {
        w.Put(move.first);
        w.Put(move.second);
    }
    return w.out_;
}

std::optional<AnalysisRequest> ReadRequest(std::string_view text)
{
    Reader r(text);
    AnalysisRequest request;
    request.now = r.Position();
    if (r.Flag())
        request.beforeLastMove = r.Position();
    request.over = r.Flag();
    BoardState start;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        start.nCardArray[slot] = static_cast<CardCode>(r.Get(INT32_MIN, INT32_MAX));
        // The board's flags travel with their stored value, unlike those of a position, which are
        // reduced to 0 or 1.
        start.sCarteLibre[slot] = static_cast<Flag>(r.Get(0, 255));
        start.sCVisible[slot] = static_cast<Flag>(r.Get(0, 255));
        start.Shown[slot] = static_cast<Flag>(r.Get(0, 255));
    }
    start.Cgagne = static_cast<Flag>(r.Get(0, 255));
    // A count above MaxMoves fails here, before any move is replayed.
    const long long count = r.Get(0, MaxMoves);
    // Checked before the replay, since after a failure the fields hold filler values and not the
    // board that was sent.
    if (!r.Ok())
        return std::nullopt;
    // The history needs its start before a move can be added. The replay then works on a copy,
    // which leaves that start unchanged.
    request.history.Begin(start);
    BoardState board = request.history.Start();
    HeadlessTable table;
    for (long long i = 0; i < count; ++i) {
        // The braces matter: they evaluate from left to right, so the first slot is read first.
        // Function arguments would give no such order.
        const Move move{r.Slot(), r.Slot()};
        if (!r.Ok())
            return std::nullopt;
        // Taken before the two clicks, because they change the board and the history keeps the
        // slots as they were before the move.
        const SlotArrays before = board.Slots();
        // A move that does not play is kept all the same: the analysis says what it
        // makes of such a history, as it does on the page's own thread.
        ClickCard(board, table, move.first);
        ClickCard(board, table, move.second);
        request.history.Add(move, before);
    }
    if (!r.Done())
        return std::nullopt;
    return request;
}

// The status is sent as the enum's own number, so both ends must be built with the same order of
// SolutionStatus.
std::string WriteAnalysis(const Analysis &analysis)
{
    Writer w;
    w.Put(static_cast<int>(analysis.status));
    w.Put(analysis.winningPair ? 1 : 0);
    if (analysis.winningPair) {
        w.Put(analysis.winningPair->first);
        w.Put(analysis.winningPair->second);
    }
    w.Put(analysis.beforeLastMove ? 1 : 0);
    if (analysis.beforeLastMove)
        w.Put(VerdictNumber(*analysis.beforeLastMove));
    w.Put(analysis.losing ? 1 : 0);
    if (analysis.losing) {
        w.Put(analysis.losing->number);
        w.Put(analysis.losing->move.first);
        w.Put(analysis.losing->move.second);
        w.Put(analysis.losing->first);
        w.Put(analysis.losing->second);
    }
    return w.out_;
}

std::optional<Analysis> ReadAnalysis(std::string_view text)
{
    Reader r(text);
    Analysis analysis;
    // Unknown serves as the upper bound, so a status declared after it would be refused.
    const long long status = r.Get(0, static_cast<int>(SolutionStatus::Unknown));
    analysis.status = static_cast<SolutionStatus>(status);
    if (r.Flag()) {
        const int first = r.Slot();
        const int second = r.Slot();
        analysis.winningPair = SolverPair{first, second};
    }
    if (r.Flag())
        analysis.beforeLastMove = VerdictOfNumber(r.Get(0, 2));
    if (r.Flag()) {
        LosingMove losing;
        // Moves are numbered from 1 here, so 0 is refused.
        losing.number = static_cast<int>(r.Get(1, MaxMoves));
        losing.move.first = r.Slot();
        losing.move.second = r.Slot();
        losing.first = static_cast<CardCode>(r.Get(INT32_MIN, INT32_MAX));
        losing.second = static_cast<CardCode>(r.Get(INT32_MIN, INT32_MAX));
        analysis.losing = losing;
    }
    // One check is enough: until here the values are only stored, and a failed read throws them
    // all away.
    if (!r.Done())
        return std::nullopt;
    return analysis;
}
