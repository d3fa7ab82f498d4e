// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The solution window and the delay dialog.
#include "language/GameLanguage.h"
#include "language/Translated.h"
#include "persistence/SettingsFile.h"
#include "solution/SolutionListing.h"
#include "support/Files.h"
#include "windows/ColumnsLabel.h"
#include "windows/TForm3.h"
#include "windows/Unit4.h"
#include "windows/WindowBounds.h"
#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {
// A solution of `pairs` pairs: pair p puts its first card on slot p and its partner on slot 24 + p.
BoardState BoardWithPairs(int pairs, int rankShift = 0)
{
    // Fills two parallel tables: nSolution holds the slots in playing order, two entries per pair,
    // and vSolution holds the card value at each slot. Pair 1 gives nSolution[1] = 1 and
    // nSolution[2] = 25.
    BoardState b;
    // PartieGG is also what lets the reset command through in ResetOnlyForAKnownSolution.
    b.PartieGG = 1;
    // Every slot first gets its own number, so slots that no pair touches still hold a nonzero
    // value.
    for (int s = 1; s <= SlotCount; ++s)
        b.vSolution[s] = s;
    for (int p = 1; p <= pairs; ++p) {
        b.nSolution[2 * p - 1] = p;
        b.nSolution[2 * p] = 24 + p;
        // The modulo keeps the value in 1 to 13 for any pair number: with no shift, pair 13 gives
        // 13 and pair 14 gives 1 again. A rankShift of 3 turns pair 1 into 4, which makes a second
        // deal whose listing differs from the first.
        b.vSolution[p] = (p + rankShift - 1) % 13 + 1;
        b.vSolution[24 + p] = b.vSolution[p] + 13;
    }
    return b;
}

QString Shown(const QString &listing)
{
    // replace() edits in place, so it works on a copy. The label shows bare line feeds while
    // ListingText() keeps the CR LF pairs, and the two can only be compared after this conversion.
    QString s = listing;
    return s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
} // namespace

// Each test builds its own board and windows as locals, with the board declared first because the
// form goes on reading it after construction. The tests share one settings path, and cleanup()
// deletes that file so that no test sees the places another one stored.
class TestSolutionWindow : public QObject {
    Q_OBJECT
private slots:
    // If the folder could not be created, the failure here stops the run before any test uses its
    // path.
    void initTestCase() { QVERIFY(settingsDir_.isValid()); }

    // Qt Test calls this after each test function and after each data row. The windows are locals
    // and already destroyed by then, so the file they wrote on the way out is removed too.
    void cleanup() { QFile::remove(settingsDir_.filePath("vellomar.ini")); }

    // The inner block ends the life of the first form and dialog, which writes the file; the
    // second pair then has to read the same values back from it.
    void SettingsRoundTrip()
    {
        {
            BoardState board;
            TForm3 form(board, Settings());
            form.SetOuterBounds(QRect(40, 30, 420, 300));
            TTemporise dialog(Settings());
            dialog.move(70, 80);
            dialog.SetPosition(7);
        } // both write their keys when destroyed
        BoardState board;
        TForm3 form(board, Settings());
        QCOMPARE(form.OuterBounds(), QRect(40, 30, 420, 300));
        TTemporise dialog(Settings());
        // Only the corner is compared because the dialog has a fixed size, so its place is all
        // that can vary.
        QCOMPARE(dialog.OuterBounds().topLeft(), QPoint(70, 80));
        QCOMPARE(dialog.Position(), 7);
    }

    void WindowAsDesigned()
    {
        BoardState b;
        TForm3 form(b, Settings());
        QCOMPARE(form.windowTitle(), QStringLiteral("Solution"));
        QVERIFY(form.isWindow());
        QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(form.isHidden()); // created hidden: only the reset shows it
        QCOMPARE(form.toolTip(), QStringLiteral("Menu accessible avec\nclic droit de la souris."));
        // No settings file yet: the stored place reads as 0, 0 and the size stays 380 x 380.
        QCOMPARE(form.OuterBounds(), QRect(0, 0, 380, 380));

        QCOMPARE(form.Panel1->geometry(), QRect(121, 12, 80, 27));
        QCOMPARE(form.Panel1->text(), QStringLiteral("Solution"));
        QVERIFY(form.Panel1->font().bold());
        QCOMPARE(form.Panel1->font().pixelSize(), 13);
        QCOMPARE(form.Panel1->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(form.Panel1->frameShadow(), QFrame::Sunken);

        QCOMPARE(form.Label1->pos(), QPoint(31, 49));
        QCOMPARE(form.Label1->text(), QStringLiteral("Rien pour l'instant"));
        QCOMPARE(form.Label1->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QVERIFY(!form.Label1->autoFillBackground());
        QVERIFY(form.ScrollBox->isAncestorOf(form.Label1));
    }

    void PopupItemsInOrder()
    {
        BoardState b;
        TForm3 form(b, Settings());
        const QList<QAction *> actions = form.PopupMenu1->actions();
        QStringList names, captions;
        // Separators are entered as "-" so that their position in the menu is checked along with
        // the captions.
        for (QAction *a : actions) {
            names << a->objectName();
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        }
        QCOMPARE(names,
                 (QStringList{"Mettr1", "rinitialiserlapartie1", "Quitter1", "N1", "Rejouerenautomate1", "N2",
                              "Quitterlejeu1"}));
        QCOMPARE(captions,
                 (QStringList{QStringLiteral("Réduire le fenêtre"), QStringLiteral("Réinitialiser la partie"),
                              QStringLiteral("Fermer la fenêtre"), "-", QStringLiteral("Rejouer solution en automate"),
                              "-", QStringLiteral("Quitter le jeu")}));
    }

    void RightClickAnywhereOpensThePopup()
    {
        BoardState b;
        TForm3 form(b, Settings());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The event goes to the label, not to the form, to show that a click on a child widget
        // reaches the form's menu as well. The global position is worked out from the same label
        // point.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), form.Label1->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(form.Label1, &event);
        QVERIFY(form.PopupMenu1->isVisible());
        form.PopupMenu1->hide();
    }

    // The listing is built at the moment a hidden window becomes visible and is kept until the
    // next such moment. The test changes the board under the form and checks which ways of showing
    // it pick up the change.
    void ListingBuiltWhenShownFromHidden()
    {
        BoardState b = BoardWithPairs(24);
        TForm3 form(b, Settings());
        form.show();
        // The expected text is computed from the board as it is now, and kept because b is
        // replaced further down.
        const QString first = Translated(BuildSolutionListing(b));
        QCOMPARE(form.ListingText(), first);
        QCOMPARE(form.Label1->text(), Shown(first));
        QCOMPARE(form.Label1->size(), form.Label1->sizeHint()); // its size follows its text
        QCOMPARE(form.Label1->pos(), QPoint(31, 49));

        // A new game while the window stays visible: the text stays.
        b = BoardWithPairs(25, 3);
        // show() on a visible window changes nothing, and ShowOrRaise() must not rebuild the text
        // either, even though b now holds 25 pairs instead of 24.
        form.show();
        form.ShowOrRaise();
        QCOMPARE(form.ListingText(), first);

        // Minimised and brought back: still the same text.
        form.Mettr1->trigger();
        QVERIFY(form.windowState() & Qt::WindowMinimized);
        form.ShowOrRaise();
        QVERIFY(!(form.windowState() & Qt::WindowMinimized));
        QVERIFY(form.isVisible());
        QCOMPARE(form.ListingText(), first);

        // Hidden, then shown again: the listing of the new game.
        form.Quitter1->trigger();
        QVERIFY(form.isHidden());
        form.ShowOrRaise();
        QVERIFY(form.isVisible());
        QCOMPARE(form.ListingText(), Translated(BuildSolutionListing(b)));
        // Proves that the two deals really give different texts; otherwise the comparisons with
        // the first listing above would pass whatever the window did.
        QVERIFY(form.ListingText() != first);
    }

    void LongListingScrolls()
    {
        BoardState b = BoardWithPairs(26);
        TForm3 form(b, Settings());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QScrollBar *bar = form.ScrollBox->verticalScrollBar();
        // Without a scroll range the check below would hold trivially, so the listing has to be
        // taller than the viewport.
        QVERIFY(bar->maximum() > 0);
        // Scrolled to the end, the last line is within the viewport.
        bar->setValue(bar->maximum());
        QWidget *viewport = form.ScrollBox->viewport();
        // The point lies just below the label's last row, in viewport coordinates. Its y may equal
        // the viewport height but not exceed it, or the end of the text could not be reached.
        const QPoint bottom = form.Label1->mapTo(viewport, QPoint(0, form.Label1->height()));
        QVERIFY(bottom.y() <= viewport->height());
    }

    void NewListingOpensAtItsTop()
    {
        BoardState b = BoardWithPairs(26);
        TForm3 form(b, Settings());
        form.show();
        // The scroll range depends on the final layout, so the bar is read only after the window
        // is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QScrollBar *bar = form.ScrollBox->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        // Minimised and brought back, the listing is the same one: it stays where it was read.
        bar->setValue(bar->maximum() / 2);
        form.Mettr1->trigger();
        form.ShowOrRaise();
        QCOMPARE(bar->value(), bar->maximum() / 2);
        // The next deal's listing is read from its first pair.
        bar->setValue(bar->maximum());
        form.Quitter1->trigger();
        // The second deal also has 26 pairs, so the scroll range stays long. A bar left at its old
        // position would not drop to 0 by itself, and the check below therefore sees a real return
        // to the top.
        b = BoardWithPairs(26, 5);
        form.ShowOrRaise();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.ListingText(), Translated(BuildSolutionListing(b)));
        QCOMPARE(bar->value(), 0);
        QCOMPARE(form.ScrollBox->horizontalScrollBar()->value(), 0);
    }

    void ListingInColumns_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("French") << false;
        QTest::newRow("English") << true;
    }

    // Whatever the names' lengths ("Queen of Diamonds"), each column of the pairs starts
    // at the same place on every line, clear of the one before it.
    void ListingInColumns()
    {
        QFETCH(bool, english);
        // The language has to be set before show(), because the text is translated when the
        // listing is built.
        SetGameLanguage(english ? Language::English : Language::French);
        BoardState b = BoardWithPairs(26);
        TForm3 form(b, Settings());
        form.show();
        // French is restored before the first check, since a failing check leaves the function at
        // once and would leave later tests running in English. The listing already built keeps its
        // language.
        SetGameLanguage(Language::French);
        QCOMPARE(form.ListingText().contains(QStringLiteral("Queen of Diamonds")), english);
        // FieldRect() belongs to ColumnsLabel, so the label's real type is confirmed before it is
        // used.
        auto *label = qobject_cast<ColumnsLabel *>(form.Label1);
        QVERIFY(label);
        const QStringList lines = label->text().split(u'\n');
        QList<int> starts;
        int pairs = 0;
        for (int l = 0; l < lines.size(); ++l) {
            // Splitting an empty line still gives one empty field, so a count of 1 marks the gap
            // between pairs. A pair line has three tabs and so four fields.
            const int fields = int(lines[l].split(u'\t').size());
            if (fields == 1)
                continue; // the empty line between two pairs
            QCOMPARE(fields, 4);
            ++pairs;
            for (int f = 0; f < fields; ++f) {
                const QRect field = label->FieldRect(l, f);
                // The first pair line fills starts, one entry per column; every later line is
                // compared with those positions.
                if (starts.size() <= f)
                    starts << field.left();
                QCOMPARE(field.left(), starts[f]);
                // QRect::right() is the last pixel inside the rectangle, so a strict comparison
                // means that neighbouring columns share no pixel.
                if (f > 0)
                    QVERIFY(label->FieldRect(l, f - 1).right() < field.left());
                QVERIFY(label->rect().contains(field));
            }
        }
        // Guards the loop above: if the lines were not split as expected, it could skip them all
        // and check nothing.
        QCOMPARE(pairs, 26);
        // One past the last line index is out of range and must give a null rectangle.
        QCOMPARE(label->FieldRect(lines.size(), 0), QRect());
    }

    // Quitter1 hides the form silently, while the close box and Quitterlejeu1 both emit
    // quitRequested. The spy's count adds up over the test, hence 0, then 1, then 2.
    void HideOnlyHidesAndCloseQuits()
    {
        BoardState b;
        TForm3 form(b, Settings());
        QSignalSpy quit(&form, &TForm3::quitRequested);
        form.show();
        form.Quitter1->trigger();
        QVERIFY(form.isHidden());
        QCOMPARE(quit.count(), 0);

        form.show();
        QVERIFY(form.close()); // the close box
        QCOMPARE(quit.count(), 1);

        form.show();
        form.Quitterlejeu1->trigger();
        QCOMPARE(quit.count(), 2);
        QVERIFY(form.isHidden());
    }

    void DisabledDuringReplayCannotClose()
    {
        BoardState b;
        TForm3 form(b, Settings());
        QSignalSpy quit(&form, &TForm3::quitRequested);
        form.show();
        form.setEnabled(false);
        // close() returns false when the form refuses the close event. It must then stay visible
        // and emit no quit request.
        QVERIFY(!form.close());
        QVERIFY(form.isVisible());
        QCOMPARE(quit.count(), 0);
    }

    void F4StartsTheReplayCommand_data()
    {
        // The modifiers travel as int and are cast back to Qt::KeyboardModifiers when the key is
        // sent.
        QTest::addColumn<int>("modifiers");
        QTest::newRow("plain") << int(Qt::NoModifier);
        QTest::newRow("shift") << int(Qt::ShiftModifier);
        QTest::newRow("control") << int(Qt::ControlModifier);
    }

    void F4StartsTheReplayCommand()
    {
        QFETCH(int, modifiers);
        BoardState b;
        TForm3 form(b, Settings());
        QSignalSpy replay(&form, &TForm3::replayRequested);
        form.show();
        // F3 is the counterexample: it shows that the signal comes from F4 and not from just any
        // key.
        QTest::keyClick(&form, Qt::Key_F3, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(replay.count(), 0);
        QTest::keyClick(&form, Qt::Key_F4, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(replay.count(), 1);
        // The menu item emits the same signal as the key, so the count goes from 1 to 2.
        form.Rejouerenautomate1->trigger();
        QCOMPARE(replay.count(), 2);
    }

    void ResetOnlyForAKnownSolution()
    {
        BoardState b;
        TForm3 form(b, Settings());
        QSignalSpy reset(&form, &TForm3::resetRequested);
        form.rinitialiserlapartie1->trigger();
        QCOMPARE(reset.count(), 0);
        // The board changes after the form was built, so this passes only if the form looks at
        // PartieGG when the action is triggered and not at construction.
        b.PartieGG = 1;
        form.rinitialiserlapartie1->trigger();
        QCOMPARE(reset.count(), 1);
    }

    void OuterBoundsRoundTrip()
    {
        BoardState b;
        TForm3 form(b, Settings());
        form.SetOuterBounds(QRect(100, 120, 300, 420));
        QCOMPARE(form.OuterBounds(), QRect(100, 120, 300, 420));
    }

    void FirstPlaceBesideTheTable_data()
    {
        // An empty settings value means that no file is written, which is different from a file
        // with keys in it.
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QRect>("table");
        QTest::addColumn<QPoint>("place");
        // The test's screen is 800 x 800; the solution window 380 x 380. The table is
        // given by its outer bounds, frame included.
        QTest::newRow("no place stored: on the table's right")
            << QByteArray() << QRect(0, 0, 300, 300) << QPoint(300, 0);
        // The right side would need 420 + 300 + 380 = 1100 pixels of 800, so the form goes left,
        // at 420 - 380 = 40.
        QTest::newRow("no room on the right: on its left")
            << QByteArray() << QRect(420, 10, 300, 300) << QPoint(40, 10);
        // Level with the table the form would end at 600 + 380 = 980, so its top moves up to 800 -
        // 380 = 420. The right side has room, since 300 + 380 = 680.
        QTest::newRow("a table low on the screen: level as far as the screen allows")
            << QByteArray() << QRect(0, 600, 300, 150) << QPoint(300, 420);
        // On the right it would end at 700 + 380 = 1080, and on the left it would start at 100 -
        // 380 = -280. Neither fits in 800 pixels.
        QTest::newRow("no room on either side: where it opened before")
            << QByteArray() << QRect(100, 0, 600, 300) << QPoint(0, 0);
        // Largeur and Hauteur alone do not count as a stored place; Gauche and Haut decide that.
        QTest::newRow("only a size stored: beside the table")
            << QByteArray("[Form3]\nLargeur=380\nHauteur=380\n") << QRect(0, 0, 300, 300) << QPoint(300, 0);
        // A stored 0, 0 has to be told apart from missing keys, although both read as 0.
        QTest::newRow("a place stored at 0, 0: honoured")
            << QByteArray("[Form3]\nGauche=0\nHaut=0\n") << QRect(0, 0, 300, 300) << QPoint(0, 0);
        QTest::newRow("a place stored: honoured")
            << QByteArray("[Form3]\nGauche=350\nHaut=40\n") << QRect(0, 0, 300, 300) << QPoint(350, 40);
    }

    // Over the table it would hide the columns the player follows it on.
    void FirstPlaceBesideTheTable()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QRect, table);
        QFETCH(QPoint, place);
        // The file must exist before the form is constructed, because the form reads its bounds
        // from it then.
        if (!settings.isEmpty())
            QVERIFY(WriteBytes(Settings(), settings));
        QWidget main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // The frame margins are known only once the window system has shown the window, hence the
        // wait above.
        const QMargins frame = main.windowHandle()->frameMargins();
        // resize() sets the size without the frame, so the margins are taken off the outer size.
        // move() already counts the frame for a top-level window.
        main.resize(table.size().shrunkBy(frame));
        main.move(table.topLeft());
        // The window system may apply the move and the resize later, so the comparison is retried
        // until it holds.
        QTRY_COMPARE(OuterBoundsOf(&main), table);
        BoardState b;
        TForm3 form(b, Settings());
        form.ShowOrRaise(&main);
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_COMPARE(form.OuterBounds().topLeft(), place);
        QCOMPARE(form.OuterBounds().size(), QSize(380, 380));
        // Only the first time: hidden and shown again, it stays where it was.
        form.hide();
        // The table moves while the form is hidden, so placing the form beside it a second time
        // would give a different corner.
        main.move(table.topLeft() + QPoint(20, 30));
        form.ShowOrRaise(&main);
        // Delivers pending move events first, so that a late move would be seen by the check.
        QCoreApplication::processEvents();
        QCOMPARE(form.OuterBounds().topLeft(), place);
    }

    // The delay dialog.

    void DelayDialogAsDesigned()
    {
        TTemporise dialog(Settings());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Délai entre chaque carte"));
        // Equal minimum and maximum sizes are what keep the dialog from being resized.
        QCOMPARE(dialog.minimumSize(), QSize(317, 160));
        QCOMPARE(dialog.maximumSize(), QSize(317, 160));
        QCOMPARE(dialog.OuterBounds().topLeft(), QPoint(0, 0)); // no settings file yet
        QVERIFY(dialog.isHidden());

        QCOMPARE(dialog.Label1->text(),
                 QStringLiteral("Délai d'attente entre chaque carte.\nValeur par défaut : 2 secondes."));
        QVERIFY(dialog.Label1->font().bold());
        QCOMPARE(dialog.Label1->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(dialog.Label2->text(),
                 QStringLiteral("Pour arrêter le jeu automatique cliquez\nsur l'icone 'sourire' ou appuyez sur F2"));
        QVERIFY(dialog.Edit1->isReadOnly());
        QCOMPARE(dialog.Edit1->text(), QStringLiteral("2"));
        QCOMPARE(dialog.Position(), 2);
        QCOMPARE(dialog.UpDown1->Min(), 1);
        QCOMPARE(dialog.UpDown1->Max(), 9);
        QCOMPARE(dialog.Button2->text(), QStringLiteral("&Valeur par défaut"));
        QCOMPARE(dialog.Button1->text(), QStringLiteral("&Continuer"));
        QCOMPARE(dialog.Button3->text(), QStringLiteral("&Annuler"));
        QVERIFY(dialog.Button1->isDefault());
        QVERIFY(!dialog.Button3->isDefault());
    }

    void DelayDialogPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("Edit1") << "Edit1" << QRect(78, 46, 31, 21);
        QTest::newRow("UpDown1") << "UpDown1" << QRect(109, 46, 16, 21);
        QTest::newRow("Button2") << "Button2" << QRect(145, 45, 94, 25);
        QTest::newRow("Button1") << "Button1" << QRect(76, 123, 75, 25);
        QTest::newRow("Button3") << "Button3" << QRect(167, 123, 75, 25);
        QTest::newRow("Label1") << "Label1" << QRect(58, 7, 200, 26);
        QTest::newRow("Label2") << "Label2" << QRect(68, 82, 180, 26);
    }

    void DelayDialogPlaces()
    {
        // The place is exact for most widgets. The labels and Button2 may be wider than designed,
        // because their text width depends on the font in use.
        QFETCH(QString, name);
        QFETCH(QRect, place);
        TTemporise dialog(Settings());
        // Widgets are looked up by object name, so each name in the table must match the one set
        // in the dialog.
        auto *w = dialog.findChild<QWidget *>(name);
        QVERIFY(w);
        if (auto *label = qobject_cast<QLabel *>(w)) {
            // A centred label keeps its top and its centre, and never cuts its text.
            QCOMPARE(label->y(), place.y());
            // One pixel of tolerance covers integer rounding. The designed Label1 spans 58 to 257
            // with its centre at 157; a label one pixel wider, from 58 to 258, has its centre at
            // 158.
            QVERIFY(qAbs(label->geometry().center().x() - place.center().x()) <= 1);
            QVERIFY(label->width() >= place.width());
            QVERIFY(label->width() >= label->sizeHint().width());
            QVERIFY(label->geometry().left() >= 0 && label->geometry().right() < 317);
        } else if (name == QLatin1String("Button2")) {
            // Its caption is never cut: it may only grow to the right.
            QCOMPARE(w->pos(), place.topLeft());
            QCOMPARE(w->height(), place.height());
            QVERIFY(w->width() >= qMax(place.width(), w->sizeHint().width()));
            QVERIFY(w->geometry().right() < 317);
        } else {
            QCOMPARE(w->geometry(), place);
        }
    }

    void DelayDialogTabOrder()
    {
        TTemporise dialog(Settings());
        QStringList order;
        // The focus chain is a ring, so the walk ends when it comes back to Button1.
        QWidget *w = dialog.Button1;
        do {
            // The chain also holds widgets that Tab does not stop at, such as labels. Only those
            // with Qt::TabFocus belong to the order the user sees.
            if (w->focusPolicy() & Qt::TabFocus)
                order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != dialog.Button1);
        QCOMPARE(order, (QStringList{"Button1", "Edit1", "UpDown1", "Button2", "Button3"}));
    }

    void DelayIsClamped_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("expected");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("5") << 5 << 5;
        QTest::newRow("9") << 9 << 9;
        QTest::newRow("15") << 15 << 9;
        QTest::newRow("negative") << -20 << 1;
    }

    void DelayIsClamped()
    {
        QFETCH(int, set);
        QFETCH(int, expected);
        TTemporise dialog(Settings());
        // Values outside 1 to 9 go to the nearer end, so 15 becomes 9 and -20 becomes 1. The text
        // of Edit1 has to follow the clamped value.
        dialog.SetPosition(set);
        QCOMPARE(dialog.Position(), expected);
        QCOMPARE(dialog.Edit1->text(), QString::number(expected));
    }

    void ArrowsStepWithoutWrapping()
    {
        TTemporise dialog(Settings());
        dialog.show();
        // Seven clicks take the delay from 2 to 9 and the other five must do nothing. With
        // wrapping, twelve clicks would end at 5.
        for (int i = 0; i < 12; ++i)
            dialog.UpDown1->UpButton->click();
        QCOMPARE(dialog.Position(), 9);
        QCOMPARE(dialog.Edit1->text(), QStringLiteral("9"));
        dialog.UpDown1->DownButton->click();
        QCOMPARE(dialog.Position(), 8);
        dialog.UpDown1->setFocus();
        // From 8, seven presses reach 1 and the last five must leave it there.
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(dialog.UpDown1, Qt::Key_Down);
        QCOMPARE(dialog.Position(), 1);
        QCOMPARE(dialog.Edit1->text(), QStringLiteral("1"));
        QTest::keyClick(dialog.UpDown1, Qt::Key_Up);
        QCOMPARE(dialog.Position(), 2);
    }

    void DefaultValueKeepsTheDialogOpen()
    {
        TTemporise dialog(Settings());
        dialog.SetPosition(7);
        bool stillOpen = false;
        // exec() blocks until the dialog ends, so the clicks are queued beforehand and run inside
        // its event loop. Button1 is clicked last to end that loop.
        QTimer::singleShot(0, &dialog, [&] {
            dialog.Button2->click();
            // Visibility is recorded inside the loop because after exec() the dialog is hidden in
            // any case.
            stillOpen = dialog.isVisible();
            QCOMPARE(dialog.Position(), 2);
            QCOMPARE(dialog.Edit1->text(), QStringLiteral("2"));
            dialog.Button1->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(stillOpen);
        QCOMPARE(dialog.Position(), 2);
    }

    void DialogResults_data()
    {
        // Holds either a button's object name or one of the words enter, escape and close, which
        // the test turns into a key press or a call to close().
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("Continuer") << "Button1" << int(QDialog::Accepted);
        QTest::newRow("Annuler") << "Button3" << int(QDialog::Rejected);
        QTest::newRow("Enter") << "enter" << int(QDialog::Accepted);
        QTest::newRow("Esc") << "escape" << int(QDialog::Rejected);
        QTest::newRow("close box") << "close" << int(QDialog::Rejected);
    }

    void DialogResults()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        TTemporise dialog(Settings());
        // 6 is neither the default of 2 nor a limit, so a dialog that reset its delay on closing
        // would be noticed.
        dialog.SetPosition(6);
        QTimer::singleShot(0, &dialog, [&] {
            if (how == QLatin1String("enter"))
                QTest::keyClick(&dialog, Qt::Key_Return);
            else if (how == QLatin1String("escape"))
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else if (how == QLatin1String("close"))
                dialog.close();
            else
                dialog.findChild<QPushButton *>(how)->click();
        });
        QCOMPARE(dialog.exec(), result);
        // The delay stays as set, whatever the answer: the next opening shows it again.
        QCOMPARE(dialog.Position(), 6);
    }

private:
    // The windows read and write their settings: keep them in a folder of the test's own.
    QString Settings() const { return settingsDir_.filePath("vellomar.ini"); }
    // As a member it outlives every test, and the folder is deleted together with the test object.
    QTemporaryDir settingsDir_;
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSolutionWindow)
#include "tst_solution_window.moc"
