#include "cards/Ucartes.h"
#include <QCoreApplication>

namespace {

QString CardText(const char *source) { return QCoreApplication::translate("Cards", source); }

} // namespace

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
        return CardText(QT_TRANSLATE_NOOP("Cards", "Trèfle"));
    if (code >= 14 && code <= 26)
        return CardText(QT_TRANSLATE_NOOP("Cards", "Carreau"));
    if (code >= 27 && code <= 39)
        return CardText(QT_TRANSLATE_NOOP("Cards", "Coeur"));
    if (code >= 40 && code <= 52)
        return CardText(QT_TRANSLATE_NOOP("Cards", "Pique"));
    if (code == RedJoker || code == BlackJoker)
        return CardText(QT_TRANSLATE_NOOP("Cards", "Joker"));
    return CardText(QT_TRANSLATE_NOOP("Cards", "Inconnu"));
}

// A name is translated whole, from its rank and its suit: "As de Trèfle", "King of Spades".
QString CardName(CardCode code)
{
    static const char *const ranks[RankCount + 1] = {nullptr,
                                                     QT_TRANSLATE_NOOP("Cards", "As"),
                                                     "2",
                                                     "3",
                                                     "4",
                                                     "5",
                                                     "6",
                                                     "7",
                                                     "8",
                                                     "9",
                                                     "10",
                                                     QT_TRANSLATE_NOOP("Cards", "Valet"),
                                                     QT_TRANSLATE_NOOP("Cards", "Dame"),
                                                     QT_TRANSLATE_NOOP("Cards", "Roi")};
    const int rank = CardRank(code);
    if (rank == 0)
        return QStringLiteral("??? ") + SuitName(code);
    return QCoreApplication::translate("Cards", "%1 de %2", "a card's name: its rank, then its suit")
        .arg(CardText(ranks[rank]), SuitName(code));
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
