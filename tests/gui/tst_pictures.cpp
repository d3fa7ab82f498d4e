// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/ModernCardArt.h"
#include "art/PictureSet.h"
#include "cards/Ucartes.h"
#include <QFile>
#include <QPainter>
#include <QtTest>
#include <cmath>
#include <limits>

namespace {

// Checks the pictures of the cards, faces and title by reading their pixels: sizes, sharpness at
// several device ratios, transparency, colours, and the letters of the court cards. PaintPicture
// paints anew and serves as the reference, while PicturePixmap hands out kept pixmaps, so many
// tests ask both and compare. The kept pixmaps are shared by the whole run, so a test cannot count
// on starting with none. The small helpers here read colours as plain ARGB, whatever format a
// picture arrives in. The last test writes a sheet of pictures, and only when an environment
// variable asks for it.
bool IsRedPixel(QRgb px) { return qAlpha(px) == 255 && qRed(px) > 150 && qGreen(px) < 90 && qBlue(px) < 90; }

int CountPixels(const QImage &image, bool (*test)(QRgb))
{
    // ARGB32 holds one QRgb per pixel, which makes the cast of each line below valid, and its
    // colours are not multiplied by alpha, so the test function sees true channel values.
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < plain.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(plain.constScanLine(y));
        for (int x = 0; x < plain.width(); ++x)
            count += test(line[x]) ? 1 : 0;
    }
    return count;
}

// Converts the whole image for a single pixel, which is fine for a few probes; a full scan should
// convert once, as CountPixels does.
QRgb PixelAt(const QImage &image, int x, int y) { return image.convertToFormat(QImage::Format_ARGB32).pixel(x, y); }

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void identifiers_data();
    void identifiers();
    void transparentCornersOpaqueCentre_data();
    void transparentCornersOpaqueCentre();
    void deviceRatio_data();
    void deviceRatio();
    void smallerRatioIsTheWholePicture_data();
    void smallerRatioIsTheWholePicture();
    void spentReserveIsGreenWithBlackOutline();
    void redOnlyOnRedCards();
    void everyCardLooksDifferent();
    void englishLettersOnCourtCardsOnly_data();
    void englishLettersOnCourtCardsOnly();
    void facesHaveTheirColours();
    void pixmapsAreKeptPerRatio();
    void onlyTheLastRatiosAreKept();
    void paintedInAdvanceAsPaintedNow_data();
    void paintedInAdvanceAsPaintedNow();
    void writeSheet();
};

void TestPictures::identifiers_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QSize>("size");
    // none is a default QSize, which is invalid and counts as empty. identifiers uses that
    // emptiness to tell which codes must have no picture.
    const QSize card(71, 96), face(32, 32), none;
    const QList<QPair<int, QSize>> cases = {{1, card},
                                            {13, card},
                                            {52, card},
                                            {RedJoker, card},
                                            {BlackJoker, card},
                                            {SpentReserveCard, card},
                                            {HappyFacePicture, face},
                                            {SadFacePicture, face},
                                            {TitlePicture, QSize(105, 55)},
                                            {2002, none},
                                            {0, none},
                                            {-1, none},
                                            {55, none},
                                            {399, none},
                                            {401, none},
                                            {1000, none},
                                            {1003, none},
                                            {std::numeric_limits<int>::min(), none},
                                            {std::numeric_limits<int>::max(), none}};
    // Besides real codes, the rows try the neighbours of valid ones and both ends of int, where
    // careless arithmetic on the code would overflow.
    for (const auto &c : cases)
        QTest::addRow("id %d", c.first) << c.first << c.second;
}

// A code without a picture (a damaged saved game) must give nothing, never a crash.
void TestPictures::identifiers()
{
    QFETCH(int, id);
    QFETCH(QSize, size);
    // Four functions have to agree on each code: one that claims a picture while another gives a
    // null image would fail here.
    QCOMPARE(HasPicture(id), !size.isEmpty());
    QCOMPARE(PictureSize(id), size);
    const QImage image = PaintPicture(id);
    QCOMPARE(image.isNull(), size.isEmpty());
    QCOMPARE(PicturePixmap(id, 2.0).isNull(), size.isEmpty());
    if (!image.isNull())
        QCOMPARE(image.size(), size);
}

void TestPictures::transparentCornersOpaqueCentre_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<qreal>("ratio");
    // Below 1: the table drawn smaller than its design.
    for (qreal ratio : {1.0, 2.0, 0.8}) {
        // The casts make every item an int, since a braced list in a range for needs a single
        // type.
        for (int id : {1, 10, 11, 25, 39, 40, 52, int(RedJoker), int(BlackJoker), int(SpentReserveCard),
                       HappyFacePicture, SadFacePicture})
            QTest::addRow("id %d at %gx", id, ratio) << id << ratio;
    }
}

// Corners outside the rounded outline (or the round face) let the table show through.
void TestPictures::transparentCornersOpaqueCentre()
{
    QFETCH(int, id);
    QFETCH(qreal, ratio);
    const QImage image = PaintPicture(id, ratio);
    // These are the last valid indexes, not the sizes: a card at 0.8 is 57 x 77 pixels, so its far
    // corner is 56, 76 and its centre 28, 38.
    const int w = image.width() - 1, h = image.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
        QCOMPARE(qAlpha(PixelAt(image, corner.x(), corner.y())), 0);
    QCOMPARE(qAlpha(PixelAt(image, w / 2, h / 2)), 255);
}

void TestPictures::deviceRatio_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<qreal>("keptRatio");
    QTest::newRow("card 1x") << 27 << 1.0 << QSize(71, 96) << 1.0;
    QTest::newRow("card 2x") << 27 << 2.0 << QSize(142, 192) << 2.0;
    // 71 * 1.5 = 106.5 becomes 107, and 96 * 1.5 = 144. Each side is rounded by itself.
    QTest::newRow("card 1.5x rounds") << 27 << 1.5 << QSize(107, 144) << 1.5;
    QTest::newRow("card 0.8x") << 27 << 0.8 << QSize(57, 77) << 0.8;
    // 0.01 is replaced by 0.5 before the size is worked out: 35.5 becomes 36, and 96 * 0.5 = 48.
    // The image must also report 0.5, not the ratio asked for.
    QTest::newRow("tiny is raised to 0.5x") << 27 << 0.01 << QSize(36, 48) << 0.5;
    QTest::newRow("face 2x") << int(HappyFacePicture) << 2.0 << QSize(64, 64) << 2.0;
    QTest::newRow("title 2x") << int(TitlePicture) << 2.0 << QSize(210, 110) << 2.0;
    QTest::newRow("zero reads as 1x") << 27 << 0.0 << QSize(71, 96) << 1.0;
    QTest::newRow("negative reads as 1x") << 27 << -2.0 << QSize(71, 96) << 1.0;
    // NaN is neither below nor above any limit, so comparing with the bounds alone does not catch
    // it.
    QTest::newRow("NaN reads as 1x") << 27 << std::numeric_limits<qreal>::quiet_NaN() << QSize(71, 96) << 1.0;
    // The cap bounds the memory one picture can take: 71 * 8 = 568 by 96 * 8 = 768 pixels.
    QTest::newRow("huge is capped at 8x") << 27 << 1e9 << QSize(568, 768) << 8.0;
}

void TestPictures::deviceRatio()
{
    QFETCH(int, id);
    QFETCH(qreal, ratio);
    QFETCH(QSize, pixels);
    QFETCH(qreal, keptRatio);
    const QImage image = PaintPicture(id, ratio);
    QCOMPARE(image.size(), pixels);
    // size() counts device pixels, so the ratio must travel with the image; otherwise a 2x card
    // would be drawn twice as large instead of sharper.
    QCOMPARE(image.devicePixelRatio(), keptRatio);
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    // The kept pixmap must correct odd ratios in the same way as the painting does.
    const QPixmap pixmap = PicturePixmap(id, ratio);
    QCOMPARE(pixmap.size(), pixels);
    QCOMPARE(pixmap.devicePixelRatio(), keptRatio);
}

void TestPictures::smallerRatioIsTheWholePicture_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : {0.8, 0.65, 0.5})
        for (int id : {1, 13, 25, 51, int(SpentReserveCard), HappyFacePicture, int(TitlePicture)})
            QTest::addRow("id %d at %gx", id, ratio) << id << ratio;
}

// Below ratio 1 the picture is the full-size one made smaller, never its top left corner cut out.
void TestPictures::smallerRatioIsTheWholePicture()
{
    QFETCH(int, id);
    QFETCH(qreal, ratio);
    const QImage small = PaintPicture(id, ratio).convertToFormat(QImage::Format_ARGB32);
    // The proportions are ignored because each side was rounded by itself: 36 x 48 does not have
    // quite the shape of 71 x 96, and both images need the same size to be compared pixel by
    // pixel.
    const QImage shrunk = PaintPicture(id, 1.0)
                              .scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            const QRgb a = small.pixel(x, y), b = shrunk.pixel(x, y);
            for (int d : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b), qAlpha(a) - qAlpha(b)})
                sum += double(d) * d;
        }
    // Root of the mean square difference over four channels, brought to a scale of 0 to 1. The
    // limit of 0.12 is about 31 levels out of 255: enough room for edges smoothed differently,
    // while a picture cut off instead of shrunk should land well above it.
    const double rmse = std::sqrt(sum / (4.0 * small.width() * small.height())) / 255.0;
    QVERIFY2(rmse < 0.12, qPrintable(QStringLiteral("RMSE %1").arg(rmse)));
}

void TestPictures::spentReserveIsGreenWithBlackOutline()
{
    for (qreal ratio : {1.0, 2.0}) {
        const QImage image = PaintPicture(SpentReserveCard, ratio);
        const int w = image.width(), h = image.height();
        QCOMPARE(PixelAt(image, w / 2, h / 2), qRgb(0, 255, 0));
        // Scaled by the ratio to stay on the same spot of the card: pixel 10, 10 at 1x and 20, 20
        // at 2x.
        QCOMPARE(PixelAt(image, 10 * ratio, 10 * ratio), qRgb(0, 255, 0));
        // The outline is probed at the middle of each side, on the outermost pixel, because the
        // corners are rounded off and transparent.
        QCOMPARE(PixelAt(image, w / 2, 0), qRgb(0, 0, 0));
        QCOMPARE(PixelAt(image, 0, h / 2), qRgb(0, 0, 0));
        QCOMPARE(PixelAt(image, w - 1, h / 2), qRgb(0, 0, 0));
        QCOMPARE(PixelAt(image, w / 2, h - 1), qRgb(0, 0, 0));
    }
}

// Hearts, diamonds and the red joker carry red ink; clubs, spades and the black
// joker have none at all, court figures included.
void TestPictures::redOnlyOnRedCards()
{
    for (int code = 1; code <= BlackJoker; ++code) {
        // With 13 codes to a suit, 14 to 39 are the second and third suits, the red ones: 13 is
        // still black and 40 is black again.
        const bool red = (code >= 14 && code <= 39) || code == RedJoker;
        const int redPixels = CountPixels(PaintPicture(code), IsRedPixel);
        // Red cards need more than 20 such pixels, so a stray one doesn't pass for ink; for the
        // others a single red pixel is already a failure.
        if (red)
            QVERIFY2(redPixels > 20, qPrintable(QStringLiteral("code %1").arg(code)));
        else
            QVERIFY2(redPixels == 0, qPrintable(QStringLiteral("code %1: %2 red").arg(code).arg(redPixels)));
    }
}

void TestPictures::everyCardLooksDifferent()
{
    QList<QImage> images;
    for (int code = 1; code <= BlackJoker; ++code)
        images << PaintPicture(code);
    // Compares each pair once. The messages add 1 because index 0 holds code 1.
    for (int a = 0; a < images.size(); ++a)
        for (int b = a + 1; b < images.size(); ++b)
            QVERIFY2(images[a] != images[b], qPrintable(QStringLiteral("%1 == %2").arg(a + 1).arg(b + 1)));
}

// In English the court cards read J, Q, K in their corners, in the classic deck and in
// both modern ones; every other picture is the French one, and the French pictures are
// the same whatever was painted before (the kept pixmaps of the two never meet).
void TestPictures::englishLettersOnCourtCardsOnly_data()
{
    QTest::addColumn<QString>("deck");
    QTest::addColumn<qreal>("ratio");
    for (const char *deck : {"classique", "moderne", "sombre-4"})
        for (const qreal ratio : {1.0, 2.0, 1.5})
            QTest::addRow("%s at %g", deck, ratio) << QString::fromLatin1(deck) << ratio;
}

void TestPictures::englishLettersOnCourtCardsOnly()
{
    QFETCH(QString, deck);
    QFETCH(qreal, ratio);
    // The classic deck goes through the kept pixmaps on purpose, so French and English pictures of
    // one id and ratio would be mixed up here if they shared an entry. The modern decks are
    // painted directly.
    const auto picture = [&](int id, IndexLetters letters) {
        if (deck == QLatin1String("classique"))
            return PicturePixmap(id, ratio, letters).toImage();
        // The deck's name is taken apart into two flags: "moderne" sets neither, "sombre-4" sets
        // both.
        const ModernDeck modern{deck.startsWith(QLatin1String("sombre")), deck.endsWith(QLatin1String("-4")), letters};
        return ModernPicture(id, ratio, modern);
    };
    QList<int> ids = {SpentReserveCard, HappyFacePicture, SadFacePicture};
    for (int code = 1; code <= 52; ++code)
        ids << code;
    for (const int id : ids) {
        const QImage french = picture(id, IndexLetters::French);
        const QImage english = picture(id, IndexLetters::English);
        // The last three of each 13 are the court cards: code 24 gives 23 % 13 = 10 and counts,
        // code 27 gives 26 % 13 = 0 and does not.
        const bool court = id >= 1 && id <= 52 && (id - 1) % 13 >= 10;
        // An equality of two booleans, so it fails both ways: a court card that stays the same,
        // and another picture that changes.
        QVERIFY2((french != english) == court, qPrintable(QStringLiteral("picture %1").arg(id)));
        // Converted first because a pixmap may hold its pixels in another format than the painted
        // image.
        if (deck == QLatin1String("classique"))
            QCOMPARE(french, PaintPicture(id, ratio).convertToFormat(french.format()));
    }
}

// The happy face is yellow, the sad one orange: told apart by their green.
void TestPictures::facesHaveTheirColours()
{
    // The same spot on both faces, halfway across and 5 pixels down. The ranges for green do not
    // meet: above 190 for the happy face, between 90 and 180 for the sad one.
    const QRgb happy = PixelAt(PaintPicture(HappyFacePicture), 16, 5);
    const QRgb sad = PixelAt(PaintPicture(SadFacePicture), 16, 5);
    QVERIFY(qRed(happy) > 220 && qGreen(happy) > 190 && qBlue(happy) < 140);
    QVERIFY(qRed(sad) > 220 && qGreen(sad) > 90 && qGreen(sad) < 180 && qBlue(sad) < 110);
    QVERIFY(PaintPicture(HappyFacePicture) != PaintPicture(SadFacePicture));
}

void TestPictures::pixmapsAreKeptPerRatio()
{
    const QPixmap first = PicturePixmap(7, 1.0);
    // Equal cache keys mean the very same stored pixmap. Comparing pixels would not show that, as
    // a second painting looks the same.
    QCOMPARE(PicturePixmap(7, 1.0).cacheKey(), first.cacheKey());
    const QPixmap sharp = PicturePixmap(7, 2.0);
    QVERIFY(sharp.cacheKey() != first.cacheKey());
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QVERIFY(PicturePixmap(8, 1.0).cacheKey() != first.cacheKey());
    QCOMPARE(PicturePixmap(7, 1.0).toImage(), PaintPicture(7, 1.0).convertToFormat(first.toImage().format()));
}

// A window resized by hand asks for pictures at scale after scale: the last four ratios stay.
void TestPictures::onlyTheLastRatiosAreKept()
{
    const QPixmap kept = PicturePixmap(5, 1.0);
    // The steps run from 1.05 to 3.0, so far more ratios are asked for than are kept, and steps 37
    // to 40 leave 2.85, 2.9, 2.95 and 3.0. This also pushes out whatever earlier tests had stored.
    for (int step = 1; step <= 40; ++step)
        QCOMPARE(PicturePixmap(5, 1.0 + step * 0.05).devicePixelRatio(), 1.0 + step * 0.05);
    QCOMPARE(CachedPictureRatios(), (QList<qreal>{2.85, 2.9, 2.95, 3.0}));
    // Asking again for a ratio brings it to the end of the list, and the oldest goes.
    PicturePixmap(5, 1.9);
    // A different picture on purpose: the list is one of ratios, not of pictures. After 1.9 it
    // read 2.9, 2.95, 3.0, 1.9; adding 1.0 drops 2.9.
    PicturePixmap(6, 1.0);
    QCOMPARE(CachedPictureRatios(), (QList<qreal>{2.95, 3.0, 1.9, 1.0}));
    // A ratio dropped is painted again, the same picture.
    QVERIFY(PicturePixmap(5, 1.0).cacheKey() != kept.cacheKey());
    // The new pixmap is a separate one, yet its pixels must match those of the one held since the
    // start.
    QCOMPARE(PicturePixmap(5, 1.0).toImage(), kept.toImage());
}

// Not a check: VELLOMAR_WRITE_SHEET=path writes every picture onto one sheet (docs/cards.png, at 2x).
void TestPictures::paintedInAdvanceAsPaintedNow_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<qreal>("ratio");
    // One row for each ratio and picture together, both lists taken from the program, so an id or
    // ratio added there is tested without a change here.
    for (const qreal ratio : PaintedInAdvanceRatios())
        for (const int id : PictureIds())
            QTest::addRow("%d at %g", id, ratio) << id << ratio;
}

// The program reads these from its resources instead of painting them: they must be
// there, and be the very picture the painting code makes, pixel for pixel.
void TestPictures::paintedInAdvanceAsPaintedNow()
{
    QFETCH(int, id);
    QFETCH(qreal, ratio);
    // Checked by itself because PicturePixmap also delivers at ratios that were not prepared, so
    // an equal picture alone does not prove that the file is there.
    QVERIFY2(QFile::exists(PaintedInAdvancePath(id, ratio)), qPrintable(PaintedInAdvancePath(id, ratio)));
    const QImage read = PicturePixmap(id, ratio).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage painted = PaintPicture(id, ratio).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(read.size(), painted.size());
    // A picture read from a file must still be given its ratio, or it would be drawn at the wrong
    // size.
    QCOMPARE(read.devicePixelRatio(), ratio);
    QVERIFY(read == painted);
}

// Lays out all pictures on a green sheet and saves it to the path in VELLOMAR_WRITE_SHEET. Without
// that variable it is skipped, so an ordinary run writes nothing.
void TestPictures::writeSheet()
{
    const QString path = qEnvironmentVariable("VELLOMAR_WRITE_SHEET");
    if (path.isEmpty())
        QSKIP("VELLOMAR_WRITE_SHEET not set");
    // VELLOMAR_SHEET_RATIO=1 shows what a plain screen gets.
    const qreal ratio = qEnvironmentVariableIsSet("VELLOMAR_SHEET_RATIO")
        ? qEnvironmentVariable("VELLOMAR_SHEET_RATIO").toDouble()
        : 2.0;
    const int gap = 6, cellW = 71 + gap, cellH = 96 + gap;
    // Cells are 77 x 102, so the sheet is 6 + 14 * 77 = 1084 by 6 + 5 * 102 = 516, and twice that
    // in pixels at ratio 2. Thirteen columns hold the ranks, the fourteenth the overlapping cards.
    QImage sheet(QSize(gap + 14 * cellW, gap + 5 * cellH) * ratio, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter starts, so that all positions below are in design units whatever the
    // ratio.
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(QColor(0, 128, 0));
    QPainter painter(&sheet);
    // Thirteen cards to a row, a suit per row: code 14 gives column 0 and row 1, at 6, 108.
    for (int code = 1; code <= 52; ++code)
        painter.drawImage(QPointF(gap + (code - 1) % 13 * cellW, gap + (code - 1) / 13 * cellH),
                          PaintPicture(code, ratio));
    const int lastRow = gap + 4 * cellH;
    int x = gap;
    for (int id : {int(RedJoker), int(BlackJoker), int(SpentReserveCard)}) {
        painter.drawImage(QPointF(x, lastRow), PaintPicture(id, ratio));
        x += cellW;
    }
    painter.drawImage(QPointF(x, lastRow), PaintPicture(HappyFacePicture, ratio));
    // A face is 32 wide, so 40 further on leaves 8 between the two.
    painter.drawImage(QPointF(x + 40, lastRow), PaintPicture(SadFacePicture, ratio));
    // The sad face reaches past the cell, to 72 from x, so the title starts 87 further on.
    x += cellW + 10;
    painter.drawImage(QPointF(x, lastRow), PaintPicture(TitlePicture, ratio));
    // A column of overlapping cards as the table shows them: only 30 pixels of each covered card.
    const int column[] = {13, 38, 10, 24, 51, 1, 12, 37};
    // Each card is drawn over the one before it, so the order of the array is the order from the
    // top of the column down, and the last card alone shows whole.
    for (int i = 0; i < 8; ++i)
        painter.drawImage(QPointF(gap + 13 * cellW, gap + 30 * i), PaintPicture(column[i], ratio));
    // Ends the painting before the sheet is saved, so that the file holds the finished drawing.
    painter.end();
    QVERIFY(sheet.save(path));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
