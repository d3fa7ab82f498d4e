#pragma once
// Windows: the solution indicator, a line of text in the green band
// under the buttons, and the hint. The solver runs on the user-interface thread for
// at most a frame's worth of positions; a longer search goes on in a worker thread
// while the line says "Analyse…", and a newer position cancels it.
#include "cards/BoardState.h"
#include "cards/Clock.h"
#include "cards/TablePort.h"
#include "game/MoveHistory.h"
#include "solver/Solver.h"
#include "solver/StatusLine.h"
#include <QObject>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

class QLabel;
class QWidget;

class SolverStatus : public QObject {
    Q_OBJECT
public:
    // The line is a child of the table area; the hint draws through the table and waits on the clock.
    SolverStatus(QWidget *tableArea, const BoardState &board, TablePort &table, Clock &clock);
    ~SolverStatus() override;

    QLabel *Line() const { return line_; }
    // Under it, once the game can no longer be won: the move that lost it.
    QLabel *LossLine() const { return lossLine_; }
    // The history of the game on the table, which the move that lost it is looked for in.
    void SetHistory(const MoveHistory *history) { history_ = history; }
    // The option "Indicateur de solution": a line shown again is brought up to date at once.
    void SetShown(bool shown);
    bool Shown() const { return shown_; }

    // The board may have changed: the line is brought up to date (when shown).
    void Refresh();
    // The hint command. Refused during the replay or once the game is over; otherwise
    // shown at once, or as soon as the worker has the answer for this same board.
    void Hint();
    // Stops the worker and forgets a hint waiting for it (the window is closing).
    void Stop();
    // The line, the move that lost the game and their names again, in the language installed.
    void Retranslate();

    // Tests: a smaller budget sends every search to the worker.
    void SetForegroundBudget(long positions) { foregroundBudget_ = positions; }
    bool WorkerBusy() const { return worker_.joinable(); }
    SolutionStatus LastStatus() const { return status_; }

signals:
    // The worker's answer has arrived and the line shows it.
    void workerAnswered();

private:
    // The positions the line and the hint need: the table, and the board the undo would bring back.
    struct Wanted {
        SolverPosition now;
        std::optional<SolverPosition> before;
        bool operator==(const Wanted &) const = default;
    };
    using Found = std::vector<std::pair<SolverPosition, SolverResult>>;

    Wanted Current() const;
    QString LossText();
    const SolverResult *Cached(const SolverPosition &p) const;
    void Remember(const SolverPosition &p, SolverResult result);
    const SolverResult *AnswerNow(const SolverPosition &p);
    bool Answer(const Wanted &w, SolverResult *now, std::optional<Verdict> *before);
    void StartWorker(const Wanted &w);
    void StopWorker();
    void WorkerDone(int job, const Found &found);
    void Show(SolutionStatus status);
    void ShowHintNow(const SolverResult &now, std::optional<Verdict> before);

    const BoardState &board_;
    TablePort &table_;
    Clock &clock_;
    QLabel *line_ = nullptr;
    QLabel *lossLine_ = nullptr;
    const MoveHistory *history_ = nullptr;
    bool shown_ = true;
    SolutionStatus status_ = SolutionStatus::Analysing;
    long foregroundBudget_ = ForegroundPositionBudget;
    std::vector<std::pair<SolverPosition, SolverResult>> cache_; // the latest answers, newest last
    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    std::optional<Wanted> workerWants_;
    int job_ = 0;
    std::optional<SolverPosition> pendingHint_;
    bool showingHint_ = false;
};
