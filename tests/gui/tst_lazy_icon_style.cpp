// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The style that reads the menu bar's overflow arrow only when it is drawn: the
// arrow is the base style's own, pixel for pixel, and the other icons are untouched.
#include "app/LazyIconStyle.h"
#include <QApplication>
#include <QStyleFactory>
#include <QtTest>

class TestLazyIconStyle : public QObject {
    Q_OBJECT
private slots:
    void arrowsDrawnAsTheBaseStyleDrawsThem_data();
    void arrowsDrawnAsTheBaseStyleDrawsThem();
    void otherIconsAreTheBaseStyles();
};

void TestLazyIconStyle::arrowsDrawnAsTheBaseStyleDrawsThem_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("side");
    QTest::newRow("horizontal, 16") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << 16;
    QTest::newRow("horizontal, 32") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << 32;
    QTest::newRow("vertical, 16") << int(QStyle::SP_ToolBarVerticalExtensionButton) << 16;
}

void TestLazyIconStyle::arrowsDrawnAsTheBaseStyleDrawsThem()
{
    QFETCH(int, which);
    QFETCH(int, side);
    const auto sp = QStyle::StandardPixmap(which);
    LazyIconStyle style;
    const QIcon later = style.standardIcon(sp);
    // Not empty before anything is read, so that a button keeps its place for it.
    QVERIFY(!later.isNull());
    const QIcon now = style.baseStyle()->standardIcon(sp);
    QVERIFY(!now.isNull());
    QCOMPARE(later.pixmap(side, side).toImage(), now.pixmap(side, side).toImage());
    QCOMPARE(later.actualSize(QSize(side, side)), now.actualSize(QSize(side, side)));
    // A copy of the icon draws the same.
    const QIcon copy = later;
    QCOMPARE(copy.pixmap(side, side).toImage(), now.pixmap(side, side).toImage());
}

void TestLazyIconStyle::otherIconsAreTheBaseStyles()
{
    LazyIconStyle style;
    for (const auto sp : {QStyle::SP_MessageBoxInformation, QStyle::SP_DialogOkButton, QStyle::SP_TitleBarCloseButton})
        QCOMPARE(style.standardIcon(sp).pixmap(32, 32).toImage(),
                 style.baseStyle()->standardIcon(sp).pixmap(32, 32).toImage());
}

QTEST_MAIN(TestLazyIconStyle)
#include "tst_lazy_icon_style.moc"
