// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution/SolutionListing.h"

// Only a damaged settings or game file can put odd values into the solution arrays:
// - an nSolution entry outside 0..52 names no slot: the step is skipped like an
//   unused one, and it never indexes vSolution;
// - a vSolution entry that is not a card code is still listed, under the name
//   CardName gives it ("??? Inconnu", "??? Joker"), so the pairs stay numbered as
//   the replay will play them and the player sees the file is damaged.
// A skipped step would leave its pair half-written; the half that remains is
// given a numbered line of its own, so the next pair still starts a fresh line.
// For every sound solution the text is exactly the one described in the header.
Text BuildSolutionListing(const BoardState &board)
{
    std::vector<Text> text;
    int k = 0;
    Text pendingFirst; // the even step's name, waiting for its odd partner
    bool lineOpen = false;

    const auto lineStart = [&] { text.push_back(Text::Verbatim(std::to_string(k) + ")\t")); };
    const auto lineEnd = [&] { text.push_back(Text::Verbatim("\r\n\r\n")); };
    auto closeHalfLine = [&] {
        if (!lineOpen)
            return;
        lineStart();
        text.push_back(pendingFirst);
        lineEnd();
        lineOpen = false;
    };

    for (int n = SlotCount; n >= 1; --n) {
        const int s = board.nSolution[n];
        // The second test reads vSolution at index n itself: every dealt slot holds a card.
        if (s == 0 || board.vSolution[n] == 0)
            continue;
        if (s < 0 || s > SlotCount)
            continue;
        Text name = CardName(board.vSolution[s]);
        if (n % 2 == 0) {
            closeHalfLine();
            ++k;
            pendingFirst = std::move(name);
            lineOpen = true;
        } else if (lineOpen) {
            lineStart();
            text.push_back(pendingFirst);
            text.push_back(Text::Verbatim("\t "));
            text.push_back(TEXT_NOOP3("SolutionListing", "et", "between a pair's two cards"));
            text.push_back(Text::Verbatim("\t"));
            text.push_back(std::move(name));
            lineEnd();
            lineOpen = false;
        } else {
            ++k;
            lineStart();
            text.push_back(std::move(name));
            lineEnd();
        }
    }
    closeHalfLine();
    return Text::Joined(std::move(text));
}
