// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures painted by QPainter code into one SVG document, for the browser: each
// picture a <symbol> the page shows with <use>, sharp at any size. A paint engine of
// its own records what the painter draws: paths with their transform, pen, brush and
// clip; text as the outlines of its glyphs (so no font is needed to show it). Then
// the document is written small: a path drawn more than once (a pip, a glyph, a part
// of a court figure) is written once and used again, and a picture that begins as
// another one does (an English court card: the same card but its corner letters)
// uses that beginning instead of repeating it.
#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QPainter;

class SvgSheet {
public:
    SvgSheet();
    ~SvgSheet();
    SvgSheet(const SvgSheet &) = delete;
    SvgSheet &operator=(const SvgSheet &) = delete;

    // A picture named id, of the given logical size, painted by paint on a painter with
    // antialiasing on. like: a picture added before that this one is expected to resemble
    // (its common beginning is written once). False when paint painted nothing.
    bool Add(const QString &id, QSize size, const std::function<bool(QPainter &)> &paint, const QString &like = {});

    // The document: shared shapes in <defs>, then one <symbol> a picture, in the order added.
    QByteArray Document() const;

    // What the painter drew that the sheet cannot show (pictures, unknown brushes); a
    // tool should refuse to write a document that lost something.
    QStringList Problems() const { return problems_; }

    struct Item; // one drawn element
private:
    struct Picture {
        QString id;
        QSize size;
        std::vector<std::shared_ptr<Item>> items;
        QString like;
    };
    std::vector<Picture> pictures_;
    QStringList problems_;
};
