#include "persistence/IniFile.h"
#include "persistence/FilesLog.h"
#include "persistence/RegularFile.h"
#include <QCoreApplication>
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

bool IniFile::TooLarge(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() > MaxIniFileSize;
}

IniFile::IniFile(QString path) : path_(std::move(path))
{
    blocks_.emplace_back(); // the lines before the first header
    FileBytes file = ReadRegularFile(path_, MaxIniFileSize);
    switch (file.status) {
    case FileReadStatus::Read: break;
    case FileReadStatus::Absent: noFile_ = true; return;
    case FileReadStatus::TooLarge:
        qCInfo(lcFiles, "%s is over %lld bytes: left unread", qPrintable(path_), MaxIniFileSize);
        tooLarge_ = true;
        return;
    case FileReadStatus::NotRegular:
        // A folder, a FIFO or a device: nothing to read, and nothing to replace with a file of ours.
        qCInfo(lcFiles, "%s is not a regular file: read as empty", qPrintable(path_));
        noFile_ = true;
        unreadable_ = true;
        return;
    case FileReadStatus::Unreadable:
        qCWarning(lcFiles, "%s could not be read", qPrintable(path_));
        unreadable_ = true;
        return;
    }
    const QByteArray bytes = std::move(file.bytes);
    const QString text = QString::fromLatin1(bytes);
    bool styleKnown = false;
    bool first = true;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype nl = text.indexOf(u'\n', start);
        if (nl < 0) {
            // A last line cut off after the "\r" of its "\r\n" keeps that "\r" as its
            // ending, so a line written after it completes the pair.
            QString rest = text.mid(start);
            QString eol;
            if (rest.endsWith(u'\r')) {
                rest.chop(1);
                eol = QStringLiteral("\r");
            }
            Append(ParseLine(std::move(rest), std::move(eol), first));
            break;
        }
        const bool crlf = nl > start && text[nl - 1] == u'\r';
        const qsizetype end = crlf ? nl - 1 : nl;
        QString eol = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
        if (!styleKnown) {
            eol_ = eol;
            styleKnown = true;
        }
        Append(ParseLine(text.mid(start, end - start), std::move(eol), first));
        first = false;
        start = nl + 1;
    }
}

QString IniFile::EntryKey(QStringView section, QStringView key)
{
    // One string, folded in place: every load, read and write makes one of these.
    QString entry;
    entry.reserve(section.size() + 1 + key.size());
    entry.append(section).append(u'\n').append(key);
    return std::move(entry).toCaseFolded();
}

void IniFile::Append(Line line)
{
    if (line.kind == Kind::Section) {
        const QString folded = line.Name().toString().toCaseFolded();
        blocks_.emplace_back();
        indexing_ = !sections_.contains(folded);
        if (indexing_)
            sections_.insert(folded, int(blocks_.size()) - 1);
    } else if (line.kind == Kind::Entry && indexing_) {
        const Block &block = blocks_.back();
        const QString key = EntryKey(block.lines.front().Name(), line.Name());
        if (!entries_.contains(key))
            entries_.insert(key, {int(blocks_.size()) - 1, int(block.lines.size())});
    }
    blocks_.back().lines.push_back(std::move(line));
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

const IniFile::Line *IniFile::FindEntry(const QString &section, const QString &key) const
{
    const auto it = entries_.constFind(EntryKey(section, key));
    if (it == entries_.cend())
        return nullptr;
    return &blocks_[std::size_t(it->first)].lines[std::size_t(it->second)];
}

void IniFile::EndLine(Line &line) const
{
    if (line.eol.isEmpty())
        line.eol = eol_;
    else if (line.eol == u"\r")
        line.eol = QStringLiteral("\r\n");
}

IniFile::Line *IniFile::LastLine()
{
    for (auto block = blocks_.rbegin(); block != blocks_.rend(); ++block)
        if (!block->lines.empty())
            return &block->lines.back();
    return nullptr;
}

bool IniFile::HasKey(const QString &section, const QString &key) const { return FindEntry(section, key) != nullptr; }

int IniFile::ReadInteger(const QString &section, const QString &key, int def) const
{
    const Line *line = FindEntry(section, key);
    int value = 0;
    return line && ParseIniInteger(line->Value(), &value) ? value : def;
}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &def) const
{
    const Line *line = FindEntry(section, key);
    return line ? line->Value().toString() : def;
}

bool IniFile::HasSection(const QString &section) const { return sections_.contains(section.toCaseFolded()); }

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

void IniFile::WriteValue(const QString &section, const QString &key, const QString &text)
{
    const QString entryKey = EntryKey(section, key);
    if (const auto it = entries_.constFind(entryKey); it != entries_.cend()) {
        // Keep everything up to the value as it was, spacing included.
        Line &line = blocks_[std::size_t(it->first)].lines[std::size_t(it->second)];
        qsizetype start = line.text.indexOf(u'=') + 1;
        while (start < line.text.size() && (line.text[start] == u' ' || line.text[start] == u'\t'))
            ++start;
        line.text = line.text.left(start) + text;
        line.valueStart = start;
        line.valueLength = text.size();
        return;
    }
    const QString folded = section.toCaseFolded();
    if (const auto it = sections_.constFind(folded); it != sections_.cend()) {
        // After the section's last entry, before the blank lines that separate it from the next one.
        std::vector<Line> &lines = blocks_[std::size_t(*it)].lines;
        std::size_t at = lines.size();
        while (at > 1 && IsBlank(lines[at - 1].text))
            --at;
        EndLine(lines[at - 1]);
        lines.insert(lines.begin() + qsizetype(at), ParseLine(key + u'=' + text, eol_, false));
        entries_.insert(entryKey, {*it, int(at)});
        return;
    }
    if (Line *last = LastLine())
        EndLine(*last);
    Block block;
    block.lines.push_back(ParseLine(u'[' + section + u']', eol_, false));
    block.lines.push_back(ParseLine(key + u'=' + text, eol_, false));
    blocks_.push_back(std::move(block));
    const int index = int(blocks_.size()) - 1;
    sections_.insert(folded, index);
    entries_.insert(entryKey, {index, 1});
}

QByteArray IniFile::Content() const
{
    QString text;
    for (const Block &block : blocks_)
        for (const Line &line : block.lines) {
            text += line.text;
            text += line.eol;
        }
    return text.toLatin1();
}

bool IniFile::Save(QString *error)
{
    const QFileInfo info(path_);
    const auto refuse = [&] {
        qCWarning(lcFiles, "%s not written", qPrintable(info.absoluteFilePath()));
        if (error)
            *error = QCoreApplication::translate("IniFile", "Ne peut écrire dans %1").arg(info.absoluteFilePath());
        return false;
    };
    // A file we could not read, or left unread for its size, would lose its content;
    // a file marked read-only is refused even where the folder would let the rename replace it,
    // and so is anything but a regular file that has come to that path since (a folder, a FIFO).
    if (unreadable_ || tooLarge_ || (info.exists() && !info.isFile()))
        return refuse();
    constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (info.exists() && (!info.isWritable() || !(info.permissions() & anyWrite)))
        return refuse();
    const QByteArray bytes = Content();
    if (bytes.size() > MaxIniFileSize)
        return refuse(); // the next start would leave it unread, and everything in it
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return refuse();
    // The bytes sit in Qt's buffer until the flush, and commit() does not report a
    // flush that failed (a full disk): flush and check before the rename.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return refuse();
    }
    if (!file.commit())
        return refuse();
    return true;
}
