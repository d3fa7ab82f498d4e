// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the player sees it: controls, menus, sprites, enabling, closing.
#include "app/GameIcon.h"
#include "support/ModalAnswerer.h"
#include "support/TableClicks.h"
#include "support/TestClock.h"
#include "table/CardSprite.h"
#include "table/FaceImage.h"
#include "view/TableLayout.h"
#include "windows/TForm1.h"
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// Builds one TForm1 on a fake clock and an empty temporary directory for each data row, then
// checks what it shows and how it reacts. Two kinds of deal steer much of it: DealLevel1 gives a
// game with a known solution and DealLevel2 one without, which decides whether the solution button
// and its menu items are enabled. DisableGameControls and EnableGameControls are called in pairs
// around the checks on greying. Exact captions, geometry and object names are compared as
// literals, so a change to the window has to be made here as well.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void windowAtStart();
    void windowIconIsTheInstalledIcon();
    void smallIconsOnThePixelGrid_data();
    void smallIconsOnThePixelGrid();
    void buttons_data();
    void buttons();
    void focusOrder();
    void menus_data();
    void menus();
    void menuMnemonicsAreUnique_data();
    void menuMnemonicsAreUnique();
    void exclusiveChoicesAreRadioItems();
    void spritesNamesTagsAndGeometry();
    void stackingAndHitTesting_data();
    void stackingAndHitTesting();
    void disableAndEnableControls();
    void shortcutsSilentWhileDisabled();
    void optionsMenuFollowsKnownSolution();
    void escapeClosesTheWindow();
    void closeRefusedDuringReplay();
    void freeCardSpritesDestroysThem();

private:
    // The order of these members matters: the form is declared last and so destroyed first, while
    // the clock it points to and the directory of its settings still exist.
    std::unique_ptr<QTemporaryDir> dir_;
    TestClock clock_;
    std::unique_ptr<TForm1> form_;
};

void TestMainWindow::init()
{
    dir_ = std::make_unique<QTemporaryDir>(); // every test starts without a settings file
    // The settings path lies in the new directory and names a file that does not exist yet, so the
    // window comes up with its defaults.
    form_ = std::make_unique<TForm1>(SeamsFor(&clock_, nullptr, dir_->filePath("vellomar.ini")));
    QVERIFY(form_->MnuSon->isChecked()); // ticked when the window is made
    // Switched off once its default has been checked, so that the clicks and deals of the tests
    // run without sound.
    form_->MnuSon->setChecked(false);
}

void TestMainWindow::cleanup()
{
    // The form goes before the directory, so that anything it still does with its settings file
    // while ending finds the directory in place.
    form_.reset();
    dir_.reset();
}

void TestMainWindow::windowAtStart()
{
    TForm1 &f = *form_;
    // Nothing in this test or in init calls show(), so the wait also checks that the window comes
    // up by itself.
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.windowTitle(), QStringLiteral("Vellomar"));
    QCOMPARE(f.OuterBounds(), QRect(0, 0, 800, 570));
    QCOMPARE(f.TableArea()->palette().color(QPalette::Window), QColor(0, 128, 0));
    QVERIFY(!f.SauvAuto->isChecked());
    QVERIFY(!f.Button1->isEnabled()); // no known solution
    QCOMPARE(f.SpriteCount(), 52);
    QCOMPARE(f.tete->geometry(), QRect(83, 416, 32, 32));
    // Either face is accepted, as the test does not control which one the window starts with.
    QVERIFY(f.tete->PictureId() == HappyFacePicture || f.tete->PictureId() == SadFacePicture);
    // Image_0 is the template and not one of the 52: it stays hidden, and has the 71 by 96 size
    // that every slot's sprite must have.
    QVERIFY(f.Image_0->isHidden());
    QCOMPARE(f.Image_0->geometry(), QRect(53, 310, 71, 96));
    for (int s = 1; s <= 52; ++s)
        QVERIFY2(f.SpriteVisible(s), qPrintable(QString::number(s)));
}

// The window shows the icon of the menu entry: the same PNGs, in every size the build draws.
void TestMainWindow::windowIconIsTheInstalledIcon()
{
    // It comes right after the first frame, as the program sets it.
    SetGameIconAfterFirstFrameOf(form_.get());
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // The icon is set some time after the first frame, so being exposed is not enough and the test
    // keeps looking until it is there.
    QTRY_VERIFY(!form_->windowIcon().isNull());
    const QIcon icon = form_->windowIcon();
    // The icons are looked for beside the directory of the binaries. If the variable is not set
    // the path leads nowhere, the pixmaps load empty and the size check below fails.
    const QString icons = qEnvironmentVariable("VELLOMAR_TEST_BIN_DIR") + QStringLiteral("/../icons");
    QVERIFY(!icon.availableSizes().contains(QSize(256, 256))); // for the menus only
    for (int side : {16, 22, 24, 32, 48, 64, 128}) {
        QVERIFY2(icon.availableSizes().contains(QSize(side, side)), qPrintable(QString::number(side)));
        // Both through a pixmap, which keeps its pixels premultiplied.
        const QPixmap installed(QStringLiteral("%1/%2x%2/apps/org.vellomar.Vellomar.png").arg(icons).arg(side));
        // Compared before the pixels, so that a missing file, which loads as a pixmap of size 0 by
        // 0, is reported as a wrong size.
        QCOMPARE(installed.size(), QSize(side, side));
        QCOMPARE(icon.pixmap(QSize(side, side), 1.0).toImage(), installed.toImage());
    }
}

void TestMainWindow::smallIconsOnThePixelGrid_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("16") << 16;
    QTest::newRow("24") << 24;
}

void TestMainWindow::smallIconsOnThePixelGrid()
{
    // Drawn by hand at their size: each pixel one of a few inks, none half covered,
    // where the large drawing scaled down would blur the aces into many shades.
    QFETCH(int, side);
    // Asked for at a ratio of 1 so that one pixel of the icon is one of the image, then converted
    // to a format that is not premultiplied, so that equal inks have equal values.
    const QImage icon = GameIcon().pixmap(QSize(side, side), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), QSize(side, side));
    QSet<QRgb> inks;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            QVERIFY2(qAlpha(pixel) == 0 || qAlpha(pixel) == 255, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            // Clear pixels are left out, since they are ground and not ink; only opaque colours
            // count towards the limit of 12.
            if (qAlpha(pixel) == 255)
                inks.insert(pixel);
        }
    QVERIFY2(inks.size() <= 12, qPrintable(QString::number(inks.size())));
}

void TestMainWindow::buttons_data()
{
    // The names are the object names by which the buttons are looked up, so renaming one in the
    // window breaks its row.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Button1") << "Button1"
                             << "&Solution" << QRect(131, 420, 75, 25);
    QTest::newRow("BTnouvelle") << "BTnouvelle"
                                << "Nouvelle &partie niveau 1" << QRect(213, 420, 130, 25);
    QTest::newRow("Button2") << "Button2"
                             << "&Nouvelle partie niveau 2" << QRect(349, 420, 130, 25);
    QTest::newRow("BTannul") << "BTannul"
                             << "&Annuler le dernier coup" << QRect(485, 420, 130, 25);
    QTest::newRow("BTQuitter") << "BTQuitter"
                               << "&Quitter" << QRect(621, 420, 75, 25);
}

void TestMainWindow::buttons()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    auto *b = form_->findChild<QPushButton *>(name);
    QVERIFY(b);
    QCOMPARE(b->text(), caption);
    QCOMPARE(b->geometry(), geometry);
}

void TestMainWindow::focusOrder()
{
    TForm1 &f = *form_;
    QList<QWidget *> order;
    // The focus chain is a ring, so the walk may start anywhere. Quitter comes first here because
    // the expected list begins with it.
    QWidget *w = f.BTQuitter;
    for (int i = 0; i < 5; ++i) {
        order << w;
        // Steps at least once, then passes over everything that is not a push button, such as the
        // sprites or the table. It ends in any case, because the ring leads back to the button it
        // started from.
        do
            w = w->nextInFocusChain();
        while (!qobject_cast<QPushButton *>(w));
    }
    // This is not the order on screen, where the buttons run from left to right as Button1,
    // BTnouvelle, Button2, BTannul, BTQuitter.
    QCOMPARE(order, (QList<QWidget *>{f.BTQuitter, f.BTannul, f.BTnouvelle, f.Button1, f.Button2}));
}

void TestMainWindow::menus_data()
{
    // Each item is written as its caption, a bar and its shortcut, with "-" for a separator.
    // "&Quitter|" is therefore an item with no shortcut, and its empty end is checked as strictly
    // as a key would be.
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("Fichier") << "&Fichier"
                             << QStringList{"&Nouvelle &partie niveau 1|Ctrl+P",
                                            "&Nouvelle partie niveau 2|Ctrl+N",
                                            "Choisir une &donne...|",
                                            "Donne du &jour|",
                                            "Re&commencer la donne|Ctrl+R",
                                            "-",
                                            "&Ouvrir...|Ctrl+O",
                                            "&Enregistrer|Ctrl+S",
                                            "Enregister &sous...|",
                                            "-",
                                            "&Quitter|"};
    QTest::newRow("Options") << "&Options"
                             << QStringList{"&Son On Off|",
                                            "Sau&vegarde automatique|",
                                            "D&emander avant de quitter|",
                                            "-",
                                            "S&olution|",
                                            "&Rejouer solution en automate|F4",
                                            "-",
                                            "&Annuler dernier coup|",
                                            "Rétab&lir le coup|Ctrl+Y",
                                            "Annulations illi&mitées|",
                                            "Revenir au dernier coup &gagnable|Ctrl+Shift+I",
                                            "-",
                                            "Indi&cateur de solution|",
                                            "&Indice|Ctrl+I",
                                            "&Donnes gagnables seulement|",
                                            "-",
                                            "S&tatistiques...|",
                                            "-",
                                            "A&pparence|",
                                            "A&nimations|",
                                            "&Quatre couleurs|",
                                            "-",
                                            "Lang&ue|"};
    QTest::newRow("Aide") << "&Aide" << QStringList{"&Comment jouer...|", "&A propos...|"};
}

void TestMainWindow::menus()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, items);
    QMenu *m = nullptr;
    // Menus are found by caption, ampersand included. One that was renamed leaves m null and stops
    // the test at the check below.
    for (QAction *a : form_->menuBar()->actions())
        if (a->text() == menu)
            m = a->menu();
    QVERIFY(m);
    QStringList actual;
    for (QAction *a : m->actions())
        actual << (a->isSeparator() ? QStringLiteral("-") : a->text() + '|' + a->shortcut().toString());
    QCOMPARE(actual, items);
}

// The Options and Aide menus answer each letter with one item, in French and in English
// (the Fichier menu's captions are as the game always had them, "&Nouvelle" twice).
void TestMainWindow::menuMnemonicsAreUnique_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<bool>("english");
    QTest::newRow("Options") << "&Options" << false;
    QTest::newRow("Aide") << "&Aide" << false;
    QTest::newRow("Options, in English") << "&Options" << true;
    QTest::newRow("Help, in English") << "&Help" << true;
}

void TestMainWindow::menuMnemonicsAreUnique()
{
    QFETCH(QString, menu);
    QFETCH(bool, english);
    // The language is changed before the menu is looked up, because the captions change with it:
    // "&Aide" is found as "&Help".
    if (english)
        form_->MnuEnglish->trigger();
    // Runs however the test ends, including the early return of a failed check, so that French is
    // put back in every case.
    const auto french = qScopeGuard([this] { form_->MnuFrancais->trigger(); });
    QMenu *m = nullptr;
    for (QAction *a : form_->menuBar()->actions())
        if (a->text() == menu)
            m = a->menu();
    QVERIFY(m);
    QStringList seen;
    for (QAction *a : m->actions()) {
        if (a->isSeparator())
            continue;
        // The ampersand must exist and have a character after it, or the letter taken next would
        // be empty.
        const qsizetype at = a->text().indexOf(u'&');
        QVERIFY2(at >= 0 && at + 1 < a->text().size(), qPrintable(a->text()));
        // In lower case, since the keyboard makes no difference: "&Son On Off" gives s and
        // "S&tatistiques..." gives t, where "&Statistiques..." would clash with the first.
        const QString letter = a->text().mid(at + 1, 1).toLower();
        QVERIFY2(!seen.contains(letter), qPrintable(a->text()));
        seen << letter;
    }
}

void TestMainWindow::exclusiveChoicesAreRadioItems()
{
    // One of several, drawn as radio buttons: the looks and the languages alike.
    const QList<QList<QAction *>> choices{{form_->MnuClassique, form_->MnuModerne, form_->MnuSombre},
                                          {form_->MnuFrancais, form_->MnuEnglish}};
    for (const QList<QAction *> &choice : choices) {
        // The group is taken from the first action and every other must share it. Two separate
        // exclusive groups would each look right and still allow two choices at once.
        QActionGroup *group = choice.front()->actionGroup();
        QVERIFY(group);
        QVERIFY(group->isExclusive());
        for (QAction *a : choice)
            QCOMPARE(a->actionGroup(), group);
    }
    // The greying of a long operation still reaches them, through their submenus.
    form_->DisableGameControls();
    // The items themselves are not disabled one by one: greying the action that opens the submenu
    // puts all of them out of reach.
    QVERIFY(!form_->MnuLangue->menuAction()->isEnabled());
    QVERIFY(!form_->MnuApparence->menuAction()->isEnabled());
    form_->EnableGameControls();
    QVERIFY(form_->MnuLangue->menuAction()->isEnabled());
}

void TestMainWindow::spritesNamesTagsAndGeometry()
{
    TForm1 &f = *form_;
    for (int s = 1; s <= 52; ++s) {
        // Looked up by object name and then compared with Sprite(s), so the name, the tag and the
        // index all have to point to the same object.
        CardSprite *sprite = f.TableArea()->findChild<CardSprite *>(QStringLiteral("Image_%1").arg(s));
        QVERIFY(sprite);
        QCOMPARE(sprite, f.Sprite(s));
        QCOMPARE(sprite->Tag(), s);
        const SlotPlace p = SlotGeometry(s);
        QCOMPARE(sprite->geometry(), QRect(p.left, p.top, 71, 96));
    }
    // The loop above compares the sprites with SlotGeometry itself and would follow any change
    // made there. These fixed numbers are what holds the layout in place.
    QCOMPARE(SlotGeometry(1).left, 50);
    QCOMPARE(SlotGeometry(43).left, 659);
    QCOMPARE(SlotGeometry(6).top, 160);
    QCOMPARE(SlotGeometry(49).left, 224);
    QCOMPARE(SlotGeometry(52).left, 485);
    QCOMPARE(SlotGeometry(52).top, 276);
    // Slots run from 1 to 52, and just outside either end the answer is null, which callers can
    // test for.
    QVERIFY(!f.Sprite(0));
    QVERIFY(!f.Sprite(53));
}

void TestMainWindow::stackingAndHitTesting_data() { AddHitTestRows(); }

void TestMainWindow::stackingAndHitTesting()
{
    QFETCH(QPoint, point);
    QFETCH(int, slot);
    form_->show();
    // childAt gives the topmost child at the point, so where cards overlap this checks the
    // stacking and not only the positions.
    auto *hit = qobject_cast<CardSprite *>(form_->TableArea()->childAt(point));
    QVERIFY(hit);
    QCOMPARE(hit->Tag(), slot);
    // A real click there reaches that card.
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(form_->TableArea(), point));
    // Only a free card can be selected. For a covered one the test ends with the click having
    // reached the right sprite.
    if (form_->Board().sCarteLibre[slot])
        QCOMPARE(form_->Board().FirstSelectedSlot, slot);
}

void TestMainWindow::disableAndEnableControls()
{
    TForm1 &f = *form_;
    f.DisableGameControls();
    for (QPushButton *b : {f.BTnouvelle, f.BTannul, f.BTQuitter, f.Button1, f.Button2})
        QVERIFY(!b->isEnabled());
    for (QMenu *m : {f.MnuFichier, f.MnuOptions, f.MnuAide})
        QVERIFY(!m->menuAction()->isEnabled());
    // The face and the cards stay enabled, so the greying must be done control by control:
    // disabling their common parent would take them along.
    QVERIFY(f.tete->isEnabled());
    QVERIFY(f.Sprite(6)->isEnabled());
    // Dealt before enabling, because EnableGameControls decides about the solution button from the
    // game in play: off after a deal without a known solution, on after DealLevel1.
    f.DealLevel2();
    f.EnableGameControls();
    QVERIFY(f.BTQuitter->isEnabled() && f.BTannul->isEnabled() && f.Button2->isEnabled());
    QVERIFY(!f.Button1->isEnabled());
    f.DealLevel1();
    f.EnableGameControls();
    QVERIFY(f.Button1->isEnabled());
    QVERIFY(f.MnuSon->isEnabled());
}

void TestMainWindow::shortcutsSilentWhileDisabled()
{
    TForm1 &f = *form_;
    f.show();
    // Shortcuts are only delivered in an active window, so without this wait the silence checked
    // below would prove nothing.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    int level2Deals = 0;
    int replays = 0;
    connect(f.Nouvellepartie1, &QAction::triggered, this, [&] { ++level2Deals; });
    connect(f.MnuRejouer, &QAction::triggered, this, [&] { ++replays; });
    QTest::keyClick(&f, Qt::Key_N, Qt::ControlModifier);
    // Shows first that the shortcut works, so that the unchanged count further down comes from the
    // disabling and not from a key that never arrived.
    QCOMPARE(level2Deals, 1);
    f.DealLevel1(); // F4 would act in a game with a known solution
    f.DisableGameControls();
    QTest::keyClick(&f, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(&f, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(&f, Qt::Key_F4);
    QCOMPARE(level2Deals, 1);
    QCOMPARE(replays, 0);
    f.EnableGameControls();
    QTest::keyClick(&f, Qt::Key_N, Qt::ControlModifier);
    // Two and not more: the shortcut is back, and the press made while it was disabled has not
    // been saved up.
    QCOMPARE(level2Deals, 2);
}

void TestMainWindow::optionsMenuFollowsKnownSolution()
{
    TForm1 &f = *form_;
    f.DealLevel2();
    // The items are brought up to date when the menu is about to open, so the signal is sent by
    // hand. Without it they would still show the state of the game before.
    emit f.MnuOptions->aboutToShow();
    QVERIFY(!f.Solution1->isEnabled());
    QVERIFY(!f.MnuRejouer->isEnabled());
    f.DealLevel1();
    emit f.MnuOptions->aboutToShow();
    QVERIFY(f.Solution1->isEnabled());
    QVERIFY(f.MnuRejouer->isEnabled());
}

void TestMainWindow::escapeClosesTheWindow()
{
    TForm1 &f = *form_;
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // Sent to a button and not to the window, so that Escape has to work from a control inside it
    // as well.
    QTest::keyClick(f.Button2, Qt::Key_Escape);
    QTRY_VERIFY(!f.isVisible());
}

void TestMainWindow::closeRefusedDuringReplay()
{
    TForm1 &f = *form_;
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // A replay under way: its steps wait on the clock.
    f.DealLevel1();
    // Must be set before the replay starts: its steps are then held back until RunPending, and the
    // replay is still under way when the window is asked to close.
    clock_.deferred = true;
    f.ReplaySolution();
    QVERIFY(f.Played().ReplayRunning());
    QString shown;
    // Queued before close() is called, because the message box may hold up that call until it is
    // answered. The timer then fires from the box's own event loop.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box) {
            // The text is copied before the box is accepted, as the box may be gone by the time it
            // is compared.
            shown = box->windowTitle() + '|' + box->text();
            box->accept();
        }
    });
    QVERIFY(!f.close());
    QVERIFY(f.isVisible());
    QTRY_VERIFY(!shown.isEmpty());
    QCOMPARE(shown,
             QStringLiteral("Vellomar|Procédure 'Rejouer en automate' en cours\r\n"
                            "Appuyez sur 'Ok' puis sur 'F2' pour interrompre."));
    // The replay plays on to its win, whose notice ends it once closed.
    clock_.RunPending();
    // The win notice is another modal box. It is waited for here and accepted next, and only then
    // can the replay be seen to have ended.
    QTRY_VERIFY(QApplication::activeModalWidget());
    qobject_cast<QMessageBox *>(QApplication::activeModalWidget())->accept();
    QTRY_VERIFY(!f.Played().ReplayRunning());
}

void TestMainWindow::freeCardSpritesDestroysThem()
{
    TForm1 &f = *form_;
    f.FreeCardSprites();
    QVERIFY(f.TableArea()->findChildren<CardSprite *>().size() == 1); // only the template
    // SpriteCount therefore cannot tell whether the sprites exist; a null Sprite(s) can.
    QCOMPARE(f.SpriteCount(), 52);                                    // the count is left as it was
    QVERIFY(!f.Sprite(6));
    // A deal while the table has no sprites plays on nothing, and nothing breaks.
    f.DealLevel2();
    f.DealLevel1();
    QVERIFY(!f.Sprite(6));
    // Still one after two deals: dealing does not make sprites, and only CreateCardSprites brings
    // them back.
    QVERIFY(f.TableArea()->findChildren<CardSprite *>().size() == 1);
    f.CreateCardSprites();
    QVERIFY(f.Sprite(6));
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
