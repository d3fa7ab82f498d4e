#include "cards/Ucartes.h"

int CardRank(CardCode code)
{
    if (code < 1 || code > 52)
        return 0;
    const int r = code % 13;
    return r == 0 ? 13 : r;
}

QString SuitName(CardCode code)
{
    if (code >= 1 && code <= 13) return QStringLiteral("Trèfle");
    if (code >= 14 && code <= 26) return QStringLiteral("Carreau");
    if (code >= 27 && code <= 39) return QStringLiteral("Coeur");
    if (code >= 40 && code <= 52) return QStringLiteral("Pique");
    if (code == RedJoker || code == BlackJoker) return QStringLiteral("Joker");
    return QStringLiteral("Inconnu");
}

QString CardName(CardCode code)
{
    static const char *const words[14] = {
        "??? ", "As de ", "2 de ", "3 de ", "4 de ", "5 de ", "6 de ", "7 de ",
        "8 de ", "9 de ", "10 de ", "Valet de ", "Dame de ", "Roi de "};
    return QString::fromLatin1(words[CardRank(code)]) + SuitName(code);
}

bool IsTableauSlot(int slot) { return slot >= 1 && slot <= TableauSlotCount; }
bool IsReserveSlot(int slot) { return slot >= FirstReserveSlot && slot <= SlotCount; }
bool IsColumnTop(int slot) { return slot % 6 == 1; }
bool IsSlot(int slot) { return slot >= 1 && slot <= SlotCount; }
bool IsPlayingCard(CardCode code) { return code >= 1 && code <= 52; }
