#pragma once
// How a failed check of the core's tests writes a list or an array, so that two
// sequences of calls that differ are shown item by item rather than as {?}:
// {"show 6 0", "draw 49 400"}, {0, 1, 1}. Numbers are written as numbers, flags included.
#include <array>
#include <cstddef>
#include <doctest/doctest.h>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace doctest {
namespace detail {
template <typename Item>
void WriteItem(std::ostringstream &out, const Item &item)
{
    if constexpr (std::is_same_v<Item, std::string>)
        out << '"' << item << '"';
    else if constexpr (std::is_integral_v<Item>)
        out << static_cast<long long>(item);
    else
        out << toString(item).c_str();
}

template <typename Items>
String WriteItems(const Items &items)
{
    std::ostringstream out;
    out << '{';
    bool first = true;
    for (const auto &item : items) {
        if (!first)
            out << ", ";
        first = false;
        WriteItem(out, item);
    }
    out << '}';
    return out.str().c_str();
}
} // namespace detail

template <typename T>
struct StringMaker<std::vector<T>> {
    static String convert(const std::vector<T> &items) { return detail::WriteItems(items); }
};

template <typename T, std::size_t N>
struct StringMaker<std::array<T, N>> {
    static String convert(const std::array<T, N> &items) { return detail::WriteItems(items); }
};
} // namespace doctest
