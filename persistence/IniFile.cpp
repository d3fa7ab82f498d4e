#include "persistence/IniFile.h"
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdint>

namespace {

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

bool IsBlank(const QString &text)
{
    for (QChar c : text)
        if (!c.isSpace())
            return false;
    return true;
}

// A file saved by some editors starts with the UTF-8 byte order mark, read here as three Latin-1 characters.
const QString Utf8Bom = QString::fromLatin1("\xEF\xBB\xBF");

// Reads the integer text of an ini value (already trimmed or not). Returns false
// when the text is not an integer by the header's rules; *value is then untouched.
bool ParseIniInteger(QStringView text, int *value)
{
    text = text.trimmed();
    const qsizetype size = text.size();
    if (size > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) {
        std::uint64_t v = 0;
        for (qsizetype i = 2; i < size; ++i) {
            const int d = HexDigit(text[i]);
            if (d < 0)
                return false;
            v = v * 16 + static_cast<std::uint64_t>(d);
            if (v > 0xFFFFFFFFu)
                return false;
        }
        *value = static_cast<int>(static_cast<std::uint32_t>(v)); // two's complement above 0x7FFFFFFF
        return true;
    }
    qsizetype i = 0;
    bool negative = false;
    if (i < size && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == size)
        return false;
    std::int64_t v = 0;
    for (; i < size; ++i) {
        const char16_t u = text[i].unicode();
        if (u < '0' || u > '9')
            return false;
        v = v * 10 + (u - '0');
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

IniFile::IniFile(QString path) : path_(std::move(path))
{
    const QFileInfo info(path_);
    if (!info.exists())
        return;
    QFile file(path_);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        unreadable_ = true;
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        unreadable_ = true;
        return;
    }
    const QString text = QString::fromLatin1(bytes);
    bool styleKnown = false;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype nl = text.indexOf(u'\n', start);
        if (nl < 0) {
            lines_.push_back(ParseLine(text.mid(start), QString(), lines_.empty()));
            break;
        }
        const bool crlf = nl > start && text[nl - 1] == u'\r';
        const qsizetype end = crlf ? nl - 1 : nl;
        QString eol = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
        if (!styleKnown) {
            eol_ = eol;
            styleKnown = true;
        }
        lines_.push_back(ParseLine(text.mid(start, end - start), std::move(eol), lines_.empty()));
        start = nl + 1;
    }
}

IniFile::Line IniFile::ParseLine(QString text, QString eol, bool first)
{
    Line line;
    line.text = std::move(text);
    line.eol = std::move(eol);
    const QStringView whole(line.text);
    QStringView view = whole;
    if (first && view.startsWith(Utf8Bom))
        view = view.mid(Utf8Bom.size());
    view = view.trimmed();
    const auto place = [&whole](QStringView part, qsizetype &start, qsizetype &length) {
        part = part.trimmed();
        start = part.isNull() ? 0 : part.data() - whole.data();
        length = part.size();
    };
    if (view.startsWith(u'[')) {
        const qsizetype close = view.indexOf(u']');
        line.kind = Kind::Section;
        place(close < 0 ? view.mid(1) : view.mid(1, close - 1), line.nameStart, line.nameLength);
    } else if (!view.startsWith(u';')) {
        const qsizetype eq = view.indexOf(u'=');
        if (eq > 0) {
            line.kind = Kind::Entry;
            place(view.left(eq), line.nameStart, line.nameLength);
            place(view.mid(eq + 1), line.valueStart, line.valueLength);
        }
    }
    return line;
}

const IniFile::Index &IniFile::Lookup() const
{
    if (index_)
        return *index_;
    Index index;
    QString current; // folded name of the section being read, when it is the first of its name
    bool indexing = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line &line = lines_[i];
        if (line.kind == Kind::Section) {
            current = line.Name().toString().toCaseFolded();
            indexing = !index.sections.contains(current);
            if (indexing)
                index.sections.insert(current, static_cast<int>(i));
        } else if (line.kind == Kind::Entry && indexing) {
            const QString key = current + u'\n' + line.Name().toString().toCaseFolded();
            if (!index.entries.contains(key))
                index.entries.insert(key, static_cast<int>(i));
        }
    }
    index_ = std::move(index);
    return *index_;
}

int IniFile::FindSection(const QString &section) const { return Lookup().sections.value(section.toCaseFolded(), -1); }

int IniFile::SectionEnd(int header) const
{
    std::size_t i = static_cast<std::size_t>(header) + 1;
    while (i < lines_.size() && lines_[i].kind != Kind::Section)
        ++i;
    return static_cast<int>(i);
}

int IniFile::FindKey(int header, const QString &key) const
{
    const QString folded =
        lines_[static_cast<std::size_t>(header)].Name().toString().toCaseFolded() + u'\n' + key.toCaseFolded();
    return Lookup().entries.value(folded, -1);
}

int IniFile::ReadInteger(const QString &section, const QString &key, int def) const
{
    const int header = FindSection(section);
    if (header < 0)
        return def;
    const int k = FindKey(header, key);
    if (k < 0)
        return def;
    int value = 0;
    return ParseIniInteger(lines_[static_cast<std::size_t>(k)].Value(), &value) ? value : def;
}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &def) const
{
    const int header = FindSection(section);
    if (header < 0)
        return def;
    const int k = FindKey(header, key);
    if (k < 0)
        return def;
    return lines_[static_cast<std::size_t>(k)].Value().toString();
}

void IniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    WriteValue(section, key, QString::number(value));
}

void IniFile::WriteString(const QString &section, const QString &key, const QString &text)
{
    // One line per entry: a line break would start another one.
    QString value = text;
    value.remove(u'\r');
    value.remove(u'\n');
    WriteValue(section, key, value.trimmed());
}

void IniFile::WriteValue(const QString &section, const QString &key, const QString &value)
{
    const int header = FindSection(section);
    if (header >= 0) {
        const int k = FindKey(header, key);
        if (k >= 0) {
            // Keep everything up to the value as it was, spacing included.
            Line &line = lines_[static_cast<std::size_t>(k)];
            qsizetype start = line.text.indexOf(u'=') + 1;
            while (start < line.text.size() && (line.text[start] == u' ' || line.text[start] == u'\t'))
                ++start;
            line.text = line.text.left(start) + value;
            line.valueStart = start;
            line.valueLength = value.size();
            return;
        }
        // After the section's last entry, before the blank lines that separate it from the next one.
        int at = SectionEnd(header);
        while (at > header + 1 && IsBlank(lines_[static_cast<std::size_t>(at - 1)].text))
            --at;
        Line &previous = lines_[static_cast<std::size_t>(at - 1)];
        if (previous.eol.isEmpty())
            previous.eol = eol_;
        lines_.insert(lines_.begin() + at, ParseLine(key + u'=' + value, eol_, false));
        index_.reset();
        return;
    }
    if (!lines_.empty() && lines_.back().eol.isEmpty())
        lines_.back().eol = eol_;
    lines_.push_back(ParseLine(u'[' + section + u']', eol_, false));
    lines_.push_back(ParseLine(key + u'=' + value, eol_, false));
    index_.reset();
}

QByteArray IniFile::Content() const
{
    QString text;
    for (const Line &line : lines_) {
        text += line.text;
        text += line.eol;
    }
    return text.toLatin1();
}

bool IniFile::Save(QString *error)
{
    const QFileInfo info(path_);
    const auto refuse = [&] {
        if (error)
            *error = QStringLiteral("Ne peut écrire dans ") + info.absoluteFilePath();
        return false;
    };
    // A file we could not read would lose its content; a file marked read-only is
    // refused even where the folder would let the rename replace it.
    if (unreadable_ || info.isDir())
        return refuse();
    constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (info.exists() && (!info.isWritable() || !(info.permissions() & anyWrite)))
        return refuse();
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return refuse();
    const QByteArray bytes = Content();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return refuse();
    }
    if (!file.commit())
        return refuse();
    return true;
}
