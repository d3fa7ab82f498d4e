// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The delay dialog of the automatic replay: the seconds between two cards, 1 to 9.
#include "persistence/SettingsFile.h"
#include "windows/DialogScale.h"
#include "windows/WindowPlacement.h"
#include <QDialog>
#include <memory>

class QLabel;
class SettingsSession;
class QLineEdit;
class QPushButton;
class QToolButton;

// A small up-down control: two arrow buttons stepping a position within a range,
// without wrapping. The Up and Down keys step it too when it has the focus.
class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget *parent = nullptr);
    int Position() const { return position_; }
    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetRange(int min, int max);
    void SetPosition(int position); // clamped to the range
    QToolButton *UpButton = nullptr;
    QToolButton *DownButton = nullptr;

signals:
    void positionChanged(int position);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};

class TTemporise : public QDialog, public ScaledDialog {
    Q_OBJECT
public:
    // It keeps its place and delay in the game's settings (the main window's session).
    explicit TTemporise(SettingsSession &settings, QWidget *parent = nullptr);
    // With a settings session of its own on that file, written when it is destroyed.
    explicit TTemporise(const QString &settingsPath, QWidget *parent = nullptr);
    ~TTemporise() override;

    // Its place and the delay in the settings file: read when it is made, given to the one write at exit when
    // destroyed.
    void LoadSettings();
    void SaveSettings();

    // The delay in seconds, the position of UpDown1.
    int Position() const;
    void SetPosition(int seconds); // clamped to 1..9

    // Place and size including the window frame (only the place is stored).
    QRect OuterBounds() const;
    void SetOuterBounds(const QRect &bounds);
    // Its place: stored, or where it opens (beside the table) and what it stores when never shown.
    WindowPlacement &Placement() { return placement_; }
    void setVisible(bool visible) override;
    // Its design, every place and font grown by the scale.
    void SetChromeScale(double scale) override;

    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    TUpDown *UpDown1 = nullptr;
    QPushButton *Button2 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button3 = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    void Button2Click();
    // Every text in the language installed, the labels and the button sized to it.
    void Retranslate();
    void Relayout();

    TTemporise(std::unique_ptr<SettingsSession> own, SettingsSession *shared, QWidget *parent);
    // The place and delay the settings keep now.
    TemporiseSettings StoredKeys() const;

    std::unique_ptr<SettingsSession> ownSettings_;
    SettingsSession *settings_; // until SaveSettings leaves it
    int settingsMember_ = -1;
    WindowPlacement placement_;
    double scale_ = 1.0;
};
