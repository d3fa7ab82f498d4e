#pragma once
// Where a window stands, from the settings file to the screen and back, for the
// main window, the solution window, the delay dialog and the statistics window:
// the stored outer bounds applied and kept on the screens, the place it opens at
// when the file held none, and the outer bounds to store at exit.
//
// A window manager frames a window only after it is shown, and the frame is
// what the settings file measures: bounds asked before that are asked again the
// moment the frame is known, so a stored size comes back as the same outer size.
#include <QObject>
#include <QPointer>
#include <QRect>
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

    // Where the window opens the first time it shows when its place was not stored.
    void SetOpeningPlace(OpeningPlace place) { opening_ = std::move(place); }
    // Beside `table` (to its right where there is room, else to its left), its top
    // or its bottom level with the table's; where it stands when neither side has room.
    void OpenBeside(const QWidget *table, Qt::AlignmentFlag level = Qt::AlignTop);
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
    void FirstShow();
    void FrameMaybeKnown();
    void ApplyFramed();

    QWidget *window_;
    Kept kept_;
    bool placeStored_ = false;
    bool shownOnce_ = false;
    OpeningPlace opening_;
    QRect wanted_;                // the outer bounds last asked for
    bool askAgainOnShow_ = false; // asked while hidden: the frame was not known
    bool awaitingFrame_ = true;   // no window manager has framed the window yet
};
