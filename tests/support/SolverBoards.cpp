#include "support/SolverBoards.h"
#include "cards/GameStatus.h"
#include "cards/PairMoves.h"
#include <QStringList>

BoardState BoardFromText(const QString &text)
{
    BoardState b;
    b.SpriteCount = SlotCount;
    const QStringList parts = text.split(u';');
    const QStringList columns = parts.value(0).split(u'|');
    for (int c = 0; c < columns.size() && c < ColumnCount; ++c) {
        const QStringList codes = columns[c].split(u' ', Qt::SkipEmptyParts);
        for (int row = 1; row <= codes.size() && row <= ColumnHeight; ++row) {
            const int s = ColumnSlot(c + 1, row);
            b.nCardArray[s] = codes[row - 1].toInt();
            b.sCVisible[s] = 1;
            b.sCarteLibre[s] = row == codes.size() ? 1 : 0;
        }
    }
    const QStringList reserve = parts.value(1).split(u' ', Qt::SkipEmptyParts);
    for (int i = 0; i < ReserveCellCount; ++i) {
        const int s = FirstReserveSlot + i;
        b.nCardArray[s] = reserve.value(i, QStringLiteral("0")).toInt();
        b.sCVisible[s] = 1;
        b.sCarteLibre[s] = IsPlayingCard(b.nCardArray[s]) ? 1 : 0;
    }
    for (int s = 1; s <= SlotCount; ++s)
        b.Shown[s] = b.sCVisible[s] && b.nCardArray[s] != NoCard;
    for (const QString &change : parts.value(2).split(u' ', Qt::SkipEmptyParts)) {
        const int s = change.mid(1).toInt();
        if (change == QStringLiteral("!"))
            b.Cgagne = 1;
        else if (change.startsWith(u'+'))
            b.sCarteLibre[s] = 1;
        else if (change.startsWith(u'~'))
            b.sCarteLibre[s] = 0;
        else if (change.startsWith(u'-'))
            b.Shown[s] = 0;
    }
    SaveUndoCopy(b);
    return b;
}

QString PlayPairs(BoardState board, RecordingPort port, const std::vector<SolverPair> &pairs)
{
    for (const SolverPair &pair : pairs) {
        for (const int s : {pair.first, pair.second})
            if (!SlotShown(board, s))
                return QStringLiteral("slot %1 is not shown").arg(s);
        ClickCard(board, port, pair.first);
        ClickCard(board, port, pair.second);
        if (board.LastMove != std::array<std::int32_t, 2>{pair.second, pair.first})
            return QStringLiteral("the pair %1 %2 was not removed").arg(pair.first).arg(pair.second);
    }
    return AllTableauCleared(board) ? QString() : QStringLiteral("the tableau is not clear");
}

bool BruteForceWins(const BoardState &board)
{
    if (board.Cgagne || AllTableauCleared(board))
        return AllTableauCleared(board);
    auto clickable = [&](int s) {
        return SlotShown(board, s) && board.sCarteLibre[s] && IsPlayingCard(board.nCardArray[s]);
    };
    for (int a = 1; a <= SlotCount; ++a) {
        if (!clickable(a))
            continue;
        for (int b = a + 1; b <= SlotCount; ++b) {
            if (!clickable(b))
                continue;
            BoardState next = board;
            HeadlessTable table;
            ClickCard(next, table, a);
            ClickCard(next, table, b);
            if (next.Slots() != board.Slots() && BruteForceWins(next))
                return true;
        }
    }
    return false;
}

bool SameGame(const BoardState &a, const BoardState &b)
{
    return a.Slots() == b.Slots() && a.UndoCopy == b.UndoCopy && a.SelectionActive == b.SelectionActive
        && a.FirstSelectedSlot == b.FirstSelectedSlot && a.HighlightedSlot == b.HighlightedSlot
        && a.LastMove == b.LastMove && a.Cgagne == b.Cgagne;
}
