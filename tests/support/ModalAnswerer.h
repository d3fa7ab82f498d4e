// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For tests of the real windows: a log of what the player hears and sees, a sound
// backend that only writes sounds down, and an answerer for modal windows.
#include "support/TestClock.h"
#include "windows/TForm1.h"
#include "windows/Uson.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>

// What the player hears and sees, in order: "sound N", "box <title>|<text>", "dialog <name>".
inline QStringList Log;

// Sounds are only written down, never played.
class RecordingSound final : public SoundBackend {
public:
    int AudioOutputCount() override { return 1; }
    bool Play(const QString &path) override
    {
        for (int id = FirstSoundId; id <= LastSoundId; ++id)
            if (SoundFileName(SoundId(id)) == QFileInfo(path).fileName())
                Log << QStringLiteral("sound %1").arg(id);
        return true;
    }
    void Message(const QString &text) override { Log << QStringLiteral("sound message ") + text; }
};

// The seams of a main window under test: its clock and generator, and a settings
// file of the test's own; the sounds stay the real ones until SilentSounds steps in.
inline TableSeams SeamsFor(TestClock *clock, Random *random, const QString &settingsPath)
{
    TableSeams seams;
    seams.clock = clock;
    seams.timers = clock;
    seams.random = random;
    seams.settingsPath = settingsPath;
    return seams;
}

// Sounds only written down, never played: seven empty wave files in a folder of
// their own (only a file that exists is played) and the recording backend, to be
// given to the main window in place of the real ones.
class SilentSounds {
public:
    SilentSounds()
    {
        for (int id = FirstSoundId; id <= LastSoundId; ++id) {
            QFile f(dir_.filePath(SoundFileName(SoundId(id))));
            if (!f.open(QIODevice::WriteOnly))
                qFatal("cannot make the test's wave files");
        }
    }
    SilentSounds(const SilentSounds &) = delete;
    SilentSounds &operator=(const SilentSounds &) = delete;

    // These sounds in the seams of a main window.
    void Into(TableSeams &seams)
    {
        seams.soundBackend = &sound_;
        seams.soundFolder = dir_.path();
    }
    // The seams of a main window with these sounds (see ::SeamsFor).
    TableSeams SeamsFor(TestClock *clock, Random *random, const QString &settingsPath)
    {
        TableSeams seams = ::SeamsFor(clock, random, settingsPath);
        Into(seams);
        return seams;
    }

private:
    QTemporaryDir dir_;
    RecordingSound sound_;
};

// Answers the modal windows in the order they open, and logs each one. A window
// nobody expected, or one an answer left open, is closed and logged as such, so a
// test never hangs on a box.
class ModalAnswerer : public QObject {
public:
    using Answer = std::function<void(QWidget *)>;
    ModalAnswerer()
    {
        connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::Poll);
        timer_.start(5);
    }
    void Expect(Answer answer) { answers_.push_back(std::move(answer)); }
    int Pending() const { return int(answers_.size()); }

private:
    void Poll()
    {
        // An answer may run the game on until another window opens; that one is
        // answered at the next look, once this answer has returned.
        if (polling_)
            return;
        polling_ = true;
        PollOnce();
        polling_ = false;
    }
    void PollOnce()
    {
        const QPointer<QWidget> w = QApplication::activeModalWidget();
        if (!w) {
            current_ = nullptr;
            return;
        }
        if (w != current_) {
            current_ = w;
            answered_ = false;
            since_.start();
        }
        if (answered_) {
            if (since_.elapsed() > 3000) {
                Log << QStringLiteral("left open");
                Close(w);
            }
            return;
        }
        // As a player does, the answer comes once the window has the keyboard: it
        // opens without a loop of its own, and takes it a moment later.
        if (!w->isActiveWindow() && since_.elapsed() < 500)
            return;
        answered_ = true;
        since_.start();
        auto *box = qobject_cast<QMessageBox *>(w);
        Log << (box ? QStringLiteral("box ") + box->windowTitle() + QLatin1Char('|') + box->text()
                    : QStringLiteral("dialog ") + w->objectName());
        if (answers_.empty()) {
            Log << QStringLiteral("unexpected");
            Close(w);
            return;
        }
        const Answer answer = answers_.front();
        answers_.pop_front();
        answer(w);
        if (!w || !w->isVisible())
            current_ = nullptr; // the same dialog may open again before the next look
    }
    void Close(QWidget *w)
    {
        current_ = nullptr;
        answered_ = false;
        if (auto *d = qobject_cast<QDialog *>(w))
            d->reject();
        else
            w->close();
    }
    QTimer timer_;
    bool polling_ = false;
    bool answered_ = false;
    std::deque<Answer> answers_;
    QPointer<QWidget> current_;
    QElapsedTimer since_;
};

inline void Accept(QWidget *w) { qobject_cast<QDialog *>(w)->accept(); }
inline void Reject(QWidget *w) { qobject_cast<QDialog *>(w)->reject(); }
