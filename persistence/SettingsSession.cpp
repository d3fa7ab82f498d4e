#include "persistence/SettingsSession.h"
#include "persistence/IniFile.h"
#include <QFileInfo>
#include <map>
#include <memory>

namespace {
std::map<QString, std::unique_ptr<SettingsSession>> &Sessions()
{
    static std::map<QString, std::unique_ptr<SettingsSession>> sessions;
    return sessions;
}
bool writeRefused = false;
} // namespace

SettingsSession::SettingsSession(QString path)
    : path_(std::move(path)), id_(QFileInfo(path_).absoluteFilePath()), refused_(IniFile::TooLarge(path_))
{
}

SettingsSession *SettingsSession::Join(const QString &path)
{
    auto &sessions = Sessions();
    const QString id = QFileInfo(path).absoluteFilePath();
    auto it = sessions.find(id);
    if (it == sessions.end())
        it = sessions.emplace(id, std::unique_ptr<SettingsSession>(new SettingsSession(path))).first;
    ++it->second->members_;
    return it->second.get();
}

bool SettingsSession::Leave(Keys keys, QString *error)
{
    keys_.push_back(std::move(keys));
    if (--members_ > 0)
        return true;
    bool written = true;
    if (!refused_) {
        IniFile ini(path_);
        for (const Keys &k : keys_)
            k(ini);
        written = ini.Save(error);
        if (!written)
            writeRefused = true;
    }
    const QString id = id_;
    Sessions().erase(id); // ends this session: nothing of it is used below
    return written;
}

bool SettingsSession::AnyWriteRefused() { return writeRefused; }
