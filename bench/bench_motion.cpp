// How smooth the motion of the modern looks is without a GPU: the real main window
// in Moderne, on the offscreen platform (Qt's software raster), at 1920 x 1080 and
// 3840 x 2160. A frame is what one tick of the motion costs: the cards moved on,
// then the parts of the window that changed painted. Measured for a pair removed
// (it slides to the pile) and for a deal (52 cards from the stack), per frame:
// median and 99th percentile, against the goal of 8 ms at the 99th percentile at
// 3840 x 2160, half a 60 Hz frame.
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
#include <vector>

namespace {

// Time moves only when a frame is asked for: every run paints the same frames.
class FrameClock final : public Clock {
public:
    std::int64_t now = 0;
    std::int64_t TimeOfDayMs() override { return now; }
    void Wait(int ms) override { now += ms; }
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

struct Frames {
    std::vector<double> ms;
    int painted = 0;
};

// Ticks the motion frame after frame, one 60 Hz frame of time apart, until it is still.
void RunFrames(TForm1 &form, FrameClock &clock, Frames &frames, PaintCounter &counter)
{
    TableMotion *motion = form.Motion();
    while (motion && motion->Busy()) {
        clock.now += 16;
        const int before = counter.paints;
        QElapsedTimer t;
        t.start();
        motion->Tick();
        QCoreApplication::processEvents();
        frames.ms.push_back(t.nsecsElapsed() / 1e6);
        frames.painted += counter.paints > before ? 1 : 0;
    }
}

void Report(const char *what, QSize size, Frames frames, double goal)
{
    std::vector<double> &ms = frames.ms;
    if (ms.empty()) {
        std::printf("%-22s %4dx%-4d  no frames\n", what, size.width(), size.height());
        return;
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    const double p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    std::printf("%-22s %4dx%-4d  %5zu frames (%zu painted)  median %6.2f ms   p99 %6.2f ms   max %6.2f ms%s\n", what,
                size.width(), size.height(), ms.size(), size_t(frames.painted), median, p99, ms.back(),
                goal > 0 ? (p99 <= goal ? "   goal met" : "   GOAL MISSED") : "");
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 6;
    QTemporaryDir dir;
    FrameClock clock;
    TableSeams seams;
    seams.clock = &clock;
    seams.settingsPath = dir.filePath("vellomar.ini");

    for (const QSize size : {QSize(1920, 1080), QSize(3840, 2160)}) {
        TForm1 form(seams);
        form.MnuSon->setChecked(false);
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
            for (int k = PairCount(form.Board); k >= 2; --k) {
                form.Image_0Click(form.Sprite(form.Board.nSolution[2 * k]));
                form.Image_0Click(form.Sprite(form.Board.nSolution[2 * k - 1]));
                RunFrames(form, clock, removed, counter);
            }
            // The first game paints the pictures at this size: not what a frame costs afterwards.
            if (game == 0)
                continue;
            deals.ms.insert(deals.ms.end(), dealt.ms.begin(), dealt.ms.end());
            deals.painted += dealt.painted;
            removals.ms.insert(removals.ms.end(), removed.ms.begin(), removed.ms.end());
            removals.painted += removed.painted;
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
