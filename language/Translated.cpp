// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/Translated.h"
#include "language/GameLanguage.h"
#include <QCoreApplication>
#include <vector>

namespace {
// A deal's number in groups of three: parted by spaces in French, as the table has
// always shown it, by commas in English ("4,238,804,331").
QString NumberText(const Text &text)
{
    const std::string separator = GameLanguage() == Language::English ? "," : " ";
    const std::string digits =
        text.Grouped() ? GroupDigits(text.NumberValue(), separator) : std::to_string(text.NumberValue());
    return QString::fromStdString(digits);
}
} // namespace

// Works by recursion: the parts of a joined text, and the arguments of a translated one, come back
// through here, so a number nested in a sentence is also written the way of the language installed
// at the time of the call.
QString Translated(const Text &text)
{
    switch (text.GetKind()) {
    case Text::Kind::Empty: return {};
    case Text::Kind::Verbatim: return QString::fromStdString(text.VerbatimText());
    case Text::Kind::Number: return NumberText(text);
    case Text::Kind::Joined: {
        QString joined;
        for (const Text &part : text.Parts())
            joined += Translated(part);
        return joined;
    }
    case Text::Kind::Translated: {
        const TextSource &source = text.Source();
        // With no translation found Qt hands back the source, which is the French text.
        QString format = QCoreApplication::translate(source.context, source.source, source.comment);
        // Without arguments the text skips FillArguments and is returned as the catalogue has it.
        if (text.Parts().empty())
            return format;
        std::vector<std::string> arguments;
        arguments.reserve(text.Parts().size());
        for (const Text &part : text.Parts())
            arguments.push_back(Translated(part).toStdString());
        return QString::fromStdString(FillArguments(format.toStdString(), arguments));
    }
    }
    // The switch has no default, so a compiler can warn of a Kind left out; a value outside the
    // enum gives an empty text.
    return {};
}

Text VerbatimText(const QString &text) { return Text::Verbatim(text.toStdString()); }
