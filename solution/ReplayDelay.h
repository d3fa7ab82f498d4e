// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seconds the replay waits between two cards, as the delay dialog offers them.

constexpr int MinReplayDelay = 1;
constexpr int MaxReplayDelay = 9;
constexpr int DefaultReplayDelay = 2;
