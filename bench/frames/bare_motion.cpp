// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the frames benchmark (bench/frames.sh): a bare Qt window, Qt Widgets
// alone, that moves 52 plain rectangles of a card's size as the game moves its cards,
// on the same timer: the table laid out as the game's and scaled to fit the window.
// "d" deals (the rectangles on the table vanish, then all 52 fly from the stack, 120 ms
// each, 12 ms apart), "p" takes the bottom rectangles of the first two columns to the
// stack in 200 ms, and puts them back the next time. Each frame repaints the places
// the rectangles left and reached, nothing else.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int DesignWidth = 800, DesignHeight = 570;
constexpr int CardWidth = 71, CardHeight = 96;
constexpr int FlightMs = 120, StepMs = 12, SlideMs = 200, FrameMs = 16;
const QRectF Stack(659, 276, CardWidth, CardHeight);

QRectF Place(int slot)
{
    if (slot < 48) {
        const int column = slot / 6, row = slot % 6;
        return QRectF(50 + 87 * column, 10 + 30 * row, CardWidth, CardHeight);
    }
    return QRectF(224 + 87 * (slot - 48), 276, CardWidth, CardHeight);
}

class BareTable : public QWidget {
public:
    BareTable()
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        frames_.setInterval(FrameMs);
        frames_.setTimerType(Qt::PreciseTimer);
        connect(&frames_, &QTimer::timeout, this, [this] { Tick(); });
        clock_.start();
        for (int i = 0; i < 52; ++i)
            cards_[i] = Card{Place(i), Place(i), 0, 0, true, {}};
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_D)
            Deal();
        else if (event->key() == Qt::Key_P)
            Pair();
        else
            QWidget::keyPressEvent(event);
    }

    void resizeEvent(QResizeEvent *) override
    {
        scale_ = std::min(width() / double(DesignWidth), height() / double(DesignHeight));
        left_ = (width() - DesignWidth * scale_) / 2;
        top_ = (height() - DesignHeight * scale_) / 2;
        for (Card &c : cards_)
            c.drawn = Pixels(c.to);
    }

    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        for (const QRect &r : event->region())
            p.fillRect(r, QColor(0, 110, 40));
        p.setPen(QColor(60, 60, 60));
        p.setBrush(QColor(250, 250, 245));
        for (const Card &c : cards_)
            if (c.shown && event->region().intersects(c.drawn))
                p.drawRect(c.drawn.adjusted(0, 0, -1, -1));
    }

private:
    struct Card {
        QRectF from, to;
        qint64 start = 0;
        int duration = 0;
        bool shown = true;
        QRect drawn;
    };

    QRect Pixels(const QRectF &design) const
    {
        return QRect(int(std::lround(left_ + design.x() * scale_)), int(std::lround(top_ + design.y() * scale_)),
                     int(std::lround(design.width() * scale_)), int(std::lround(design.height() * scale_)));
    }

    void Deal()
    {
        const qint64 now = clock_.elapsed();
        for (int i = 0; i < 52; ++i) {
            Card &c = cards_[i];
            update(c.drawn); // the table before the deal goes at once
            c = Card{Stack, Place(i), now + qint64(i) * StepMs, FlightMs, false, c.drawn};
        }
        pairOut_ = false;
        Start();
    }

    void Pair()
    {
        const qint64 now = clock_.elapsed();
        for (int i : {5, 11}) {
            Card &c = cards_[i];
            c.from = pairOut_ ? Stack : Place(i);
            c.to = pairOut_ ? Place(i) : Stack;
            c.start = now;
            c.duration = SlideMs;
            c.shown = true;
        }
        pairOut_ = !pairOut_;
        Start();
    }

    void Start()
    {
        Tick();
        if (!frames_.isActive())
            frames_.start();
    }

    void Tick()
    {
        const qint64 now = clock_.elapsed();
        bool moving = false;
        for (int i = 0; i < 52; ++i) {
            Card &c = cards_[i];
            if (c.duration == 0 || now < c.start) {
                moving = moving || c.duration != 0;
                continue;
            }
            const double t = std::min(1.0, double(now - c.start) / c.duration);
            const double e = 1.0 - std::pow(1.0 - t, 3.0);
            const QRectF at(c.from.x() + (c.to.x() - c.from.x()) * e, c.from.y() + (c.to.y() - c.from.y()) * e,
                            CardWidth, CardHeight);
            const QRect pixels = Pixels(at);
            const bool gone = t >= 1.0 && c.to == Stack; // a pair ends in the stack, out of sight
            if (pixels != c.drawn || !c.shown || gone) {
                update(c.drawn);
                update(pixels);
                c.drawn = pixels;
            }
            c.shown = !gone;
            if (t >= 1.0)
                c.duration = 0;
            else
                moving = true;
        }
        if (!moving)
            frames_.stop();
    }

    std::array<Card, 52> cards_;
    QTimer frames_;
    QElapsedTimer clock_;
    double scale_ = 1, left_ = 0, top_ = 0;
    bool pairOut_ = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    BareTable window;
    window.setWindowTitle(QStringLiteral("bare motion"));
    window.resize(800, 570);
    window.show();
    return app.exec();
}
