// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/GameHelp.h"
#include "language/GameLanguage.h"
#include "persistence/InstallLayout.h"
#include "windows/HelpWindow.h"
#include <QFileInfo>

GameHelp::GameHelp(QWidget *owner) : owner_(owner)
{
    // Named after the program, in the game's folder: beside it, or ../share/vellomar once installed.
    const QString program = ProgramPath();
    const QString base = DataFolderFor(program) + QFileInfo(program).completeBaseName();
    french_ = base + QStringLiteral(".HLP");
    // Looked at once: a file added later waits for the next start.
    if (HelpFileAvailable(base + QStringLiteral("_en.HLP")))
        english_ = base + QStringLiteral("_en.HLP");
    available_ = HelpFileAvailable(french_) || !english_.isEmpty();
}

QString GameHelp::File() const
{
    if (GameLanguage() == Language::English && !english_.isEmpty())
        return english_;
    return french_;
}

HelpWindow *GameHelp::Window()
{
    if (!available_)
        return nullptr;
    if (!window_)
        window_ = new HelpWindow(File(), owner_);
    return window_;
}

void GameHelp::ShowTopics()
{
    if (HelpWindow *help = Window())
        help->ShowTopics();
}

void GameHelp::ShowTopic(int context)
{
    if (HelpWindow *help = Window())
        help->ShowTopic(context);
}

void GameHelp::Retranslate()
{
    if (window_)
        window_->SetHelpFile(File());
}
