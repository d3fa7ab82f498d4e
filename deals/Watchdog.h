// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time limit of the deals: a search is abandoned when the seconds part
// of the time elapsed since it began (0..59, minutes and hours ignored) is
// greater than 3.
#include <cstdint>

class SearchWatchdog {
public:
    explicit SearchWatchdog(std::int64_t startMs) : start_(startMs) { }

    bool Expired(std::int64_t nowMs)
    {
        // A clock that went back (time of day past midnight, a clock set by
        // hand) would keep the elapsed time negative and the search endless:
        // count from the new reading instead.
        if (nowMs < start_) {
            start_ = nowMs;
            return false;
        }
        return ((nowMs - start_) / 1000) % 60 > 3;
    }

private:
    std::int64_t start_;
};
