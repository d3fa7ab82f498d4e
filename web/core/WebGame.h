// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser's side of the core: one game, its settings text and its clock, driven
// by the page through a few typed calls (bound in WebBindings.cpp). Every command
// answers with JSON: the outcomes it made, in order, each with its effects, and the
// state the page draws from. The page keeps no rule of its own.
#include "formats/IniText.h"
#include "formats/SettingsKeys.h"
#include "game/Game.h"
#include <cstdint>
#include <string>

// The page's clock: steady milliseconds, and the date the page hands in (the deal
// of the day follows the player's own calendar).
class PageClock final : public Clock {
public:
    std::int64_t TimeOfDayMs() override;
    CalendarDate Today() override { return today_; }
    void SetToday(const CalendarDate &date) { today_ = date; }

private:
    CalendarDate today_;
};

class WebGame {
public:
    WebGame();

    // Start-up: the stored settings text (its bytes, Latin-1), `present` when the
    // browser had one. The switches start as on the desktop (the automatic save off:
    // the player turns it on to find the game again at the next visit); a text too
    // large to be ours is left unread and never written over, with the desktop's notice.
    std::string Start(const std::string &settingsBytes, bool present);
    void SetToday(int year, int month, int day) { clock_.SetToday({year, month, day}); }

    // The commands, each answered with the outcomes it made and the state after them.
    std::string Click(int slot);
    std::string Drag(int from, int to);
    std::string Undo();
    std::string Redo();
    std::string DealLevel1();
    std::string DealLevel2();
    // number: 1..4 294 967 295 (a JavaScript number); anything else is refused.
    std::string DealNumbered(double number, int level);
    std::string DealOfTheDay();
    std::string Restart();
    std::string ResetToDeal();
    std::string StartReplay();
    std::string ReplayStep();
    std::string StopReplay();
    std::string Hint();
    std::string BackToLastWinnable();
    // A .vlm file's bytes, as uploaded under `name`; refused with the desktop's notice
    // when it holds no game or is too large.
    std::string Open(const std::string &name, const std::string &bytes);
    // The game as a .vlm file's bytes (Latin-1), and the name it was saved under.
    std::string SaveBytes() const { return game_.SaveBytes({}); }
    void Saved(const std::string &name) { game_.Saved(name); }

    // The solution line, as the desktop's: the answer when it is known or found within
    // a frame's budget ({"line", "outcomes", "state"}: a hint or a way back waiting for
    // it is made then); otherwise {"line": "Analyse…", "request"}, the request for the
    // solver's worker (WebAnalyst), whose answer goes to Answered.
    std::string LineNow();
    // The worker's answer on `request`: as LineNow's when the table is still the one it
    // was asked on; {"stale": true} otherwise, or when either text does not read.
    std::string Answered(const std::string &request, const std::string &analysis);
    std::string SolutionListing() const;
    std::string Statistics() const;
    void ClearStatistics() { game_.ClearStatistics(); }
    // A deal's number as typed: {"number":N} or {"problem":text}.
    std::string ParseDealNumber(const std::string &utf8) const;
    std::string State() const;
    // The keyboard's focus on the table (view/KeyboardFocus.h): move 0..3 is left,
    // right, up, down; any other number leaves the focus where it settles.
    int MoveFocus(int slot, int move) const;
    // What the face means (HappyFacePicture, SadFacePicture), as a screen reader says it.
    std::string FaceDescription(int picture) const;
    // Where each slot stands on the desktop's table, and the card's size (design pixels).
    static std::string Geometry();

    // The switches and choices kept in the settings text.
    // name: "MnuSon", "SauvAuto", "IndicateurSolution", "DonnesGagnables",
    // "AnnulationsIllimitees", "Animations", "QuatreCouleurs"; any other does nothing.
    void SetSwitch(const std::string &name, bool on);
    void SetLook(const std::string &key);
    void SetLanguage(const std::string &code);
    void SetDelay(int seconds);
    // The settings text to store (Latin-1 bytes); empty when the stored one was refused.
    std::string SettingsText();

private:
    std::string Answer(Outcome outcome);
    std::string AnswerLine(const AnalysisRequest &request, const ::Analysis &analysis);
    std::string SettingsJson() const;

    SystemRandom random_;
    PageClock clock_;
    Game game_;
    IniText ini_;
    MainWindowSettings settings_;
    TemporiseSettings temporise_;
    bool refused_ = false; // the stored text was too large: never written over
};

// The solver's worker: a long search, off the page's thread, with a cache of its own.
class WebAnalyst {
public:
    // The analysis of a request (AnalysisText.h), to the end of the full budget; empty
    // when the request does not read.
    std::string Analyse(const std::string &request);

private:
    VerdictCache cache_;
};
