// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SolverBoards.h"
#include "cards/GameStatus.h"
#include "cards/PairMoves.h"
#include <sstream>

namespace {
// getline yields no last part when the text ends with the separator, so it is added by hand: "1|"
// gives "1" and an empty part. An empty text gives no parts at all.
std::vector<std::string> Split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    if (!text.empty() && text.back() == separator)
        parts.emplace_back();
    return parts;
}

std::vector<std::string> Words(const std::string &text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

// A section left out of the text reads as empty, so a board can be written without any ";".
std::string PartOf(const std::vector<std::string> &parts, std::size_t i) { return i < parts.size() ? parts[i] : ""; }
} // namespace

// The order matters: the cards first, then Shown worked out from them, then the changes, which
// would be overwritten if they came earlier, and the undo copy last so that it holds the changed
// flags. A code that is not a number makes std::stoi throw.
BoardState BoardFromText(const std::string &text)
{
    BoardState b;
    const std::vector<std::string> parts = Split(text, ';');
    const std::vector<std::string> columns = Split(PartOf(parts, 0), '|');
    for (int c = 0; c < static_cast<int>(columns.size()) && c < ColumnCount; ++c) {
        const std::vector<std::string> codes = Words(columns[static_cast<std::size_t>(c)]);
        const int count = static_cast<int>(codes.size());
        for (int row = 1; row <= count && row <= ColumnHeight; ++row) {
            const int s = ColumnSlot(c + 1, row);
            b.nCardArray[s] = std::stoi(codes[static_cast<std::size_t>(row - 1)]);
            b.sCVisible[s] = 1;
            // For the column "40 1", count is 2: code 40 in row 1 is covered and code 1 in row 2
            // is free.
            b.sCarteLibre[s] = row == count ? 1 : 0;
        }
    }
    const std::vector<std::string> reserve = Words(PartOf(parts, 1));
    for (int i = 0; i < ReserveCellCount; ++i) {
        const int s = FirstReserveSlot + i;
        // Cells missing from the text count as "0", so "13" alone fills the first cell and leaves
        // the other three without a card.
        b.nCardArray[s] = std::stoi(i < static_cast<int>(reserve.size()) ? reserve[static_cast<std::size_t>(i)] : "0");
        b.sCVisible[s] = 1;
        b.sCarteLibre[s] = IsPlayingCard(b.nCardArray[s]) ? 1 : 0;
    }
    for (int s = 1; s <= SlotCount; ++s)
        b.Shown[s] = b.sCVisible[s] && b.nCardArray[s] != NoCard;
    for (const std::string &change : Words(PartOf(parts, 2))) {
        // Tested before the slot is read: nothing follows the "!", and std::stoi throws on an
        // empty string.
        if (change == "!") {
            b.Cgagne = 1;
            continue;
        }
        const int s = std::stoi(change.substr(1));
        if (change[0] == '+')
            b.sCarteLibre[s] = 1;
        else if (change[0] == '~')
            b.sCarteLibre[s] = 0;
        else if (change[0] == '-')
            b.Shown[s] = 0;
    }
    SaveUndoCopy(b);
    return b;
}

// The board is a copy, so the caller can go on using its own. Play stops at the first pair that
// fails, and the message names the slot or the pair.
std::string PlayPairs(BoardState board, RecordingPort port, const std::vector<SolverPair> &pairs)
{
    for (const SolverPair &pair : pairs) {
        // Both sprites are checked before the first click, so a hidden second card is reported as
        // such and not as a pair that failed.
        for (const int s : {pair.first, pair.second})
            if (!SlotShown(board, s))
                return "slot " + std::to_string(s) + " is not shown";
        ClickCard(board, port, pair.first);
        ClickCard(board, port, pair.second);
        // LastMove holds the second card clicked first: after the pair 6, 12 it must be {12, 6}.
        if (board.LastMove != std::array<std::int32_t, 2>{pair.second, pair.first})
            return "the pair " + std::to_string(pair.first) + " " + std::to_string(pair.second) + " was not removed";
    }
    return AllTableauCleared(board) ? std::string() : std::string("the tableau is not clear");
}

// Tries each pair on a copy of the board and calls itself on the result, so going back needs no
// undo. A set won flag ends the search, but the answer still depends on the tableau being clear.
bool BruteForceWins(const BoardState &board)
{
    if (board.Cgagne || AllTableauCleared(board))
        return AllTableauCleared(board);
    for (int a = 1; a <= SlotCount; ++a) {
        if (!CanTakeCard(board, a))
            continue;
        // Starting after a tries each pair of slots once, the lower slot clicked first.
        for (int b = a + 1; b <= SlotCount; ++b) {
            if (!CanTakeCard(board, b))
                continue;
            BoardState next = board;
            HeadlessTable table;
            ClickCard(next, table, a);
            ClickCard(next, table, b);
            // Two cards that do not go together leave the slots as they were. Without this test
            // the search would call itself on the same position without end.
            if (next.Slots() != board.Slots() && BruteForceWins(next))
                return true;
        }
    }
    return false;
}

// PartieGG, DealNumber and the stored solution are not compared, so a difference there does not
// make two games unequal.
bool SameGame(const BoardState &a, const BoardState &b)
{
    return a.Slots() == b.Slots() && a.UndoCopy == b.UndoCopy && a.SelectionActive == b.SelectionActive
        && a.FirstSelectedSlot == b.FirstSelectedSlot && a.HighlightedSlot == b.HighlightedSlot
        && a.LastMove == b.LastMove && a.Cgagne == b.Cgagne;
}
