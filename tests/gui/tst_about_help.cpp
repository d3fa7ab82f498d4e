// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The About box and the help: centring, layout, modal closing, the help window's
// topics and links, and the silence of the help commands without a help file.
#include "art/PictureSet.h"
#include "cards/Ucartes.h"
#include "support/ModalAnswerer.h"
#include "support/TestClock.h"
#include "table/FaceImage.h"
#include "windows/HelpWindow.h"
#include "windows/Nompas.h"
#include "windows/TForm1.h"
#include "windows/dial.h"
#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

// Records any address handed to the desktop: the help must never hand one over.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Shared by the whole run. Qt Test runs the slots in the order they are declared, so
    // internalLinkIsFollowed, which requires this list to be empty, comes before the rows of
    // otherLinksAreIgnored, which clear it before each click.
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by the name "Open" given as text in initTestCase: a renamed
    // slot, or one that takes something other than a QUrl, still compiles but is no longer
    // reached.
    void Open(const QUrl &url) { opened.append(url); }
};

class TestAboutHelp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void centreOver_data();
    void centreOver();
    void creditLine();

    void aboutBoxWindow();
    void aboutBoxControls_data();
    void aboutBoxControls();
    void aboutBoxCentredOverMainWindow();
    void aboutBoxClosesWithKeys_data();
    void aboutBoxClosesWithKeys();
    void aboutFromMenuIsModal();

    void helpFileAvailable_data();
    void helpFileAvailable();
    void topicsOfTheHelpFile();
    void topicsCollectedFromAnchoredHeadings();
    void showTopicsOpensOnTheList();
    void showTopic105ShowsHowToPlay();
    void unknownTopicShowsTheTopics();
    void choosingATopicInTheList();
    void internalLinkIsFollowed();
    void otherLinksAreIgnored_data();
    void otherLinksAreIgnored();
    void unreadableHelpFile();
    void helpClosesWithKeys_data();
    void helpClosesWithKeys();

    void helpCommandsSilentWithoutHelpFile();
    void f1WhileAMenuIsOpenDoesNotAsk();

private:
    // Gives the path of the real help file, which most of the help window tests load; the others
    // write their own page with WriteFixture.
    QString HelpFile() const;
    // Writes a small page into dir_ and returns its path, or an empty string when the file cannot
    // be opened.
    QString WriteFixture(const QString &name, const QString &body);
    // Finds a point to click on a link by probing the visible page. The window must be shown
    // first, and the link must be in view without scrolling.
    static QPoint LinkPoint(QTextBrowser *browser, const QString &href);
    static QShortcut *F1Shortcut(TForm1 &form);

    // Holds the fixtures and the settings path given to the main window, so that a test leaves
    // nothing in the user's own folders. It is removed with the test object.
    QTemporaryDir dir_;
    UrlRecorder recorder_;
    TestClock clock_;
    // The main window gets a pointer to clock_, so it must not outlive this object; the tests keep
    // their forms as locals.
    TableSeams Seams() { return SeamsFor(&clock_, nullptr, dir_.filePath("v.ini")); }
};

void TestAboutHelp::initTestCase()
{
    QVERIFY(dir_.isValid());
    // While a handler is set for a scheme, QDesktopServices::openUrl calls the recorder instead of
    // starting a browser or mail program. An address with no scheme, or another one, would not
    // come through here.
    for (const char *scheme : {"http", "https", "file", "mailto", "ftp"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &recorder_, "Open");
}

void TestAboutHelp::cleanupTestCase()
{
    // The same schemes as in initTestCase, given back while recorder_ still exists.
    for (const char *scheme : {"http", "https", "file", "mailto", "ftp"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

QString TestAboutHelp::HelpFile() const
{
    // CTest names the folder the build puts beside the program; run by hand, it is
    // the bin folder next to the tests folder.
    QString bin = qEnvironmentVariable("VELLOMAR_TEST_BIN_DIR");
    // True when the variable is unset and also when it is set to nothing.
    if (bin.isEmpty())
        bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
    return QDir(bin).filePath(QStringLiteral("vellomar.HLP"));
}

QString TestAboutHelp::WriteFixture(const QString &name, const QString &body)
{
    const QString path = dir_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    // The declared charset and toUtf8 must agree, or the accents in the fixtures would read back
    // wrong. The file is flushed and closed when it goes out of scope, before the caller opens the
    // path.
    file.write(QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>%1</body></html>").arg(body).toUtf8());
    return path;
}

QPoint TestAboutHelp::LinkPoint(QTextBrowser *browser, const QString &href)
{
    // anchorAt takes viewport coordinates, and the tests send their clicks to the viewport too, so
    // the point found needs no conversion. Every second pixel is enough, since a line of text is
    // much taller and wider than that.
    QWidget *view = browser->viewport();
    for (int y = 1; y < view->height(); y += 2)
        for (int x = 1; x < view->width(); x += 2)
            if (browser->anchorAt(QPoint(x, y)) == href)
                return {x, y};
    // No link found: callers check that x is not negative before they click.
    return {-1, -1};
}

QShortcut *TestAboutHelp::F1Shortcut(TForm1 &form)
{
    // The search covers children at every depth and returns the first shortcut whose key is
    // exactly F1.
    for (QShortcut *s : form.findChildren<QShortcut *>())
        if (s->key() == QKeySequence(Qt::Key_F1))
            return s;
    return nullptr;
}

// --- The centring rule -------------------------------------------------------

void TestAboutHelp::centreOver_data()
{
    QTest::addColumn<QRect>("mainOuter");
    QTest::addColumn<QSize>("boxOuter");
    QTest::addColumn<QPoint>("expected");
    // The halves are cut to whole pixels: 100 + (800 - 353) / 2 = 100 + 223 = 323, and 50 + (570 -
    // 223) / 2 = 50 + 173 = 223.
    QTest::newRow("main at 100,50 800x570") << QRect(100, 50, 800, 570) << QSize(353, 223) << QPoint(323, 223);
    QTest::newRow("plain") << QRect(0, 0, 800, 600) << QSize(400, 200) << QPoint(200, 200);
    // The difference is halved before the offset is added: -500 + 447 / 2 = -500 + 223 = -277.
    // Halving the sum (-1000 + 447) / 2 would give -276. The negative result is kept, not moved
    // back on screen.
    QTest::newRow("main partly off the left") << QRect(-500, 50, 800, 570) << QSize(353, 223) << QPoint(-277, 223);
    QTest::newRow("main off left and top, odd halves")
        << QRect(-500, -40, 801, 571) << QSize(353, 223) << QPoint(-276, 134);
    // (300 - 353) / 2 is -26 toward zero, not -27; (200 - 223) / 2 is -11, not -12.
    QTest::newRow("box larger than the main window") << QRect(0, 0, 300, 200) << QSize(353, 223) << QPoint(-26, -11);
}

void TestAboutHelp::centreOver()
{
    QFETCH(QRect, mainOuter);
    QFETCH(QSize, boxOuter);
    QFETCH(QPoint, expected);
    // The tests of the real box take their expected place from this same function, so its
    // arithmetic is pinned down here, with fixed numbers.
    QCOMPARE(CentreOver(mainOuter, boxOuter), expected);
}

void TestAboutHelp::creditLine()
{
    // With the version and the year passed in, the text can be checked against values that no
    // build has to match; the call without arguments below takes the build's own.
    const QString text = AboutText(QStringLiteral("2.7.1"), 2031);
    QVERIFY(text.startsWith(QStringLiteral("Vellomar\n")));
    QVERIFY(text.contains(QStringLiteral("2.7.1")));
    QVERIFY(text.contains(QStringLiteral("2031")));

    const QString built = AboutText();
    QVERIFY(built.contains(QStringLiteral(VELLOMAR_VERSION)));
    QVERIFY(built.contains(QString::number(BuildYear())));
    QVERIFY(BuildYear() >= 2024);
}

// --- The About box -----------------------------------------------------------

void TestAboutHelp::aboutBoxWindow()
{
    // Declared before the box so that it is destroyed after it. In the other order, the parent
    // would delete a child that lives on the stack.
    QWidget main;
    TForm2 box(&main);
    QCOMPARE(box.objectName(), QStringLiteral("Form2"));
    QCOMPARE(box.windowTitle(), QStringLiteral("A propos"));
    QVERIFY(box.isWindow());
    QCOMPARE(box.size(), QSize(347, 198));
    // Minimum and maximum equal to the size: the user cannot resize the box, so the fixed places
    // of its controls stay right.
    QCOMPARE(box.minimumSize(), QSize(347, 198));
    QCOMPARE(box.maximumSize(), QSize(347, 198));
    const Qt::WindowFlags flags = box.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    QVERIFY(box.isHidden()); // made at start, shown only on request
}

void TestAboutHelp::aboutBoxControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // Places are relative to the box's client area of 347 by 198. Label1, for instance, ends at 9
    // + 328 = 337, and Button1 at 154 + 25 = 179.
    QTest::newRow("Image2") << "Image2" << QRect(117, 6, 105, 55);
    QTest::newRow("Label1") << "Label1" << QRect(9, 72, 328, 64);
    QTest::newRow("Image1") << "Image1" << QRect(36, 146, 33, 33);
    QTest::newRow("Button1") << "Button1" << QRect(140, 154, 75, 25);
}

void TestAboutHelp::aboutBoxControls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QWidget main;
    TForm2 box(&main);
    // Looked up by object name, so the names in the rows must match those the box sets on its
    // controls.
    QWidget *control = box.findChild<QWidget *>(name);
    QVERIFY(control);
    // geometry() is relative to the parent, so the numbers only mean something if the control sits
    // directly in the box.
    QCOMPARE(control->parentWidget(), &box);
    QCOMPARE(control->geometry(), geometry);

    if (name == QLatin1String("Image2")) {
        QCOMPARE(box.Image2->PictureId(), TitlePicture);
    } else if (name == QLatin1String("Image1")) {
        QCOMPARE(box.Image1->PictureId(), HappyFacePicture);
    } else if (name == QLatin1String("Label1")) {
        QLabel *label = box.Label1;
        QCOMPARE(label->text(), AboutText());
        QVERIFY(label->text().contains(QStringLiteral("Vellomar")));
        QVERIFY(label->text().contains(QStringLiteral(VELLOMAR_VERSION)));
        QVERIFY(label->alignment() & Qt::AlignHCenter);
        QVERIFY(label->wordWrap());
        QVERIFY(label->font().bold());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        // Fixed size: the text must fit without the label growing.
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, 328, 1000),
                                                               Qt::AlignHCenter | Qt::TextWordWrap, label->text());
        // The height of 1000 above only leaves room for wrapping; the limit is 64, the label's
        // height in the data rows. A text that wraps onto too many lines fails here and prints the
        // height it needs.
        QVERIFY2(needed.height() <= 64, qPrintable(QString::number(needed.height())));
    } else {
        QCOMPARE(box.Button1->text(), QStringLiteral("Ok"));
        QVERIFY(box.Button1->isDefault());
    }
}

void TestAboutHelp::aboutBoxCentredOverMainWindow()
{
    QWidget main;
    // This sets the client area, while centring works on outer frames. The expected place is
    // therefore computed from frameGeometry once both windows are exposed, not from these numbers.
    main.setGeometry(100, 50, 800, 570);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    TForm2 box(&main);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QPoint expected = CentreOver(main.frameGeometry(), box.frameGeometry().size());
    QCOMPARE(box.frameGeometry().topLeft(), expected);

    // Every show centres again over where the main window is now.
    box.hide();
    main.move(-500, 20);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.frameGeometry().topLeft(), CentreOver(main.frameGeometry(), box.frameGeometry().size()));
    // The box really went off the left edge, so the comparison above also shows that its place is
    // not pulled back onto the screen.
    QVERIFY(box.frameGeometry().left() < 0);
}

void TestAboutHelp::aboutBoxClosesWithKeys_data()
{
    QTest::addColumn<int>("key");
    // Enter is the key of the numeric pad, Return the main one; Qt tells them apart, so both are
    // tried.
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void TestAboutHelp::aboutBoxClosesWithKeys()
{
    QFETCH(int, key);
    QWidget main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    TForm2 box(&main);
    bool sawModal = false;
    bool rescued = false;
    // Queued before exec(), which does not return until the box closes: the timer fires inside
    // exec's own event loop, when the box is already modal.
    QTimer::singleShot(0, this, [&] {
        sawModal = QApplication::activeModalWidget() == &box;
        // The key goes where a user's would, to the focused control; if nothing has the focus yet,
        // the box itself gets it.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &box;
        QTest::keyClick(target, Qt::Key(key));
    });
    // Should the key not close it, the test must not hang.
    QTimer::singleShot(3000, &box, [&] {
        // This timer belongs to the box, so it is dropped with it and cannot fire later on locals
        // that are gone.
        rescued = true;
        // -1 is neither Accepted nor Rejected, so a rescued box cannot pass for one closed by the
        // key.
        box.done(-1);
    });
    const int result = box.exec();
    QVERIFY(!rescued);
    QVERIFY(sawModal);
    // Escape presses "Ok" too: the box closes as accepted either way.
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(box.isHidden());
}

void TestAboutHelp::aboutFromMenuIsModal()
{
    TForm1 form(Seams());
    form.MnuSon->setChecked(false);
    // Owned by the form, which deletes it at the end of the test.
    auto *box = new TForm2(&form);
    // Only the About box is needed here; the other two windows are left null, and their commands
    // must not be triggered in this test.
    form.SetOtherWindows(box, nullptr, nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    bool sawModal = false;
    QPoint place;
    // The trigger below returns at once, so this runs later, while QTRY_VERIFY processes events.
    // The place is read before Escape, while the box is still shown.
    QTimer::singleShot(0, this, [&] {
        sawModal = QApplication::activeModalWidget() == box && box->isModal();
        place = box->frameGeometry().topLeft();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QTimer::singleShot(3000, box, [box] { box->done(-1); });
    form.Apropos1->trigger(); // opens the box and returns: the box is modal without a loop of its own
    QTRY_VERIFY(box->isHidden());
    QVERIFY(sawModal);
    QCOMPARE(place, CentreOver(form.frameGeometry(), box->frameGeometry().size()));
}

// --- The help window ---------------------------------------------------------

void TestAboutHelp::helpFileAvailable_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("available");
    // This row fails if the build did not put the help file where HelpFile() looks, which would
    // also explain failures in the tests that follow.
    QTest::newRow("the help file") << HelpFile() << true;
    QTest::newRow("missing") << dir_.filePath("absent.HLP") << false;
    // A folder exists but cannot be read as a file, so a plain check for existence would not do.
    QTest::newRow("a folder") << dir_.path() << false;
    QTest::newRow("empty path") << QString() << false;
}

void TestAboutHelp::helpFileAvailable()
{
    QFETCH(QString, path);
    QFETCH(bool, available);
    QCOMPARE(HelpFileAvailable(path), available);
}

void TestAboutHelp::topicsOfTheHelpFile()
{
    HelpWindow help(HelpFile());
    QVERIFY(help.isWindow());
    QCOMPARE(help.windowTitle(), QStringLiteral("Aide de Vellomar"));
    const QStringList anchors = help.TopicAnchors();
    // The anchors and the list run in parallel: the index of an anchor is the row of its topic.
    // The other tests rely on this to go from one to the other.
    QCOMPARE(help.Topics()->count(), anchors.size());
    QVERIFY(anchors.size() >= 10);
    QCOMPARE(anchors.first(), QStringLiteral("t100"));
    // Checked before the next line, where a missing anchor would give index -1 and a null item.
    QVERIFY(anchors.contains(QStringLiteral("t105")));
    QCOMPARE(help.Topics()->item(anchors.indexOf(QStringLiteral("t105")))->text(), QStringLiteral("Comment jouer"));
    // Every topic has its own anchor "t" + number.
    QCOMPARE(QSet<QString>(anchors.begin(), anchors.end()).size(), anchors.size());
    for (const QString &a : anchors)
        QVERIFY2(QRegularExpression(QStringLiteral("^t\\d+$")).match(a).hasMatch(), qPrintable(a));
    // Accents come through: the file is read as UTF-8.
    QVERIFY(help.Browser()->toPlainText().contains(QStringLiteral("Les deux niveaux")));
    QVERIFY(help.Browser()->toPlainText().contains(QStringLiteral("donne aléatoire")));
}

void TestAboutHelp::topicsCollectedFromAnchoredHeadings()
{
    // Only a heading that carries an anchor makes a topic. The first h1 and the h2 "Rubrique sans
    // ancre" have none, and t9 sits in a paragraph, so t1, t2 and t3 remain; the h3 counts as well
    // as the h2s.
    const QString path = WriteFixture(QStringLiteral("topics.html"),
                                      QStringLiteral("<h1>Titre sans ancre</h1>"
                                                     "<h2><a name=\"t1\"></a>Premier</h2><p>texte</p>"
                                                     "<p><a name=\"t9\"></a>Paragraphe ancré</p>"
                                                     "<h3><a name=\"t2\"></a>Deuxième, plus bas</h3>"
                                                     "<h2>Rubrique sans ancre</h2>"
                                                     "<h2><a name=\"t3\"></a>  Troisième   ligne </h2>"));
    HelpWindow help(path);
    QCOMPARE(help.TopicAnchors(), (QStringList{"t1", "t2", "t3"}));
    QCOMPARE(help.Topics()->count(), 3);
    QCOMPARE(help.Topics()->item(1)->text(), QStringLiteral("Deuxième, plus bas"));
    // The spaces around the title are dropped and the run of three inside it becomes one.
    QCOMPARE(help.Topics()->item(2)->text(), QStringLiteral("Troisième ligne"));
}

void TestAboutHelp::showTopicsOpensOnTheList()
{
    HelpWindow help(HelpFile());
    QVERIFY(help.isHidden());
    help.ShowTopics();
    // Active, not just exposed: QApplication::focusWidget() is null as long as none of the
    // program's windows is active.
    QVERIFY(QTest::qWaitForWindowActive(&help));
    QCOMPARE(help.Topics()->currentRow(), 0);
    QCOMPARE(help.CurrentAnchor(), help.TopicAnchors().first());
    QCOMPARE(QApplication::focusWidget(), help.Topics());
    QCOMPARE(help.Browser()->verticalScrollBar()->value(), 0);
}

void TestAboutHelp::showTopic105ShowsHowToPlay()
{
    HelpWindow help(HelpFile());
    help.ShowTopic(105);
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QCOMPARE(help.CurrentAnchor(), QStringLiteral("t105"));
    QCOMPARE(help.Topics()->currentItem()->text(), QStringLiteral("Comment jouer"));
    // The topic is scrolled to the top of the page.
    QTRY_VERIFY(help.Browser()->verticalScrollBar()->value() > 0);
    // The cursor at a point near the top left corner gives the block of text shown there, which
    // tells what the page is scrolled to.
    const QTextCursor top = help.Browser()->cursorForPosition(QPoint(10, 4));
    QCOMPARE(top.block().text(), QStringLiteral("Comment jouer"));

    // Asked again after the reader wandered off, the window comes back to it.
    help.ShowTopic(165);
    QCOMPARE(help.CurrentAnchor(), QStringLiteral("t165"));
    help.ShowTopic(105);
    // Checked without waiting, unlike the first time: on a window already laid out, the scrolling
    // must be done when ShowTopic returns.
    QCOMPARE(help.Browser()->cursorForPosition(QPoint(10, 4)).block().text(), QStringLiteral("Comment jouer"));
}

void TestAboutHelp::unknownTopicShowsTheTopics()
{
    HelpWindow help(HelpFile());
    // The help file has no anchor t999, so the window falls back to the first topic instead of
    // staying closed or blank.
    help.ShowTopic(999);
    QVERIFY(help.isVisible());
    QCOMPARE(help.Topics()->currentRow(), 0);
    QCOMPARE(help.CurrentAnchor(), help.TopicAnchors().first());
}

void TestAboutHelp::choosingATopicInTheList()
{
    HelpWindow help(HelpFile());
    help.ShowTopics();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    const int row = help.TopicAnchors().indexOf(QStringLiteral("t140"));
    // Refuses -1, an anchor that is not there, and also 0: setting the row that is already current
    // would signal no change and test nothing.
    QVERIFY(row > 0);
    // Changing the row from code sends the same signal as a choice made by the user, and the page
    // must follow it.
    help.Topics()->setCurrentRow(row);
    QCOMPARE(help.CurrentAnchor(), QStringLiteral("t140"));
    QCOMPARE(help.Browser()->cursorForPosition(QPoint(10, 4)).block().text(), help.Topics()->item(row)->text());
}

void TestAboutHelp::internalLinkIsFollowed()
{
    // Both %1 become the same 80 lines. The first block pushes t2 out of view, so that following
    // the link has to scroll; the second leaves enough page below t2 to scroll to it.
    const QString path =
        WriteFixture(QStringLiteral("links.html"),
                     QStringLiteral("<h2><a name=\"t1\"></a>Un</h2><p><a href=\"#t2\">vers deux</a></p>%1"
                                    "<h2><a name=\"t2\"></a>Deux</h2>%1")
                         .arg(QStringLiteral("<p>ligne</p>").repeated(80)));
    HelpWindow help(path);
    help.ShowTopics();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    const QPoint link = LinkPoint(help.Browser(), QStringLiteral("#t2"));
    QVERIFY(link.x() >= 0);
    QTest::mouseClick(help.Browser()->viewport(), Qt::LeftButton, {}, link);
    QCOMPARE(help.CurrentAnchor(), QStringLiteral("t2"));
    // The list follows the link too: t2 is the second topic, so row 1.
    QCOMPARE(help.Topics()->currentRow(), 1);
    QVERIFY(help.Browser()->verticalScrollBar()->value() > 0);
    QVERIFY(recorder_.opened.isEmpty());
}

void TestAboutHelp::otherLinksAreIgnored_data()
{
    QTest::addColumn<QString>("href");
    QTest::newRow("web address") << "http://example.com/";
    // The fixture has a topic t2 of its own: a window that looked only at the part after # would
    // jump to it instead of ignoring the link.
    QTest::newRow("web address with a topic") << "https://example.com/aide#t2";
    QTest::newRow("local file") << "file:///etc/passwd";
    QTest::newRow("mail") << "mailto:joueur@example.com";
    // A relative address has no scheme, so the recorder would not catch it; the checks on the
    // page's source, content and position are what count for this row.
    QTest::newRow("another document") << "autre.html";
    QTest::newRow("another document's topic") << "autre.html#t2";
    QTest::newRow("a program") << "/usr/bin/xterm";
}

void TestAboutHelp::otherLinksAreIgnored()
{
    QFETCH(QString, href);
    // The address and the filler go in with one call to arg, so a percent sign in an address could
    // not be taken for a marker.
    const QString path =
        WriteFixture(QStringLiteral("external.html"),
                     QStringLiteral("<h2><a name=\"t1\"></a>Un</h2><p><a href=\"%1\">ailleurs</a></p>%2"
                                    "<h2><a name=\"t2\"></a>Deux</h2>%2")
                         .arg(href.toHtmlEscaped(), QStringLiteral("<p>ligne</p>").repeated(80)));
    HelpWindow help(path);
    help.ShowTopics();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    const QString before = help.Browser()->toHtml();
    const QPoint link = LinkPoint(help.Browser(), href);
    QVERIFY(link.x() >= 0);
    // The recorder is shared by all rows: an address left by an earlier one would be blamed on
    // this one.
    recorder_.opened.clear();
    QTest::mouseClick(help.Browser()->viewport(), Qt::LeftButton, {}, link);
    // Lets anything the click has queued run before the checks that nothing happened.
    QCoreApplication::processEvents();
    QVERIFY(recorder_.opened.isEmpty());
    // An empty source is the state before the click; QTextBrowser would set it if it followed the
    // link by itself.
    QCOMPARE(help.Browser()->source(), QUrl());
    QCOMPARE(help.Browser()->toHtml(), before);
    QCOMPARE(help.CurrentAnchor(), QStringLiteral("t1"));
    QCOMPARE(help.Browser()->verticalScrollBar()->value(), 0);
    QVERIFY(!help.Browser()->openExternalLinks());
    // With openLinks off, QTextBrowser only signals the click and goes nowhere, which leaves the
    // decision to the help window.
    QVERIFY(!help.Browser()->openLinks());
}

void TestAboutHelp::helpClosesWithKeys_data()
{
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<bool>("onTopics"); // where the focus is: the list of topics, or the page
    QTest::newRow("Escape on the list") << QKeyCombination(Qt::Key_Escape) << true;
    QTest::newRow("Escape in the page") << QKeyCombination(Qt::Key_Escape) << false;
    QTest::newRow("Ctrl+W on the list") << QKeyCombination(Qt::CTRL | Qt::Key_W) << true;
    QTest::newRow("Ctrl+W in the page") << QKeyCombination(Qt::CTRL | Qt::Key_W) << false;
}

void TestAboutHelp::helpClosesWithKeys()
{
    QFETCH(QKeyCombination, keys);
    QFETCH(bool, onTopics);
    HelpWindow help(HelpFile());
    // The two ways of opening differ in where they put the focus: ShowTopics on the list,
    // ShowTopic in the page. The check of focusWidget below holds them to it.
    if (onTopics)
        help.ShowTopics();
    else
        help.ShowTopic(MainWindowHelpContext);
    QVERIFY(QTest::qWaitForWindowActive(&help));
    // The cast gives both branches a common type, as a list and a browser do not convert to each
    // other.
    QWidget *focused = onTopics ? static_cast<QWidget *>(help.Topics()) : help.Browser();
    QCOMPARE(QApplication::focusWidget(), focused);
    QTest::keyClick(focused, keys.key(), keys.keyboardModifiers());
    QTRY_VERIFY(help.isHidden());
    // And it opens again as before.
    help.ShowTopics();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
}

void TestAboutHelp::unreadableHelpFile()
{
    // The file went away between the start and the first help request.
    HelpWindow help(dir_.filePath("gone.HLP"));
    QVERIFY(help.TopicAnchors().isEmpty());
    QCOMPARE(help.Topics()->count(), 0);
    QVERIFY(help.Browser()->toPlainText().contains(QStringLiteral("n'a pas pu être lu")));
    // Both requests must cope with an empty list of topics: the window still opens, with its
    // message, and has no current anchor.
    help.ShowTopic(105);
    help.ShowTopics();
    QVERIFY(help.isVisible());
    QVERIFY(help.CurrentAnchor().isEmpty());
}

// --- The help commands of the main window --------------------------------------

void TestAboutHelp::helpCommandsSilentWithoutHelpFile()
{
    TForm1 form(Seams());
    QVERIFY(form.HelpFile().endsWith(QStringLiteral(".HLP")));
    // The test means nothing if a help file is there, so its absence is checked first.
    QVERIFY(!QFile::exists(form.HelpFile()));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QShortcut *f1 = F1Shortcut(form);
    QVERIFY(f1);
    QSignalSpy asked(f1, &QShortcut::activated);
    bool boxShown = false;
    // A command that opened a modal box with its own loop would block the test. This timer would
    // fire inside that loop, note the box and close it.
    QTimer guard;
    connect(&guard, &QTimer::timeout, this, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            boxShown = true;
            modal->close();
        }
    });
    guard.start(200);
    auto visibleWindows = [] {
        QList<QWidget *> shown;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                shown.append(w);
        return shown;
    };
    // Taken after the form is active and before the commands, so that any window they open shows
    // up as a difference.
    const QList<QWidget *> before = visibleWindows();

    form.Rubriqued1->trigger();
    QTest::keyClick(&form, Qt::Key_F1);
    QCOMPARE(asked.count(), 1); // F1 did reach the help request
    // Time for a window opened late to appear. One that does not block is still there afterwards,
    // and the comparison of visible windows finds it.
    QTest::qWait(50);

    QVERIFY(!boxShown);
    QCOMPARE(visibleWindows(), before);
    // The help window is not merely hidden: it was never made.
    QVERIFY(!form.findChild<HelpWindow *>());
}

void TestAboutHelp::f1WhileAMenuIsOpenDoesNotAsk()
{
    TForm1 form(Seams());
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QShortcut *f1 = F1Shortcut(form);
    QVERIFY(f1);
    QSignalSpy asked(f1, &QShortcut::activated);

    for (QMenu *menu : {form.MnuFichier, form.MnuOptions, form.MnuAide}) {
        // popup returns at once, where exec would wait for the menu to close and the key could not
        // be sent.
        menu->popup(form.mapToGlobal(QPoint(20, 20)));
        QTRY_COMPARE(QApplication::activePopupWidget(), menu);
        QTest::keyClick(menu, Qt::Key_F1);
        // The spy is never cleared, so this stays 0 over all three menus.
        QCOMPARE(asked.count(), 0);
        menu->close();
        // The next menu must not open while this one is still closing, or the wait for the active
        // popup could see the wrong one.
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F1);
    // The same key on the bare window does ask once, so the zeros above come from the open menus
    // and not from a shortcut that never works.
    QCOMPARE(asked.count(), 1);
}

// Makes the QApplication these windows need, then runs the slots of TestAboutHelp.
QTEST_MAIN(TestAboutHelp)
#include "tst_about_help.moc"
