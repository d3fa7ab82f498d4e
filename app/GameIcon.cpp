// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameIcon.h"
#include "app/FirstFrameMarker.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

namespace {

QIcon ReadIcon()
{
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (sizes.hasNext()) {
        const QString file = sizes.next();
        // "256x256/apps/...": every size is read and sent to the window system at
        // start; the largest, alone three times all the others, serves only the menus.
        const int side = QFileInfo(file).path().section(u'/', -2, -2).section(u'x', 0, 0).toInt();
        // Each picture read here: a file name would have the icon look for an engine
        // plugin by the file's suffix, a scan of the plugin folders that costs more
        // than the seven small pictures. Read as the PNG it is: guessing its format
        // would load every image reader plugin Qt has, to ask each whether it knows it.
        if (side > 0 && side <= MaxWindowIconSide) {
            QImageReader reader(file, "png");
            reader.setAutoDetectImageFormat(false);
            icon.addPixmap(QPixmap::fromImage(reader.read()));
        }
    }
    return icon;
}

QIcon &Kept()
{
    static QIcon icon;
    return icon;
}

// Its pictures belong to the application's windowing side: let go of them while it still exists.
void Release() { Kept() = QIcon(); }

} // namespace

QIcon GameIcon()
{
    QIcon &icon = Kept();
    if (icon.isNull()) {
        icon = ReadIcon();
        qAddPostRoutine(Release);
    }
    return icon;
}

void SetGameIconAfterFirstFrameOf(QWidget *window)
{
    AfterFirstFrameOf(window, [] { QApplication::setWindowIcon(GameIcon()); });
}
