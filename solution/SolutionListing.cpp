#include "solution/SolutionListing.h"
#include <QCoreApplication>

// Only a damaged settings or game file can put odd values into the solution arrays:
// - an nSolution entry outside 0..52 names no slot: the step is skipped like an
//   unused one, and it never indexes vSolution;
// - a vSolution entry that is not a card code is still listed, under the name
//   CardName gives it ("??? Inconnu", "??? Joker"), so the pairs stay numbered as
//   the replay will play them and the player sees the file is damaged.
// A skipped step would leave its pair half-written; the half that remains is
// given a numbered line of its own, so the next pair still starts a fresh line.
// For every sound solution the text is exactly the one described in the header.
QString BuildSolutionListing(const BoardState &board)
{
    QString text;
    const QString between = QLatin1String("\t ")
        + QCoreApplication::translate("SolutionListing", "et", "between a pair's two cards") + u'\t';
    int k = 0;
    QString pendingFirst; // the even step's name, waiting for its odd partner
    bool lineOpen = false;

    auto closeHalfLine = [&] {
        if (!lineOpen)
            return;
        text += QString::number(k) + QLatin1String(")\t") + pendingFirst + QLatin1String("\r\n\r\n");
        lineOpen = false;
    };

    for (int n = SlotCount; n >= 1; --n) {
        const int s = board.nSolution[n];
        // The second test reads vSolution at index n itself: every dealt slot holds a card.
        if (s == 0 || board.vSolution[n] == 0)
            continue;
        if (s < 0 || s > SlotCount)
            continue;
        const QString name = CardName(board.vSolution[s]);
        if (n % 2 == 0) {
            closeHalfLine();
            ++k;
            pendingFirst = name;
            lineOpen = true;
        } else if (lineOpen) {
            text +=
                QString::number(k) + QLatin1String(")\t") + pendingFirst + between + name + QLatin1String("\r\n\r\n");
            lineOpen = false;
        } else {
            ++k;
            text += QString::number(k) + QLatin1String(")\t") + name + QLatin1String("\r\n\r\n");
        }
    }
    closeHalfLine();
    return text;
}
