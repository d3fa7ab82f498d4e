// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Table (table/: Qt Widgets).
// While a card flashes, the hint holds its pair or the replay waits between two
// cards, the player's clicks and keys wait: they are kept, in order, and handed
// on once the wait is over, as they always were. The windows keep painting.
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class QEvent;

class InputHold final : public QObject {
public:
    InputHold();
    ~InputHold() override;

    // Input waits from now on; a hold within a hold lasts until both are let go.
    void Hold();
    // The hold let go: once the last one is, the input kept is handed on, in order.
    void Release();
    bool Holding() const { return depth_ > 0; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Kept {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    int depth_ = 0;
    bool handing_ = false;
    std::vector<Kept> kept_;
};
