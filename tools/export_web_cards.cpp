// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Exports the table's pictures for the browser, from the game's own painting code:
// one PNG sheet per deck and ratio, and the modern looks' table colours.
//   export_web_cards <folder>
// A sheet has cells of 71 x 96 logical pixels, 13 a row: rows 0 to 3 hold the cards
// 1..52 in code order, row 4 the spent reserve cell, the happy face, the sad face (in
// the top left corner of their cells) and, for the modern decks, the card back.
// Decks: classic (the game's own pictures), modern and dark, each of these two also
// in four colours. Ratios 1, 2 and 3: <folder>/<deck>@<ratio>x.png, and the game's
// name for the About box, <folder>/title@<ratio>x.png.
#include "art/LookColours.h"
#include "art/ModernCardArt.h"
#include "art/PictureSet.h"
#include "cards/Ucartes.h"
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <functional>

namespace {

constexpr int Columns = 13;
constexpr int Rows = 5;

QPoint CellOf(int id)
{
    if (id >= 1 && id <= 52)
        return {(id - 1) % Columns, (id - 1) / Columns};
    switch (id) {
    case SpentReserveCard: return {0, 4};
    case HappyFacePicture: return {1, 4};
    case SadFacePicture: return {2, 4};
    default: return {3, 4}; // the card back
    }
}

bool WriteSheet(const QString &path, int ratio, const std::function<QImage(int id)> &paint, bool withBack)
{
    QImage sheet(Columns * CardPixelWidth * ratio, Rows * CardPixelHeight * ratio, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    QList<int> ids;
    for (int id = 1; id <= 52; ++id)
        ids.append(id);
    ids << SpentReserveCard << HappyFacePicture << SadFacePicture;
    if (withBack)
        ids << 0;
    for (const int id : ids) {
        QImage picture = paint(id);
        if (picture.isNull())
            continue;
        picture.setDevicePixelRatio(1.0);
        const QPoint cell = CellOf(id);
        painter.drawImage(QPoint(cell.x() * CardPixelWidth * ratio, cell.y() * CardPixelHeight * ratio), picture);
    }
    painter.end();
    if (!sheet.save(path, "PNG", 9)) {
        std::fprintf(stderr, "export_web_cards: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QString Colour(const QColor &c) { return QLatin1Char('"') + c.name() + QLatin1Char('"'); }

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: export_web_cards <folder>\n");
        return 2;
    }
    // Painting needs no screen, only the fonts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (const int ratio : {1, 2, 3}) {
        const QString suffix = QStringLiteral("@%1x.png").arg(ratio);
        if (!WriteSheet(
                folder + QStringLiteral("/classique") + suffix, ratio,
                [ratio](int id) { return id == 0 ? QImage() : PaintPicture(id, ratio); }, false))
            return 1;
        for (const bool dark : {false, true})
            for (const bool four : {false, true}) {
                const ModernDeck deck{dark, four};
                const QString name =
                    QString::fromLatin1(dark ? "sombre" : "moderne") + (four ? QStringLiteral("-4") : QString());
                if (!WriteSheet(
                        folder + QLatin1Char('/') + name + suffix, ratio,
                        [ratio, deck](int id) {
                            return id == 0 ? ModernCardBack(ratio, deck) : ModernPicture(id, ratio, deck);
                        },
                        true))
                    return 1;
            }
    }
    // The game's name, for the About box.
    for (const int ratio : {1, 2, 3})
        if (!PaintPicture(TitlePicture, ratio).save(folder + QStringLiteral("/title@%1x.png").arg(ratio), "PNG", 9)) {
            std::fprintf(stderr, "export_web_cards: cannot write the title\n");
            return 1;
        }
    // The modern tables' colours, for the page's style.
    QFile colours(folder + QStringLiteral("/looks.json"));
    if (!colours.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "export_web_cards: cannot write %s\n", qPrintable(colours.fileName()));
        return 1;
    }
    QString json = QStringLiteral("{");
    for (const bool dark : {false, true}) {
        const LookColours &c = ModernLookColours(dark);
        json +=
            QStringLiteral("\"%1\":{\"feltCentre\":%2,\"feltEdge\":%3,\"tableText\":%4,\"buttonFill\":%5,"
                           "\"buttonText\":%6,\"buttonBorder\":%7,\"placeLine\":%8,\"selected\":%9,\"refused\":%10}")
                .arg(QLatin1String(dark ? "Sombre" : "Moderne"), Colour(c.feltCentre), Colour(c.feltEdge),
                     Colour(c.tableText), Colour(c.buttonFill), Colour(c.buttonText), Colour(c.buttonBorder),
                     Colour(c.placeLine), Colour(c.selectedOutline))
                .arg(Colour(c.refusedOutline));
        if (!dark)
            json += QLatin1Char(',');
    }
    json += QStringLiteral("}\n");
    colours.write(json.toUtf8());
    return 0;
}
