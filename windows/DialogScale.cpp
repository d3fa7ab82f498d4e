// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/DialogScale.h"
#include "table/ScaledTable.h"
#include "view/TableScale.h"
#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace {
// The font a dialog had before it was first scaled, and whether it was its own.
const char *const DesignFontProperty = "vellomarDesignFont";
// Has to be noted before the first scaling, because setFont itself sets WA_SetFont.
const char *const OwnFontProperty = "vellomarOwnFont";
} // namespace

QRect ScaledRect(const QRect &design, double scale)
{
    // Position and size are rounded separately: at 1.5, an x of 11 gives 17 and a width of 75
    // gives 113.
    return QRect(qRound(design.x() * scale), qRound(design.y() * scale), qRound(design.width() * scale),
                 qRound(design.height() * scale));
}

double ChromeScaleOf(const QWidget *mainWindow) { return mainWindow ? ChromeScale(SizeOf(mainWindow->size())) : 1.0; }

void ScaleDialog(QWidget *dialog, double scale)
{
    if (!dialog)
        return;
    if (auto *scaled = dynamic_cast<ScaledDialog *>(dialog)) {
        scaled->SetChromeScale(scale);
        return;
    }
    // Recorded once only, so later calls grow the design font and not one already grown.
    if (!dialog->property(DesignFontProperty).isValid()) {
        if (scale == 1)
            return;
        dialog->setProperty(DesignFontProperty, dialog->font());
        dialog->setProperty(OwnFontProperty, dialog->testAttribute(Qt::WA_SetFont));
    }
    const QFont design = dialog->property(DesignFontProperty).value<QFont>();
    const bool own = dialog->property(OwnFontProperty).toBool();
    // A dialog without a font of its own goes back to inheriting, rather than being pinned to the
    // font recorded.
    if (scale == 1)
        dialog->setFont(own ? design : QFont());
    else
        dialog->setFont(ScaledFont(own ? design : QApplication::font(dialog), scale));
}
