#pragma once
// The ini reader and writer shared by the settings file and the saved game files.
//
// The whole file is kept in memory as its lines, so a write changes one line or
// adds one, and every other byte comes back out as it came in. Bytes are read as
// Latin-1, which maps each byte to one character and back without loss.
//
// Reading an integer: the text after "=" with spaces around it ignored is either
// a decimal integer with an optional sign in [-2^31, 2^31-1], or, when longer than
// two characters, "0x"/"0X" followed by at most 32 bits of hexadecimal digits.
// Hexadecimal values from 0x80000000 to 0xFFFFFFFF read as the 32-bit two's
// complement (0xFFFFFFFF is -1), so every 32-bit pattern can be spelled in hex.
// Anything else gives the caller's default.
//
// Section and key names are matched without regard to case. When a section or a
// key appears twice, the first one is read and the first one is updated.
//
// A file over MaxIniFileSize is not read at all (a full game takes about 4 KiB,
// so such a file is not one of ours): it reads as empty and is never written;
// nor is a file that a write would take over it, which could not be read back.
// Loading, each read and each write cost no more than the file's size, so a
// whole game written into a large file stays linear.
#include <QHash>
#include <QString>
#include <QStringView>
#include <utility>
#include <vector>

inline constexpr qint64 MaxIniFileSize = qint64(1024) * 1024;

class IniFile {
public:
    // Loads the file at once, without ever waiting on it (persistence/RegularFile.h); a
    // missing or unreadable file, or anything but a regular file, reads as empty.
    explicit IniFile(QString path);

    // Whether no file was there to read: nothing at the path, or no regular file (a
    // folder, a FIFO, a device), which is never written over either.
    bool NoFile() const { return noFile_; }

    // Whether the file was over MaxIniFileSize, and so left unread. Looks at the size only.
    static bool TooLarge(const QString &path);
    bool TooLarge() const { return tooLarge_; }

    int ReadInteger(const QString &section, const QString &key, int def) const;
    // Whether the section holds the key, whatever its value.
    bool HasKey(const QString &section, const QString &key) const;
    // Changes the file in memory only; Save writes it out.
    void WriteInteger(const QString &section, const QString &key, int value);
    bool HasSection(const QString &section) const;

    // A value kept as text, spaces around it left out; def when the section or key is missing.
    QString ReadString(const QString &section, const QString &key, const QString &def = {}) const;
    // Line breaks in the text are dropped, and spaces around it: it reads back as written.
    void WriteString(const QString &section, const QString &key, const QString &text);

    // Writes the whole file through a temporary file in the same folder renamed
    // over the old one, and only once every byte has reached the disk, so a
    // failure (a full disk among others) never leaves half a file. Refuses a file
    // that could not be read or was too large (its content would be lost), a file
    // marked read-only, and a folder where nothing can be created; then *error
    // (when given) is "Ne peut écrire dans " followed by the full path, and the
    // old file is intact.
    bool Save(QString *error = nullptr);

    const QString &Path() const { return path_; }
    // The bytes Save would write.
    QByteArray Content() const;

private:
    enum class Kind { Other, Section, Entry };
    struct Line {
        QString text; // without its line ending
        QString eol;  // "\n", "\r\n"; for a last line "\r" or empty when it lacks one
        Kind kind = Kind::Other;
        // The trimmed section or key name and entry value, as places in text.
        qsizetype nameStart = 0, nameLength = 0, valueStart = 0, valueLength = 0;
        QStringView Name() const { return QStringView(text).mid(nameStart, nameLength); }
        QStringView Value() const { return QStringView(text).mid(valueStart, valueLength); }
    };
    // A section header and the lines that follow it up to the next header. The
    // first block holds the lines before any header and has no header of its own.
    struct Block {
        std::vector<Line> lines; // lines[0] is the header, except in the first block
    };
    // Where an entry lies: its block and its line in that block.
    using Place = std::pair<int, int>;

    static Line ParseLine(QString text, QString eol, bool first);
    void Append(Line line);
    void WriteValue(const QString &section, const QString &key, const QString &text);
    const Line *FindEntry(const QString &section, const QString &key) const;
    static QString EntryKey(QStringView section, QStringView key);
    Line *LastLine();
    // Gives a line that ends the file a whole line ending, before a line goes after it.
    void EndLine(Line &line) const;

    QString path_;
    std::vector<Block> blocks_;
    // By case-folded name: the block of the first section of each name, and the
    // first entry of each key in that section. New lines only ever go after a
    // section's last entry, so the places of the entries never move.
    QHash<QString, int> sections_;
    QHash<QString, Place> entries_; // folded section name, '\n', folded key
    QString eol_ = QStringLiteral("\n");
    bool noFile_ = false;
    bool unreadable_ = false;
    bool tooLarge_ = false;
    bool indexing_ = false; // while loading: the lines go into the first section of their name
};
