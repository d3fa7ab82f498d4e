#include "shell/BoitDial.h"
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>

namespace {
QPointer<QWidget> anchor;

// A message box takes its final size only as it is shown: it is placed then, so
// that a box centred on the screen is centred with the size it really has.
class NoticeBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        QScreen *screen = anchor ? anchor->screen() : QGuiApplication::primaryScreen();
        const QRect frame = anchor ? anchor->frameGeometry() : QRect();
        move(NoticePosition(frame, frameGeometry().size(), screen ? screen->geometry() : QRect(0, 0, 1024, 768)));
    }
};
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
    NoticeBox box(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::NoButton, anchor);
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}
