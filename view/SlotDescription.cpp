#include "view/SlotDescription.h"
#include <QCoreApplication>

namespace {
QString Said(const char *source) { return QCoreApplication::translate("SlotDescription", source); }
} // namespace

QString SlotPlaceText(int slot)
{
    if (IsTableauSlot(slot))
        return Said(QT_TRANSLATE_NOOP("SlotDescription", "colonne %1, carte %2"))
            .arg(SlotColumn(slot))
            .arg(SlotRow(slot));
    if (IsReserveSlot(slot))
        return Said(QT_TRANSLATE_NOOP("SlotDescription", "réserve %1")).arg(slot - FirstReserveSlot + 1);
    return {};
}

QString SlotName(const BoardState &board, int slot)
{
    const CardCode code = IsSlot(slot) ? board.nCardArray[slot] : NoCard;
    if (IsPlayingCard(code))
        return CardName(code);
    if (code == SpentReserveCard)
        return Said(QT_TRANSLATE_NOOP("SlotDescription", "Case vide"));
    return Said(QT_TRANSLATE_NOOP("SlotDescription", "Aucune carte"));
}

bool SlotSelected(const BoardState &board, int slot)
{
    return IsSlot(slot) && board.SelectionActive && board.FirstSelectedSlot == slot
        && IsPlayingCard(board.nCardArray[slot]);
}

QString SlotStateText(const BoardState &board, int slot)
{
    const CardCode code = IsSlot(slot) ? board.nCardArray[slot] : NoCard;
    if (IsPlayingCard(code)) {
        QString state = board.sCarteLibre[slot] ? Said(QT_TRANSLATE_NOOP("SlotDescription", "libre"))
                                                : Said(QT_TRANSLATE_NOOP("SlotDescription", "couverte"));
        if (SlotSelected(board, slot))
            state += Said(QT_TRANSLATE_NOOP("SlotDescription", ", sélectionnée"));
        return state;
    }
    if (code == SpentReserveCard)
        return Said(QT_TRANSLATE_NOOP("SlotDescription", "déjà jouée"));
    return Said(QT_TRANSLATE_NOOP("SlotDescription", "vide"));
}

QString SlotDescription(const BoardState &board, int slot)
{
    if (!IsSlot(slot))
        return {};
    return SlotPlaceText(slot) + QStringLiteral(", ") + SlotStateText(board, slot);
}

QString FaceDescription(int picture)
{
    if (picture == HappyFacePicture)
        return Said(QT_TRANSLATE_NOOP("SlotDescription", "Une paire peut être retirée."));
    if (picture == SadFacePicture)
        return Said(QT_TRANSLATE_NOOP("SlotDescription", "Plus aucune paire ne peut être retirée."));
    return {};
}
