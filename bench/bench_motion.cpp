// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How smooth the motion of the modern looks is without a GPU: the real main window
// in Moderne, on the offscreen platform (Qt's software raster), at 1920 x 1080 and
// 3840 x 2160. A frame is what one tick of the motion costs: the cards moved on,
// then the parts of the window that changed painted. Measured for a pair removed
// (it slides to the pile) and for a deal (52 cards from the stack), per frame:
// median and 99th percentile, against the goal of 8 ms at the 99th percentile at
// 3840 x 2160, half a 60 Hz frame. A frame's time is the processor time the whole
// program spent on it (every thread of it: Qt's raster shares large drawings out),
// which a machine of its own would not exceed on the wall; on a shared machine the
// time on the wall also counts the other programs that ran meanwhile, so it is
// printed beside it but not held to the goal. The solution line is off, so that no
// solver thread runs between the frames. The first frame after a command also paints
// what the command changed on the board, as it would without motion (after a deal,
// the whole table): it is reported apart.
//   bench_motion [games]
#include "cards/Clock.h"
#include "table/CardSprite.h"
#include "table/ScaledTable.h"
#include "table/TableMotion.h"
#include "windows/TForm1.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// Time moves only when a frame is asked for: every run paints the same frames.
class FrameClock final : public Clock {
public:
    std::int64_t now = 0;
    std::int64_t TimeOfDayMs() override { return now; }
    CalendarDate Today() override { return {2026, 1, 1}; }
};

// Counts the motion's paint events, to be sure each frame measured was painted.
class PaintCounter final : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The pairs of a level-1 game's solution, played from the last step down.
int PairCount(const BoardState &board)
{
    int steps = 0;
    for (int n = 1; n <= SlotCount; ++n)
        steps += board.nSolution[n] != 0;
    return steps / 2;
}

// The processor time of the whole program, in milliseconds.
double ProcessMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Frames {
    std::vector<double> ms;    // the frames of the motion: processor time
    std::vector<double> wall;  // the same frames on the wall
    std::vector<double> first; // the first frame after each command (processor time)
    int painted = 0;

    void Add(const Frames &other)
    {
        ms.insert(ms.end(), other.ms.begin(), other.ms.end());
        wall.insert(wall.end(), other.wall.begin(), other.wall.end());
        first.insert(first.end(), other.first.begin(), other.first.end());
        painted += other.painted;
    }
};

double Percentile(std::vector<double> v, int percent)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, v.size() * std::size_t(percent) / 100)];
}

// Ticks the motion frame after frame, one 60 Hz frame of time apart, until it is still.
void RunFrames(TForm1 &form, FrameClock &clock, Frames &frames, PaintCounter &counter)
{
    TableMotion *motion = form.Motion();
    bool first = true;
    while (motion && motion->Busy()) {
        clock.now += 16;
        const int before = counter.paints;
        QElapsedTimer wall;
        wall.start();
        const double cpu = ProcessMs();
        motion->Tick();
        QCoreApplication::processEvents();
        const double spent = ProcessMs() - cpu;
        if (first) {
            frames.first.push_back(spent);
        } else {
            frames.ms.push_back(spent);
            frames.wall.push_back(wall.nsecsElapsed() / 1e6);
            frames.painted += counter.paints > before ? 1 : 0;
        }
        first = false;
    }
}

void Report(const char *what, QSize size, const Frames &frames, double goal)
{
    if (frames.ms.empty() || frames.first.empty()) {
        std::printf("%-14s %4dx%-4d  no frames\n", what, size.width(), size.height());
        return;
    }
    const double p99 = Percentile(frames.ms, 99);
    std::printf("%-14s %4dx%-4d  %4zu frames (%zu painted)  median %5.2f ms  p99 %5.2f ms  max %5.2f ms%s\n", what,
                size.width(), size.height(), frames.ms.size(), size_t(frames.painted), Percentile(frames.ms, 50), p99,
                Percentile(frames.ms, 100), goal > 0 ? (p99 <= goal ? "  goal met" : "  GOAL MISSED") : "");
    std::printf("%-14s %4dx%-4d  on the wall: median %5.2f ms  p99 %5.2f ms;  first frame after it: median %5.2f ms"
                "  max %5.2f ms\n",
                "", size.width(), size.height(), Percentile(frames.wall, 50), Percentile(frames.wall, 99),
                Percentile(frames.first, 50), Percentile(frames.first, 100));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QTemporaryDir dir;
    FrameClock clock;
    TableSeams seams;
    seams.clock = &clock;
    seams.settingsPath = dir.filePath("vellomar.ini");

    for (const QSize size : {QSize(1920, 1080), QSize(3840, 2160)}) {
        TForm1 form(seams);
        form.MnuSon->setChecked(false);
        if (form.MnuIndicateur->isChecked())
            form.MnuIndicateur->trigger();
        form.SetLook(Look::Modern);
        form.show();
        QCoreApplication::processEvents();
        // Once shown: showing puts the window back at its stored size.
        form.resize(size);
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        PaintCounter counter;
        Frames deals, removals;
        for (int game = 0; game <= games; ++game) {
            form.DealLevel1();
            form.Motion()->installEventFilter(&counter);
            Frames dealt;
            RunFrames(form, clock, dealt, counter);
            // The pairs of its solution, one after the other, but for the last: a win
            // ends in a notice, which waits for the player.
            Frames removed;
            for (int k = PairCount(form.Board()); k >= 2; --k) {
                form.Image_0Click(form.Sprite(form.Board().nSolution[2 * k]));
                form.Image_0Click(form.Sprite(form.Board().nSolution[2 * k - 1]));
                RunFrames(form, clock, removed, counter);
            }
            // The first game paints the pictures at this size: not what a frame costs afterwards.
            if (game == 0)
                continue;
            deals.Add(dealt);
            removals.Add(removed);
        }
        std::printf("window %dx%d, table drawn at %.2f times the design\n", form.width(), form.height(),
                    form.TableArea()->Scale().scale);
        const bool fourK = size.width() >= 3840;
        Report("pair removed", size, removals, fourK ? 8.0 : 0.0);
        Report("deal", size, deals, fourK ? 8.0 : 0.0);
        form.SauvAuto->setChecked(false);
    }
    return 0;
}
