// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The listing of the solution window, byte for byte, and what it makes of damaged solutions.
#include "solution/SolutionListing.h"
#include "support/DoctestPrintArrays.h"
#include <climits>
#include <doctest/doctest.h>
#include <initializer_list>
#include <string>
#include <vector>

TEST_SUITE_BEGIN("solution listing");

namespace {

// A board whose solution is given as (step, slot, code) triples; every other entry is 0.
struct Step {
    int n;
    int slot;
    CardCode code;
};

BoardState BoardWith(std::initializer_list<Step> steps)
{
    BoardState b;
    b.PartieGG = 1;
    for (const Step &st : steps) {
        b.nSolution[st.n] = st.slot;
        if (st.slot >= 1 && st.slot <= SlotCount)
            b.vSolution[st.slot] = st.code;
    }
    // The listing tests vSolution at the step's own index too: a real deal fills all of it.
    for (int s = 1; s <= SlotCount; ++s)
        if (b.vSolution[s] == 0)
            b.vSolution[s] = 1;
    return b;
}

// Two pairs. Pair 1: steps 1 (slot 42, queen of hearts) and 2 (slot 48, queen of spades).
// Pair 2: steps 3 (slot 6, ace of clubs) and 4 (slot 49, ace of diamonds).
BoardState TwoPairs() { return BoardWith({{1, 42, 38}, {2, 48, 51}, {3, 6, 1}, {4, 49, 14}}); }

std::string Listing(const BoardState &board) { return BuildSolutionListing(board).French(); }

// The lines of a listing, each without the CR LF CR LF that ends it.
std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find("\r\n\r\n", from)) != std::string::npos; from = end + 4)
        lines.push_back(text.substr(from, end - from));
    lines.push_back(text.substr(from));
    return lines;
}

const std::string QueenSpades = "Dame de Pique";
const std::string QueenHearts = "Dame de Coeur";

} // namespace

TEST_CASE("no solution, no text")
{
    BoardState b;
    CHECK(BuildSolutionListing(b).French().empty());
}

TEST_CASE("two pairs, byte for byte: the pair put down last is played first")
{
    CHECK(Listing(TwoPairs())
          == "1)\tAs de Carreau\t et\tAs de Trèfle\r\n\r\n"
             "2)\tDame de Pique\t et\tDame de Coeur\r\n\r\n");
}

TEST_CASE("a whole 24-pair deal: line 1 is the last pair, the leftovers are never listed")
{
    // 24 pairs: steps 49..52 unused. Pair p is the p-th put down; line 1 is pair 24.
    BoardState b;
    b.PartieGG = 1;
    for (int p = 1; p <= 24; ++p) {
        const int first = p;        // tableau slots 1..24 hold the first cards
        const int partner = 24 + p; // slots 25..48 their partners
        b.nSolution[2 * p - 1] = first;
        b.nSolution[2 * p] = partner;
        const int rank = (p - 1) % 12 + 1;
        b.vSolution[first] = p <= 12 ? rank : rank + 26;
        b.vSolution[partner] = b.vSolution[first] + 13;
    }
    for (int s = 49; s <= 52; ++s)
        b.vSolution[s] = 13 * (s - 48); // the kings, leftovers
    const std::string text = Listing(b);
    const std::vector<std::string> lines = Lines(text);
    REQUIRE(lines.size() == 25); // 24 lines and the empty rest after the last CR LF pair
    CHECK(lines.back().empty());
    CHECK(lines.front() == "1)\t" + QueenSpades + "\t et\t" + QueenHearts);
    CHECK(lines[23] == "24)\tAs de Carreau\t et\tAs de Trèfle");
    CHECK(text.find("Roi") == std::string::npos);
}

TEST_CASE("reserve steps are listed like any other")
{
    // A 26-pair shape: step 52 is used.
    const BoardState b = BoardWith({{51, 42, 38}, {52, 50, 51}});
    CHECK(Listing(b) == "1)\t" + QueenSpades + "\t et\t" + QueenHearts + "\r\n\r\n");
}

TEST_CASE("a step is skipped when vSolution at its own index is 0")
{
    // The second test reads vSolution[n], not vSolution[nSolution[n]].
    BoardState b = TwoPairs();
    b.vSolution[4] = 0; // step 4 is skipped, its partner step 3 stands alone
    CHECK(Listing(b) == "1)\tAs de Trèfle\r\n\r\n2)\tDame de Pique\t et\tDame de Coeur\r\n\r\n");
}

TEST_CASE("a damaged slot number is skipped, and the half left gets a line of its own")
{
    struct Case {
        std::string name;
        int badSlot;
        int step;
        std::string expected;
    };
    const std::string pair2 = "\t et\tDame de Coeur\r\n\r\n";
    // Even step damaged: the odd partner gets a line of its own, the next pair stays aligned.
    const std::string evenDamaged = "1)\tAs de Trèfle\r\n\r\n2)\tDame de Pique" + pair2;
    // Odd step damaged: the even step's half line is closed before the next pair.
    const std::string oddDamaged = "1)\tAs de Carreau\r\n\r\n2)\tDame de Pique" + pair2;
    const Case cases[] = {
        {"even 53", 53, 4, evenDamaged},
        {"even -1", -1, 4, evenDamaged},
        {"even 1000", 1000, 4, evenDamaged},
        {"even INT32_MIN", INT32_MIN, 4, evenDamaged},
        {"even INT32_MAX", INT32_MAX, 4, evenDamaged},
        {"odd 53", 53, 3, oddDamaged},
        {"odd -1", -1, 3, oddDamaged},
        {"odd 1000", 1000, 3, oddDamaged},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        BoardState b = TwoPairs();
        b.nSolution[c.step] = c.badSlot;
        CHECK(Listing(b) == c.expected);
    }
}

TEST_CASE("the last step alone still ends its line")
{
    // The odd step 1 damaged: the text still ends with CR LF CR LF.
    BoardState b = BoardWith({{1, 42, 38}, {2, 48, 51}});
    b.nSolution[1] = 77;
    CHECK(Listing(b) == "1)\t" + QueenSpades + "\r\n\r\n");
}

TEST_CASE("a code that is no card keeps its step's place, under the name of an unknown card")
{
    struct Case {
        std::string name;
        CardCode code;
        std::string cardName;
    };
    const Case cases[] = {
        {"0", 0, "??? Inconnu"},   {"55", 55, "??? Inconnu"},  {"400", 400, "??? Inconnu"},
        {"-7", -7, "??? Inconnu"}, {"joker", 53, "??? Joker"},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        // The slot's code is damaged, but the step itself is still listed, so the
        // numbering follows the replay.
        BoardState b = TwoPairs();
        b.vSolution[49] = c.code;
        b.vSolution[4] = 9; // the step's own index stays non-zero
        CHECK(Listing(b)
              == "1)\t" + c.cardName + "\t et\tAs de Trèfle\r\n\r\n2)\tDame de Pique\t et\tDame de Coeur\r\n\r\n");
    }
}

TEST_CASE("the word between two cards is a text of its own, for the player's language")
{
    // Only the rank words, the suits and the word between the cards are translated:
    // the numbers, tabs and line ends are the same in every language.
    const Text listing = BuildSolutionListing(TwoPairs());
    REQUIRE(listing.GetKind() == Text::Kind::Joined);
    int between = 0;
    for (const Text &part : listing.Parts())
        if (part.GetKind() == Text::Kind::Translated && std::string(part.Source().context) == "SolutionListing") {
            CHECK(std::string(part.Source().source) == "et");
            ++between;
        }
    CHECK(between == 2);
}

TEST_SUITE_END();
