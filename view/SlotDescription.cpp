#include "view/SlotDescription.h"

QString SlotPlaceText(int slot)
{
    if (IsTableauSlot(slot))
        return QStringLiteral("colonne %1, carte %2").arg(SlotColumn(slot)).arg(SlotRow(slot));
    if (IsReserveSlot(slot))
        return QStringLiteral("réserve %1").arg(slot - FirstReserveSlot + 1);
    return {};
}

QString SlotName(const BoardState &board, int slot)
{
    const CardCode code = IsSlot(slot) ? board.nCardArray[slot] : NoCard;
    if (IsPlayingCard(code))
        return CardName(code);
    if (code == SpentReserveCard)
        return QStringLiteral("Case vide");
    return QStringLiteral("Aucune carte");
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
        QString state = board.sCarteLibre[slot] ? QStringLiteral("libre") : QStringLiteral("couverte");
        if (SlotSelected(board, slot))
            state += QStringLiteral(", sélectionnée");
        return state;
    }
    if (code == SpentReserveCard)
        return QStringLiteral("déjà jouée");
    return QStringLiteral("vide");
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
        return QStringLiteral("Une paire peut être retirée.");
    if (picture == SadFacePicture)
        return QStringLiteral("Plus aucune paire ne peut être retirée.");
    return {};
}
