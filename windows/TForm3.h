// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solution window: the listing of a level-1 game's pairs, kept on top of the
// table while the player follows it. It reads the board; the main window acts
// on its requests (reset, replay, quit).
#include "cards/BoardState.h"
#include "persistence/SettingsFile.h"
#include "windows/WindowPlacement.h"
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class SettingsSession;
class QLabel;
class QMenu;
class QScrollArea;

class TForm3 : public QWidget {
    Q_OBJECT
public:
    // It keeps its place in the game's settings (the main window's session).
    TForm3(const BoardState &board, SettingsSession &settings, QWidget *parent = nullptr);
    // With a settings session of its own on that file, written when it is destroyed.
    TForm3(const BoardState &board, const QString &settingsPath, QWidget *parent = nullptr);
    ~TForm3() override;

    // Its place and size in the settings file: read when it is made, given to the one write at exit when destroyed.
    void LoadSettings();
    void SaveSettings();
    // The place and size the settings keep for it now.
    WindowBounds StoredBounds() const;

    // Place and size including the window frame; for a minimised or maximised
    // window, the bounds it has when shown normally.
    QRect OuterBounds() const;
    void SetOuterBounds(const QRect &bounds);

    // Shows a hidden window (which rebuilds the listing); a window already shown,
    // even minimised, is only brought back to the front with its text unchanged.
    // The first time it shows, a window whose place the settings file did not hold
    // opens beside `beside` (the table, when given: see Placement) on its screen, where there is room.
    void ShowOrRaise(const QWidget *beside = nullptr);
    // Whether the settings file held its place.
    bool PlaceStored() const { return placement_.PlaceStored(); }
    // Its place: stored, or where it opens (beside the table) and what it stores when never shown.
    WindowPlacement &Placement() { return placement_; }
    void setVisible(bool visible) override;

    // Asked before closing the window ends the game: false keeps it open (the main
    // window asks the player first, and ends the game itself on a yes).
    void SetQuitQuery(std::function<bool()> query) { quitQuery_ = std::move(query); }

    // The caption of Label1 as built, with its CR LF pairs.
    QString ListingText() const { return listing_; }

    QLabel *Panel1 = nullptr;
    QLabel *Label1 = nullptr;
    QScrollArea *ScrollBox = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Mettr1 = nullptr;
    QAction *rinitialiserlapartie1 = nullptr;
    QAction *Quitter1 = nullptr;
    QAction *N1 = nullptr;
    QAction *Rejouerenautomate1 = nullptr;
    QAction *N2 = nullptr;
    QAction *Quitterlejeu1 = nullptr;

signals:
    // "Réinitialiser la partie" in a game with a known solution.
    void resetRequested();
    // "Rejouer solution en automate" or F4.
    void replayRequested();
    // The window was closed: closing it ends the game.
    void quitRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void FormShow();
    // Every text in the language installed; a listing already built is built again in it.
    void Retranslate();
    void SetListing(const QString &text);
    void Mettr1Click();
    void rinitialiserlapartie1Click();
    void Quitter1Click();
    void Rejouerenautomate1Click();
    void Quitterlejeu1Click();

    const BoardState *board_;
    TForm3(const BoardState &board, std::unique_ptr<SettingsSession> own, SettingsSession *shared, QWidget *parent);

    std::unique_ptr<SettingsSession> ownSettings_;
    SettingsSession *settings_; // until SaveSettings leaves it
    int settingsMember_ = -1;
    QWidget *content_ = nullptr;
    QString listing_;
    bool listingBuilt_ = false; // "Rien pour l'instant" until the first show
    bool cameFromHidden_ = true;
    WindowPlacement placement_;
    std::function<bool()> quitQuery_;
};
