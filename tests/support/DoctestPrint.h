// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How doctest prints the values the core's tests compare, when a check fails.
#include <doctest/doctest.h>
#include <string>
#include <vector>

namespace doctest {
template <>
struct StringMaker<std::vector<std::string>> {
    static String convert(const std::vector<std::string> &values)
    {
        std::string out = "{";
        for (std::size_t i = 0; i < values.size(); ++i)
            out += (i ? ", \"" : "\"") + values[i] + "\"";
        return String((out + "}").c_str());
    }
};
template <>
struct StringMaker<std::vector<int>> {
    static String convert(const std::vector<int> &values)
    {
        std::string out = "{";
        for (std::size_t i = 0; i < values.size(); ++i)
            out += (i ? ", " : "") + std::to_string(values[i]);
        return String((out + "}").c_str());
    }
};
} // namespace doctest
