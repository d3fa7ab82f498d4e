// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Time to open a settings file, add a whole game to it and write it back, as the
// exit does, for files from 16 KiB up to just under the 1 MiB limit: the time must grow no
// faster than the file (linear in its size). Each file is made of sections and
// keys the game does not know, the worst case for the game's keys, which are all
// new. The files lie in memory (/dev/shm) when it can, so that the disk's own
// delays do not hide the program's. Usage: bench_files [rounds per size, default 20]
#include "formats/SettingsKeys.h"
#include "persistence/IniFile.h"
#include "persistence/SettingsFile.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

QByteArray FileOfSize(qint64 size)
{
    QByteArray bytes;
    for (int section = 0; bytes.size() < size; ++section) {
        bytes += "[Inconnue" + QByteArray::number(section) + "]\n";
        for (int key = 0; key < 20 && bytes.size() < size; ++key)
            bytes += "cle" + QByteArray::number(key) + "=" + QByteArray::number(section * key) + "\n";
    }
    bytes.truncate(size - 1);
    return bytes + "\n";
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                          ? QStringLiteral("/dev/shm/bench_files-XXXXXX")
                          : QDir::tempPath() + QStringLiteral("/bench_files-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("vellomar.ini"));
    StoredGame game;
    for (int s = 1; s <= SlotCount; ++s) {
        game.board.nCardArray[s] = s;
        game.vSolution[s] = s;
        game.nSolution[s] = SlotCount + 1 - s;
    }
    game.PartieGG = 1;
    MainWindowSettings settings;
    settings.sauvAuto = true;

    std::printf("| file size | median, ms | per KiB, µs |\n|---|---|---|\n");
    for (qint64 step = 16 * 1024; step <= MaxIniFileSize; step *= 4) {
        // The largest file leaves room for the game's keys: a write over the limit is refused.
        const qint64 size = std::min(step, MaxIniFileSize - 16 * 1024);
        const QByteArray bytes = FileOfSize(size);
        std::vector<double> ms;
        for (int r = 0; r < rounds; ++r) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
                return 1;
            file.close();
            const auto start = std::chrono::steady_clock::now();
            IniFile ini(path);
            WriteMainSettings(ini, settings, game);
            if (!ini.Save(nullptr))
                return 1;
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        const double median = Median(ms);
        std::printf("| %lld KiB | %.2f | %.2f |\n", static_cast<long long>(size / 1024), median,
                    median * 1000.0 / double(size / 1024));
    }
    return 0;
}
