#pragma once
// One settings file shared by the windows of one game. Each window joins when it
// is made (and reads its own keys then); when it is destroyed it leaves its keys
// with the session, and the last window to leave writes the file once, with
// every window's keys in the order the windows left. So one exit writes the file
// once, and a refused write is reported once.
//
// The file is loaded afresh for that write: what was written into it meanwhile
// (a game saved onto the settings file) stays, as do lines the game does not know.
#include <QString>
#include <functional>
#include <vector>

class IniFile;

class SettingsSession {
public:
    using Keys = std::function<void(IniFile &)>;

    // The session of the file at path, started by the first window that joins.
    static SettingsSession *Join(const QString &path);

    const QString &Path() const { return path_; }
    // The file was over MaxIniFileSize when the session started: the windows read
    // their defaults, and the file is left as it is, never written.
    bool Refused() const { return refused_; }

    // A window leaves with its keys; the session must not be used by it afterwards.
    // The last one writes the file and ends the session. Returns false when that
    // write was refused, with *error "Ne peut écrire dans <path>".
    bool Leave(Keys keys, QString *error);

    // Whether a settings write of this process has been refused.
    static bool AnyWriteRefused();

    SettingsSession(const SettingsSession &) = delete;
    SettingsSession &operator=(const SettingsSession &) = delete;

private:
    explicit SettingsSession(QString path);

    QString path_;
    QString id_; // the absolute path, under which the session is known
    bool refused_ = false;
    int members_ = 0;
    std::vector<Keys> keys_;
};
