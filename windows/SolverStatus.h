// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows (windows/: on Qt Widgets).
// The solution line: two lines of text in the green band under the buttons, what
// the solver says of the game (game/PositionAnalysis.h) and, once it can no longer
// be won, the move that lost it. The analysis runs on the window's thread for at
// most a frame's worth of positions; a longer one goes on in a worker thread while
// the line says "Analyse…", and a newer position cancels it.
#include "game/Game.h"
#include "game/PositionAnalysis.h"
#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

class QLabel;
class QWidget;

class SolverStatus : public QObject {
    Q_OBJECT
public:
    // The lines are children of the table area; the game is read, never changed.
    SolverStatus(QWidget *tableArea, const Game &game);
    ~SolverStatus() override;

    QLabel *Line() const { return line_; }
    // Under it, once the game can no longer be won: the move that lost it.
    QLabel *LossLine() const { return lossLine_; }
    // The option "Indicateur de solution": a line shown again is brought up to date at once.
    void SetShown(bool shown);
    bool Shown() const { return shown_; }

    // Every answer, once it comes: the window hands it to the game (Game::Analysed).
    std::function<void(const AnalysisRequest &, const Analysis &)> onAnswer;

    // The game may have changed: the line is brought up to date when shown, and the
    // answer is looked for anyway when `needed` (a hint or the way back waits for it).
    void Refresh(bool needed = false);
    // Stops the worker (the window is closing).
    void Stop();
    // The lines again, in the language installed.
    void Retranslate();

    // Tests: a smaller budget sends every search to the worker, whose own budget may shrink too.
    void SetForegroundBudget(long positions) { foregroundBudget_ = positions; }
    void SetWorkerBudget(long positions) { workerBudget_ = positions; }
    bool WorkerBusy() const { return worker_.joinable(); }

signals:
    // The worker's answer has arrived and the line shows it.
    void workerAnswered();

private:
    void Answered(const AnalysisRequest &request, const Analysis &analysis);
    void StartWorker(const AnalysisRequest &request);
    void StopWorker();
    void WorkerDone(int job, const AnalysisRequest &request, const std::optional<Analysis> &analysis,
                    const VerdictCache::Entries &learnt);
    void Show(SolutionStatus status, const std::optional<LosingMove> &losing);

    const Game &game_;
    QLabel *line_ = nullptr;
    QLabel *lossLine_ = nullptr;
    bool shown_ = true;
    SolutionStatus status_ = SolutionStatus::Analysing;
    std::optional<LosingMove> losing_;
    long foregroundBudget_ = ForegroundPositionBudget;
    long workerBudget_ = DefaultPositionBudget;
    std::optional<AnalysisRequest> answered_; // the last request answered
    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    std::optional<AnalysisRequest> workerWants_;
    int job_ = 0;
};
