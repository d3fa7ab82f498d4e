// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Times of a command run again and again, and their line in a benchmark's report:
// shared by the core's figures (bench_game) and the desktop's (bench_table).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

// Each run's time in microseconds.
inline std::vector<double> Time(int runs, const std::function<void()> &work)
{
    std::vector<double> us;
    us.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    return us;
}

// "what   median ... p99 ... max ..." on the standard output.
inline void Report(const char *what, std::vector<double> us)
{
    std::sort(us.begin(), us.end());
    const double median = us[us.size() / 2];
    const double p99 = us[std::min(us.size() - 1, us.size() * 99 / 100)];
    std::printf("%-34s median %9.1f us   p99 %9.1f us   max %9.1f us\n", what, median, p99, us.back());
}
