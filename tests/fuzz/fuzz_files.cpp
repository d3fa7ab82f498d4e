// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the settings and game file readers, writes what they
// read back through the real writers into a copy of the input (the game file
// writer, and the three windows' keys in the order of the one write at exit),
// reads it again, and hands what was read to the game, which plays it: restored,
// clicked, undone, listed, reset and replayed, its effects checked as the table
// would take them, the solver included. Any crash, sanitizer report, leak, or
// broken promise below (abort) is a finding: the copy must give the same values,
// and keep every line the writers do not own. The core alone, on bytes.
//
// Files near the 1 MiB limit come from short inputs: with VELLOMAR_FUZZ_NEAR_LIMIT
// set, every input stands for a text of about that size (GrownFile), so the fuzzer
// tries both sides of the limit without carrying a megabyte per input. Each such
// text costs the readers many times a small one: it is a run of its own
// (run_fuzz.sh, fuzz_files_near_limit), and the usual run keeps its pace.
#include "cards/GameStatus.h"
#include "cards/PairMoves.h"
#include "cards/TablePort.h"
#include "formats/GameFile.h"
#include "formats/HistoryKeys.h"
#include "formats/IniText.h"
#include "formats/SettingsKeys.h"
#include "game/Game.h"
#include "solution/SolutionListing.h"
#include "solver/Solver.h"
#include "support/Boards.h"
#include "support/FakeSeams.h"
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The table promises its callers only slots 1..52: hold the game's effects to that.
class CheckingPort final : public TablePort {
public:
    void ShowSprite(int slot, bool) override { Check(slot); }
    void PlaceSprite(int slot, int, int, int, int) override { Check(slot); }
    void BringToFront(int slot) override { Check(slot); }
    void LoadCardPicture(int slot, CardCode) override { Check(slot); }
    void DrawCard(int slot, CardCode) override { Check(slot); }
    void DrawCardInverted(int slot, CardCode) override { Check(slot); }
    void FlashCard(int slot, CardCode) override { Check(slot); }
    void Pause(int ms) override
    {
        if (ms <= 0)
            std::abort();
    }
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
    void ShowNotice(const Text &text) override
    {
        if (text.French().empty())
            std::abort();
    }
    void BeginLongOperation() override { ++depth; }
    void EndLongOperation() override
    {
        if (--depth < 0)
            std::abort();
    }
    void ShowSolutionWindow() override { }
    void SetSolutionWindowEnabled(bool) override { }
    void FocusTable() override { }

    int depth = 0;

private:
    static void Check(int slot)
    {
        if (!IsSlot(slot))
            std::abort();
    }
};

// Near the limit, an input's first two bytes N give the size of the text it stands
// for, MaxIniFileSize - 32768 + N (N big-endian), and the rest of it starts the
// text; a comment line fills it up to that size, cut wherever the size falls. One
// long line, not thousands of short ones: each input costs a few copies of a
// megabyte. Otherwise the input is the text.
bool nearLimit = false;
constexpr std::size_t NearLimitSpread = 32768;

std::string GrownFile(const std::uint8_t *data, std::size_t size)
{
    std::string input(reinterpret_cast<const char *>(data), size);
    if (!nearLimit || size < 2)
        return input;
    const std::size_t grownSize =
        static_cast<std::size_t>(MaxIniFileSize) - NearLimitSpread + ((std::size_t{data[0]} << 8) | data[1]);
    std::string grown = input.substr(2);
    grown.reserve(grownSize);
    grown += "\n;";
    if (grown.size() < grownSize)
        grown.append(grownSize - grown.size(), ';');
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

void CheckSolver(const BoardState &board)
{
    const SolverLimits limits{FuzzSolverBudget, nullptr};
    const SolverResult r = Solve(PositionFromBoard(board), limits);
    if (r.positions > limits.maxPositions + 1)
        std::abort();
    if (r.verdict != Verdict::Winnable)
        return;
    BoardState play = board;
    ClearSelection(play); // the sequence starts with nothing selected
    CheckingPort table;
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

// The lines of a text without their line ends (LF, CRLF or a lone CR).
std::vector<std::string> Lines(const std::string &bytes)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            continue;
        }
        line += c;
    }
    lines.push_back(line);
    return lines;
}

std::string Folded(std::string text)
{
    for (char &c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string Trimmed(const std::string &text)
{
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == '\xA0' || c == '\x85'; };
    std::size_t b = 0, e = text.size();
    while (b < e && space(text[b]))
        ++b;
    while (e > b && space(text[e - 1]))
        --e;
    return text.substr(b, e - b);
}

// Whether a line is an entry whose key the writers own, in whatever section: a
// line the writers may rewrite. Told apart here by a reading of our own.
bool OwnedKeyLine(std::string line, bool first)
{
    static const std::set<std::string> owned = [] {
        std::set<std::string> keys{"sauvauto",        "gauche",   "haut",   "largeur",     "hauteur",
                                   "mnuson",          "partiegg", "cgagne", "numerodonne", "indicateursolution",
                                   "donnesgagnables", "tempo"};
        for (int n = 1; n <= SlotCount; ++n)
            keys.insert("carte" + std::to_string(n));
        for (const char *name :
             {"jouees", "gagnees", "serie", "meilleureserie", "resolues", "aidees", "dernieres", "sansaide"})
            for (int level = 1; level <= 2; ++level)
                keys.insert(name + std::to_string(level));
        for (const char *key : {"partieencours", "niveauencours", "indiceencours", "retourencours"})
            keys.insert(key);
        // The undo's sections: the last pair, and the history numbered from 1.
        for (const char *key : {"premier", "second", "cartepremier", "cartesecond", "coups", "retablir"})
            keys.insert(key);
        for (int n = 1; n <= MaxStoredMoves; ++n)
            for (const char *name :
                 {"premier", "second", "cartepremier", "cartesecond", "retablirpremier", "retablirsecond"})
                keys.insert(name + std::to_string(n));
        return keys;
    }();
    if (first && line.rfind("\xEF\xBB\xBF", 0) == 0)
        line = line.substr(3);
    const std::string text = Trimmed(line);
    const std::size_t eq = text.find('=');
    if (text.empty() || text[0] == '[' || text[0] == ';' || eq == std::string::npos || eq == 0)
        return false;
    return owned.count(Folded(Trimmed(text.substr(0, eq)))) != 0;
}

// Every line of the input that the writers do not own is in the output, in the same order.
void RequireUnknownLinesKept(const std::string &input, const std::string &output)
{
    const std::vector<std::string> in = Lines(input), out = Lines(output);
    std::size_t o = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (OwnedKeyLine(in[i], i == 0))
            continue;
        while (o < out.size() && out[o] != in[i])
            ++o;
        if (o == out.size()) {
            std::fprintf(stderr, "line %zu of the input is missing from the written text\n", i + 1);
            std::abort();
        }
        ++o;
    }
}

// The game read from the input, written into a copy of the input and read again: the same game.
void GameRoundTrip(GameFileContent content, const StoredGame &read, const std::string &bytes)
{
    // Bytes are always there to read; over the limit (the near-limit run grows its
    // inputs past it) they are left unread, and only then.
    const bool over = bytes.size() > static_cast<std::size_t>(MaxIniFileSize);
    if (content == GameFileContent::Missing || (content == GameFileContent::TooLarge) != over)
        std::abort();
    if (over)
        return;
    if (content == GameFileContent::NoBoard) {
        if (!(read == StoredGame{}))
            std::abort(); // a text that is not a game gives nothing
        return;
    }
    IniText copy(bytes);
    WriteGame(copy, read);
    StoredGame again;
    if (ReadGame(IniText(copy.Content()), &again) != GameFileContent::Game)
        std::abort();
    if (!SameSlots(again.board, read.board) || again.Cgagne != read.Cgagne || again.PartieGG != read.PartieGG
        || again.DealNumber != read.DealNumber)
        std::abort();
    if (read.PartieGG && (!SameFrom1(again.vSolution, read.vSolution) || !SameFrom1(again.nSolution, read.nSolution)))
        std::abort();
    RequireUnknownLinesKept(bytes, copy.Content());
}

// The settings read from the input, written into a copy of it as the three windows'
// keys go in at exit (the delay dialog's, the solution window's, the main window's),
// and read again: the same values.
void SettingsRoundTrip(const MainWindowSettings &main, const StoredGame &game, const WindowBounds &solution,
                       const TemporiseSettings &delay, const std::string &bytes)
{
    IniText copy(bytes);
    WriteTemporiseSettings(copy, delay);
    WriteForm3Settings(copy, solution);
    WriteMainSettings(copy, main, game);
    const IniText again(copy.Content());
    StoredGame gameAgain;
    const MainWindowSettings mainAgain = LoadMainSettings(again, MainWindowSettings{}, &gameAgain);
    if (mainAgain.sauvAuto != main.sauvAuto || mainAgain.left != main.left || mainAgain.top != main.top
        || mainAgain.width != main.width || mainAgain.height != main.height || mainAgain.mnuSon != main.mnuSon
        || mainAgain.indicateurSolution != main.indicateurSolution || mainAgain.donnesGagnables != main.donnesGagnables
        || !(mainAgain.statistics == main.statistics) || mainAgain.statisticsPlace != main.statisticsPlace
        || gameAgain.PartieGG != game.PartieGG)
        std::abort();
    if (main.sauvAuto
        && (gameAgain.Cgagne != game.Cgagne || !SameSlots(gameAgain.board, game.board)
            || gameAgain.DealNumber != game.DealNumber))
        std::abort();
    if (main.sauvAuto && game.PartieGG
        && (!SameFrom1(gameAgain.vSolution, game.vSolution) || !SameFrom1(gameAgain.nSolution, game.nSolution)))
        std::abort();
    if (!(LoadForm3Settings(again, WindowBounds{0, 0, 380, 380}) == solution)
        || !(LoadTemporiseSettings(again) == delay))
        std::abort();
    RequireUnknownLinesKept(bytes, copy.Content());
}

// Every effect as the table takes it. The replay keeps its bracket open from its
// start to its end, across its steps; anything else closes it within the command.
void PlayedOn(CheckingPort &table, const Game &game, const Outcome &outcome)
{
    PlayEffects(outcome.effects, table);
    if (table.depth != (game.ReplayRunning() ? 1 : 0))
        std::abort();
}

// The game brought back from what was read, and played with clicks the input chooses.
void Play(const StoredGame &stored, const std::uint8_t *data, std::size_t size)
{
    ScriptedRandom random({}, 1);
    FakeClock clock;
    Game game(random, clock);
    CheckingPort table;
    const auto Played = [&](const Outcome &outcome) { PlayedOn(table, game, outcome); };
    Played(game.Restore(stored));
    RequireFlags(game.Board().Slots());
    AllTableauCleared(game.Board());
    CheckSolver(game.Board());
    // Clicks chosen by the input itself, including slots outside the table.
    for (std::size_t i = 0; i < size && i < 64; ++i)
        Played(game.Click(static_cast<int>(data[i] % 60) - 3));
    CheckSolver(game.Board());
    Played(game.Undo());
    HasPairAvailable(game.Board());
    // What the solver says of it, within a small budget, and the hint it gives.
    const AnalysisRequest request = game.AnalysisWanted();
    if (const std::optional<Analysis> analysis = Analyse(request, *game.Verdicts(), FuzzSolverBudget)) {
        Played(game.Analysed(request, *analysis));
        Played(game.Hint());
    }
    // A loaded solution, however damaged, is listed, reset to and replayed without harm.
    BuildSolutionListing(game.Board()).French();
    Played(game.ResetToDeal());
    Outcome step = game.StartReplay();
    Played(step);
    for (int guard = 0; game.ReplayRunning(); ++guard) {
        if (guard > 4 * SlotCount)
            std::abort(); // the replay ends, whatever its solution holds
        step = game.ReplayStep();
        Played(step);
    }
    if (game.Board().ReplayRunning)
        std::abort();
    Played(game.Restart());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    nearLimit = std::getenv("VELLOMAR_FUZZ_NEAR_LIMIT") != nullptr;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Texts over the limit never reach the readers (the file layer leaves them unread),
    // but the readers take any bytes: they are read here all the same.
    const std::string bytes = GrownFile(data, size);

    // Read and written back untouched: the same bytes.
    IniText ini(bytes);
    if (ini.Content() != bytes)
        std::abort();
    // A value written reads back.
    ini.WriteInteger("Form1", "Cgagne", -12345);
    if (ini.ReadInteger("form1", "CGAGNE", 0) != -12345)
        std::abort();

    const IniText text(bytes);
    StoredGame stored;
    const MainWindowSettings settings = LoadMainSettings(text, MainWindowSettings{}, &stored);
    RequireFlags(stored.board);
    if (stored.PartieGG > 1 || stored.Cgagne > 1)
        std::abort();
    const TemporiseSettings delay = LoadTemporiseSettings(text);
    if (delay.tempo < MinReplayDelay || delay.tempo > MaxReplayDelay)
        std::abort();
    const WindowBounds solution = LoadForm3Settings(text, WindowBounds{0, 0, 380, 380});
    SettingsRoundTrip(settings, stored, solution, delay, bytes);
    if (settings.sauvAuto)
        Play(stored, data, size);

    LoadedFile file;
    file.status = LoadedFile::Status::Read;
    file.bytes = bytes;
    StoredGame game;
    const GameFileContent content = ReadGame(file, &game);
    RequireFlags(game.board);
    GameRoundTrip(content, game, bytes);
    if (content == GameFileContent::Game)
        Play(game, data + size / 2, size - size / 2);
    return 0;
}
