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
#include <QHash>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

class IniFile {
public:
    // Loads the file at once; a missing or unreadable file reads as empty.
    explicit IniFile(QString path);

    int ReadInteger(const QString &section, const QString &key, int def) const;
    // Changes the file in memory only; Save writes it out.
    void WriteInteger(const QString &section, const QString &key, int value);

    bool HasSection(const QString &section) const { return FindSection(section) >= 0; }

    // A value kept as text, spaces around it left out; def when the section or key is missing.
    QString ReadString(const QString &section, const QString &key, const QString &def = {}) const;
    // Line breaks in the text are dropped, and spaces around it: it reads back as written.
    void WriteString(const QString &section, const QString &key, const QString &text);

    // Writes the whole file through a temporary file in the same folder renamed
    // over the old one, so a failure never leaves half a file. Refuses a file that
    // could not be read (its content would be lost), a file marked read-only, and a
    // folder where nothing can be created; then *error (when given) is
    // "Ne peut écrire dans " followed by the full path, and the old file is intact.
    bool Save(QString *error = nullptr);

    const QString &Path() const { return path_; }
    // The bytes Save would write.
    QByteArray Content() const;

private:
    enum class Kind { Other, Section, Entry };
    struct Line {
        QString text; // without its line ending
        QString eol;  // "\n", "\r\n", or empty for a last line without one
        Kind kind = Kind::Other;
        // The trimmed section or key name and entry value, as places in text.
        qsizetype nameStart = 0, nameLength = 0, valueStart = 0, valueLength = 0;
        QStringView Name() const { return QStringView(text).mid(nameStart, nameLength); }
        QStringView Value() const { return QStringView(text).mid(valueStart, valueLength); }
    };

    static Line ParseLine(QString text, QString eol, bool first);
    void WriteValue(const QString &section, const QString &key, const QString &value);
    int FindSection(const QString &section) const;     // header line, or -1
    int SectionEnd(int header) const;                  // index past the section's last line
    int FindKey(int header, const QString &key) const; // entry line, or -1

    // Where the first section of each name and the first entry of each key in it
    // lie, by case-folded name; built on the first look-up after lines moved.
    struct Index {
        QHash<QString, int> sections;
        QHash<QString, int> entries; // folded section name, '\n', folded key
    };
    const Index &Lookup() const;

    QString path_;
    std::vector<Line> lines_;
    mutable std::optional<Index> index_;
    QString eol_ = QStringLiteral("\n");
    bool unreadable_ = false;
};
