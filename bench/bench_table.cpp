// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the real table feels: painting the picture set, opening the main
// window (which deals), dealing both levels, a pair click and its undo, all
// through the real widgets on the offscreen platform.
//   bench_table [runs]
#include "art/PictureSet.h"
#include "bench/CommandTimes.h"
#include "persistence/SettingsFile.h"
#include "windows/TForm1.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    QTemporaryDir dir;

    QElapsedTimer cold;
    cold.start();
    for (int id = 1; id <= 54; ++id)
        PaintPicture(id);
    std::printf("%-34s %9.1f us (once, first use)\n", "paint the 54 card pictures", cold.nsecsElapsed() / 1000.0);

    TableSeams seams;
    seams.settingsPath = dir.filePath("vellomar.ini");
    Report("open the main window (deals)", Time(std::max(1, runs / 10), [&] {
               TForm1 form(seams);
               form.MnuSon->setChecked(false);
               form.SauvAuto->setChecked(false);
           }));

    TForm1 form(seams);
    form.MnuSon->setChecked(false);
    Report("deal level 2 (with sprites)", Time(runs, [&] { form.DealLevel2(); }));
    Report("deal level 1 (with sprites)", Time(runs, [&] { form.DealLevel1(); }));
    Report("reset to the deal", Time(runs, [&] { form.ResetToDeal(); }));
    // The first pair of the level-1 solution: two clicks that remove it.
    const auto firstPair = [&form] {
        int n = 52;
        while (form.Board().nSolution[n] == 0)
            --n;
        return std::pair{form.Board().nSolution[n], form.Board().nSolution[n - 1]};
    };
    Report("a pair removed (two clicks)", Time(runs, [&] {
               form.ResetToDeal();
               const auto [a, b] = firstPair();
               form.Image_0Click(form.Sprite(a));
               form.Image_0Click(form.Sprite(b));
           }));
    form.ResetToDeal();
    Report("a pair removed and taken back", Time(runs, [&] {
               const auto [a, b] = firstPair();
               form.Image_0Click(form.Sprite(a));
               form.Image_0Click(form.Sprite(b));
               form.UndoLastMove();
           }));
    form.SauvAuto->setChecked(false);
    return 0;
}
