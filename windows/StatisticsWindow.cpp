#include "windows/StatisticsWindow.h"
#include "windows/BoitDial.h"
#include "windows/GameFont.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int BarWidth = 8;
constexpr int BarGap = 3;
constexpr int ChartHeight = 40;
constexpr int ChartMargin = 2;

const std::array<GameResult, 4> LegendOrder{GameResult::Won, GameResult::Helped, GameResult::Solved, GameResult::Lost};

QString ResultName(GameResult result)
{
    switch (result) {
    case GameResult::Won: return QStringLiteral("gagnée");
    case GameResult::Helped: return QStringLiteral("aidée");
    case GameResult::Solved: return QStringLiteral("résolue par l'automate");
    case GameResult::Lost: return QStringLiteral("perdue");
    }
    return {};
}

// Full height for a win, shorter for the others: the bars differ without colour too.
int BarHeight(GameResult result)
{
    switch (result) {
    case GameResult::Won:
    case GameResult::Helped: return ChartHeight;
    case GameResult::Solved: return ChartHeight * 2 / 3;
    case GameResult::Lost: return ChartHeight / 3;
    }
    return 0;
}

bool IsResult(QChar c)
{
    for (const GameResult r : LegendOrder)
        if (c.toLatin1() == static_cast<char>(r))
            return true;
    return false;
}

// A small square of a result's colour and its name, for the legend.
QWidget *LegendEntry(GameResult result, QWidget *parent)
{
    auto *entry = new QWidget(parent);
    auto *layout = new QHBoxLayout(entry);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto *swatch = new QLabel(entry);
    swatch->setFixedSize(12, 12);
    swatch->setAutoFillBackground(true);
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, ResultsChart::ColourOf(result));
    swatch->setPalette(palette);
    swatch->setAccessibleName(ResultName(result));
    layout->addWidget(swatch);
    QString name = ResultName(result);
    name[0] = name[0].toUpper();
    layout->addWidget(new QLabel(name, entry));
    return entry;
}

} // namespace

ResultsChart::ResultsChart(QWidget *parent) : QWidget(parent)
{
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::TabFocus); // a screen reader reaches the picture's description
}

QSize ResultsChart::sizeHint() const
{
    return {2 * ChartMargin + GameStatistics::HistoryLength * (BarWidth + BarGap) - BarGap,
            2 * ChartMargin + ChartHeight};
}

void ResultsChart::SetResults(const QString &results)
{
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
    if (i < 0 || i >= results_.size())
        return {};
    const int height = BarHeight(GameResult(results_[i].toLatin1()));
    return {ChartMargin + i * (BarWidth + BarGap), ChartMargin + ChartHeight - height, BarWidth, height};
}

QString ResultsChart::Describe(const QString &results)
{
    if (results.isEmpty())
        return QStringLiteral("Aucune partie terminée.");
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
    for (std::size_t k = 0; k < LegendOrder.size(); ++k)
        totals << QStringLiteral("%1 %2").arg(counts[k]).arg(ResultName(LegendOrder[k]) + (counts[k] > 1 ? "s" : ""));
    return QStringLiteral("%1 dernières parties : %2. De la plus ancienne à la plus récente : %3.")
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
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(ChartMargin, height() - ChartMargin, width() - ChartMargin, height() - ChartMargin);
}

QStringList StatisticsWindow::Captions()
{
    return {QStringLiteral("Parties jouées"),  QStringLiteral("Gagnées"),
            QStringLiteral("Pourcentage"),     QStringLiteral("Série en cours"),
            QStringLiteral("Meilleure série"), QStringLiteral("Résolues par l'automate"),
            QStringLiteral("Aidées"),          QStringLiteral("Gagnées sans aide")};
}

StatisticsWindow::StatisticsWindow(GameStatistics &statistics, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      statistics_(statistics)
{
    setObjectName(QStringLiteral("Statistiques"));
    setWindowTitle(QStringLiteral("Statistiques"));
    setFont(GameFont(12));

    auto *layout = new QVBoxLayout(this);
    auto *levels = new QHBoxLayout;
    layout->addLayout(levels);
    const QStringList captions = Captions();
    for (int level = 1; level <= GameStatistics::Levels; ++level) {
        auto *box = new QGroupBox(QStringLiteral("Niveau %1").arg(level), this);
        box->setObjectName(QStringLiteral("Niveau%1").arg(level));
        auto *grid = new QGridLayout(box);
        for (int row = 0; row < captions.size(); ++row) {
            auto *caption = new QLabel(captions[row] + QStringLiteral(" :"), box);
            auto *figure = new QLabel(box);
            figure->setObjectName(QStringLiteral("Chiffre%1_%2").arg(level).arg(row));
            figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            figure->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
            figure->setFocusPolicy(Qt::TabFocus); // read one by one with Tab
            figure->setAccessibleName(QStringLiteral("%1, niveau %2").arg(captions[row]).arg(level));
            caption->setBuddy(figure);
            grid->addWidget(caption, row, 0);
            grid->addWidget(figure, row, 1);
            Figures[level - 1][row] = figure;
        }
        auto *chartCaption = new QLabel(QStringLiteral("Les 30 dernières parties :"), box);
        auto *chart = new ResultsChart(box);
        chart->setObjectName(QStringLiteral("Graphique%1").arg(level));
        chart->setAccessibleName(QStringLiteral("Les 30 dernières parties, niveau %1").arg(level));
        chartCaption->setBuddy(chart);
        grid->addWidget(chartCaption, captions.size(), 0, 1, 2);
        grid->addWidget(chart, captions.size() + 1, 0, 1, 2);
        Charts[level - 1] = chart;
        levels->addWidget(box);
    }

    auto *legend = new QHBoxLayout;
    legend->addStretch();
    for (const GameResult result : LegendOrder)
        legend->addWidget(LegendEntry(result, this));
    legend->addStretch();
    layout->addLayout(legend);

    auto *buttons = new QHBoxLayout;
    ClearButton = new QPushButton(QStringLiteral("&Remettre à zéro"), this);
    ClearButton->setObjectName(QStringLiteral("RemettreAZero"));
    ClearButton->setAutoDefault(false);
    CloseButton = new QPushButton(QStringLiteral("&Fermer"), this);
    CloseButton->setObjectName(QStringLiteral("Fermer"));
    CloseButton->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(ClearButton);
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);
    connect(ClearButton, &QPushButton::clicked, this, &StatisticsWindow::ClearAsked);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);

    Refresh();
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void StatisticsWindow::Refresh()
{
    for (int level = 1; level <= GameStatistics::Levels; ++level) {
        const LevelStatistics &s = statistics_.Level(level);
        const std::array<QString, StatisticsRows> values{
            QString::number(s.played), QString::number(s.won),        QStringLiteral("%1 %").arg(s.WinPercent()),
            QString::number(s.streak), QString::number(s.bestStreak), QString::number(s.solved),
            QString::number(s.helped), QString::number(s.unaided)};
        for (std::size_t row = 0; row < values.size(); ++row) {
            Figures[level - 1][row]->setText(values[row]);
            Figures[level - 1][row]->setAccessibleDescription(values[row]);
        }
        Charts[level - 1]->SetResults(s.lastResults);
    }
}

bool StatisticsWindow::AskClear(QWidget *window)
{
    PlacedMessageBox box(QMessageBox::Question, QStringLiteral("Confirmation"),
                         QStringLiteral("Remettre à zéro les statistiques des deux niveaux ?"), window, {});
    QPushButton *yes = box.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void StatisticsWindow::ClearAsked()
{
    if (!AskClear(this))
        return;
    statistics_.Clear();
    Refresh();
    emit cleared();
}

void StatisticsWindow::setVisible(bool visible)
{
    if (visible)
        placement_.BeforeShow();
    QDialog::setVisible(visible);
}
