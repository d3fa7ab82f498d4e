// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window stands, from the settings file to the screen and back, for the
// main window, the solution window, the delay dialog and the statistics window:
// the stored outer bounds applied and kept on the screens, the place it opens at
// when the file held none, and the outer bounds to store at exit.
//
// A window manager frames a window only after it is shown, and the frame is
// what the settings file measures: bounds asked before that are asked again the
// moment the frame is known, so a stored size comes back as the same outer size.
// Qt tells of a frame only when the window moves into it; a window the manager
// frames where it stands is looked at a few times a second for a while instead.
// A window the player has moved or resized meanwhile, whether the frame came before,
// during or after, is left where the player put it.
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <functional>
#include <optional>

class QWidget;

class WindowPlacement : public QObject {
    Q_OBJECT
public:
    // What the settings file keeps of the window: its place and size, or its place
    // alone (a window of fixed size).
    enum class Kept { PlaceAndSize, Place };
    // Where a window with no stored place opens, from its outer size; none leaves it where it is.
    using OpeningPlace = std::function<std::optional<QPoint>(const QSize &outerSize)>;

    WindowPlacement(QWidget *window, Kept kept);

    // Bounds as the settings file gave them, whatever 32-bit values it held, made
    // safe on the application's screens (for a window of fixed size only the place
    // is taken). placeStored tells whether the file held the place at all, as
    // against defaults.
    void Restore(qint64 left, qint64 top, qint64 width, qint64 height, bool placeStored);
    bool PlaceStored() const { return placeStored_; }

    // Call from the window's setVisible(true), before Qt makes the window on the
    // screen: a place given then is the frame's, as the window manager will draw it;
    // given later (from the show itself) it would first be taken for the inside.
    void BeforeShow();
    // Where the window opens the first time it shows when its place was not stored:
    // beside `table` (to its right where there is room, else to its left), its top
    // or its bottom level with the table's, and below the window `clearOf` would
    // stand at or open at when it would lie over that one, as far as the screen
    // allows; where it stands when neither side has room.
    void OpenBeside(const QWidget *table, Qt::AlignmentFlag level = Qt::AlignTop,
                    const WindowPlacement *clearOf = nullptr);
    // Centred over `table`.
    void OpenCentredOver(const QWidget *table);

    // Outer bounds, frame included; for a minimised, maximised or full-screen window its normal bounds.
    QRect OuterBounds() const;
    void SetOuterBounds(const QRect &bounds);
    // The bounds to store at exit: the outer bounds, or for a window that never
    // showed and had no stored place, where it would have opened.
    QRect BoundsToStore() const;
    bool EverShown() const { return shownOnce_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRect OpeningBounds() const;
    void Apply(const QRect &bounds);
    // Outer bounds asked of the window as its frame is known now (none yet: the inside).
    void SetOuter(const QRect &bounds);
    // Whether the window stands as last asked, its frame aside: neither moved nor resized since.
    bool StandsAsAsked() const;
    // Neither minimised, maximised nor full screen.
    bool InNormalState() const;
    void FirstShow();
    void FrameMaybeKnown();
    void ApplyFramed();

    QWidget *window_;
    Kept kept_;
    bool placeStored_ = false;
    bool openingDone_ = false;          // the opening place was looked at, at the first show
    bool openedAtOpeningPlace_ = false; // and taken
    bool shownOnce_ = false;
    OpeningPlace opening_;
    QRect wanted_;                // the outer bounds last asked for
    QRect asked_;                 // the frame's place and the inside's size last asked of the window
    bool askAgainOnShow_ = false; // asked while hidden: the frame was not known
    bool awaitingFrame_ = true;   // no window manager has framed the window yet
    QTimer frameWatch_;           // looks for the frame after the first show
    int frameLooksLeft_ = 0;
    bool normalPending_ = false; // shown maximised, minimised or full screen: its normal bounds wait
    bool restoring_ = false;     // restored since: its normal bounds are being asked again
    QMargins normalFrame_;       // its frame when last seen in its normal state
};
