// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (base/: plain values, the standard library alone).
// A text the player reads, as it leaves the core: its French source with its
// translation context, and what fills its %1, %2... Each front end translates it
// from the one catalogue (translations/vellomar_en.ts): the desktop through Qt's
// translator. TEXT_NOOP marks a source so that lupdate finds it
// (scripts/update-translations reads it as QT_TRANSLATE_NOOP).
#include <string>
#include <vector>

struct TextSource {
    const char *context = "";
    const char *source = "";       // UTF-8
    const char *comment = nullptr; // what tells two equal sources apart, as the catalogue keeps it
};

#define TEXT_NOOP(context, source) (TextSource{context, source, nullptr})
#define TEXT_NOOP3(context, source, comment) (TextSource{context, source, comment})

class Text {
public:
    enum class Kind {
        Empty,
        Translated, // a source of the catalogue, its arguments in place of %1, %2...
        Verbatim,   // shown as it is: a path, a name the player gave
        Number,     // written as the language writes numbers
        Joined,     // its parts one after the other
    };

    Text() = default;
    Text(TextSource source) : kind_(Kind::Translated), source_(source) { } // NOLINT: a marked source is a text
    static Text Verbatim(std::string utf8);
    // grouped: in groups of three digits, as the table shows a deal's number.
    static Text Number(long long value, bool grouped = false);
    static Text Joined(std::vector<Text> parts);

    // The text with one more argument: the first Arg fills %1, the next %2...
    Text &Arg(Text arg) &;
    Text &&Arg(Text arg) &&;
    Text &Arg(long long number) & { return Arg(Number(number)); }
    Text &&Arg(long long number) && { return std::move(Arg(Number(number))); }

    Kind GetKind() const { return kind_; }
    bool Empty() const { return kind_ == Kind::Empty; }
    const TextSource &Source() const { return source_; }
    const std::string &VerbatimText() const { return verbatim_; }
    long long NumberValue() const { return number_; }
    bool Grouped() const { return grouped_; }
    // The arguments of a translated text, or the parts of a joined one.
    const std::vector<Text> &Parts() const { return parts_; }

    // The French, the game's own language: sources as written, numbers grouped with spaces.
    std::string French() const;

    bool operator==(const Text &other) const;

private:
    Kind kind_ = Kind::Empty;
    TextSource source_;
    std::string verbatim_;
    long long number_ = 0;
    bool grouped_ = false;
    std::vector<Text> parts_;
};

// Puts the arguments in place of %1..%99 in a format, in one pass: an argument that
// itself holds "%1" stays as it is. A marker with no argument is left in the text.
std::string FillArguments(const std::string &format, const std::vector<std::string> &arguments);
// The digits of a number, in groups of three parted by `separator` ("4 294 967 295").
std::string GroupDigits(long long value, const std::string &separator);
