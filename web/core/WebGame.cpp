// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/WebGame.h"
#include "cards/Ucartes.h"
#include "deals/DealNumber.h"
#include "formats/FileNotices.h"
#include "formats/StatisticsFile.h"
#include "game/DealNumberInput.h"
#include "solution/SolutionListing.h"
#include "solver/StatusLine.h"
#include "view/KeyboardFocus.h"
#include "view/SlotDescription.h"
#include "view/TableLayout.h"
#include "web/core/AnalysisText.h"
#include "web/core/Json.h"
#include <chrono>

namespace {

// The place the page names its settings by, in the desktop's notices.
const std::string SettingsName = "vellomar.ini";

// The strings are part of the answer's format, so renaming one changes what the page receives. The
// switch has no default, which lets a compiler warn about an enumerator without a case; the return
// after it serves only values outside the list.
const char *EventName(GameEvent event)
{
    switch (event) {
    case GameEvent::None: return "None";
    case GameEvent::NotFree: return "NotFree";
    case GameEvent::Selected: return "Selected";
    case GameEvent::Deselected: return "Deselected";
    case GameEvent::PairRefused: return "PairRefused";
    case GameEvent::PairRemoved: return "PairRemoved";
    case GameEvent::PairPutBack: return "PairPutBack";
    case GameEvent::Dealt: return "Dealt";
    case GameEvent::Reset: return "Reset";
    case GameEvent::Restored: return "Restored";
    case GameEvent::Opened: return "Opened";
    case GameEvent::ReplayEnded: return "ReplayEnded";
    case GameEvent::Restarted: return "Restarted";
    case GameEvent::SteppedBack: return "SteppedBack";
    case GameEvent::ReplayStarted: return "ReplayStarted";
    case GameEvent::HintShown: return "HintShown";
    case GameEvent::Awaiting: return "Awaiting";
    }
    return "None";
}

const char *EffectName(EffectKind kind)
{
    switch (kind) {
    case EffectKind::Show: return "Show";
    case EffectKind::Hide: return "Hide";
    case EffectKind::Place: return "Place";
    case EffectKind::BringToFront: return "BringToFront";
    case EffectKind::LoadPicture: return "LoadPicture";
    case EffectKind::Draw: return "Draw";
    case EffectKind::DrawInverted: return "DrawInverted";
    case EffectKind::Flash: return "Flash";
    case EffectKind::PutBack: return "PutBack";
    case EffectKind::Pause: return "Pause";
    case EffectKind::Face: return "Face";
    case EffectKind::Sound: return "Sound";
    case EffectKind::Notice: return "Notice";
    case EffectKind::BeginLongOperation: return "BeginLongOperation";
    case EffectKind::EndLongOperation: return "EndLongOperation";
    case EffectKind::ShowSolutionWindow: return "ShowSolutionWindow";
    case EffectKind::EnableSolutionWindow: return "EnableSolutionWindow";
    case EffectKind::DisableSolutionWindow: return "DisableSolutionWindow";
    case EffectKind::FocusTable: return "FocusTable";
    }
    return "Pause";
}

const char *NextName(ReplayNext next)
{
    switch (next) {
    case ReplayNext::None: return "None";
    case ReplayNext::AtOnce: return "AtOnce";
    case ReplayNext::AfterDelay: return "AfterDelay";
    case ReplayNext::Ended: return "Ended";
    }
    return "None";
}

// Writes one complete object, so it must be called where a value may stand, as inside an
// "outcomes" array. "stuck" and "boardChanged" are worked out by the outcome's methods, while the
// other entries come from its fields.
void WriteOutcome(JsonWriter &json, const Outcome &outcome)
{
    json.BeginObject();
    json.Key("event").String(EventName(outcome.event));
    json.Key("pair").BeginArray().Value(outcome.pair.first).Value(outcome.pair.second).EndArray();
    json.Key("pairCodes").BeginArray().Value(outcome.pairCodes[0]).Value(outcome.pairCodes[1]).EndArray();
    json.Key("level").Value(outcome.level);
    json.Key("won").Bool(outcome.won);
    json.Key("byReplay").Bool(outcome.byReplay);
    json.Key("replay").String(NextName(outcome.replay));
    json.Key("stuck").Bool(outcome.Stuck());
    json.Key("boardChanged").Bool(outcome.BoardChanged());
    json.Key("effects").BeginArray();
    for (const Effect &e : outcome.effects) {
        json.BeginObject().Key("kind").String(EffectName(e.kind));
        // The kind decides which fields follow: Place has a slot and a rectangle, Pause, Face and
        // Sound a value, Notice a text, and the rest a slot and a code. A reader must look at
        // "kind" before it asks for any other key.
        switch (e.kind) {
        case EffectKind::Place:
            json.Key("slot").Value(e.slot).Key("left").Value(e.left).Key("top").Value(e.top);
            json.Key("width").Value(e.width).Key("height").Value(e.height);
            break;
        case EffectKind::Pause:
        case EffectKind::Face:
        case EffectKind::Sound: json.Key("value").Value(e.value); break;
        case EffectKind::Notice: json.Key("text").TextValue(e.text); break;
        default: json.Key("slot").Value(e.slot).Key("code").Value(e.code);
        }
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

void WriteLevel(JsonWriter &json, const LevelStatistics &level)
{
    json.BeginObject();
    json.Key("played").Value(level.played).Key("won").Value(level.won).Key("winPercent").Value(level.WinPercent());
    json.Key("streak").Value(level.streak).Key("bestStreak").Value(level.bestStreak);
    json.Key("solved").Value(level.solved).Key("helped").Value(level.helped).Key("unaided").Value(level.unaided);
    json.Key("lastResults").String(level.lastResults);
    json.EndObject();
}

} // namespace

std::int64_t PageClock::TimeOfDayMs()
{
    using namespace std::chrono;
    // A steady clock counts from an unspecified start and does not jump when the system time is
    // changed. Only differences between two readings mean anything; the number is not the hour of
    // the day.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Members are constructed in the order the class declares them, so random_ and clock_ must stay
// declared before game_. Otherwise the game would be given objects that do not exist yet.
WebGame::WebGame() : game_(random_, clock_) { }

// The steps depend on each other: choose the text, load the settings from it, hand them to the
// game, make the first deal or bring back the stored game, and only then write the state.
std::string WebGame::Start(const std::string &settingsBytes, bool present)
{
    Text notice;
    MainWindowSettings defaults;
    // The limit itself is allowed: a text of exactly MaxIniFileSize bytes is still read.
    if (static_cast<long long>(settingsBytes.size()) > MaxIniFileSize) {
        // Far larger than any settings text of ours: left unread, and never written over.
        refused_ = true;
        notice = TooLargeNotice(SettingsName);
        // With an empty text, the loading below runs the same way as for a text that was read, so
        // a refused one needs no second path.
        ini_ = IniText();
    } else {
        ini_ = IniText(settingsBytes);
    }
    StoredGame stored;
    // One call loads the settings and fills `stored`, which is used further down only if the game
    // is to be brought back.
    settings_ = LoadMainSettings(ini_, defaults, &stored);
    temporise_ = LoadTemporiseSettings(ini_);
    // These three must reach the game before Restore or DealLevel2 below, or the first table would
    // be made without the player's own settings.
    game_.SetStatistics(settings_.statistics);
    game_.SetUnlimitedUndo(settings_.annulationsIllimitees);
    game_.SetWinnableOnly(settings_.donnesGagnables);

    JsonWriter json;
    json.BeginObject().Key("outcomes").BeginArray();
    // At the first visit there is nothing to bring back: a new deal, as with the switch off.
    WriteOutcome(json, settings_.sauvAuto && present ? game_.Restore(stored) : game_.DealLevel2());
    json.EndArray();
    json.Key("notice").TextValue(notice);
    json.Key("settings").Raw(SettingsJson());
    // Read after the outcome was written, so the state shows the table as the deal or the restored
    // game left it.
    json.Key("state").Raw(State());
    json.EndObject();
    return json.Result();
}

// The command has already run when this is entered, because it is the argument, so State() sees
// its result. The single outcome is still put in an array, which gives the page the same shape as
// Start and Open do.
std::string WebGame::Answer(Outcome outcome)
{
    JsonWriter json;
    json.BeginObject().Key("outcomes").BeginArray();
    WriteOutcome(json, outcome);
    json.EndArray();
    json.Key("state").Raw(State());
    json.EndObject();
    return json.Result();
}

std::string WebGame::Click(int slot) { return Answer(game_.Click(slot)); }
std::string WebGame::Drag(int from, int to) { return Answer(game_.Drag(from, to)); }
std::string WebGame::Undo() { return Answer(game_.Undo()); }
std::string WebGame::Redo() { return Answer(game_.Redo()); }
std::string WebGame::DealLevel1() { return Answer(game_.DealLevel1()); }

std::string WebGame::DealLevel2()
{
    // The switch is handed over again just before the deal, so that the deal follows the stored
    // setting whatever the game last held.
    game_.SetWinnableOnly(settings_.donnesGagnables);
    return Answer(game_.DealLevel2());
}

// A refused number still gets a full answer, with a blank outcome and the unchanged state. The
// range test must come first, because converting a double outside the range of uint32_t is
// undefined. Then 2.5 converts to 2, differs from 2.5 and is refused, while 7.0 comes back equal
// and is dealt. The level is passed on as it is.
std::string WebGame::DealNumbered(double number, int level)
{
    // NaN and fractions fail both tests as well as numbers out of range.
    if (!(number >= FirstDealNumber && number <= LastDealNumber)
        || number != static_cast<double>(static_cast<std::uint32_t>(number)))
        return Answer(Outcome{});
    return Answer(game_.DealNumbered(static_cast<std::uint32_t>(number), level));
}

std::string WebGame::DealOfTheDay() { return Answer(game_.DealOfTheDay()); }
std::string WebGame::Restart() { return Answer(game_.Restart()); }
std::string WebGame::ResetToDeal() { return Answer(game_.ResetToDeal()); }
std::string WebGame::StartReplay() { return Answer(game_.StartReplay()); }
std::string WebGame::ReplayStep() { return Answer(game_.ReplayStep()); }
std::string WebGame::StopReplay() { return Answer(game_.StopReplay()); }
std::string WebGame::Hint() { return Answer(game_.Hint()); }
std::string WebGame::BackToLastWinnable() { return Answer(game_.BackToLastWinnable()); }

// A file that is too large is still passed to the game, with its status set and no bytes, so each
// refusal comes back by the same way in `result`. "refusal" is null when that text is empty.
std::string WebGame::Open(const std::string &name, const std::string &bytes)
{
    LoadedFile file;
    if (static_cast<long long>(bytes.size()) > MaxIniFileSize) {
        file.status = LoadedFile::Status::TooLarge;
    } else {
        file.status = LoadedFile::Status::Read;
        file.bytes = bytes;
    }
    Game::OpenResult result = game_.Open(name, file);
    JsonWriter json;
    json.BeginObject().Key("outcomes").BeginArray();
    WriteOutcome(json, result.outcome);
    json.EndArray();
    json.Key("refusal").TextValue(result.refusal);
    json.Key("state").Raw(State());
    json.EndObject();
    return json.Result();
}

// Analysed must run before State() is written, since it may carry out a hint or a way back that
// was waiting for this analysis.
std::string WebGame::AnswerLine(const AnalysisRequest &request, const ::Analysis &analysis)
{
    const Outcome outcome = game_.Analysed(request, analysis);
    JsonWriter json;
    json.BeginObject().Key("line").BeginObject();
    json.Key("status").TextValue(StatusText(analysis.status));
    // Two conditions must hold for a losing move to be named: the status is NoSolution and the
    // analysis has one. Otherwise the empty text is written as null.
    json.Key("losing").TextValue(
        analysis.status == SolutionStatus::NoSolution && analysis.losing ? LosingMoveText(*analysis.losing) : Text());
    json.EndObject();
    json.Key("outcomes").BeginArray();
    // An event of None leaves the array empty here, whereas Answer writes its outcome even then.
    if (outcome.event != GameEvent::None)
        WriteOutcome(json, outcome);
    json.EndArray();
    json.Key("state").Raw(State());
    json.EndObject();
    return json.Result();
}

// Tries the cheapest way first: an analysis the game already has, then a search limited to
// ForegroundPositionBudget using the game's own verdicts, and last a request for the worker. The
// first two end in AnswerLine.
std::string WebGame::LineNow()
{
    const AnalysisRequest request = game_.AnalysisWanted();
    std::optional<::Analysis> analysis = game_.KnownAnalysis();
    if (!analysis)
        analysis = Analyse(request, *game_.Verdicts(), ForegroundPositionBudget);
    if (analysis)
        return AnswerLine(request, *analysis);
    JsonWriter json;
    // This answer has neither "outcomes" nor "state", as nothing in the game has changed. The
    // request text must be kept, because Answered needs it back along with the analysis.
    json.BeginObject().Key("line").BeginObject().Key("status").TextValue(StatusText(SolutionStatus::Analysing));
    json.EndObject().Key("request").String(WriteRequest(request)).EndObject();
    return json.Result();
}

std::string WebGame::Answered(const std::string &requestText, const std::string &analysisText)
{
    const std::optional<AnalysisRequest> request = ReadRequest(requestText);
    const std::optional<::Analysis> analysis = ReadAnalysis(analysisText);
    // Both texts must have been read before the request is dereferenced. The comparison catches a
    // table that changed during the search: the request no longer equals the one wanted now, so
    // the late answer is dropped and the game is left untouched.
    if (!request || !analysis || !(*request == game_.AnalysisWanted()))
        return R"({"stale":true})";
    return AnswerLine(*request, *analysis);
}

// An empty result has two causes: the request did not read, or the search gave no analysis within
// DefaultPositionBudget. The cache belongs to the object, so keeping one WebAnalyst lets later
// requests use what earlier ones found.
std::string WebAnalyst::Analyse(const std::string &requestText)
{
    const std::optional<AnalysisRequest> request = ReadRequest(requestText);
    if (!request)
        return {};
    const std::optional<::Analysis> analysis = AnalyseToTheEnd(*request, cache_, DefaultPositionBudget);
    return analysis ? WriteAnalysis(*analysis) : std::string();
}

std::string WebGame::SolutionListing() const
{
    JsonWriter json;
    // The listing is built only when the solution is known; otherwise the empty text makes the
    // whole answer null.
    json.TextValue(game_.SolutionKnown() ? BuildSolutionListing(game_.Board()) : Text());
    return json.Result();
}

std::string WebGame::Statistics() const
{
    JsonWriter json;
    json.BeginObject().Key("levels").BeginArray();
    // Levels count from 1, so the first element of the array is level 1.
    for (int level = 1; level <= GameStatistics::Levels; ++level)
        WriteLevel(json, game_.Statistics().Level(level));
    json.EndArray().EndObject();
    return json.Result();
}

std::string WebGame::ParseDealNumber(const std::string &utf8) const
{
    // The leading :: picks the free function; without it the name would mean this method. The
    // answer has either "number" or "problem", never both.
    const DealNumberReading reading = ::ParseDealNumber(utf8);
    JsonWriter json;
    json.BeginObject();
    if (reading.problem == DealNumberProblem::None)
        json.Key("number").Value(static_cast<long long>(reading.number));
    else
        json.Key("problem").TextValue(DealNumberProblemText(reading.problem));
    json.EndObject();
    return json.Result();
}

// Writes the whole table anew at each call instead of what changed, so the page can draw from the
// latest state alone. It is const and may be called at any moment without affecting the game.
std::string WebGame::State() const
{
    const BoardState &board = game_.Board();
    JsonWriter json;
    json.BeginObject();
    json.Key("slots").BeginArray();
    // Slots count from 1 but JSON arrays from 0: element 0 describes slot 1, and the page must add
    // one before it passes a slot back.
    for (int slot = 1; slot <= SlotCount; ++slot) {
        json.BeginObject();
        json.Key("code").Value(board.nCardArray[slot]);
        json.Key("shown").Bool(SlotShown(board, slot));
        json.Key("takeable").Bool(CanTakeCard(board, slot));
        json.Key("selected").Bool(SlotSelected(board, slot));
        json.Key("name").TextValue(SlotName(board, slot));
        json.Key("description").TextValue(SlotDescription(board, slot));
        json.Key("drag").Bool(game_.CanDrag(slot));
        json.EndObject();
    }
    json.EndArray();
    json.Key("dealNumber").Value(static_cast<long long>(game_.DealNumber()));
    // A deal number of 0 stands for a deal without a number, and its caption is null.
    json.Key("dealCaption").TextValue(game_.DealNumber() ? DealNumberCaption(game_.DealNumber()) : Text());
    // The level is not stored but derived: 1 when the solution is known, 2 otherwise.
    json.Key("level").Value(game_.SolutionKnown() ? 1 : 2);
    json.Key("solutionKnown").Bool(game_.SolutionKnown());
    json.Key("won").Bool(game_.Won());
    json.Key("replayRunning").Bool(game_.ReplayRunning());
    json.Key("canUndo").Bool(game_.CanUndo());
    json.Key("canRedo").Bool(game_.CanRedo());
    json.Key("canBack").Bool(game_.Allowed(GameCommand::BackToLastWinnable));
    json.Key("canHint").Bool(game_.Allowed(GameCommand::Hint));
    json.Key("currentFile").String(game_.CurrentFile());
    json.EndObject();
    return json.Result();
}

// The names of the switches are the ones SetSwitch compares with, so a name read here can be sent
// back unchanged. The two lists must be kept alike.
std::string WebGame::SettingsJson() const
{
    JsonWriter json;
    json.BeginObject();
    json.Key("MnuSon").Bool(settings_.mnuSon).Key("SauvAuto").Bool(settings_.sauvAuto);
    json.Key("IndicateurSolution").Bool(settings_.indicateurSolution);
    json.Key("DonnesGagnables").Bool(settings_.donnesGagnables);
    json.Key("AnnulationsIllimitees").Bool(settings_.annulationsIllimitees);
    json.Key("Animations").Bool(settings_.animations).Key("QuatreCouleurs").Bool(settings_.quatreCouleurs);
    json.Key("Apparence").String(LookKey(settings_.look));
    json.Key("Langue").String(settings_.langue);
    json.Key("tempo").Value(temporise_.tempo);
    json.EndObject();
    return json.Result();
}

// Most switches change only settings_, which SettingsText later writes out. DonnesGagnables and
// AnnulationsIllimitees are also handed to the game, so that they take effect at once.
void WebGame::SetSwitch(const std::string &name, bool on)
{
    if (name == "MnuSon") {
        settings_.mnuSon = on;
    } else if (name == "SauvAuto") {
        settings_.sauvAuto = on;
    } else if (name == "IndicateurSolution") {
        settings_.indicateurSolution = on;
    } else if (name == "DonnesGagnables") {
        settings_.donnesGagnables = on;
        game_.SetWinnableOnly(on);
    } else if (name == "AnnulationsIllimitees") {
        settings_.annulationsIllimitees = on;
        // Start is the only other place that hands this over; without this call the change would
        // wait for the next visit.
        game_.SetUnlimitedUndo(on);
    } else if (name == "Animations") {
        settings_.animations = on;
    } else if (name == "QuatreCouleurs") {
        settings_.quatreCouleurs = on;
    }
}

void WebGame::SetLook(const std::string &key) { settings_.look = LookFromKey(key); }

// Any code but "en", even an empty one, is kept as "fr", so the setting holds one of these two.
void WebGame::SetLanguage(const std::string &code) { settings_.langue = code == "en" ? "en" : "fr"; }

// A delay outside the limits is moved to the nearer one instead of being refused.
void WebGame::SetDelay(int seconds) { temporise_.tempo = std::clamp(seconds, MinReplayDelay, MaxReplayDelay); }

// Not const, because it brings settings_ and ini_ up to date before giving the text. An empty
// result means that nothing is to be stored; writing it would wipe the text that was refused.
std::string WebGame::SettingsText()
{
    if (refused_)
        return {};
    // The game keeps the running statistics. Without this copy the figures loaded at start-up
    // would be written back and the games played since would be lost.
    settings_.statistics = game_.Statistics();
    WriteMainSettings(ini_, settings_, game_.Stored());
    WriteTemporiseSettings(ini_, temporise_);
    return ini_.Content();
}

int WebGame::MoveFocus(int slot, int move) const
{
    switch (move) {
    case 0: return ::MoveFocus(game_.Board(), slot, FocusMove::Left);
    case 1: return ::MoveFocus(game_.Board(), slot, FocusMove::Right);
    case 2: return ::MoveFocus(game_.Board(), slot, FocusMove::Up);
    case 3: return ::MoveFocus(game_.Board(), slot, FocusMove::Down);
    // Negative numbers come here too, so a caller can use any number outside 0..3 to have the
    // focus settled without a move.
    default: return SettleFocus(game_.Board(), slot);
    }
}

// Static, as it depends on no game: the page can ask for it before it creates one. The places are
// in the same order as the slots of State().
std::string WebGame::Geometry()
{
    JsonWriter json;
    json.BeginObject().Key("cardWidth").Value(CardPixelWidth).Key("cardHeight").Value(CardPixelHeight);
    json.Key("places").BeginArray();
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const SlotPlace place = SlotGeometry(slot);
        json.BeginObject().Key("left").Value(place.left).Key("top").Value(place.top).EndObject();
    }
    json.EndArray().EndObject();
    return json.Result();
}

std::string WebGame::FaceDescription(int picture) const
{
    JsonWriter json;
    json.TextValue(::FaceDescription(picture));
    return json.Result();
}
