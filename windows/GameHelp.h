// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows (windows/: on Qt Widgets).
// The game's help: its files, named after the program in the game's folder and
// looked for once at start (the French one, and the English one when it is there),
// and the help window, made on first use. Without any help file the commands do nothing.
#include <QPointer>
#include <QString>

class HelpWindow;
class QWidget;

class GameHelp final {
public:
    explicit GameHelp(QWidget *owner);

    // The help file for the language installed: the English one in English when it
    // was there at start, otherwise the French one.
    QString File() const;
    // "Comment jouer...": the topics; F1: a topic.
    void ShowTopics();
    void ShowTopic(int context);
    // The window, when made, reads the file of the language installed now.
    void Retranslate();

private:
    HelpWindow *Window();

    QWidget *owner_;
    QString french_;
    QString english_; // empty when absent at start
    bool available_ = false;
    QPointer<HelpWindow> window_;
};
