// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/StatisticsWindow.h"
#include "language/GameLanguage.h"
#include "windows/BoitDial.h"
#include "windows/GameFont.h"
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Pixel geometry of the chart. A bar and its gap take 8 + 3 = 11 pixels, so bar i starts at x = 2
// + 11 * i. `sizeHint`, `BarRect` and `paintEvent` all build on these four values and must keep
// agreeing with one another.
constexpr int BarWidth = 8;
constexpr int BarGap = 3;
constexpr int ChartHeight = 40;
constexpr int ChartMargin = 2;

// The order of the legend and of the totals in words. The same index runs through the counts in
// `Describe`, `swatches_` and `legendNames_`; the last two are arrays of four, so a fifth result
// needs them widened as well. `IsResult` accepts just the letters listed here.
const std::array<GameResult, 4> LegendOrder{GameResult::Won, GameResult::Helped, GameResult::Solved, GameResult::Lost};

QString ResultName(GameResult result)
{
    switch (result) {
    case GameResult::Won: return StatisticsWindow::tr("gagnée");
    case GameResult::Helped: return StatisticsWindow::tr("aidée");
    case GameResult::Solved: return StatisticsWindow::tr("résolue par l'automate");
    case GameResult::Lost: return StatisticsWindow::tr("perdue");
    }
    // Reached when a letter cast to GameResult is none of the enumerators; the caller then gets an
    // empty name.
    return {};
}

// The name of more than one: its own text, since a language does not always add an "s".
QString ResultsName(GameResult result)
{
    switch (result) {
    case GameResult::Won: return StatisticsWindow::tr("gagnées");
    case GameResult::Helped: return StatisticsWindow::tr("aidées");
    case GameResult::Solved: return StatisticsWindow::tr("résolues par l'automate");
    case GameResult::Lost: return StatisticsWindow::tr("perdues");
    }
    return {};
}

// Full height for a win, shorter for the others: the bars differ without colour too.
int BarHeight(GameResult result)
{
    switch (result) {
    case GameResult::Won:
    case GameResult::Helped: return ChartHeight;
    // Multiplied before it is divided, since these are integers: 40 * 2 / 3 = 26, and 40 / 3 = 13
    // for a loss.
    case GameResult::Solved: return ChartHeight * 2 / 3;
    case GameResult::Lost: return ChartHeight / 3;
    }
    return 0;
}

bool IsResult(QChar c)
{
    // Compared as letters: a character outside Latin-1 turns into 0 in `toLatin1` and so matches
    // no result letter.
    for (const GameResult r : LegendOrder)
        if (c.toLatin1() == static_cast<char>(r))
            return true;
    return false;
}

// The legend's name of a result: capitalised.
QString LegendName(GameResult result)
{
    QString name = ResultName(result);
    // An empty name has no first letter to capitalise.
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

} // namespace

ResultsChart::ResultsChart(QWidget *parent) : QWidget(parent)
{
    // The bars have fixed pixel positions, so the layout must neither stretch nor squeeze the
    // picture.
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::TabFocus); // a screen reader reaches the picture's description
}

QSize ResultsChart::sizeHint() const
{
    // Room for a full history even while fewer games are known, so the window keeps its size as
    // games are added. The last bar has no gap after it: with 30 games the width is 2 * 2 + 30 *
    // 11 - 3 = 331, and the height 2 * 2 + 40 = 44.
    return {2 * ChartMargin + GameStatistics::HistoryLength * (BarWidth + BarGap) - BarGap,
            2 * ChartMargin + ChartHeight};
}

void ResultsChart::SetResults(const QString &results)
{
    // Filtered first and cut afterwards, so that an unknown letter does not use up one of the
    // places. The oldest letters are the ones cut. `BarRect`, `Describe` and `paintEvent` can then
    // cast each letter of `results_` without checking it.
    results_.clear();
    for (const QChar c : results)
        if (IsResult(c))
            results_.append(c);
    results_ = results_.right(GameStatistics::HistoryLength);
    setAccessibleDescription(Describe(results_));
    update();
}

QColor ResultsChart::ColourOf(GameResult result)
{
    switch (result) {
    case GameResult::Won: return QColor(0, 150, 60);
    case GameResult::Helped: return QColor(230, 160, 0);
    case GameResult::Solved: return QColor(90, 110, 200);
    case GameResult::Lost: return QColor(200, 40, 40);
    }
    return Qt::transparent;
}

QRect ResultsChart::BarRect(int i) const
{
    // An index without a game gives an empty rectangle, which paints nothing.
    if (i < 0 || i >= results_.size())
        return {};
    const int height = BarHeight(GameResult(results_[i].toLatin1()));
    // The y coordinate grows downwards, so a shorter bar starts lower and they all stand on the
    // same base. A solved game at i = 2 gives x = 2 + 2 * 11 = 24, y = 2 + 40 - 26 = 16, and ends
    // at y = 42.
    return {ChartMargin + i * (BarWidth + BarGap), ChartMargin + ChartHeight - height, BarWidth, height};
}

// Expects letters already filtered by `SetResults`: an unknown one would count in the number of
// games but in none of the totals. A win, a win and a loss read as 3 games, "2 gagnées, 0 aidée, 0
// résolue par l'automate, 1 perdue", then the three names in order.
QString ResultsChart::Describe(const QString &results)
{
    if (results.isEmpty())
        return StatisticsWindow::tr("Aucune partie terminée.");
    QStringList names;
    std::array<int, LegendOrder.size()> counts{};
    for (const QChar c : results) {
        const GameResult r = GameResult(c.toLatin1());
        names << ResultName(r);
        for (std::size_t k = 0; k < LegendOrder.size(); ++k)
            if (LegendOrder[k] == r)
                ++counts[k];
    }
    QStringList totals;
    // Results with a count of zero are named too. Zero and one take the singular text, two and
    // more the plural one.
    for (std::size_t k = 0; k < LegendOrder.size(); ++k)
        totals << QStringLiteral("%1 %2").arg(counts[k]).arg(counts[k] > 1 ? ResultsName(LegendOrder[k])
                                                                           : ResultName(LegendOrder[k]));
    return StatisticsWindow::tr("%1 dernières parties : %2. De la plus ancienne à la plus récente : %3.")
        .arg(results.size())
        .arg(totals.join(QStringLiteral(", ")))
        .arg(names.join(QStringLiteral(", ")));
}

void ResultsChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(rect(), palette().color(QPalette::Base));
    for (int i = 0; i < results_.size(); ++i)
        p.fillRect(BarRect(i), ColourOf(GameResult(results_[i].toLatin1())));
    // The base line comes at y = 44 - 2 = 42, the first row of pixels under the bars, so it covers
    // none of them.
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(ChartMargin, height() - ChartMargin, width() - ChartMargin, height() - ChartMargin);
}

// The order is that of the rows: `Retranslate` picks a caption by its row and `Refresh` lists its
// values in the same order. A row added or moved has to change in both places, and
// `StatisticsRows` with them. The texts are looked up at each call, so they follow the language
// installed.
QStringList StatisticsWindow::Captions()
{
    return {tr("Parties jouées"), tr("Gagnées"),          tr("Pourcentage"),
            tr("Série en cours"), tr("Meilleure série"),  tr("Résolues par l'automate"),
            tr("Aidées"),         tr("Gagnées sans aide")};
}

// Makes the widgets without any text and leaves the words to `Retranslate`, which a change of
// language runs again. `statistics` is kept by reference and must outlive the window.
StatisticsWindow::StatisticsWindow(const GameStatistics &statistics, std::function<void()> clear, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      statistics_(statistics), clear_(std::move(clear))
{
    setObjectName(QStringLiteral("Statistiques"));
    setFont(GameFont(12));

    auto *layout = new QVBoxLayout(this);
    auto *levels = new QHBoxLayout;
    layout->addLayout(levels);
    for (int level = 1; level <= GameStatistics::Levels; ++level) {
        // Levels count from 1 and the arrays from 0, hence `level - 1` throughout.
        auto *box = Boxes[level - 1] = new QGroupBox(this);
        box->setObjectName(QStringLiteral("Niveau%1").arg(level));
        auto *grid = new QGridLayout(box);
        for (std::size_t row = 0; row < StatisticsRows; ++row) {
            auto *caption = captions_[level - 1][row] = new QLabel(box);
            auto *figure = new QLabel(box);
            figure->setObjectName(QStringLiteral("Chiffre%1_%2").arg(level).arg(row));
            figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            figure->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
            // Set after the interaction flags, because selecting by keyboard makes QLabel choose a
            // click-only focus policy of its own, which would take the figure out of the Tab
            // order.
            figure->setFocusPolicy(Qt::TabFocus); // read one by one with Tab
            caption->setBuddy(figure);
            grid->addWidget(caption, int(row), 0);
            grid->addWidget(figure, int(row), 1);
            Figures[level - 1][row] = figure;
        }
        auto *chartCaption = chartCaptions_[level - 1] = new QLabel(box);
        auto *chart = new ResultsChart(box);
        chart->setObjectName(QStringLiteral("Graphique%1").arg(level));
        chartCaption->setBuddy(chart);
        // The chart and its caption go in the two rows below the figures, across both columns.
        grid->addWidget(chartCaption, StatisticsRows, 0, 1, 2);
        grid->addWidget(chart, StatisticsRows + 1, 0, 1, 2);
        Charts[level - 1] = chart;
        levels->addWidget(box);
    }

    // A small square of each result's colour and its name.
    auto *legend = new QHBoxLayout;
    legend->addStretch();
    for (std::size_t k = 0; k < LegendOrder.size(); ++k) {
        auto *entry = new QWidget(this);
        auto *entryLayout = new QHBoxLayout(entry);
        entryLayout->setContentsMargins(0, 0, 0, 0);
        entryLayout->setSpacing(4);
        auto *swatch = swatches_[k] = new QLabel(entry);
        swatch->setFixedSize(12, 12);
        // Without this the label would not paint its Window colour, and the square would stay
        // invisible.
        swatch->setAutoFillBackground(true);
        QPalette palette = swatch->palette();
        palette.setColor(QPalette::Window, ResultsChart::ColourOf(LegendOrder[k]));
        swatch->setPalette(palette);
        entryLayout->addWidget(swatch);
        entryLayout->addWidget(legendNames_[k] = new QLabel(entry));
        legend->addWidget(entry);
    }
    legend->addStretch();
    layout->addLayout(legend);

    auto *buttons = new QHBoxLayout;
    ClearButton = new QPushButton(this);
    ClearButton->setObjectName(QStringLiteral("RemettreAZero"));
    // Push buttons in a dialog are auto-default: with the focus on this one, Enter would press it.
    // Turned off, Enter goes to the close button.
    ClearButton->setAutoDefault(false);
    CloseButton = new QPushButton(this);
    CloseButton->setObjectName(QStringLiteral("Fermer"));
    CloseButton->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(ClearButton);
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);
    connect(ClearButton, &QPushButton::clicked, this, &StatisticsWindow::ClearAsked);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);

    // Comes once all the widgets exist, since it goes through every one of them.
    Retranslate();
    // The window follows the size its texts need, also after a change of language, and the player
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void StatisticsWindow::Retranslate()
{
    setWindowTitle(tr("Statistiques"));
    const QStringList captions = Captions();
    for (int level = 1; level <= GameStatistics::Levels; ++level) {
        Boxes[level - 1]->setTitle(tr("Niveau %1").arg(level));
        for (std::size_t row = 0; row < StatisticsRows; ++row) {
            // The colon is part of the translated text, as the space before it depends on the
            // language.
            captions_[level - 1][row]->setText(tr("%1 :", "a figure's caption").arg(captions[qsizetype(row)]));
            // Both levels have the same captions, so the level is said with each figure.
            Figures[level - 1][row]->setAccessibleName(tr("%1, niveau %2").arg(captions[qsizetype(row)]).arg(level));
        }
        chartCaptions_[level - 1]->setText(tr("Les 30 dernières parties :"));
        Charts[level - 1]->setAccessibleName(tr("Les 30 dernières parties, niveau %1").arg(level));
    }
    for (std::size_t k = 0; k < LegendOrder.size(); ++k) {
        swatches_[k]->setAccessibleName(ResultName(LegendOrder[k]));
        legendNames_[k]->setText(LegendName(LegendOrder[k]));
    }
    ClearButton->setText(tr("&Remettre à zéro"));
    CloseButton->setText(tr("&Fermer"));
    // The charts' descriptions are words too.
    Refresh();
}

void StatisticsWindow::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(event);
}

void StatisticsWindow::Refresh()
{
    // "50 %" in French, "50%" in English.
    const QString percent = GameLanguage() == Language::English ? QStringLiteral("%1%") : QStringLiteral("%1 %");
    for (int level = 1; level <= GameStatistics::Levels; ++level) {
        const LevelStatistics &s = statistics_.Level(level);
        // In the order of `Captions()`, one value a row.
        const std::array<QString, StatisticsRows> values{QString::number(s.played),     QString::number(s.won),
                                                         percent.arg(s.WinPercent()),   QString::number(s.streak),
                                                         QString::number(s.bestStreak), QString::number(s.solved),
                                                         QString::number(s.helped),     QString::number(s.unaided)};
        for (std::size_t row = 0; row < values.size(); ++row) {
            Figures[level - 1][row]->setText(values[row]);
            // The accessible name set in `Retranslate` replaces the label's own text for a screen
            // reader, so the value is given again as the description.
            Figures[level - 1][row]->setAccessibleDescription(values[row]);
        }
        Charts[level - 1]->SetResults(QString::fromStdString(s.lastResults));
    }
}

// The reply comes through `answer`, not as a return value, so the caller puts what depends on it
// in the callback.
void StatisticsWindow::AskClear(QWidget *window, std::function<void(bool yes)> answer)
{
    auto *box = new PlacedMessageBox(QMessageBox::Question, tr("Confirmation"),
                                     tr("Remettre à zéro les statistiques des deux niveaux ?"), window, {});
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *yes = box->addButton(tr("&Oui"), QMessageBox::YesRole);
    QPushButton *no = box->addButton(tr("&Non"), QMessageBox::NoRole);
    // Enter and Escape both answer no, so a stray key clears nothing.
    box->setDefaultButton(no);
    box->setEscapeButton(no);
    // The button clicked is compared rather than the result number: whatever closes the box other
    // than "Oui" counts as no.
    OpenModal(box, [box, yes, answer = std::move(answer)](int) { answer(box->clickedButton() == yes); });
}

void StatisticsWindow::ClearAsked()
{
    AskClear(this, [this](bool yes) {
        if (!yes)
            return;
        // Calling an empty std::function would throw.
        if (clear_)
            clear_();
        // After the clearing, so that the figures show the new counts; the signal goes last, and
        // whoever writes the settings on it finds the counts already cleared.
        Refresh();
        emit cleared();
    });
}

void StatisticsWindow::setVisible(bool visible)
{
    // `show()` and its relatives all pass through here, which lets the placement act before the
    // window appears.
    if (visible)
        placement_.BeforeShow();
    QDialog::setVisible(visible);
}

StatisticsOnDemand::StatisticsOnDemand(QWidget *mainWindow, const GameStatistics &statistics,
                                       std::function<void()> clear)
    : mainWindow_(mainWindow), statistics_(statistics), clear_(std::move(clear))
{
}

void StatisticsOnDemand::Show()
{
    // Made once and then kept, hidden between two uses; the main window is its parent and deletes
    // it.
    if (!window_) {
        window_ = new StatisticsWindow(statistics_, clear_, mainWindow_);
        // Where it was last; the first time, over the middle of the table.
        window_->adjustSize();
        window_->Placement().OpenCentredOver(mainWindow_);
        // The origin only fills in for a missing place: the last argument tells whether there was
        // one, so a window really stored at (0, 0) is not taken for one never placed.
        // `storedPlace_` is read here just once, and setting it later does not move the window.
        const QPoint place = storedPlace_.value_or(QPoint());
        window_->Placement().Restore(place.x(), place.y(), 0, 0, storedPlace_.has_value());
    }
    window_->Refresh();
    OpenModal(window_, {});
}

void StatisticsOnDemand::Refresh()
{
    // Before the first `Show` there is nothing to update, and `Show` reads the counts itself.
    if (window_)
        window_->Refresh();
}

std::optional<QPoint> StatisticsOnDemand::PlaceToStore() const
{
    // Never opened, it has no place of its own: the next start centres it again.
    if (!window_)
        return storedPlace_;
    // Once the window exists its own position counts, even while it is hidden; `storedPlace_`
    // still holds the one read at start.
    return window_->Placement().BoundsToStore().topLeft();
}
