// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Paints every picture of the game at the ratios the program reads them in
// advance, with the game's own painting code, into <folder>/<ratio x 100>/<id>:
// raw premultiplied ARGB, row after row. The build puts them in the program's
// resources, so that the table shows its cards without painting them first.
//   paint_pictures <folder>
#include "art/PictureSet.h"
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: paint_pictures <folder>\n");
        return 2;
    }
    // Painting needs no screen, only the fonts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (const qreal ratio : PaintedInAdvanceRatios()) {
        const QString folder = root + QStringLiteral("/%1").arg(qRound(ratio * 100));
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "paint_pictures: cannot make %s\n", qPrintable(folder));
            return 1;
        }
        for (const int id : PictureIds()) {
            const QImage image = PaintPicture(id, ratio).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QFile file(folder + QStringLiteral("/%1").arg(id));
            if (!file.open(QIODevice::WriteOnly)) {
                std::fprintf(stderr, "paint_pictures: cannot write %s\n", qPrintable(file.fileName()));
                return 1;
            }
            const qsizetype rowBytes = qsizetype(image.width()) * 4;
            for (int y = 0; y < image.height(); ++y)
                if (file.write(reinterpret_cast<const char *>(image.constScanLine(y)), rowBytes) != rowBytes) {
                    std::fprintf(stderr, "paint_pictures: cannot write %s\n", qPrintable(file.fileName()));
                    return 1;
                }
        }
    }
    return 0;
}
