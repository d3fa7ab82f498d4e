// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (formats/: the stored files' formats, the standard library alone).
// The ini text shared by the settings file and the saved game files, on its bytes:
// reading it, changing it, and the bytes that come out. Where the bytes come from
// and go to (a file, the browser's storage) is the front end's business.
//
// The whole text is kept as its lines, so a write changes one line or adds one,
// and every other byte comes back out as it came in. Bytes are read as Latin-1,
// which maps each byte to one character and back without loss. Lines may end in
// LF, CRLF or a lone CR alike; each keeps its own ending, and a line added gets the
// ending of the text's first line (LF in a new text, or where the first is a lone CR).
//
// Reading an integer: the text after "=" with spaces around it ignored is either
// a decimal integer with an optional sign in [-2^31, 2^31-1], or, when longer than
// two characters, "0x"/"0X" followed by at most 32 bits of hexadecimal digits.
// Hexadecimal values from 0x80000000 to 0xFFFFFFFF read as the 32-bit two's
// complement (0xFFFFFFFF is -1), so every 32-bit pattern can be spelled in hex.
// Anything else gives the caller's default.
//
// Section and key names are matched without regard to case. A section may appear
// more than once, and a key more than once in its sections: the first non-empty
// value of a key is the one read, and the one a write replaces, so an empty or
// damaged first copy hides nothing and no value the player had is dropped. A key
// no section holds yet goes at the end of the first section of its name.
//
// Loading, each read and each write cost no more than the text's size, so a whole
// game written into a large text stays linear.
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// A full game takes about 4 KiB: a text past this size is not one of ours.
inline constexpr long long MaxIniFileSize = 1024LL * 1024;

class IniText {
public:
    IniText() { blocks_.emplace_back(); }
    explicit IniText(std::string_view bytes);

    int ReadInteger(std::string_view section, std::string_view key, int def) const;
    // Whether a section of that name holds the key, whatever its value.
    bool HasKey(std::string_view section, std::string_view key) const;
    bool HasSection(std::string_view section) const;
    // A value kept as text (its bytes), spaces around it left out; def when no section holds the key.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view def = {}) const;

    void WriteInteger(std::string_view section, std::string_view key, int value);
    // Line breaks in the text are dropped, and spaces around it: it reads back as written.
    void WriteString(std::string_view section, std::string_view key, std::string_view text);

    // The bytes of the text as it stands.
    std::string Content() const;

private:
    enum class Kind { Other, Section, Entry };
    struct Line {
        std::string text; // without its line ending
        std::string eol;  // "\n", "\r\n", "\r"; empty for a last line that lacks one
        Kind kind = Kind::Other;
        // The trimmed section or key name and entry value, as places in text.
        std::size_t nameStart = 0, nameLength = 0, valueStart = 0, valueLength = 0;
        std::string_view Name() const { return std::string_view(text).substr(nameStart, nameLength); }
        std::string_view Value() const { return std::string_view(text).substr(valueStart, valueLength); }
    };
    // A section header and the lines that follow it up to the next header. The
    // first block holds the lines before any header and has no header of its own.
    struct Block {
        std::vector<Line> lines; // lines[0] is the header, except in the first block
    };
    // Where an entry lies: its block and its line in that block.
    using Place = std::pair<std::size_t, std::size_t>;
    struct Found {
        Place place;
        bool empty = true; // its value is empty: a later non-empty one takes its place
    };

    static Line ParseLine(std::string text, std::string eol, bool first);
    void Append(Line line);
    void WriteValue(std::string_view section, std::string_view key, std::string_view text);
    const Line *FindEntry(std::string_view section, std::string_view key) const;
    static std::string EntryKey(std::string_view section, std::string_view key);
    Line *LastLine();
    // Gives a line that ends the text a line ending, before a line goes after it.
    void EndLine(Line &line) const;

    std::vector<Block> blocks_;
    // By case-folded name: the block of the first section of each name, and the
    // entry each key reads from. New lines only ever go after a section's last
    // entry, so the places of the entries never move.
    std::unordered_map<std::string, std::size_t> sections_;
    std::unordered_map<std::string, Found> entries_; // folded section name, '\n', folded key
    std::string eol_ = "\n";
};
