// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows (windows/: on Qt Widgets).
// The fixed texts of a window, each kept with its French source so that a change
// of language (QEvent::LanguageChange) sets them again. A window marks its texts
// with QT_TR_NOOP, so that they land in its own context of the catalogue, and
// gives them here once: each is set at once in the language installed.
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QAbstractButton;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QWidget;

class TranslatedTexts {
public:
    // The context of the window's texts: its class name, as tr() has it.
    explicit TranslatedTexts(const char *context) : context_(context) { }

    // Sets the text through `set`, now and at every Retranslate, while `owner` lives.
    void Bind(QObject *owner, const char *source, std::function<void(const QString &)> set);
    void Text(QAction *action, const char *source);
    void Text(QAbstractButton *button, const char *source);
    void Text(QLabel *label, const char *source);
    void Title(QMenu *menu, const char *source);
    void Title(QGroupBox *box, const char *source);
    void AccessibleName(QWidget *widget, const char *source);

    // One text in the language installed now.
    QString Translated(const char *source) const;
    // Every text given, set again in the language installed now.
    void Retranslate() const;

private:
    struct Entry {
        QPointer<QObject> owner;
        const char *source;
        std::function<void(const QString &)> set;
    };
    const char *context_;
    std::vector<Entry> entries_;
};
