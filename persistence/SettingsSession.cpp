// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/SettingsSession.h"
#include "persistence/FilesLog.h"

namespace {
bool writeRefused = false;
} // namespace

SettingsSession::SettingsSession(QString path) : path_(std::move(path)), read_(path_), refused_(read_.TooLarge())
{
    // Single shot: each expiry starts one write, and the next needs another WriteSoon.
    timer_.setSingleShot(true);
    timer_.setInterval(1000);
    QObject::connect(&timer_, &QTimer::timeout, [this] { WriteInBackground(); });
}

// A std::thread destroyed while still joinable ends the program, so the writer is joined first.
SettingsSession::~SettingsSession() { Settle(); }

int SettingsSession::Join(Keys current)
{
    const int member = nextMember_++;
    members_.emplace(member, std::move(current));
    return member;
}

IniFile SettingsSession::Composed() const
{
    IniFile ini(path_);
    for (const Keys &k : left_)
        k(ini);
    // Where two windows write the same key, the later call wins: with members 0, 1 and 2 the calls
    // run 2, 1, 0, and member 0's value stays.
    for (auto it = members_.rbegin(); it != members_.rend(); ++it)
        it->second(ini);
    return ini;
}

void SettingsSession::Settle()
{
    if (writer_.joinable())
        writer_.join();
}

void SettingsSession::WriteSoon()
{
    // A running timer is not restarted, so steady changes cannot keep putting the write off.
    if (refused_ || timer_.isActive())
        return;
    timer_.start();
}

void SettingsSession::WriteInBackground()
{
    // Assigning over a joinable thread would end the program; joining also keeps two saves from
    // overlapping.
    Settle();
    if (refused_)
        return;
    // The keys are taken here, on the thread of the windows; only the write goes off it.
    writer_ = std::thread([ini = Composed()]() mutable {
        QString error;
        if (!ini.Save(&error))
            qCWarning(lcFiles, "settings not written during play: %s", qPrintable(error));
    });
}

bool SettingsSession::WriteNow(QString *error)
{
    timer_.stop();
    Settle();
    // A file left alone on purpose counts as success, so Leave reports no failure.
    if (refused_)
        return true;
    IniFile ini = Composed();
    if (ini.Save(error))
        return true;
    writeRefused = true;
    return false;
}

bool SettingsSession::Leave(int member, Keys last, QString *error)
{
    members_.erase(member);
    left_.push_back(std::move(last));
    if (!members_.empty())
        return true;
    return WriteNow(error);
}

bool SettingsSession::AnyWriteRefused() { return writeRefused; }
