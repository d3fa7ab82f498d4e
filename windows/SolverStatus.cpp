#include "windows/SolverStatus.h"
#include "game/LosingMove.h"
#include "solver/Hint.h"
#include <QLabel>

namespace {
// Enough for the table, the board before the last pair, a few undone steps and the
// boards the move that lost the game is looked for in.
constexpr std::size_t CacheSize = 24;
// In the green band under the buttons (top 420, height 25), from the first button on;
// the deal's number takes the right end of the row.
const QRect LineGeometry(131, 456, 425, 20);
// The move that lost the game, the row below.
const QRect LossLineGeometry(131, 478, 565, 20);
} // namespace

SolverStatus::SolverStatus(QWidget *tableArea, const BoardState &board, TablePort &table, Clock &clock)
    : QObject(tableArea), board_(board), table_(table), clock_(clock)
{
    line_ = new QLabel(tableArea);
    line_->setObjectName(QStringLiteral("IndicateurSolution"));
    line_->setAccessibleName(tr("Indicateur de solution"));
    line_->setGeometry(LineGeometry);
    QPalette pal = line_->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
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
    if (shown)
        Refresh();
    else if (!pendingHint_)
        StopWorker();
}

void SolverStatus::Retranslate()
{
    line_->setAccessibleName(tr("Indicateur de solution"));
    lossLine_->setAccessibleName(tr("Coup qui a perdu la partie"));
    // Nothing said yet: the first Refresh says it, in the language of then.
    if (!line_->text().isEmpty())
        Show(status_);
}

void SolverStatus::Stop()
{
    pendingHint_.reset();
    StopWorker();
}

SolverStatus::Wanted SolverStatus::Current() const
{
    Wanted w{PositionFromBoard(board_), std::nullopt};
    if (CanUndoLastMove(board_))
        w.before = PositionBeforeLastMove(board_);
    return w;
}

const SolverResult *SolverStatus::Cached(const SolverPosition &p) const
{
    for (const auto &[position, result] : cache_)
        if (position == p)
            return &result;
    return nullptr;
}

void SolverStatus::Remember(const SolverPosition &p, SolverResult result)
{
    if (Cached(p))
        return;
    if (cache_.size() >= CacheSize)
        cache_.erase(cache_.begin());
    cache_.emplace_back(p, std::move(result));
}

// The answer from the cache or from a search within the foreground budget; nullptr
// when that search ran out of budget and the worker has to finish it.
const SolverResult *SolverStatus::AnswerNow(const SolverPosition &p)
{
    if (const SolverResult *known = Cached(p))
        return known;
    SolverResult result = Solve(p, SolverLimits{foregroundBudget_, nullptr});
    if (result.verdict == Verdict::Unknown && foregroundBudget_ < DefaultPositionBudget)
        return nullptr;
    Remember(p, std::move(result));
    return Cached(p);
}

bool SolverStatus::Answer(const Wanted &w, SolverResult *now, std::optional<Verdict> *before)
{
    const SolverResult *n = AnswerNow(w.now);
    if (!n) {
        StartWorker(w);
        return false;
    }
    *now = *n;
    before->reset();
    // The undo matters only when nothing wins from the table.
    if (now->verdict == Verdict::Lost && w.before) {
        const SolverResult *b = AnswerNow(*w.before);
        if (!b) {
            StartWorker(w);
            return false;
        }
        *before = b->verdict;
    }
    return true;
}

void SolverStatus::StartWorker(const Wanted &w)
{
    if (worker_.joinable() && workerWants_ == w)
        return; // already on it
    StopWorker();
    const SolverResult *knownNow = Cached(w.now);
    const std::optional<Verdict> nowVerdict = knownNow ? std::optional(knownNow->verdict) : std::nullopt;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    workerWants_ = w;
    const int job = ++job_;
    worker_ = std::thread([this, w, nowVerdict, job, cancel = cancel_] {
        const SolverLimits limits{DefaultPositionBudget, cancel.get()};
        Found found;
        Verdict now = nowVerdict.value_or(Verdict::Unknown);
        if (!nowVerdict) {
            SolverResult r = Solve(w.now, limits);
            if (r.cancelled)
                return;
            now = r.verdict;
            found.emplace_back(w.now, std::move(r));
        }
        if (now == Verdict::Lost && w.before) {
            SolverResult r = Solve(*w.before, limits);
            if (r.cancelled)
                return;
            found.emplace_back(*w.before, std::move(r));
        }
        QMetaObject::invokeMethod(
            this, [this, job, found = std::move(found)] { WorkerDone(job, found); }, Qt::QueuedConnection);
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

void SolverStatus::WorkerDone(int job, const Found &found)
{
    for (auto &[position, result] : found)
        Remember(position, result);
    if (job == job_ && worker_.joinable()) {
        worker_.join(); // it has nothing left to do but return
        workerWants_.reset();
    }
    Refresh();
    if (pendingHint_ && !showingHint_) {
        const Wanted w = Current();
        if (*pendingHint_ == w.now) {
            SolverResult now;
            std::optional<Verdict> before;
            if (Answer(w, &now, &before)) {
                pendingHint_.reset();
                ShowHintNow(now, before);
            }
        } else {
            pendingHint_.reset(); // the board has moved on: that hint is no use any more
        }
    }
    emit workerAnswered();
}

void SolverStatus::Refresh()
{
    if (!shown_)
        return;
    if (GameOver(board_)) {
        if (!pendingHint_)
            StopWorker();
        Show(SolutionStatus::Won);
        return;
    }
    SolverResult now;
    std::optional<Verdict> before;
    Show(Answer(Current(), &now, &before) ? StatusOf(now.verdict, before) : SolutionStatus::Analysing);
}

void SolverStatus::Hint()
{
    if (HintRefused(board_) || showingHint_)
        return;
    const Wanted w = Current();
    SolverResult now;
    std::optional<Verdict> before;
    if (!Answer(w, &now, &before)) {
        pendingHint_ = w.now;
        if (shown_)
            Show(SolutionStatus::Analysing);
        return;
    }
    pendingHint_.reset();
    ShowHintNow(now, before);
}

void SolverStatus::ShowHintNow(const SolverResult &now, std::optional<Verdict> before)
{
    if (HintRefused(board_))
        return;
    showingHint_ = true;
    ShowHint(board_, table_, clock_, now, before);
    showingHint_ = false;
}

void SolverStatus::Show(SolutionStatus status)
{
    status_ = status;
    line_->setText(StatusText(status));
    lossLine_->setText(status == SolutionStatus::NoSolution ? LossText() : QString());
    lossLine_->setVisible(shown_ && !lossLine_->text().isEmpty());
    // A screen reader gives the name, "Indicateur de solution", then this.
    line_->setAccessibleDescription(line_->text());
    lossLine_->setAccessibleDescription(lossLine_->text());
}

// The verdicts along the history come from the cache, or from searches within the
// foreground budget that join it: a real game needs a few of them, within a frame.
QString SolverStatus::LossText()
{
    if (!history_)
        return {};
    const std::optional<LosingMove> losing = FindLosingMove(*history_, [this](const BoardState &board) {
        const SolverPosition p = PositionFromBoard(board);
        if (const SolverResult *known = Cached(p))
            return known->verdict;
        SolverResult result = Solve(p, SolverLimits{foregroundBudget_, nullptr});
        const Verdict verdict = result.verdict;
        if (verdict != Verdict::Unknown)
            Remember(p, std::move(result));
        return verdict;
    });
    return losing ? LosingMoveText(*losing) : QString();
}
