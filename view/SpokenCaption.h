// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (view/: what the table shows, without widgets; the standard library alone).
// A caption as a screen reader says it. In a caption, "&" marks the letter after it
// as the one pressed with Alt, and "&&" writes an "&"; a caption may mark more than
// one letter ("&Nouvelle &partie niveau 1"). None of the marks is said.
#include <string>
#include <string_view>

// The caption without its marks, "&&" read as "&". A lone "&" at the end is kept.
std::string SpokenCaption(std::string_view caption);
// The letter the first mark names (UTF-8, possibly more than one byte); empty when none.
std::string CaptionHotKey(std::string_view caption);
