// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's own help window: the help file (an HTML document beside the program)
// with its list of topics. Topic numbers map to anchors "t" + number, so the main
// window's topic 105 is the anchor "t105". Each language has its own help file,
// with the same anchors.
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QTextBrowser;
class QUrl;

// The main window's help topic: how to play (F1).
constexpr int MainWindowHelpContext = 105;

// True when path names an existing file (not a folder). Checked once at start.
bool HelpFileAvailable(const QString &path);

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // Reads the file once. A file that cannot be read gives a window saying so and no topics.
    // The window is always a top-level window; a parent only owns it.
    explicit HelpWindow(const QString &helpFilePath, QWidget *parent = nullptr);

    // Shows the window on its topics list: the first topic shown, the list focused.
    void ShowTopics();
    // Shows the topic of that number (105: how to play); an unknown number shows the topics.
    void ShowTopic(int context);
    // Reads another help file (the help of another language) in place of this one,
    // on the same topic when it has it.
    void SetHelpFile(const QString &helpFilePath);

    QListWidget *Topics() const { return topics_; }
    QTextBrowser *Browser() const { return browser_; }
    // Anchor names of the topics, in the order of the list.
    QStringList TopicAnchors() const { return anchors_; }
    // The anchor last scrolled to; empty before any.
    QString CurrentAnchor() const { return currentAnchor_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void Retranslate();
    void Load(const QString &helpFilePath);
    void CollectTopics();
    void GoToAnchor(const QString &anchor);
    void FollowLink(const QUrl &link);
    void Present();

    QLabel *sommaire_ = nullptr;
    QString helpFilePath_;
    bool unreadable_ = false;
    QListWidget *topics_ = nullptr;
    QTextBrowser *browser_ = nullptr;
    QStringList anchors_;
    QString currentAnchor_;
};
