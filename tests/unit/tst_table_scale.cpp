// The scale and place of the table in its area: exactly the design at the design
// size, twice as large at twice the size, centred when the proportions differ.
#include "view/TableLayout.h"
#include "view/TableScale.h"
#include <QtTest>

class TestTableScale : public QObject {
    Q_OBJECT
private slots:
    void fit_data();
    void fit();
    void mapped_data();
    void mapped();
    void everyCardTheSameSize_data();
    void everyCardTheSameSize();
    void designAndMinimumAreas();
    void belowTheDesignSize_data();
    void belowTheDesignSize();
};

void TestTableScale::fit_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("design");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    const QSize design(800, 548);
    QTest::newRow("the design size: nothing moves") << design << design << 1.0 << 0.0 << 0.0;
    QTest::newRow("twice the size") << QSize(1600, 1096) << design << 2.0 << 0.0 << 0.0;
    QTest::newRow("wider: centred across") << QSize(1000, 548) << design << 1.0 << 100.0 << 0.0;
    QTest::newRow("taller: centred down") << QSize(800, 648) << design << 1.0 << 0.0 << 50.0;
    QTest::newRow("smaller") << QSize(640, 439) << design << 0.8 << 0.0 << (439 - 548 * 0.8) / 2;
    QTest::newRow("half as tall: the height decides") << QSize(1600, 548) << design << 1.0 << 400.0 << 0.0;
    QTest::newRow("no area yet: the design") << QSize(0, 0) << design << 1.0 << 0.0 << 0.0;
    QTest::newRow("an invalid area: the design") << QSize(-5, 300) << design << 1.0 << 0.0 << 0.0;
    QTest::newRow("no design: as it is") << QSize(1600, 1096) << QSize() << 1.0 << 0.0 << 0.0;
}

void TestTableScale::fit()
{
    QFETCH(QSize, area);
    QFETCH(QSize, design);
    QFETCH(double, scale);
    QFETCH(double, left);
    QFETCH(double, top);
    const TableScale t = FitTable(area, design);
    QCOMPARE(t.scale, scale);
    QCOMPARE(t.left, left);
    QCOMPARE(t.top, top);
}

void TestTableScale::mapped_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<QRect>("design");
    QTest::addColumn<QRect>("drawn");
    const QRect card(50, 10, 71, 96);
    QTest::newRow("scale 1") << 1.0 << 0.0 << 0.0 << card << card;
    QTest::newRow("scale 2") << 2.0 << 0.0 << 0.0 << card << QRect(100, 20, 142, 192);
    QTest::newRow("scale 1, centred") << 1.0 << 100.0 << 50.0 << card << QRect(150, 60, 71, 96);
    QTest::newRow("scale 1.5: halves rounded") << 1.5 << 0.0 << 0.0 << card << QRect(75, 15, 107, 144);
    QTest::newRow("scale 0.8, a button") << 0.8 << 0.0 << 0.0 << QRect(131, 420, 75, 25) << QRect(105, 336, 60, 20);
}

void TestTableScale::mapped()
{
    QFETCH(double, scale);
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(QRect, design);
    QFETCH(QRect, drawn);
    QCOMPARE((TableScale{scale, left, top}.Map(design)), drawn);
}

void TestTableScale::everyCardTheSameSize_data()
{
    QTest::addColumn<double>("scale");
    for (double s : {0.8, 1.0, 1.25, 1.37, 2.0, 2.63})
        QTest::addRow("%g", s) << s;
}

// Whatever the scale, every card is drawn at one size, and the bands of a column stay in order.
void TestTableScale::everyCardTheSameSize()
{
    QFETCH(double, scale);
    const TableScale t{scale, 13.5, 7.25};
    const QSize size = t.Map(QRect(SlotGeometry(1).left, SlotGeometry(1).top, 71, 96)).size();
    for (int s = 1; s <= SlotCount; ++s) {
        const SlotPlace p = SlotGeometry(s);
        QCOMPARE(t.Map(QRect(p.left, p.top, 71, 96)).size(), size);
        if (IsTableauSlot(s) && !IsColumnBottom(s)) {
            const SlotPlace below = SlotGeometry(s + 1);
            QVERIFY(t.Map(QRect(below.left, below.top, 71, 96)).top() > t.Map(QRect(p.left, p.top, 71, 96)).top());
        }
    }
}

void TestTableScale::designAndMinimumAreas()
{
    QCOMPARE(DesignTableArea(QSize(0, 22)), QSize(800, 548));
    QCOMPARE(DesignTableArea(QSize(10, 52)), QSize(790, 518));
    QCOMPARE(DesignTableArea(QSize(-4, -9)), QSize(800, 570)); // a frame cannot be negative
    QCOMPARE(DesignTableArea(QSize(5000, 5000)), QSize(1, 1)); // nor leave nothing of the table
    QCOMPARE(MinimumTableArea(QSize(800, 548)), QSize(640, 439));
}

void TestTableScale::belowTheDesignSize_data()
{
    // A window's outer size and what it puts around its table: a bare screen gives
    // a menu bar only, a window manager a frame too.
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("chrome");
    QTest::addColumn<double>("scale");
    const QSize bare(0, 22), framed(2, 47);
    QTest::newRow("the design size, bare") << QSize(800, 570) << bare << 1.0;
    QTest::newRow("the design size, framed") << QSize(800, 570) << framed << 1.0;
    QTest::newRow("the minimum, bare") << QSize(640, 461) << bare << 0.8;
    QTest::newRow("640 x 460, framed: the height decides") << QSize(640, 460) << framed << 413.0 / 523;
    QTest::newRow("700 x 500, bare") << QSize(700, 500) << bare << 478.0 / 548;
    QTest::newRow("700 x 500, framed") << QSize(700, 500) << framed << 453.0 / 523;
    QTest::newRow("a pixel short of the design, framed") << QSize(799, 569) << framed << 522.0 / 523;
    QTest::newRow("narrow and tall") << QSize(660, 700) << framed << 658.0 / 798;
}

// Below the design size the whole table is drawn smaller, as it is drawn larger above
// it: every card, the face, the buttons and the solution line lie inside the area.
void TestTableScale::belowTheDesignSize()
{
    QFETCH(QSize, window);
    QFETCH(QSize, chrome);
    QFETCH(double, scale);
    const QSize area = window - chrome;
    const TableScale t = FitTable(area, DesignTableArea(chrome));
    QCOMPARE(t.scale, scale);
    QList<QRect> design = {QRect(83, 416, 32, 32), QRect(131, 420, 75, 25), QRect(621, 420, 75, 25),
                           QRect(131, 456, 565, 20)};
    for (int s = 1; s <= SlotCount; ++s)
        design << QRect(SlotGeometry(s).left, SlotGeometry(s).top, CardPixelWidth, CardPixelHeight);
    for (const QRect &r : design) {
        const QRect drawn = t.Map(r);
        QVERIFY2(
            QRect(QPoint(0, 0), area).contains(drawn),
            qPrintable(
                QStringLiteral("%1,%2 %3x%4").arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())));
        QCOMPARE(drawn.size(), QSize(qRound(r.width() * scale), qRound(r.height() * scale)));
    }
}

QTEST_APPLESS_MAIN(TestTableScale)
#include "tst_table_scale.moc"
