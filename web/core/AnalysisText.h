// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the solver's worker in the page needs and answers, as text: the page's own
// thread hands the request to a Web Worker, as the desktop hands it to a thread, and
// the answer comes back the same way. Numbers parted by spaces; a text that does
// not read whole (damaged, cut, values out of range) reads as nothing.
#include "game/PositionAnalysis.h"
#include <optional>
#include <string>
#include <string_view>

std::string WriteRequest(const AnalysisRequest &request);
std::optional<AnalysisRequest> ReadRequest(std::string_view text);

std::string WriteAnalysis(const Analysis &analysis);
std::optional<Analysis> ReadAnalysis(std::string_view text);
