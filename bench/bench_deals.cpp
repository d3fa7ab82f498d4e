// Time per deal of both levels through the real deal code, with the program's
// own generator and a real clock. Usage: bench_deals [deals per level, default 2000]
#include "cards/BoardState.h"
#include "cards/Clock.h"
#include "cards/TablePort.h"
#include "deals/DealLevel1.h"
#include "deals/DealLevel2.h"
#include "deals/Random.h"
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

class SteadyClock final : public Clock {
public:
    std::int64_t TimeOfDayMs() override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void Wait(int) override { }
};

// A table with nothing on it but the sprites' visibility, which the status face reads.
class QuietTable final : public TablePort {
public:
    bool SpriteVisible(int slot) const override { return slot >= 0 && slot <= SlotCount && visible_[slot]; }
    void ShowSprite(int slot, bool visible) override
    {
        if (slot >= 0 && slot <= SlotCount)
            visible_[slot] = visible;
    }
    void PlaceSprite(int, int, int, int, int) override { }
    void BringToFront(int) override { }
    void LoadCardPicture(int, CardCode) override { }
    void DrawCard(int, CardCode) override { }
    void DrawCardInverted(int, CardCode) override { }
    void FlashCard(int, CardCode) override { }
    void SetFace(int) override { }
    void PlaySoundIfEnabled(SoundId) override { }
    void ShowNotice(const QString &) override { }
    void BeginLongOperation() override { }
    void EndLongOperation() override { }
    void ShowSolutionWindow() override { }
    void SetSolutionWindowEnabled(bool) override { }
    void FocusTable() override { }
    void PumpMessages() override { }

private:
    std::array<bool, SlotCount + 1> visible_{};
};

struct Figures {
    std::vector<double> micros;
    long attempts = 0;
};

template <typename Deal>
Figures Run(int count, Deal deal)
{
    BoardState board;
    board.SpriteCount = SlotCount;
    QuietTable table;
    SystemRandom random;
    SteadyClock clock;
    Figures figures;
    figures.micros.reserve(count);
    for (int i = 0; i < count; ++i) {
        DealStats stats;
        const auto start = std::chrono::steady_clock::now();
        deal(board, table, random, clock, &stats);
        const auto end = std::chrono::steady_clock::now();
        figures.micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        figures.attempts += stats.attempts;
    }
    return figures;
}

void Report(const char *level, Figures figures)
{
    auto &t = figures.micros;
    std::sort(t.begin(), t.end());
    const auto at = [&t](double q) { return t[std::min(t.size() - 1, std::size_t(q * double(t.size())))]; };
    std::printf("%s: %zu deals, median %.1f us, p99 %.1f us, max %.1f us, mean attempts %.3f\n", level, t.size(),
                at(0.5), at(0.99), t.back(), double(figures.attempts) / double(t.size()));
}

} // namespace

int main(int argc, char **argv)
{
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    Report("level 1", Run(count, DealLevel1));
    Report("level 2", Run(count, DealLevel2));
    return 0;
}
