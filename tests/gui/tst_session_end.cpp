// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's end on a signal (a logout, a shutdown, Ctrl+C) from the very start:
// the notices of the start give way at once instead of waiting for a click, the
// main window ends the game once it is made, and from then on a refused write is
// said on the error output rather than in a box nobody will close.
#include "app/SessionEnd.h"
#include "windows/WriteErrorBox.h"
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <csignal>

class TestSessionEnd : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SetWriteErrorReport(WriteErrorReport::Box); }
    void signalDuringTheStartNotices_data();
    void signalDuringTheStartNotices();
    void signalOnceTheWindowIsThere_data();
    void signalOnceTheWindowIsThere();
};

namespace {

void SignalRows()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
}

// A notice of the start, shown modally as BoitDial shows one; whether it was still
// open after `patience` (closed then by the test itself).
bool NoticeWaited(int patienceMs, const std::function<void()> &meanwhile = {})
{
    QMessageBox notice(QMessageBox::Information, QStringLiteral("Information"), QStringLiteral("Avis du démarrage"));
    bool waited = false;
    QTimer::singleShot(0, &notice, [&] {
        if (meanwhile)
            meanwhile();
    });
    QTimer::singleShot(patienceMs, &notice, [&] {
        waited = true;
        notice.reject();
    });
    notice.exec();
    return waited;
}

} // namespace

void TestSessionEnd::signalDuringTheStartNotices_data() { SignalRows(); }

void TestSessionEnd::signalDuringTheStartNotices()
{
    QFETCH(int, signal);
    SessionEnd end;
    QVERIFY(!end.Ending());
    QVERIFY2(!NoticeWaited(5000, [signal] { ::raise(signal); }), "the notice waited for a click");
    QVERIFY(end.Ending());
    QCOMPARE(CurrentWriteErrorReport(), WriteErrorReport::ErrorOutput);
    // A second notice of the start gives way too, before the window is there.
    QVERIFY2(!NoticeWaited(5000), "the next notice waited for a click");
    // Then the window, once made, ends the game: once.
    int ended = 0;
    end.SetWindowEnd([&ended] { ++ended; });
    QTRY_COMPARE(ended, 1);
    QTest::qWait(100);
    QCOMPARE(ended, 1);
}

void TestSessionEnd::signalOnceTheWindowIsThere_data() { SignalRows(); }

void TestSessionEnd::signalOnceTheWindowIsThere()
{
    QFETCH(int, signal);
    SessionEnd end;
    int ended = 0;
    end.SetWindowEnd([&ended] { ++ended; });
    QTest::qWait(50);
    QCOMPARE(ended, 0);
    QCOMPARE(CurrentWriteErrorReport(), WriteErrorReport::Box);
    ::raise(signal);
    QTRY_COMPARE(ended, 1);
    QCOMPARE(CurrentWriteErrorReport(), WriteErrorReport::ErrorOutput);
}

QTEST_MAIN(TestSessionEnd)
#include "tst_session_end.moc"
