// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (base/: plain values, the standard library alone).
// A file's name as the player reads it in a notice or a title. Names are bytes: most
// are UTF-8, but a file may come from elsewhere with a Latin-1 é or any other byte
// that UTF-8 does not allow, or hold a line end or an escape character that would
// break the line or the terminal it is shown on.
#include <cstddef>
#include <string>
#include <string_view>

// The name with its valid UTF-8 kept; each byte that is not part of a valid UTF-8
// character shown as \xHH, and each control character as \t, \n, \r or \xHH: every
// byte can be told, and nothing raw reaches the screen. A backslash stays as it is.
std::string ReadablePath(std::string_view bytes);

// The length in bytes of the valid UTF-8 character `text` starts with; 0 when it starts
// with none (a stray continuation byte, a cut sequence, an overlong form, a surrogate,
// a code point past U+10FFFF) or is empty.
std::size_t Utf8CharLength(std::string_view text);
