// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four windows of the program for a window test, made in the program's order
// and destroyed in the reverse one, on a settings file of the test's own, a fake
// clock, fixed random numbers and sounds only written down.
#include "persistence/SettingsSession.h"
#include "support/Files.h"
#include "support/ModalAnswerer.h"
#include "support/TestClock.h"
#include "windows/TForm1.h"
#include "windows/TForm3.h"
#include "windows/Unit4.h"
#include "windows/dial.h"
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

struct Windows {
    explicit Windows(const TableSeams &seams)
        : settings(seams.settingsPath), form1(Shared(seams)), form2(&form1), form3(form1.Board(), settings, &form1),
          temporise(settings, &form1)
    {
        form1.SetOtherWindows(&form2, &form3, &temporise);
    }
    TableSeams Shared(TableSeams seams)
    {
        seams.settings = &settings;
        return seams;
    }
    // The game's one settings session, as main makes it: the windows leave it at exit.
    SettingsSession settings;
    TForm1 form1;
    TForm2 form2;
    TForm3 form3;
    TTemporise temporise;
};

class TableWindows {
public:
    explicit TableWindows(unsigned seed) : random({}, seed) { }

    // Before each test: a folder of its own and an answerer for the modal windows.
    void Init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        answerer = std::make_unique<ModalAnswerer>();
        clock.waits.clear();
        clock.onWait = nullptr;
    }
    // After each test: the windows gone, and no answer left waiting for its window.
    void Cleanup()
    {
        clock.onWait = nullptr;
        w.reset();
        QCOMPARE(answerer->Pending(), 0);
        answerer.reset();
        dir.reset();
    }
    // The windows on the settings file (written first when `settings` is not empty),
    // the main window shown and active with the sound off, then the waits and Log cleared.
    void Open(const QByteArray &settings = {})
    {
        if (!settings.isEmpty())
            QVERIFY(WriteBytes(SettingsFile(), settings));
        TableSeams seams = SeamsFor(&clock, &random, SettingsFile());
        sounds.Into(seams);
        w = std::make_unique<Windows>(seams);
        TForm1 &f = w->form1;
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&f));
        f.MnuSon->setChecked(false);
        clock.waits.clear();
        Log.clear();
    }
    QString SettingsFile() const { return dir->filePath(QStringLiteral("vellomar.ini")); }
    // Every answer given and no modal window left open: what they led to is done. A
    // modal window runs no loop of its own, so a command that opens one returns at once.
    void Settle()
    {
        QTRY_COMPARE(answerer->Pending(), 0);
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    SilentSounds sounds;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ModalAnswerer> answerer;
    std::unique_ptr<Windows> w;
    TestClock clock;
    ScriptedRandom random;
};
