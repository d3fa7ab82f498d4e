// Feeds arbitrary bytes to the settings and game file readers, writes what they
// read back through the real writers into a copy of the input (the game file
// writer, and the three windows' keys through the one write at exit), reads it
// again, and hands what was read to the logic that consumes a loaded board, the
// solver included. Any crash, sanitizer report, leak, or broken promise below
// (abort) is a finding: the copy must give the same values, and keep every line
// the writers do not own.
//
// Files near the 1 MiB limit come from short inputs: with VELLOMAR_FUZZ_NEAR_LIMIT
// set, every input stands for a file of about that size (GrownFile), so the fuzzer
// tries both sides of the limit without carrying a megabyte per input. Each such
// file costs the readers many times a small one: it is a run of its own
// (run_fuzz.sh, fuzz_files_near_limit), and the usual run keeps its pace.
#include "cards/BoardState.h"
#include "cards/Clock.h"
#include "cards/GameStatus.h"
#include "cards/PairMoves.h"
#include "cards/TablePort.h"
#include "cards/UndoRestore.h"
#include "persistence/GameFile.h"
#include "persistence/IniFile.h"
#include "persistence/SettingsFile.h"
#include "persistence/SettingsSession.h"
#include "solution/Replay.h"
#include "solution/ResetToDeal.h"
#include "solution/SolutionListing.h"
#include "solver/Solver.h"
#include "support/Boards.h"
#include "support/SettingsFiles.h"
#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The table promises its callers only slots 1..52: hold the logic to that.
class CheckingPort final : public TablePort {
public:
    void ShowSprite(int slot, bool) override { Check(slot); }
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

// Near the limit, an input's first two bytes N give the size of the file it stands
// for, MaxIniFileSize - 32768 + N (N big-endian), and the rest of it starts the
// file; a comment line fills it up to that size, cut wherever the size falls. One
// long line, not thousands of short ones: each input costs a few copies of a
// megabyte. Otherwise the input is the file.
bool nearLimit = false;
constexpr qsizetype NearLimitSpread = 32768;

QByteArray GrownFile(const QByteArray &input)
{
    if (!nearLimit || input.size() < 2)
        return input;
    const auto *n = reinterpret_cast<const unsigned char *>(input.constData());
    const qsizetype size = qsizetype(MaxIniFileSize) - NearLimitSpread + ((qsizetype(n[0]) << 8) | n[1]);
    QByteArray grown = input.mid(2);
    grown.reserve(size);
    grown.append("\n;");
    grown.append(size - grown.size(), ';');
    return grown;
}

void RequireFlags(const SlotArrays &a)
{
    for (int s = 1; s <= SlotCount; ++s)
        if (a.sCarteLibre[static_cast<std::size_t>(s)] > 1 || a.sCVisible[static_cast<std::size_t>(s)] > 1)
            std::abort();
}

// The solver answers within its budget on whatever was loaded, and a sequence it
// calls winning wins through the real clicks, on shown cards only. A small budget:
// what is looked at here is what a damaged file can do to the search, not how deep
// it goes, and every input must stay cheap for the fuzzer to try many.
constexpr long FuzzSolverBudget = 2000;

void CheckSolver(const BoardState &board, const CheckingPort &port)
{
    const SolverLimits limits{FuzzSolverBudget, nullptr};
    const SolverResult r = Solve(PositionFromBoard(board), limits);
    if (r.positions > limits.maxPositions + 1)
        std::abort();
    if (r.verdict == Verdict::Winnable) {
        BoardState play = board;
        ClearSelection(play); // the sequence starts with nothing selected
        CheckingPort table = port;
        for (const SolverPair &pair : r.pairs) {
            if (!SlotShown(play, pair.first) || !SlotShown(play, pair.second))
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
        Solve(PositionBeforeLastMove(board), limits);
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines of a file without their line ends (a CR before LF belongs to the end).
QList<QByteArray> Lines(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

// Whether a line is an entry whose key the writers own, in whatever section: a
// line the writers may rewrite. Told apart here by a reading of our own.
bool OwnedKeyLine(const QByteArray &line, bool first)
{
    static const QSet<QString> owned = [] {
        QSet<QString> keys{
            "sauvauto",           "gauche",          "haut", "largeur", "hauteur", "mnuson", "partiegg", "cgagne",
            "indicateursolution", "donnesgagnables", "tempo"};
        for (int n = 1; n <= SlotCount; ++n)
            keys << QStringLiteral("carte%1").arg(n);
        for (const char *name : {"jouees", "gagnees", "serie", "meilleureserie", "resolues", "aidees", "dernieres"})
            for (int level = 1; level <= 2; ++level)
                keys << QLatin1String(name) + QString::number(level);
        keys << QStringLiteral("partieencours") << QStringLiteral("niveauencours") << QStringLiteral("indiceencours");
        return keys;
    }();
    QString text = QString::fromLatin1(line);
    if (first && text.startsWith(QString::fromLatin1("\xEF\xBB\xBF")))
        text = text.mid(3);
    text = text.trimmed();
    const qsizetype eq = text.indexOf(u'=');
    if (text.startsWith(u'[') || text.startsWith(u';') || eq <= 0)
        return false;
    return owned.contains(text.left(eq).trimmed().toCaseFolded());
}

// Every line of the input that the writers do not own is in the output, in the same order.
void RequireUnknownLinesKept(const QByteArray &input, const QByteArray &output)
{
    const QList<QByteArray> in = Lines(input), out = Lines(output);
    qsizetype o = 0;
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (OwnedKeyLine(in[i], i == 0))
            continue;
        while (o < out.size() && out[o] != in[i])
            ++o;
        if (o == out.size()) {
            // Say which line, to spare the reader a search through a mutated file.
            std::fprintf(stderr, "line %lld of the input is missing from the written file: \"%s\"\n",
                         static_cast<long long>(i + 1), in[i].toPercentEncoding(" =[];").constData());
            std::abort();
        }
        ++o;
    }
}

// A write may be refused only when it would take the file over the limit, which
// the next start would not read: within a game's keys of it (a few KiB; 16 KiB is
// ample). The file is then left as it was.
constexpr qsizetype GameKeysAtMost = 16 * 1024;

void RequireRefusedForSize(const QString &copy, const QByteArray &bytes)
{
    if (bytes.size() + GameKeysAtMost <= MaxIniFileSize || ReadFile(copy) != bytes)
        std::abort();
}

// The game read from the input (content, into read), written into a copy of the
// input and read again: the same game.
void GameRoundTrip(GameFileContent content, const BoardState &read, const QString &copy, const QByteArray &bytes)
{
    if (content == GameFileContent::TooLarge || content == GameFileContent::Missing)
        std::abort(); // inputs over the limit go to TooLargeFile, and each is a file
    if (content == GameFileContent::NoBoard && (read.vSolution[1] != 77 || read.UndoCopy.nCardArray[1] != -9))
        std::abort(); // a file that is not a game changes nothing
    // What the table would hold once opened: the board in the live arrays.
    BoardState game = read;
    CopyUndoIntoBoard(game);
    if (!WriteFile(copy, bytes))
        std::abort();
    if (!WriteGameFile(copy, game, nullptr)) {
        RequireRefusedForSize(copy, bytes);
        return;
    }
    BoardState again;
    if (ReadGameFile(copy, again) != GameFileContent::Game)
        std::abort();
    if (!SameSlots(again.UndoCopy, game.Slots()) || again.Cgagne != game.Cgagne || again.PartieGG != game.PartieGG)
        std::abort();
    if (game.PartieGG && (!SameFrom1(again.vSolution, game.vSolution) || !SameFrom1(again.nSolution, game.nSolution)))
        std::abort();
    RequireUnknownLinesKept(bytes, ReadFile(copy));
}

// The settings read from the input, written into a copy of it as the three windows
// do at exit (one write, by the last one to leave), and read again: the same values.
void SettingsRoundTrip(const MainWindowSettings &main, const BoardState &board, const WindowBounds &solution,
                       const TemporiseSettings &delay, const QString &copy, const QByteArray &bytes)
{
    if (!WriteFile(copy, bytes))
        std::abort();
    SettingsSession session(copy);
    const int forMain = session.Join([](IniFile &) {});
    const int forSolution = session.Join([](IniFile &) {});
    const int forDelay = session.Join([](IniFile &) {});
    if (session.Refused())
        std::abort();
    session.Leave(
        forDelay, [&](IniFile &ini) { WriteTemporiseSettings(ini, delay); }, nullptr);
    session.Leave(
        forSolution, [&](IniFile &ini) { WriteForm3Settings(ini, solution); }, nullptr);
    if (ReadFile(copy) != bytes)
        std::abort(); // written once, by the last window
    if (!session.Leave(
            forMain, [&](IniFile &ini) { WriteMainSettings(ini, main, board); }, nullptr)) {
        RequireRefusedForSize(copy, bytes);
        return;
    }

    BoardState boardAgain;
    const MainWindowSettings mainAgain = LoadMainSettings(copy, boardAgain, MainWindowSettings{});
    if (mainAgain.sauvAuto != main.sauvAuto || mainAgain.left != main.left || mainAgain.top != main.top
        || mainAgain.width != main.width || mainAgain.height != main.height || mainAgain.mnuSon != main.mnuSon
        || mainAgain.indicateurSolution != main.indicateurSolution || mainAgain.donnesGagnables != main.donnesGagnables
        || !(mainAgain.statistics == main.statistics) || mainAgain.statisticsPlace != main.statisticsPlace
        || boardAgain.PartieGG != board.PartieGG)
        std::abort();
    if (main.sauvAuto && (boardAgain.Cgagne != board.Cgagne || !SameSlots(boardAgain.UndoCopy, board.UndoCopy)))
        std::abort();
    if (main.sauvAuto && board.PartieGG
        && (!SameFrom1(boardAgain.vSolution, board.vSolution) || !SameFrom1(boardAgain.nSolution, board.nSolution)))
        std::abort();
    if (!(LoadForm3Settings(copy, WindowBounds{0, 0, 380, 380}) == solution) || !(LoadTemporiseSettings(copy) == delay))
        std::abort();
    RequireUnknownLinesKept(bytes, ReadFile(copy));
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
    HasPairAvailable(board);
    // A loaded solution, however damaged, is listed, reset to and replayed without harm.
    BuildSolutionListing(board);
    ResetToDeal(board, port);
    NoWaitClock clock;
    ReplaySolution(board, port, clock, [] { return 1; });
    if (port.depth != 0 || board.ReplayRunning)
        std::abort();
}

// A file over the limit is not one of ours: nothing is read from it, nothing is
// written into it, and a game read from it changes nothing.
void TooLargeFile(const QString &path, const QByteArray &bytes)
{
    IniFile ini(path);
    if (!ini.TooLarge() || !ini.Content().isEmpty() || ini.HasSection(QStringLiteral("Form1")))
        std::abort();
    ini.WriteInteger(QStringLiteral("Form1"), QStringLiteral("Cgagne"), 1);
    if (ini.Save(nullptr))
        std::abort();
    BoardState board;
    const MainWindowSettings defaults{};
    const MainWindowSettings settings = LoadMainSettings(path, board, defaults);
    if (settings.sauvAuto != defaults.sauvAuto || settings.left != defaults.left || board.PartieGG != 0)
        std::abort();
    {
        SettingsSession session(path);
        const int member = session.Join([](IniFile &) {});
        if (!session.Refused())
            std::abort();
        session.Leave(
            member, [](IniFile &i) { i.WriteInteger(QStringLiteral("Form1"), QStringLiteral("SauvAuto"), 1); },
            nullptr);
    }
    BoardState game;
    game.vSolution.fill(77);
    game.UndoCopy.nCardArray.fill(-9);
    if (ReadGameFile(path, game) != GameFileContent::TooLarge || game.vSolution[1] != 77
        || game.UndoCopy.nCardArray[1] != -9)
        std::abort();
    if (ReadFile(path) != bytes)
        std::abort();
}

} // namespace

// One application object for the whole run, made before the first input: Qt's
// file and path services find it there, and nothing is set up again per input.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    nearLimit = qEnvironmentVariableIsSet("VELLOMAR_FUZZ_NEAR_LIMIT");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("entree.ini"));
    static const QString copy = dir.filePath(QStringLiteral("copie.ini"));
    const QByteArray bytes = GrownFile(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return 0;
    }
    if (bytes.size() > MaxIniFileSize) {
        TooLargeFile(path, bytes);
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
    const TemporiseSettings delay = LoadTemporiseSettings(path);
    if (delay.tempo < MinReplayDelay || delay.tempo > MaxReplayDelay)
        std::abort();
    const WindowBounds solution = LoadForm3Settings(path, WindowBounds{0, 0, 380, 380});
    SettingsRoundTrip(settings, board, solution, delay, copy, bytes);
    if (settings.sauvAuto)
        Play(board, data, size);

    // Values no read could give, to see what a file that is not a game leaves alone.
    BoardState game;
    game.vSolution.fill(77);
    game.UndoCopy.nCardArray.fill(-9);
    const GameFileContent content = ReadGameFile(path, game);
    RequireFlags(game.UndoCopy);
    GameRoundTrip(content, game, copy, bytes);
    Play(game, data + size / 2, size - size / 2);
    return 0;
}
