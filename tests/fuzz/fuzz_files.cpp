// Feeds arbitrary bytes to the settings and game file readers, then hands what
// they read to the logic that consumes a loaded board, the solver included. Any crash, sanitizer
// report, or broken promise below (abort) is a finding.
#include "cards/BoardState.h"
#include "cards/Clock.h"
#include "cards/GameStatus.h"
#include "cards/PairMoves.h"
#include "cards/TablePort.h"
#include "cards/UndoRestore.h"
#include "persistence/GameFile.h"
#include "persistence/IniFile.h"
#include "persistence/SettingsFile.h"
#include "solution/Replay.h"
#include "solution/ResetToDeal.h"
#include "solution/SolutionListing.h"
#include "solver/Solver.h"
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

// The table promises its callers only slots 1..52: hold the logic to that.
class CheckingPort final : public TablePort {
public:
    std::array<bool, SlotCount + 1> visible{};

    bool SpriteVisible(int slot) const override { return Check(slot), visible[static_cast<std::size_t>(slot)]; }
    void ShowSprite(int slot, bool v) override { Check(slot), visible[static_cast<std::size_t>(slot)] = v; }
    void PlaceSprite(int slot, int, int, int, int) override { Check(slot); }
    void BringToFront(int slot) override { Check(slot); }
    void LoadCardPicture(int slot, CardCode) override { Check(slot); }
    void DrawCard(int slot, CardCode) override { Check(slot); }
    void DrawCardInverted(int slot, CardCode) override { Check(slot); }
    void FlashCard(int slot, CardCode) override { Check(slot); }
    void SetFace(int picture) override
    {
        if (picture != HappyFacePicture && picture != SadFacePicture)
            std::abort();
    }
    void PlaySoundIfEnabled(SoundId id) override
    {
        if (static_cast<int>(id) < FirstSoundId || static_cast<int>(id) > LastSoundId)
            std::abort();
    }
    void ShowNotice(const QString &) override { }
    void BeginLongOperation() override { ++depth; }
    void EndLongOperation() override
    {
        if (--depth < 0)
            std::abort();
    }
    void ShowSolutionWindow() override { }
    void SetSolutionWindowEnabled(bool) override { }
    void FocusTable() override { }
    void PumpMessages() override { }

    int depth = 0;

private:
    static void Check(int slot)
    {
        if (!IsSlot(slot))
            std::abort();
    }
};

class NoWaitClock final : public Clock {
public:
    std::int64_t TimeOfDayMs() override { return now_; }
    void Wait(int ms) override { now_ += ms; }

private:
    std::int64_t now_ = 0;
};

void RequireFlags(const SlotArrays &a)
{
    for (int s = 1; s <= SlotCount; ++s)
        if (a.sCarteLibre[static_cast<std::size_t>(s)] > 1 || a.sCVisible[static_cast<std::size_t>(s)] > 1)
            std::abort();
}

// The solver answers within its budget on whatever was loaded, and a sequence it
// calls winning wins through the real clicks, on shown cards only.
void CheckSolver(const BoardState &board, const CheckingPort &port)
{
    const SolverLimits limits{50000, nullptr};
    const SolverResult r = Solve(PositionFromBoard(board, port), limits);
    if (r.positions > limits.maxPositions + 1)
        std::abort();
    if (r.verdict == Verdict::Winnable) {
        BoardState play = board;
        ClearSelection(play); // the sequence starts with nothing selected
        CheckingPort table = port;
        for (const SolverPair &pair : r.pairs) {
            if (!table.SpriteVisible(pair.first) || !table.SpriteVisible(pair.second))
                std::abort();
            ClickCard(play, table, pair.first);
            ClickCard(play, table, pair.second);
            if (play.LastMove != std::array<std::int32_t, 2>{pair.second, pair.first})
                std::abort();
        }
        if (!AllTableauCleared(play))
            std::abort();
    }
    if (CanUndoLastMove(board))
        Solve(PositionBeforeLastMove(board, port), limits);
}

void Play(BoardState &board, const std::uint8_t *data, std::size_t size)
{
    CheckingPort port;
    RestoreBoard(board, port);
    AllTableauCleared(board);
    UpdateStatusFace(board, port);
    CheckSolver(board, port);
    // Clicks chosen by the input itself, including slots outside the table.
    for (std::size_t i = 0; i < size && i < 64; ++i)
        ClickCard(board, port, static_cast<int>(data[i] % 60) - 3);
    CheckSolver(board, port);
    UndoLastMove(board, port);
    CopyUndoIntoBoard(board);
    HasPairAvailable(board, port);
    // A loaded solution, however damaged, is listed, reset to and replayed without harm.
    BuildSolutionListing(board);
    ResetToDeal(board, port);
    NoWaitClock clock;
    ReplaySolution(board, port, clock, [] { return 1; });
    if (port.depth != 0 || board.ReplayRunning)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("entree.ini"));
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return 0;
    }

    // Loading and saving untouched gives the same bytes back.
    IniFile ini(path);
    if (ini.Content() != bytes)
        std::abort();
    // A value written reads back.
    ini.WriteInteger(QStringLiteral("Form1"), QStringLiteral("Cgagne"), -12345);
    if (ini.ReadInteger(QStringLiteral("form1"), QStringLiteral("CGAGNE"), 0) != -12345)
        std::abort();

    BoardState board;
    const MainWindowSettings settings = LoadMainSettings(path, board, MainWindowSettings{});
    RequireFlags(board.UndoCopy);
    if (board.PartieGG > 1 || board.Cgagne > 1)
        std::abort();
    const int tempo = LoadTemporiseSettings(path).tempo;
    if (tempo < MinReplayDelay || tempo > MaxReplayDelay)
        std::abort();
    LoadForm3Settings(path, WindowBounds{0, 0, 380, 380});
    if (settings.sauvAuto)
        Play(board, data, size);

    BoardState game;
    ReadGameFile(path, game);
    RequireFlags(game.UndoCopy);
    Play(game, data + size / 2, size - size / 2);
    return 0;
}
