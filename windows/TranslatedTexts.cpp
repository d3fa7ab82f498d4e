// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/TranslatedTexts.h"
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

// Binding sets a text at once and keeps its owner, source and setter; Retranslate runs the kept
// setters again on fresh translations. The typed overloads differ only in the setter they pass.
// The source pointer is kept, not copied, so it must outlive this object, as a string literal
// does.
void TranslatedTexts::Bind(QObject *owner, const char *source, std::function<void(const QString &)> set)
{
    set(Translated(source));
    // Binding the same text twice keeps both entries, and the later one wins at each Retranslate.
    entries_.push_back({owner, source, std::move(set)});
}

void TranslatedTexts::Text(QAction *action, const char *source)
{
    Bind(action, source, [action](const QString &text) { action->setText(text); });
}

void TranslatedTexts::Text(QAbstractButton *button, const char *source)
{
    Bind(button, source, [button](const QString &text) { button->setText(text); });
}

void TranslatedTexts::Text(QLabel *label, const char *source)
{
    Bind(label, source, [label](const QString &text) { label->setText(text); });
}

void TranslatedTexts::Title(QMenu *menu, const char *source)
{
    Bind(menu, source, [menu](const QString &text) { menu->setTitle(text); });
}

void TranslatedTexts::Title(QGroupBox *box, const char *source)
{
    Bind(box, source, [box](const QString &text) { box->setTitle(text); });
}

void TranslatedTexts::AccessibleName(QWidget *widget, const char *source)
{
    Bind(widget, source, [widget](const QString &text) { widget->setAccessibleName(text); });
}

QString TranslatedTexts::Translated(const char *source) const { return QCoreApplication::translate(context_, source); }

void TranslatedTexts::Retranslate() const
{
    // Entries of destroyed owners stay in the list; their QPointer is null by then, and the test
    // keeps their setters from using a dangling pointer.
    for (const Entry &entry : entries_)
        if (entry.owner)
            entry.set(Translated(entry.source));
}
