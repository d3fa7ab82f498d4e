// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Window places and sizes from the settings file made safe, on screens of the
// test's own: a primary screen with a panel, and a second one to its left.
#include "windows/WindowBounds.h"
#include <QtTest>
#include <climits>

namespace {
// The usable area ends at 1000, not 1024, so rows expecting a height of 1000 tell the two
// rectangles apart.
const ScreenArea Primary{QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 1000)};
// Its columns run from -1920 to -1: a negative left can be a perfectly visible place.
const ScreenArea Left{QRect(-1920, 0, 1920, 1080), QRect(-1920, 0, 1920, 1080)};
const QSize Minimum(120, 80);
} // namespace

// Qt Test runs bounded() and beside() once for each row added by the slot of the same name ending
// in _data.
class TestWindowBounds : public QObject {
    Q_OBJECT
private slots:
    void bounded_data();
    void bounded();
    void beside_data();
    void beside();
};

void TestWindowBounds::bounded_data()
{
    // The stored values as 64-bit columns: the sums the bounding makes must not overflow, nor the test's.
    QTest::addColumn<qint64>("left");
    QTest::addColumn<qint64>("top");
    QTest::addColumn<qint64>("width");
    QTest::addColumn<qint64>("height");
    QTest::addColumn<QRect>("expected");
    // A row's << must be given exactly the column's type, hence qint64 variables here and LL on
    // the plain numbers below.
    const qint64 big = INT_MAX, small = INT_MIN;
    QTest::newRow("sensible: as read") << 50LL << 40LL << 800LL << 570LL << QRect(50, 40, 800, 570);
    QTest::newRow("partly off, negative place: as read")
        << -200LL << -50LL << 400LL << 300LL << QRect(-200, -50, 400, 300);
    // 80 columns and 100 rows of it still show above the panel, so the place is left alone.
    QTest::newRow("partly off the right edge: as read")
        << 1200LL << 900LL << 400LL << 300LL << QRect(1200, 900, 400, 300);
    QTest::newRow("on the second screen: as read") << -1500LL << 100LL << 800LL << 600LL << QRect(-1500, 100, 800, 600);
    QTest::newRow("across both screens: as read") << -300LL << 10LL << 700LL << 500LL << QRect(-300, 10, 700, 500);
    // It covers 1900 x 1080 of the second screen but 1280 x 1000 of the primary, so the second one
    // caps the size. The left stays at -1900, although the window then reaches 20 pixels into the
    // primary.
    QTest::newRow("huge, mostly on the second screen: its size")
        << -1900LL << 0LL << 100000LL << 100000LL << QRect(-1900, 0, 1920, 1080);
    QTest::newRow("huge on the primary: its usable area")
        << 0LL << 0LL << 100000LL << 100000LL << QRect(0, 0, 1280, 1000);
    QTest::newRow("all four at the largest integer") << big << big << big << big << QRect(0, 0, 1280, 1000);
    // Left + width makes 2^31, one more than a 32-bit int holds.
    QTest::newRow("left 1 and width at the largest integer") << 1LL << 1LL << big << big << QRect(1, 1, 1280, 1000);
    QTest::newRow("smallest integers") << small << small << small << small << QRect(0, 0, 120, 80);
    QTest::newRow("zero size: the minimum") << 10LL << 10LL << 0LL << 0LL << QRect(10, 10, 120, 80);
    QTest::newRow("negative size: the minimum") << 10LL << 10LL << -5LL << -500LL << QRect(10, 10, 120, 80);
    QTest::newRow("off to the right: just inside") << 5000LL << 100LL << 300LL << 200LL << QRect(980, 100, 300, 200);
    QTest::newRow("off above: just inside") << 100LL << -5000LL << 300LL << 200LL << QRect(100, 0, 300, 200);
    // A top of 2000 is under both screens, so none is touched: the left rises to 0 and the top
    // becomes 1000 - 200 = 800.
    QTest::newRow("below the second screen: onto the primary")
        << -1000LL << 2000LL << 300LL << 200LL << QRect(0, 800, 300, 200);
    // The primary's last column is 1279, so a left of 1280 shares no pixel with it; 1280 - 300
    // gives 980.
    QTest::newRow("touching the edge from outside: moved")
        << 1280LL << 0LL << 300LL << 200LL << QRect(980, 0, 300, 200);
}

void TestWindowBounds::bounded()
{
    QFETCH(qint64, left);
    QFETCH(qint64, top);
    QFETCH(qint64, width);
    QFETCH(qint64, height);
    QFETCH(QRect, expected);
    QCOMPARE(BoundedOnScreens(left, top, width, height, Minimum, {Primary, Left}), expected);
}

void TestWindowBounds::beside_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected"); // an empty rectangle: no room beside it
    const QSize solution(380, 380);
    const QRect screen = Primary.available;
    QTest::newRow("the table at its first place: on its right")
        << QRect(0, 0, 800, 570) << solution << screen << QRect(800, 0, 380, 380);
    // The right side would end at 500 + 800 + 380 = 1680, past 1280; the left side starts at 500 -
    // 380 = 120.
    QTest::newRow("no room on the right: on its left")
        << QRect(500, 100, 800, 570) << solution << screen << QRect(120, 100, 380, 380);
    // 100 + 800 + 380 is exactly 1280: ending on the edge still counts as room.
    QTest::newRow("just room on the right") << QRect(100, 0, 800, 570) << solution << screen << QRect(900, 0, 380, 380);
    // The right side would end at 1480 and the left one start at -80.
    QTest::newRow("no room on either side") << QRect(300, 0, 800, 570) << solution << screen << QRect();
    // Only the top changes: 800 + 380 passes 1000, so it becomes 1000 - 380 = 620.
    QTest::newRow("a table taller than the room below: brought up")
        << QRect(0, 800, 800, 570) << solution << screen << QRect(800, 620, 380, 380);
    QTest::newRow("a table above the screen: brought down")
        << QRect(0, -300, 800, 570) << solution << screen << QRect(800, 0, 380, 380);
    QTest::newRow("the table on the left screen: there")
        << QRect(-1900, 50, 800, 570) << solution << Left.available << QRect(-1100, 50, 380, 380);
    QTest::newRow("a table filling the screen") << QRect(0, 0, 1280, 1000) << solution << screen << QRect();
    QTest::newRow("a window wider than the screen") << QRect(0, 0, 100, 100) << QSize(2000, 300) << screen << QRect();
    QTest::newRow("an empty size") << QRect(0, 0, 800, 570) << QSize() << screen << QRect();
    QTest::newRow("far out numbers do not overflow")
        << QRect(INT_MAX - 1000, INT_MAX - 1000, 500, 500) << solution << screen << QRect();
}

void TestWindowBounds::beside()
{
    QFETCH(QRect, main);
    QFETCH(QSize, size);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    const std::optional<QRect> place = BesideWindow(main, size, available);
    // No place at all compares as QRect(), which is what the rows without room expect.
    QCOMPARE(place.value_or(QRect()), expected);
    // QRect::contains() is false for a null rectangle, so an optional that holds QRect() passes
    // the comparison above but fails here.
    if (place)
        QVERIFY(!place->intersects(main) && available.contains(*place));
}

// No application object is made, so the code tested here must work from the rectangles it is
// handed, without asking Qt for the real screens.
QTEST_APPLESS_MAIN(TestWindowBounds)
#include "tst_window_bounds.moc"
