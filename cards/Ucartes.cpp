#include "cards/Ucartes.h"

int CardRank(CardCode code)
{
    if (!IsPlayingCard(code))
        return 0;
    const int r = code % RankCount;
    return r == 0 ? RankCount : r;
}

QString SuitName(CardCode code)
{
    if (code >= 1 && code <= 13)
        return QStringLiteral("Trèfle");
    if (code >= 14 && code <= 26)
        return QStringLiteral("Carreau");
    if (code >= 27 && code <= 39)
        return QStringLiteral("Coeur");
    if (code >= 40 && code <= 52)
        return QStringLiteral("Pique");
    if (code == RedJoker || code == BlackJoker)
        return QStringLiteral("Joker");
    return QStringLiteral("Inconnu");
}

QString CardName(CardCode code)
{
    static const char *const words[RankCount + 1] = {"??? ",   "As de ",    "2 de ",    "3 de ",  "4 de ",
                                                     "5 de ",  "6 de ",     "7 de ",    "8 de ",  "9 de ",
                                                     "10 de ", "Valet de ", "Dame de ", "Roi de "};
    return QString::fromLatin1(words[CardRank(code)]) + SuitName(code);
}

int SlotColumn(int slot) { return (slot - 1) / ColumnHeight + 1; }
int SlotRow(int slot) { return (slot - 1) % ColumnHeight + 1; }
int ColumnSlot(int column, int row) { return (column - 1) * ColumnHeight + row; }

bool IsTableauSlot(int slot) { return slot >= 1 && slot <= TableauSlotCount; }
bool IsReserveSlot(int slot) { return slot >= FirstReserveSlot && slot <= SlotCount; }
bool IsColumnTop(int slot) { return slot % ColumnHeight == 1; }
bool IsColumnBottom(int slot) { return IsTableauSlot(slot) && slot % ColumnHeight == 0; }
bool IsSlot(int slot) { return slot >= 1 && slot <= SlotCount; }
bool IsPlayingCard(CardCode code) { return code >= 1 && code <= 52; }
bool IsDrawableCode(CardCode code) { return IsPlayingCard(code) || code == SpentReserveCard; }
