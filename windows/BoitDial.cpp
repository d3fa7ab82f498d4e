// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/BoitDial.h"
#include "table/ScaledTable.h"
#include "view/NoticePlace.h"
#include "windows/DialogScale.h"
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>
#include <memory>

namespace {
// Shows notices and dialogs without blocking the caller, and works out where message boxes stand.
// ShowNotice builds a PlacedMessageBox and gives it to OpenModal, which scales and shows it; its
// placement function runs at the show event, and a callback reports the closing. The window kept
// here is the parent, the reference for the place and the source of the scale, so SetNoticeAnchor
// should come before the first notice. The QPointer turns null when that window is destroyed, and
// placing then falls back to the primary screen.
QPointer<QWidget> anchor;
}

void SetNoticeAnchor(QWidget *mainWindow) { anchor = mainWindow; }

namespace {

Rect RectOf(const QRect &r) { return {r.left(), r.top(), r.width(), r.height()}; }
Point PointOf(const QPoint &p) { return {p.x(), p.y()}; }

} // namespace

QPoint NoticePosition(const QRect &mainFrame, const QSize &boxSize, const QRect &screen)
{
    // The table at its design size, right in the frame's corner.
    const NoticeTable table{RectOf(mainFrame), PointOf(mainFrame.topLeft()), Point{}, TableScale{}};
    const Point at = NoticePlace(table, SizeOf(boxSize), RectOf(screen));
    return {at.x, at.y};
}

PlacedMessageBox::PlacedMessageBox(Icon icon, const QString &title, const QString &text, QWidget *parent,
                                   Placement place)
    : QMessageBox(icon, title, text, QMessageBox::NoButton, parent), place_(std::move(place))
{
}

// The place is worked out at this point because it needs the size of the box with its frame.
// Without a placement function the box stays where Qt put it.
void PlacedMessageBox::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    if (place_)
        move(place_(frameGeometry().size()));
}

PlacedMessageBox::Placement NoticePlacement(QWidget *mainWindow)
{
    // The function is called later than it is made, so it holds a QPointer: a window destroyed in
    // between reads as null instead of dangling.
    return [window = QPointer<QWidget>(mainWindow)](const QSize &frameSize) {
        QScreen *screen = window ? window->screen() : QGuiApplication::primaryScreen();
        const QRect screenArea = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
        const QRect frame = window ? window->frameGeometry() : QRect();
        // Only direct children are searched; when none is a ScaledTable, the place is computed
        // from the frame as if the table were at its design size.
        const auto *table = window ? window->findChild<ScaledTable *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        if (!table)
            return NoticePosition(frame, frameSize, screenArea);
        // On the table as at the design size, wherever the table is drawn now.
        const NoticeTable on{RectOf(frame), PointOf(table->mapToGlobal(QPoint(0, 0))), PointOf(table->AreaAtDesign()),
                             table->Scale()};
        const Point at = NoticePlace(on, SizeOf(frameSize), RectOf(screenArea));
        return QPoint(at.x, at.y);
    };
}

PlacedMessageBox::Placement ScreenCentrePlacement()
{
    return [](const QSize &frameSize) {
        // A 400 by 200 frame on an available area of 1920 by 1040 at the origin is centred on
        // (959, 519), so its corner is (760, 420). With no screen it stays at (0, 0).
        QRect frame(QPoint(0, 0), frameSize);
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            frame.moveCenter(screen->availableGeometry().center());
        return frame.topLeft();
    };
}

void OpenModal(QDialog *dialog, std::function<void(int result)> finished)
{
    // Modal to the whole game, as exec() made it, but shown without a loop of its
    // own (QDialog::open() would make it modal to its parent window alone).
    dialog->setWindowModality(Qt::ApplicationModal);
    // As large as the menus around the table.
    ScaleDialog(dialog, ChromeScaleOf(anchor));
    // The handler needs its own connection, which exists only once connect has returned, hence the
    // shared holder. Disconnecting makes `finished` run once, even if the dialog is shown again.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection =
        QObject::connect(dialog, &QDialog::finished, dialog, [connection, finished = std::move(finished)](int result) {
            QObject::disconnect(*connection);
            if (finished)
                finished(result);
        });
    // Returns at once, with the dialog still open; whatever depends on the result belongs in
    // `finished`.
    dialog->show();
}

void ShowNotice(const QString &text, std::function<void()> closed)
{
    auto *box = new PlacedMessageBox(QMessageBox::Information, QCoreApplication::translate("BoitDial", "Information"),
                                     text, anchor, NoticePlacement(anchor));
    // The box deletes itself when closed, so no pointer to it may be kept beyond that.
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *ok = box->addButton(QCoreApplication::translate("BoitDial", "OK"), QMessageBox::AcceptRole);
    box->setDefaultButton(ok);
    // The Escape key counts as OK, since this notice has only one answer.
    box->setEscapeButton(ok);
    OpenModal(box, [closed = std::move(closed)](int) {
        if (closed)
            closed();
    });
}
