// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/Ucartes.h"

int CardRank(CardCode code)
{
    // Rank 0 stands for whatever is not a playing card; CardName relies on it.
    if (!IsPlayingCard(code))
        return 0;
    // The last card of each suit divides evenly: code 26 leaves 0 and becomes 13, while code 14
    // leaves 1, an ace.
    const int r = code % RankCount;
    return r == 0 ? RankCount : r;
}

Text SuitName(CardCode code)
{
    if (code >= 1 && code <= 13)
        return TEXT_NOOP("Cards", "Trèfle");
    if (code >= 14 && code <= 26)
        return TEXT_NOOP("Cards", "Carreau");
    if (code >= 27 && code <= 39)
        return TEXT_NOOP("Cards", "Coeur");
    if (code >= 40 && code <= 52)
        return TEXT_NOOP("Cards", "Pique");
    if (code == RedJoker || code == BlackJoker)
        return TEXT_NOOP("Cards", "Joker");
    return TEXT_NOOP("Cards", "Inconnu");
}

// A name is translated whole, from its rank and its suit: "As de Trèfle", "King of Spades".
Text CardName(CardCode code)
{
    const int rank = CardRank(code);
    if (rank == 0)
        return Text::Joined({Text::Verbatim("??? "), SuitName(code)});
    Text rankWord;
    switch (rank) {
    case 1: rankWord = TEXT_NOOP("Cards", "As"); break;
    case 11: rankWord = TEXT_NOOP("Cards", "Valet"); break;
    case 12: rankWord = TEXT_NOOP("Cards", "Dame"); break;
    case 13: rankWord = TEXT_NOOP("Cards", "Roi"); break;
    // Ranks 2 to 10 are plain digits, which need no translation.
    default: rankWord = Text::Verbatim(std::to_string(rank)); break;
    }
    // The numbered places let a translation put the suit before the rank. Code 40 gives "As de
    // Pique".
    return Text(TEXT_NOOP3("Cards", "%1 de %2", "a card's name: its rank, then its suit"))
        .Arg(std::move(rankWord))
        .Arg(SuitName(code));
}

// For tableau slots these three agree: with a height of 6, slot 8 is column 2, row 2, and
// ColumnSlot gives 6 + 2 = 8. None checks its range.
int SlotColumn(int slot) { return (slot - 1) / ColumnHeight + 1; }
int SlotRow(int slot) { return (slot - 1) % ColumnHeight + 1; }
int ColumnSlot(int column, int row) { return (column - 1) * ColumnHeight + row; }
