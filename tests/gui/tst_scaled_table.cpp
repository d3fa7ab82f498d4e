// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table that grows with the window: every control where the design puts it at
// the design size, twice as large at twice the size with clicks still reaching
// their cards, never smaller than the minimum, and the same scale at the next start.
#include "art/PictureSet.h"
#include "persistence/SettingsFile.h"
#include "support/Boards.h"
#include "support/SettingsFiles.h"
#include "support/TableClicks.h"
#include "support/TableWindows.h"
#include "table/CardSprite.h"
#include "table/FaceImage.h"
#include "table/ScaledTable.h"
#include "view/TableLayout.h"
#include "view/TableScale.h"
#include "windows/SolverStatus.h"
#include "windows/TForm1.h"
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

namespace {
QRect CardPlace(int slot)
{
    const SlotPlace p = SlotGeometry(slot);
    return QRect(p.left, p.top, CardPixelWidth, CardPixelHeight);
}
} // namespace

Q_DECLARE_METATYPE(Look)

class TestScaledTable : public QObject {
    Q_OBJECT
private slots:
    void init() { t_.Init(); }
    void cleanup() { t_.Cleanup(); }

    void designSizeAsDesigned();
    void twiceTheSize();
    void buttonsKeepTheTableFont_data();
    void buttonsKeepTheTableFont();
    void clicksReachTheirCards_data();
    void clicksReachTheirCards();
    void smallerWindowKeepsEverythingInSight_data();
    void smallerWindowKeepsEverythingInSight();
    void belowTheMinimumRefused();
    void sameScaleAtTheNextStart();

private:
    TForm1 &Form() { return t_.w->form1; }
    // The main window given outer bounds, once the table has been laid out again.
    void Resize(const QRect &bounds)
    {
        Form().SetOuterBounds(bounds);
        QTRY_COMPARE(Form().TableArea()->size(), Form().centralWidget()->size());
        QCoreApplication::processEvents();
    }
    // The table area twice the design's, the menu bar grown with it.
    void ResizeTwice()
    {
        const QSize chrome = Chrome();
        const QSize twice(2 * (800 - chrome.width()), 2 * (570 - chrome.height()));
        Resize(QRect(QPoint(0, 0), twice + chrome));
        for (int tries = 0; tries < 3 && Form().TableArea()->size() != twice; ++tries)
            Resize(QRect(QPoint(0, 0), twice + Chrome()));
        QCOMPARE(Form().TableArea()->Scale().scale, 2.0);
    }
    // What the window puts around its table: frame and menu bar.
    QSize Chrome() { return Form().frameGeometry().size() - Form().TableArea()->size(); }
    QList<QPushButton *> Buttons()
    {
        TForm1 &f = Form();
        return {f.Button1, f.BTnouvelle, f.Button2, f.BTannul, f.BTQuitter};
    }
    TableWindows t_{17};
};

void TestScaledTable::designSizeAsDesigned()
{
    t_.Open();
    TForm1 &f = Form();
    QCOMPARE(f.OuterBounds(), QRect(0, 0, 800, 570));
    QCOMPARE(f.TableArea()->Scale(), TableScale{});
    for (int s = 1; s <= SlotCount; ++s) {
        QCOMPARE(f.Sprite(s)->geometry(), CardPlace(s));
        QCOMPARE(f.Sprite(s)->Scale(), 1.0);
        const qreal dpr = f.Sprite(s)->devicePixelRatioF();
        QCOMPARE(f.Sprite(s)->Picture(), PicturePixmap(f.Board().nCardArray[s], dpr).toImage());
    }
    QCOMPARE(f.tete->geometry(), QRect(83, 416, 32, 32));
    QCOMPARE(f.Indicateur()->Line()->geometry(), QRect(131, 456, 425, 20));
    QCOMPARE(f.BTQuitter->geometry(), QRect(621, 420, 75, 25));
    // The fonts as they were made: the window's, and the bold line.
    for (QPushButton *b : Buttons())
        QCOMPARE(b->font(), f.font());
    QCOMPARE(f.Indicateur()->Line()->font().pixelSize(), 11);
}

void TestScaledTable::twiceTheSize()
{
    t_.Open();
    TForm1 &f = Form();
    // The frame does not grow and the menu bar grows with the window: a table area
    // twice the design's, in a window that leaves room for the menu bar as it grew.
    const QSize chrome = Chrome();
    const QSize twice(2 * (800 - chrome.width()), 2 * (570 - chrome.height()));
    Resize(QRect(QPoint(0, 0), twice + chrome));
    QVERIFY(Chrome().height() > chrome.height());
    for (int tries = 0; tries < 3 && f.TableArea()->size() != twice; ++tries)
        Resize(QRect(QPoint(0, 0), twice + Chrome()));
    QCOMPARE(f.TableArea()->size(), twice);
    QCOMPARE(f.TableArea()->Scale().scale, 2.0);
    for (int s : {1, 6, 12, 43, 48, 49, 52}) {
        const QRect design = CardPlace(s);
        QCOMPARE(f.Sprite(s)->geometry(), QRect(design.topLeft() * 2, design.size() * 2));
        // Painted again at twice the ratio: sharp, not stretched.
        QTRY_COMPARE(f.Sprite(s)->Picture().devicePixelRatio(), 2.0 * f.Sprite(s)->devicePixelRatioF());
        QCOMPARE(f.Sprite(s)->Picture().size(), QSize(142, 192) * f.Sprite(s)->devicePixelRatioF());
    }
    QCOMPARE(f.tete->geometry(), QRect(166, 832, 64, 64));
    QCOMPARE(f.Indicateur()->Line()->geometry(), QRect(262, 912, 850, 40));
    QCOMPARE(f.BTannul->geometry(), QRect(970, 840, 260, 50));
    for (QPushButton *b : Buttons())
        QCOMPARE(b->font().pixelSize(), 22);
    QCOMPARE(f.Indicateur()->Line()->font().pixelSize(), 22);
    QVERIFY(f.Indicateur()->Line()->font().bold());
    // Back to the design size: everything where it was.
    Resize(QRect(0, 0, 800, 570));
    QCOMPARE(f.TableArea()->Scale(), TableScale{});
    QCOMPARE(f.Sprite(6)->geometry(), CardPlace(6));
    QCOMPARE(f.BTannul->font(), f.font());
    QTRY_COMPARE(f.Sprite(6)->Picture(), PicturePixmap(f.Board().nCardArray[6], f.devicePixelRatioF()).toImage());
}

void TestScaledTable::buttonsKeepTheTableFont_data()
{
    QTest::addColumn<Look>("look");
    QTest::addColumn<QString>("then");
    QTest::newRow("Moderne, the window grows") << Look::Modern << QString();
    QTest::newRow("Sombre, the window grows") << Look::Dark << QString();
    QTest::newRow("Classique to Moderne, grown") << Look::Classic << "Moderne";
    QTest::newRow("Moderne to Classique, grown") << Look::Modern << "Classique";
    QTest::newRow("Sombre to Moderne, grown") << Look::Dark << "Moderne";
}

void TestScaledTable::buttonsKeepTheTableFont()
{
    // A modern look restyles its buttons as the table grows: their text grows all the same.
    QFETCH(Look, look);
    QFETCH(QString, then);
    MainWindowSettings s;
    s.look = look;
    QVERIFY(SaveMainSettings(t_.SettingsFile(), s, AcesPairBoard(), nullptr));
    t_.Open();
    TForm1 &f = Form();
    ResizeTwice();
    if (then == QLatin1String("Moderne"))
        f.MnuModerne->trigger();
    else if (then == QLatin1String("Classique"))
        f.MnuClassique->trigger();
    QCoreApplication::processEvents();
    for (QPushButton *b : Buttons())
        QCOMPARE(b->font().pixelSize(), 22);
    // And back to the design size: the font the buttons were made with.
    Resize(QRect(0, 0, 800, 570));
    for (QPushButton *b : Buttons())
        QCOMPARE(b->font().pixelSize(), f.font().pixelSize());
}

void TestScaledTable::clicksReachTheirCards_data()
{
    // Points of the design, as the main window's tests check them at the design size.
    AddHitTestRows();
}

void TestScaledTable::clicksReachTheirCards()
{
    QFETCH(QPoint, point);
    QFETCH(int, slot);
    t_.Open();
    TForm1 &f = Form();
    // Twice as wide and a little more than twice as tall: scale 2, centred down the green.
    const QSize chrome = Chrome();
    Resize(QRect(0, 0, 2 * (800 - chrome.width()) + chrome.width(), 1200));
    const TableScale scale = f.TableArea()->Scale();
    QCOMPARE(scale.scale, 2.0);
    QVERIFY(scale.top > 0);
    const QPoint at = Mapped(scale, QRect(point, QSize(1, 1))).topLeft();
    auto *hit = qobject_cast<CardSprite *>(f.TableArea()->childAt(at));
    QVERIFY(hit);
    QCOMPARE(hit->Tag(), slot);
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(f.TableArea(), at));
    if (f.Board().sCarteLibre[slot])
        QCOMPARE(f.Board().FirstSelectedSlot, slot);
}

void TestScaledTable::smallerWindowKeepsEverythingInSight_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::newRow("640 x 460: the minimum") << QSize(640, 460);
    QTest::newRow("700 x 500") << QSize(700, 500);
    QTest::newRow("700 x 520") << QSize(700, 520);
}

void TestScaledTable::smallerWindowKeepsEverythingInSight()
{
    QFETCH(QSize, outer);
    t_.Open();
    TForm1 &f = Form();
    Resize(QRect(QPoint(0, 0), outer));
    const double scale = f.TableArea()->Scale().scale;
    QVERIFY(scale < 1.0 && scale >= MinimumTableScale);
    const QRect area = f.TableArea()->rect();
    for (QWidget *w : f.TableArea()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            QVERIFY2(area.contains(w->geometry()), qPrintable(w->objectName()));
    for (QPushButton *b : Buttons())
        QVERIFY2(b->fontMetrics().horizontalAdvance(b->text().remove(QLatin1Char('&'))) < b->width(),
                 qPrintable(b->objectName()));
    // The cards and the face are drawn whole at the smaller size, not full size and cut.
    const auto drawnWhole = [](QWidget *w, int picture) {
        const QImage drawn = w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage whole = PaintPicture(picture, 1.0)
                                 .scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_ARGB32);
        // Where the picture is opaque (the green shows through elsewhere), the two agree.
        double sum = 0;
        int count = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb a = drawn.pixel(x, y), b = whole.pixel(x, y);
                if (qAlpha(b) < 255)
                    continue;
                sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
                ++count;
            }
        return count > 0 && sum / count < 30;
    };
    for (int s : {6, 12, 48, 49, 52})
        QVERIFY2(drawnWhole(f.Sprite(s), f.Board().nCardArray[s]), qPrintable(QString::number(s)));
    QVERIFY(drawnWhole(f.tete, f.tete->PictureId()));
}

void TestScaledTable::belowTheMinimumRefused()
{
    t_.Open();
    TForm1 &f = Form();
    const QSize minimum = QSizeOf(MinimumTableArea(SizeOf(f.TableArea()->DesignArea())));
    QCOMPARE(f.TableArea()->minimumSize(), minimum);
    f.SetOuterBounds(QRect(0, 0, 300, 200));
    QCoreApplication::processEvents();
    QCOMPARE(f.TableArea()->size(), minimum);
    // The minimum area is rounded up to whole pixels: the scale lies just above the minimum.
    const double scale = f.TableArea()->Scale().scale;
    QVERIFY2(scale >= MinimumTableScale && scale < MinimumTableScale + 0.01, qPrintable(QString::number(scale)));
    // A size so small in the settings file opens at the minimum too.
    const QSize smallest = f.OuterBounds().size();
    t_.w.reset();
    QVERIFY(WriteBytes(t_.SettingsFile(), "[Form1]\nGauche=0\nHaut=0\nLargeur=300\nHauteur=200\n"));
    t_.Open();
    QCOMPARE(Form().OuterBounds().size(), smallest);
}

void TestScaledTable::sameScaleAtTheNextStart()
{
    t_.Open();
    Resize(QRect(10, 20, 760, 560));
    const TableScale scale = Form().TableArea()->Scale();
    QVERIFY(scale.scale != 1.0);
    const QRect card = Form().Sprite(30)->geometry();
    t_.w.reset(); // the window's bounds go to the settings file
    t_.Open();
    QCOMPARE(Form().OuterBounds(), QRect(10, 20, 760, 560));
    QCOMPARE(Form().TableArea()->Scale(), scale);
    QCOMPARE(Form().Sprite(30)->geometry(), card);
}

QTEST_MAIN(TestScaledTable)
#include "tst_scaled_table.moc"
