#include "shell/BoitDial.h"
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace {
QPointer<QWidget> anchor;
}

void SetNoticeAnchor(QWidget *mainWindow) { anchor = mainWindow; }

QPoint NoticePosition(const QRect &mainFrame, const QSize &boxSize, const QRect &screen)
{
    int x = mainFrame.left() + 300;
    int y = mainFrame.top() + 200;
    if (x < 0)
        x = screen.left() + (screen.width() - boxSize.width()) / 2;
    if (y < 0)
        y = screen.top() + (screen.height() - boxSize.height()) / 2;
    return {x, y};
}

QString LowerAsciiLetters(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return out;
}

void ShowNotice(const QString &text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::NoButton, anchor);
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.adjustSize();
    QScreen *screen = anchor ? anchor->screen() : QGuiApplication::primaryScreen();
    const QRect frame = anchor ? anchor->frameGeometry() : QRect();
    box.move(NoticePosition(frame, box.size(), screen ? screen->geometry() : QRect(0, 0, 1024, 768)));
    box.exec();
}
