// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How doctest prints a fixed array when a check fails, beside DoctestPrint.h's lists:
// a slot array shows its 53 entries, flags as numbers, rather than {?}.
#include "support/DoctestPrint.h"
#include <array>
#include <cstddef>
#include <doctest/doctest.h>
#include <string>

namespace doctest {
template <typename T, std::size_t N>
struct StringMaker<std::array<T, N>> {
    static String convert(const std::array<T, N> &values)
    {
        std::string out = "{";
        for (std::size_t i = 0; i < N; ++i)
            out += (i ? ", " : "") + std::to_string(static_cast<long long>(values[i]));
        return String((out + "}").c_str());
    }
};
} // namespace doctest
