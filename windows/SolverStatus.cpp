// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/SolverStatus.h"
#include "art/LookColours.h"
#include "language/Translated.h"
#include <QLabel>
#include <QLoggingCategory>

// The searches the budget cut short, for a maintainer: on with QT_LOGGING_RULES="vellomar.solver.debug=true".
Q_LOGGING_CATEGORY(lcSolver, "vellomar.solver", QtCriticalMsg)

namespace {
// In the green band under the buttons (top 420, height 25), from the first button on;
// the deal's number takes the right end of the row.
const QRect LineGeometry(131, 456, 425, 20);
// The move that lost the game, the row below.
const QRect LossLineGeometry(131, 478, 565, 20);
} // namespace

SolverStatus::SolverStatus(QWidget *tableArea, const Game &game) : QObject(tableArea), game_(game)
{
    line_ = new QLabel(tableArea);
    line_->setObjectName(QStringLiteral("IndicateurSolution"));
    line_->setAccessibleName(tr("Indicateur de solution"));
    line_->setGeometry(LineGeometry);
    QPalette pal = line_->palette();
    pal.setColor(QPalette::WindowText, ClassicLookColours().tableText);
    line_->setPalette(pal);
    QFont font = line_->font();
    font.setBold(true);
    line_->setFont(font);

    lossLine_ = new QLabel(tableArea);
    lossLine_->setObjectName(QStringLiteral("CoupPerdant"));
    lossLine_->setAccessibleName(tr("Coup qui a perdu la partie"));
    lossLine_->setGeometry(LossLineGeometry);
    lossLine_->setPalette(pal);
    lossLine_->hide();
}

SolverStatus::~SolverStatus() { StopWorker(); }

void SolverStatus::SetShown(bool shown)
{
    shown_ = shown;
    line_->setVisible(shown);
    lossLine_->setVisible(shown && !lossLine_->text().isEmpty());
    if (shown) {
        answered_.reset(); // said again: it was not kept up to date while hidden
        Refresh();
    }
}

void SolverStatus::Retranslate()
{
    line_->setAccessibleName(tr("Indicateur de solution"));
    lossLine_->setAccessibleName(tr("Coup qui a perdu la partie"));
    // Nothing said yet: the first Refresh says it, in the language of then.
    if (!line_->text().isEmpty())
        Show(status_, losing_);
}

void SolverStatus::Stop() { StopWorker(); }

void SolverStatus::Refresh(bool needed)
{
    if (!shown_ && !needed)
        return;
    const AnalysisRequest request = game_.AnalysisWanted();
    if (answered_ && *answered_ == request && !needed)
        return; // the line says it already
    if (std::optional<Analysis> known = game_.KnownAnalysis()) {
        Answered(request, *known);
        return;
    }
    if (const std::optional<Analysis> now = Analyse(request, *game_.Verdicts(), foregroundBudget_)) {
        StopWorker();
        Answered(request, *now);
        return;
    }
    if (shown_)
        Show(SolutionStatus::Analysing, std::nullopt);
    StartWorker(request);
}

void SolverStatus::Answered(const AnalysisRequest &request, const Analysis &analysis)
{
    answered_ = request;
    if (shown_)
        Show(analysis.status, analysis.losing);
    if (onAnswer)
        onAnswer(request, analysis);
}

void SolverStatus::StartWorker(const AnalysisRequest &request)
{
    if (worker_.joinable() && workerWants_ == request)
        return; // already on it
    StopWorker();
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    workerWants_ = request;
    const int job = ++job_;
    // The worker learns in a cache of its own, from what the game's knew: the window
    // sees its verdicts once its answer has come, on the window's thread.
    worker_ =
        std::thread([this, request, job, budget = workerBudget_, cancel = cancel_, known = game_.Verdicts()->All()] {
            VerdictCache verdicts;
            verdicts.Merge(known);
            const std::optional<Analysis> found = AnalyseToTheEnd(request, verdicts, budget, cancel.get());
            if (!found)
                return; // cancelled: a newer position wants the worker
            QMetaObject::invokeMethod(
                this, [this, job, request, found, learnt = verdicts.All()] { WorkerDone(job, request, found, learnt); },
                Qt::QueuedConnection);
        });
}

void SolverStatus::StopWorker()
{
    if (!worker_.joinable())
        return;
    cancel_->store(true, std::memory_order_relaxed);
    worker_.join(); // the search looks at the request every few hundred positions
    workerWants_.reset();
}

void SolverStatus::WorkerDone(int job, const AnalysisRequest &request, const std::optional<Analysis> &analysis,
                              const VerdictCache::Entries &learnt)
{
    game_.Verdicts()->Merge(learnt);
    if (job == job_ && worker_.joinable()) {
        worker_.join(); // it has nothing left to do but return
        workerWants_.reset();
    }
    if (analysis && analysis->status == SolutionStatus::Unknown)
        qCDebug(lcSolver, "no verdict within %ld positions", workerBudget_);
    // An answer on a table left since still helps: its verdicts are in the cache.
    if (analysis && request == game_.AnalysisWanted())
        Answered(request, *analysis);
    else
        Refresh();
    emit workerAnswered();
}

void SolverStatus::Show(SolutionStatus status, const std::optional<LosingMove> &losing)
{
    status_ = status;
    losing_ = losing;
    line_->setText(Translated(StatusText(status)));
    lossLine_->setText(status == SolutionStatus::NoSolution && losing ? Translated(LosingMoveText(*losing))
                                                                      : QString());
    lossLine_->setVisible(shown_ && !lossLine_->text().isEmpty());
    // A screen reader gives the name, "Indicateur de solution", then this.
    line_->setAccessibleDescription(line_->text());
    lossLine_->setAccessibleDescription(lossLine_->text());
}
