// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Statistiques" window: for each level the games played, won, the win rate,
// the streaks, the games solved by the replay and the helped ones, with a small
// picture of the last 30 games. "Remettre à zéro" asks before it clears them.
#include "stats/GameStatistics.h"
#include "windows/WindowPlacement.h"
#include <QDialog>
#include <QPoint>
#include <QRect>
#include <array>
#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;

// One bar per game, oldest on the left: won, helped, solved by the replay and
// lost in colours of their own, and of decreasing heights so that they differ
// without colour too. Painted at the screen's pixel ratio.
class ResultsChart : public QWidget {
    Q_OBJECT
public:
    explicit ResultsChart(QWidget *parent = nullptr);
    // GameResult letters, oldest first; only the last 30 are drawn.
    void SetResults(const QString &results);
    QString Results() const { return results_; }

    static QColor ColourOf(GameResult result);
    // Where the bar of game i (0 = the oldest shown) stands.
    QRect BarRect(int i) const;
    // The picture in words, for a screen reader.
    static QString Describe(const QString &results);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString results_;
};

// The figures of a level, one a row.
constexpr std::size_t StatisticsRows = 8;

class StatisticsWindow : public QDialog {
    Q_OBJECT
public:
    // The statistics shown are the game's; `clear` empties them (the game's own
    // command). The caller keeps the window's place.
    StatisticsWindow(const GameStatistics &statistics, std::function<void()> clear, QWidget *parent = nullptr);

    // Shows the figures as they are now.
    void Refresh();
    // Asks, then clears every count ("Remettre à zéro").
    void ClearAsked();

    // The question asked before clearing; `answer` gets the player's yes or no.
    static void AskClear(QWidget *window, std::function<void(bool yes)> answer);

    QPushButton *ClearButton = nullptr;
    QPushButton *CloseButton = nullptr;
    // The figures of level 1 and 2, in the order of Captions().
    std::array<std::array<QLabel *, StatisticsRows>, GameStatistics::Levels> Figures{};
    std::array<ResultsChart *, GameStatistics::Levels> Charts{};
    std::array<QGroupBox *, GameStatistics::Levels> Boxes{}; // "Niveau 1", "Niveau 2"

    // "Parties jouées", "Gagnées", "Pourcentage", "Série en cours", "Meilleure série",
    // "Résolues par l'automate", "Aidées", "Gagnées sans aide" (no hint, no undo, no way back).
    static QStringList Captions();

    // Its place: stored, or centred over the table.
    WindowPlacement &Placement() { return placement_; }
    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent *event) override;

signals:
    // The counts were cleared: they need writing with the settings.
    void cleared();

private:
    // Every text in the language installed.
    void Retranslate();

    const GameStatistics &statistics_;
    std::function<void()> clear_;
    std::array<std::array<QLabel *, StatisticsRows>, GameStatistics::Levels> captions_{};
    std::array<QLabel *, GameStatistics::Levels> chartCaptions_{};
    std::array<QLabel *, 4> swatches_{}, legendNames_{}; // won, helped, solved, lost
    WindowPlacement placement_{this, WindowPlacement::Kept::Place};
};

// The statistics window of the main window: made on first use, over the middle of
// the table the first time, then where the player left it; its place goes to the
// settings once it has one.
class StatisticsOnDemand final {
public:
    StatisticsOnDemand(QWidget *mainWindow, const GameStatistics &statistics, std::function<void()> clear);

    // "Statistiques...": the window, modal, with the counts as they are now.
    void Show();
    // The counts moved on: an open window shows them at once.
    void Refresh();
    // Its place as the settings keep it: read at start, written with the settings.
    void SetStoredPlace(std::optional<QPoint> place) { storedPlace_ = place; }
    std::optional<QPoint> PlaceToStore() const;

private:
    QWidget *mainWindow_;
    const GameStatistics &statistics_;
    std::function<void()> clear_;
    StatisticsWindow *window_ = nullptr;
    std::optional<QPoint> storedPlace_;
};
