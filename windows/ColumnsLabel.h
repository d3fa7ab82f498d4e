// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label of plain text whose lines hold fields separated by tabs, drawn in columns:
// each field of a line starts where the same field of every other line starts, at
// the first of the label's usual tab stops (every eight "x") past the widest field
// before it. So a long name ("Queen of Diamonds") moves its whole column along
// rather than pushing the rest of its own line out of place. Its text is the text
// given, tabs and all, as a screen reader reads it.
#include <QLabel>
#include <QList>

class ColumnsLabel : public QLabel {
    Q_OBJECT
public:
    explicit ColumnsLabel(QWidget *parent = nullptr);

    // Where field `field` of line `line` is drawn; empty outside the text.
    QRect FieldRect(int line, int field) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QStringList> Lines() const;
    QList<int> Stops(const QList<QStringList> &lines) const;
};
