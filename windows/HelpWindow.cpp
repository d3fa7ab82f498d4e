// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/HelpWindow.h"
#include "persistence/RegularFile.h"
#include "windows/GameFont.h"
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// A help file is a few dozen kilobytes; anything far larger is not ours.
constexpr qint64 MaxHelpFileSize = qint64(4) * 1024 * 1024;

// The help is one self-contained document: it never pulls in other files or
// addresses, whatever a tag in it asks for.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

} // namespace

bool HelpFileAvailable(const QString &path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

HelpWindow::HelpWindow(const QString &helpFilePath, QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setFont(GameFont(13));
    resize(780, 540);

    auto *sommaire = sommaire_ = new QLabel(this);
    sommaire->setFont(GameFont(13, true));
    topics_ = new QListWidget(this);
    topics_->setObjectName(QStringLiteral("Topics"));
    topics_->setFixedWidth(230);
    sommaire->setBuddy(topics_);

    browser_ = new HelpBrowser(this);
    browser_->setObjectName(QStringLiteral("Browser"));
    browser_->setFont(GameFont(14));
    // Links are ours to follow: only anchors of this document, never another program.
    browser_->setOpenExternalLinks(false);
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);

    auto *left = new QVBoxLayout;
    left->addWidget(sommaire);
    left->addWidget(topics_);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(browser_, 1);

    // Escape and Ctrl+W close it, as they close a reader's window anywhere else.
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);

    Retranslate();
    Load(helpFilePath);
    CollectTopics();
    connect(topics_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < anchors_.size())
            GoToAnchor(anchors_[row]);
    });
}

void HelpWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

void HelpWindow::Retranslate()
{
    setWindowTitle(tr("Aide de Vellomar"));
    sommaire_->setText(tr("&Sommaire"));
    // A file that could not be read says so in the language of now.
    if (unreadable_)
        browser_->setPlainText(tr("Le fichier d'aide n'a pas pu être lu."));
}

void HelpWindow::SetHelpFile(const QString &helpFilePath)
{
    if (helpFilePath == helpFilePath_)
        return;
    const QString anchor = currentAnchor_;
    Load(helpFilePath);
    anchors_.clear();
    {
        const QSignalBlocker quiet(topics_);
        topics_->clear();
    }
    CollectTopics();
    if (anchors_.contains(anchor))
        GoToAnchor(anchor);
    else if (!anchors_.isEmpty() && !anchor.isEmpty())
        GoToAnchor(anchors_.first());
}

void HelpWindow::Load(const QString &helpFilePath)
{
    helpFilePath_ = helpFilePath;
    // A FIFO in the help file's place would hold the game in open(): read without waiting.
    const FileBytes file = ReadRegularFile(helpFilePath, MaxHelpFileSize);
    unreadable_ = file.status != FileReadStatus::Read;
    if (!unreadable_) {
        browser_->setHtml(QString::fromUtf8(file.bytes));
        return;
    }
    browser_->setPlainText(tr("Le fichier d'aide n'a pas pu être lu."));
}

void HelpWindow::CollectTopics()
{
    // A topic is a heading that carries an anchor: the list shows its text.
    for (QTextBlock block = browser_->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0)
            continue;
        QString anchor;
        for (auto it = block.begin(); !it.atEnd() && anchor.isEmpty(); ++it) {
            const QStringList names = it.fragment().charFormat().anchorNames();
            if (!names.isEmpty())
                anchor = names.first();
        }
        const QString title = block.text().simplified();
        if (anchor.isEmpty() || title.isEmpty())
            continue;
        anchors_.append(anchor);
        topics_->addItem(title);
    }
}

void HelpWindow::GoToAnchor(const QString &anchor)
{
    currentAnchor_ = anchor;
    const int row = anchors_.indexOf(anchor);
    if (row == 0)
        browser_->verticalScrollBar()->setValue(0); // the first topic comes with the document's title
    else
        browser_->scrollToAnchor(anchor);
    if (row >= 0 && row != topics_->currentRow()) {
        const QSignalBlocker quiet(topics_);
        topics_->setCurrentRow(row);
    }
}

void HelpWindow::FollowLink(const QUrl &link)
{
    // "#name" only: another file, a folder or an address is not followed.
    if (!link.scheme().isEmpty() || !link.path().isEmpty() || !link.host().isEmpty() || !link.hasFragment())
        return;
    const QString anchor = link.fragment(QUrl::FullyDecoded);
    if (!anchor.isEmpty())
        GoToAnchor(anchor);
}

void HelpWindow::Present()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void HelpWindow::ShowTopics()
{
    Present();
    if (!anchors_.isEmpty())
        GoToAnchor(anchors_.first());
    topics_->setFocus();
}

void HelpWindow::ShowTopic(int context)
{
    const QString anchor = QStringLiteral("t%1").arg(context);
    if (!anchors_.contains(anchor)) {
        ShowTopics();
        return;
    }
    Present();
    GoToAnchor(anchor);
    browser_->setFocus();
}
