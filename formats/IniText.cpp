// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/IniText.h"
#include "base/TextTools.h"
#include <cstdint>

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsBlank(std::string_view text) { return TrimSpaces(text).empty(); }

// A file saved by some editors starts with the UTF-8 byte order mark.
constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// Reads the integer text of an ini value (already trimmed or not). Returns false
// when the text is not an integer by the header's rules; *value is then untouched.
bool ParseIniInteger(std::string_view text, int *value)
{
    text = TrimSpaces(text);
    const std::size_t size = text.size();
    // "0x" alone is too short for this branch and is refused at the 'x' by the decimal loop below.
    // So is "-0x10", as the prefix is looked for before any sign.
    if (size > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        std::uint64_t v = 0;
        for (std::size_t i = 2; i < size; ++i) {
            const int d = HexDigit(text[i]);
            if (d < 0)
                return false;
            v = v * 16 + static_cast<std::uint64_t>(d);
            // Tested after each digit, so v is at most 0xFFFFFFFF before the next multiplication
            // and cannot overflow 64 bits, however long the text. The limit is on the value, not
            // on the number of digits: leading zeros are accepted.
            if (v > 0xFFFFFFFFu)
                return false;
        }
        *value = static_cast<int>(static_cast<std::uint32_t>(v)); // two's complement above 0x7FFFFFFF
        return true;
    }
    std::size_t i = 0;
    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // An empty text or a sign alone has no digit and stops here; the loop below would leave it
    // reading as 0.
    if (i == size)
        return false;
    std::int64_t v = 0;
    for (; i < size; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
        // The magnitude may reach 2^31 because the sign is applied after the loop: "-2147483648"
        // passes and becomes the lowest int, while "2147483648" is refused by the last test.
        // Stopping here also keeps v far from overflow.
        if (v > 2147483648LL)
            return false;
    }
    if (negative)
        v = -v;
    if (v > 2147483647LL)
        return false;
    *value = static_cast<int>(v);
    return true;
}

} // namespace

// Cuts the bytes into lines in one pass. Each goes through ParseLine, which finds its parts, to
// Append, which stores and indexes it. A text ending in a line break gets no extra empty line, and
// a last line without one keeps an empty ending, so Content() gives the same bytes back.
IniText::IniText(std::string_view bytes)
{
    blocks_.emplace_back(); // the lines before the first header
    bool styleKnown = false;
    bool first = true;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            Append(ParseLine(std::string(bytes.substr(start)), {}, first));
            break;
        }
        std::size_t next = end + 1;
        // The search stops at the CR of a CRLF pair. Its LF is taken along here; left behind, it
        // would count as an empty line of its own.
        if (bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n')
            ++next;
        std::string eol(bytes.substr(end, next - end));
        if (!styleKnown) {
            // A file of lone CRs gets its new lines the game's own way.
            eol_ = eol == "\r" ? std::string("\n") : eol;
            styleKnown = true;
        }
        Append(ParseLine(std::string(bytes.substr(start, end - start)), std::move(eol), first));
        first = false;
        start = next;
    }
}

// The line break keeps the two names apart: without it, "ab" with "c" and "a" with "bc" would give
// the same key. A name parsed from a line cannot contain one, since the text is cut there.
std::string IniText::EntryKey(std::string_view section, std::string_view key)
{
    std::string entry;
    entry.reserve(section.size() + 1 + key.size());
    entry.append(section).append(1, '\n').append(key);
    return FoldCase(entry);
}

// Indexes the line before storing it, while lines.size() is still the place it is about to take. A
// repeated section name leaves the first block in sections_, yet its entries are indexed under
// that same name and so are found. Entries before the first header are stored but not indexed:
// they have no section to be asked for by.
void IniText::Append(Line line)
{
    if (line.kind == Kind::Section) {
        blocks_.emplace_back();
        sections_.try_emplace(FoldCase(line.Name()), blocks_.size() - 1);
    } else if (line.kind == Kind::Entry && blocks_.size() > 1) {
        const Block &block = blocks_.back();
        const std::string key = EntryKey(block.lines.front().Name(), line.Name());
        const Found found{{blocks_.size() - 1, block.lines.size()}, line.Value().empty()};
        const auto [it, added] = entries_.try_emplace(key, found);
        // The first non-empty value is the one read: an empty one gives it its place.
        if (!added && it->second.empty && !found.empty)
            it->second = found;
    }
    blocks_.back().lines.push_back(std::move(line));
}

// Notes the name and value as offsets rather than views, because a Line is moved into its block
// and its text may change address on the way. Blank lines, comments, and lines with no "=" or
// nothing before it stay Kind::Other: they are kept for Content() but not indexed.
IniText::Line IniText::ParseLine(std::string text, std::string eol, bool first)
{
    Line line;
    line.text = std::move(text);
    line.eol = std::move(eol);
    const std::string_view whole(line.text);
    std::string_view view = whole;
    if (first && view.substr(0, Utf8Bom.size()) == Utf8Bom)
        view.remove_prefix(Utf8Bom.size());
    view = TrimSpaces(view);
    const auto place = [&whole](std::string_view part, std::size_t &start, std::size_t &length) {
        part = TrimSpaces(part);
        start = part.empty() ? 0 : static_cast<std::size_t>(part.data() - whole.data());
        length = part.size();
    };
    if (!view.empty() && view.front() == '[') {
        const std::size_t close = view.find(']');
        line.kind = Kind::Section;
        // A header without its closing bracket still opens a section, named by the rest of the
        // line: "[Form1" gives "Form1".
        place(close == std::string_view::npos ? view.substr(1) : view.substr(1, close - 1), line.nameStart,
              line.nameLength);
    } else if (!view.empty() && view.front() != ';') {
        const std::size_t eq = view.find('=');
        if (eq != std::string_view::npos && eq > 0) {
            line.kind = Kind::Entry;
            place(view.substr(0, eq), line.nameStart, line.nameLength);
            place(view.substr(eq + 1), line.valueStart, line.valueLength);
        }
    }
    return line;
}

// Null when no section holds the key. A write may insert lines or add a block and so move the
// lines in memory: the pointer is to be used before the next one.
const IniText::Line *IniText::FindEntry(std::string_view section, std::string_view key) const
{
    const auto it = entries_.find(EntryKey(section, key));
    if (it == entries_.end())
        return nullptr;
    return &blocks_[it->second.place.first].lines[it->second.place.second];
}

void IniText::EndLine(Line &line) const
{
    if (line.eol.empty())
        line.eol = eol_;
}

IniText::Line *IniText::LastLine()
{
    for (auto block = blocks_.rbegin(); block != blocks_.rend(); ++block)
        if (!block->lines.empty())
            return &block->lines.back();
    return nullptr;
}

bool IniText::HasKey(std::string_view section, std::string_view key) const
{
    return FindEntry(section, key) != nullptr;
}

int IniText::ReadInteger(std::string_view section, std::string_view key, int def) const
{
    const Line *line = FindEntry(section, key);
    int value = 0;
    return line && ParseIniInteger(line->Value(), &value) ? value : def;
}

std::string IniText::ReadString(std::string_view section, std::string_view key, std::string_view def) const
{
    const Line *line = FindEntry(section, key);
    return std::string(line ? line->Value() : def);
}

bool IniText::HasSection(std::string_view section) const { return sections_.count(FoldCase(section)) != 0; }

void IniText::WriteInteger(std::string_view section, std::string_view key, int value)
{
    WriteValue(section, key, std::to_string(value));
}

void IniText::WriteString(std::string_view section, std::string_view key, std::string_view text)
{
    // One line per entry: a line break would start another one.
    std::string value;
    value.reserve(text.size());
    for (const char c : text)
        if (c != '\r' && c != '\n')
            value += c;
    WriteValue(section, key, TrimSpaces(value));
}

// Tries three places in turn: the entry the key reads from, the first section of that name, then a
// new section at the end of the text. Each way updates the index along with the lines, since the
// text is not parsed again.
void IniText::WriteValue(std::string_view section, std::string_view key, std::string_view text)
{
    const std::string entryKey = EntryKey(section, key);
    if (const auto it = entries_.find(entryKey); it != entries_.end()) {
        // Keep everything up to the value as it was, spacing included.
        Line &line = blocks_[it->second.place.first].lines[it->second.place.second];
        // This is the same "=" that ParseLine split the line at. Writing 12 over "Largeur = 5"
        // gives "Largeur = 12"; spaces after the old value are dropped.
        std::size_t start = line.text.find('=') + 1;
        while (start < line.text.size() && (line.text[start] == ' ' || line.text[start] == '\t'))
            ++start;
        line.text = line.text.substr(0, start).append(text);
        line.valueStart = start;
        line.valueLength = text.size();
        it->second.empty = text.empty();
        return;
    }
    const std::string entryLine = std::string(key) + '=' + std::string(text);
    if (const auto it = sections_.find(FoldCase(section)); it != sections_.end()) {
        // After the section's last entry, before the blank lines that separate it from the next one.
        std::vector<Line> &lines = blocks_[it->second].lines;
        std::size_t at = lines.size();
        // Stops at 1 so the header stays first. With a header, one entry and two blank lines, at
        // goes from 4 to 2 and the new line goes in at index 2. Only blank lines move, so the
        // places held in entries_ stay right.
        while (at > 1 && IsBlank(lines[at - 1].text))
            --at;
        // If that line ends the text without a line ending, the new entry would otherwise be
        // joined to it.
        EndLine(lines[at - 1]);
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), ParseLine(entryLine, eol_, false));
        entries_[entryKey] = Found{{it->second, at}, text.empty()};
        return;
    }
    if (Line *last = LastLine())
        EndLine(*last);
    Block block;
    block.lines.push_back(ParseLine('[' + std::string(section) + ']', eol_, false));
    block.lines.push_back(ParseLine(entryLine, eol_, false));
    blocks_.push_back(std::move(block));
    const std::size_t index = blocks_.size() - 1;
    sections_[FoldCase(section)] = index;
    entries_[entryKey] = Found{{index, 1}, text.empty()};
}

std::string IniText::Content() const
{
    std::string text;
    for (const Block &block : blocks_)
        for (const Line &line : block.lines) {
            text += line.text;
            text += line.eol;
        }
    return text;
}
