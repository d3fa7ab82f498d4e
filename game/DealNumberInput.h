#pragma once
// A deal's number as a player types it ("Choisir une donne...", vellomar --deal):
// digits only, 1 to 4 294 967 295, spaces around it and between groups allowed.
#include <QString>
#include <cstdint>

enum class DealNumberProblem {
    None,
    Empty,      // nothing typed
    NotDigits,  // a sign, a letter, a point...
    OutOfRange, // 0, or past the last number
};

struct DealNumberReading {
    DealNumberProblem problem = DealNumberProblem::None;
    std::uint32_t number = 0; // when there is no problem
};

DealNumberReading ParseDealNumber(const QString &text);
// What to tell the player about the problem; empty for None.
QString DealNumberProblemText(DealNumberProblem problem);
// "Donne n° 1 234 567": the number in groups of three, as the table shows it.
QString DealNumberCaption(std::uint32_t number);
