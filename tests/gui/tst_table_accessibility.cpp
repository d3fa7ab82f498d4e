// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table as a screen reader reads it, through Qt's accessibility: the cards
// with their names, places and states, the face, the controls, and the events
// that let a change be spoken.
#include "language/GameLanguage.h"
#include "language/Translated.h"
#include "persistence/SettingsFile.h"
#include "support/Boards.h"
#include "support/SettingsFiles.h"
#include "support/SolverBoards.h"
#include "support/TableClicks.h"
#include "support/TableWindows.h"
#include "table/CardSprite.h"
#include "table/FaceImage.h"
#include "table/ScaledTable.h"
#include "table/TableKeyboard.h"
#include "view/SlotDescription.h"
#include "windows/SolverStatus.h"
#include "windows/TForm1.h"
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

Q_DECLARE_METATYPE(Language)

namespace {

// The events Qt hands to the platform, as "<event> <object name>".
QStringList Events;
QAccessible::UpdateHandler PreviousHandler = nullptr;

void Record(QAccessibleEvent *event)
{
    const QObject *o = event->object();
    if (!o && event->accessibleInterface())
        o = event->accessibleInterface()->object();
    QString type;
    switch (event->type()) {
    case QAccessible::NameChanged: type = QStringLiteral("name"); break;
    case QAccessible::DescriptionChanged: type = QStringLiteral("description"); break;
    case QAccessible::StateChanged:
        type = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().selected ? QStringLiteral("selected")
                                                                                           : QStringLiteral("state");
        break;
    case QAccessible::ObjectHide: type = QStringLiteral("hide"); break;
    case QAccessible::ObjectShow: type = QStringLiteral("show"); break;
    case QAccessible::Focus: type = QStringLiteral("focus"); break;
    default: return;
    }
    Events << type + QLatin1Char(' ') + (o ? o->objectName() : QStringLiteral("?"));
}

QAccessibleInterface *Of(QObject *o) { return QAccessible::queryAccessibleInterface(o); }

} // namespace

class TestTableAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        PreviousHandler = QAccessible::installUpdateHandler(Record);
        // As when a screen reader comes: the platform's accessibility turned on.
        QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
    }
    void cleanupTestCase()
    {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(PreviousHandler);
    }
    void init() { t_.Init(); }
    void cleanup() { t_.Cleanup(); }

    void cardsNamedPlacedAndStated();
    void faceLineAndControls();
    void changesAreTold_data();
    void changesAreTold();
    void keyboardFocusIsTold();
    void pressIsAClick();
    void menusSaidWithoutMarks_data();
    void menusSaidWithoutMarks();

private:
    void Start(const BoardState &board)
    {
        MainWindowSettings s;
        s.sauvAuto = true;
        QVERIFY(SaveMainSettings(t_.SettingsFile(), s, board, nullptr));
        t_.Open();
        QCoreApplication::processEvents();
        Events.clear();
    }
    // The events a change sent, once the table has caught up with it, of the named objects only.
    QStringList Told(const QStringList &objects)
    {
        QCoreApplication::processEvents();
        QStringList told;
        for (const QString &e : Events)
            if (objects.contains(e.section(QLatin1Char(' '), 1)))
                told << e;
        Events.clear();
        return told;
    }
    TForm1 &Form() { return t_.w->form1; }
    TableWindows t_{13};
};

void TestTableAccessibility::cardsNamedPlacedAndStated()
{
    BoardState b = AcesPairBoard();
    b.nCardArray[52] = SpentReserveCard;
    b.sCarteLibre[52] = 0;
    SaveUndoCopy(b);
    Start(b);
    TForm1 &f = Form();
    QAccessibleInterface *table = Of(f.TableArea());
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Table de jeu"));
    int cards = 0;
    for (int i = 0; i < table->childCount(); ++i)
        cards += qobject_cast<CardSprite *>(table->child(i)->object()) && table->child(i)->object() != f.Image_0;
    QCOMPARE(cards, SlotCount);
    for (int s = 1; s <= SlotCount; ++s) {
        QAccessibleInterface *card = Of(f.Sprite(s));
        QVERIFY(card);
        QCOMPARE(card->role(), QAccessible::Button);
        QCOMPARE(card->parent()->object(), f.TableArea());
        QCOMPARE(card->text(QAccessible::Name), Translated(SlotName(f.Board(), s)));
        QCOMPARE(card->text(QAccessible::Description), Translated(SlotDescription(f.Board(), s)));
        QVERIFY(!card->state().invisible);
        QVERIFY(card->state().focusable);
    }
    QCOMPARE(Of(f.Sprite(6))->text(QAccessible::Name), QStringLiteral("As de Trèfle"));
    QCOMPARE(Of(f.Sprite(6))->text(QAccessible::Description), QStringLiteral("colonne 1, carte 6, libre"));
    QCOMPARE(Of(f.Sprite(5))->text(QAccessible::Name), QStringLiteral("5 de Trèfle"));
    QCOMPARE(Of(f.Sprite(5))->text(QAccessible::Description), QStringLiteral("colonne 1, carte 5, couverte"));
    QCOMPARE(Of(f.Sprite(49))->text(QAccessible::Name), QStringLiteral("10 de Pique"));
    QCOMPARE(Of(f.Sprite(49))->text(QAccessible::Description), QStringLiteral("réserve 1, libre"));
    QCOMPARE(Of(f.Sprite(52))->text(QAccessible::Name), QStringLiteral("Case vide"));
    QCOMPARE(Of(f.Sprite(52))->text(QAccessible::Description), QStringLiteral("réserve 4, déjà jouée"));
    // A selected card says so, in its state too.
    Click(f, 6);
    QCoreApplication::processEvents();
    QCOMPARE(Of(f.Sprite(6))->text(QAccessible::Description),
             QStringLiteral("colonne 1, carte 6, libre, sélectionnée"));
    QVERIFY(Of(f.Sprite(6))->state().selected);
    QVERIFY(!Of(f.Sprite(12))->state().selected);
    // A removed card is no longer shown.
    Click(f, 12);
    QCoreApplication::processEvents();
    QVERIFY(Of(f.Sprite(12))->state().invisible);
    QCOMPARE(Of(f.Sprite(12))->text(QAccessible::Name), QStringLiteral("Aucune carte"));
}

void TestTableAccessibility::faceLineAndControls()
{
    Start(AcesPairBoard());
    TForm1 &f = Form();
    QAccessibleInterface *face = Of(f.tete);
    QCOMPARE(face->role(), QAccessible::Graphic);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Visage"));
    QCOMPARE(face->text(QAccessible::Description), QStringLiteral("Une paire peut être retirée."));
    QAccessibleInterface *line = Of(f.Indicateur()->Line());
    QCOMPARE(line->text(QAccessible::Name), QStringLiteral("Indicateur de solution"));
    QCOMPARE(line->text(QAccessible::Description), f.Indicateur()->Line()->text());
    QVERIFY(!line->text(QAccessible::Description).isEmpty());
    // The buttons are read as they show, without the access key's ampersand.
    QCOMPARE(Of(f.BTQuitter)->text(QAccessible::Name), QStringLiteral("Quitter"));
    QCOMPARE(Of(f.BTannul)->text(QAccessible::Name), QStringLiteral("Annuler le dernier coup"));
    QCOMPARE(Of(f.Button2)->text(QAccessible::Name), QStringLiteral("Nouvelle partie niveau 2"));
    QCOMPARE(Of(f.BTnouvelle)->role(), QAccessible::Button);
    // No pair left: the face says so.
    cleanup();
    init();
    RecordingPort port;
    Start(BoardFromText("1 | 15"));
    QCOMPARE(Form().tete->PictureId(), SadFacePicture);
    QCOMPARE(Of(Form().tete)->text(QAccessible::Description),
             QStringLiteral("Plus aucune paire ne peut être retirée."));
}

void TestTableAccessibility::changesAreTold_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("objects");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("a selection") << "select" << QStringList{"Image_6", "Image_12", "Image_5"}
                                 << QStringList{"description Image_6", "selected Image_6"};
    QTest::newRow("a pair removed") << "pair" << QStringList{"Image_5", "Image_6", "Image_11", "Image_12"}
                                    << QStringList{
                                           "hide Image_6", "hide Image_12", "name Image_6", "description Image_6",
                                           "selected Image_6", "description Image_5", "description Image_11",
                                           "name Image_12", "description Image_12",
                                           // the focus follows the click, then goes to the card the pair uncovers
                                           "focus Image_12", "focus Image_11"};
    QTest::newRow("the pair put back") << "undo" << QStringList{"Image_5", "Image_6", "Image_11", "Image_12"}
                                       << QStringList{"show Image_12", "show Image_6", "name Image_6",
                                                      "description Image_6", "description Image_5",
                                                      "description Image_11", "name Image_12", "description Image_12",
                                                      // the focus leaves the card covered again for the free one
                                                      "focus Image_12"};
}

// What changes on the table is told: the selection, the cards that go and come back,
// the cards a pair uncovers.
void TestTableAccessibility::changesAreTold()
{
    QFETCH(QString, change);
    QFETCH(QStringList, objects);
    QFETCH(QStringList, told);
    Start(AcesPairBoard());
    TForm1 &f = Form();
    if (change == "undo") {
        Click(f, 6);
        Click(f, 12);
        Told(objects);
    }
    if (change == "select") {
        Click(f, 6);
    } else if (change == "pair") {
        Click(f, 6);
        Told(objects);
        Click(f, 12);
    } else {
        f.BTannul->click();
    }
    QStringList got = Told(objects);
    QStringList expected = told;
    // The order of the hide and show events is Qt's own; the table's own events follow in slot order.
    got.sort();
    expected.sort();
    QCOMPARE(got, expected);
}

void TestTableAccessibility::keyboardFocusIsTold()
{
    Start(AcesPairBoard());
    TForm1 &f = Form();
    QAccessibleInterface *table = Of(f.TableArea());
    QCOMPARE(table->focusChild(), Of(f.Sprite(6)));
    QVERIFY(Of(f.Sprite(6))->state().focused);
    QTest::keyClick(f.TableArea(), Qt::Key_Right);
    QCOMPARE(Told({"Image_6", "Image_12"}), QStringList{"focus Image_12"});
    QCOMPARE(table->focusChild(), Of(f.Sprite(12)));
    QVERIFY(Of(f.Sprite(12))->state().focused);
    QVERIFY(!Of(f.Sprite(6))->state().focused);
    // Back into the table from a button: the card, after the table itself.
    f.BTQuitter->setFocus(Qt::TabFocusReason);
    Events.clear();
    f.TableArea()->setFocus(Qt::BacktabFocusReason);
    QCOMPARE(Told({"Table", "Image_12"}).last(), QStringLiteral("focus Image_12"));
}

void TestTableAccessibility::pressIsAClick()
{
    Start(AcesPairBoard());
    TForm1 &f = Form();
    QAccessibleActionInterface *action = Of(f.Sprite(6))->actionInterface();
    QVERIFY(action);
    QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    action->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f.Board().FirstSelectedSlot, 6);
    Of(f.Sprite(12))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f.Board().nCardArray[12], NoCard);
    // A card no longer shown cannot be pressed.
    Of(f.Sprite(12))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Log, QStringList());
}

namespace {

// Every name under the interface, as a screen reader walks the tree, and the
// interfaces of the menu items met on the way.
void Walk(QAccessibleInterface *node, QStringList &names, QList<QAccessibleInterface *> &items, int depth = 0)
{
    if (!node || depth > 12)
        return;
    if (!node->text(QAccessible::Name).isEmpty())
        names << node->text(QAccessible::Name);
    if (node->role() == QAccessible::MenuItem)
        items << node;
    for (int i = 0; i < node->childCount(); ++i)
        Walk(node->child(i), names, items, depth + 1);
}

} // namespace

void TestTableAccessibility::menusSaidWithoutMarks_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("level1");
    QTest::newRow("French") << Language::French << QStringLiteral("Nouvelle partie niveau 1");
    QTest::newRow("English") << Language::English << QStringLiteral("New game, level 1");
}

// The menu bar, every menu and submenu, the buttons: no name carries a mark of the
// letter pressed with Alt, whatever the caption shows; the items keep their state,
// shortcut and press.
void TestTableAccessibility::menusSaidWithoutMarks()
{
    QFETCH(Language, language);
    QFETCH(QString, level1);
    Start(AcesPairBoard());
    TForm1 &f = Form();
    (language == Language::English ? f.MnuEnglish : f.MnuFrancais)->trigger();
    QCoreApplication::processEvents(); // the windows say their texts again
    QStringList names;
    QList<QAccessibleInterface *> items;
    Walk(Of(&f), names, items);
    f.MnuFrancais->trigger();
    QCoreApplication::processEvents();
    for (const QString &name : names)
        QVERIFY2(!name.contains(u'&'), qPrintable(name));
    QVERIFY(names.contains(level1));
    // Every item of every menu and submenu is there, each once.
    int actions = 0;
    QList<QMenu *> menus{f.MnuFichier, f.MnuOptions, f.MnuAide};
    while (!menus.isEmpty())
        for (QAction *a : menus.takeFirst()->actions()) {
            actions += a->isSeparator() ? 0 : 1;
            if (a->menu())
                menus << a->menu();
        }
    QCOMPARE(int(std::count_if(items.cbegin(), items.cend(),
                               [](QAccessibleInterface *i) { return i->parent()->role() == QAccessible::PopupMenu; })),
             actions);

    QAccessibleInterface *item = Of(f.Nouvellepartieniveau11);
    QVERIFY(item);
    QCOMPARE(item->role(), QAccessible::MenuItem);
    QCOMPARE(item->parent()->object(), static_cast<QObject *>(f.MnuFichier));
    QCOMPARE(item->text(QAccessible::Accelerator),
             QKeySequence(Qt::CTRL | Qt::Key_P).toString(QKeySequence::NativeText));
    QAccessibleInterface *sound = Of(f.MnuSon);
    QVERIFY(sound->state().checkable);
    QCOMPARE(bool(sound->state().checked), f.MnuSon->isChecked());
    QAccessibleInterface *file = Of(f.MnuFichier->menuAction());
    QCOMPARE(file->text(QAccessible::Name), QStringLiteral("Fichier"));
    QCOMPARE(file->parent()->object(), static_cast<QObject *>(f.menuBar()));
    QCOMPARE(file->childCount(), 1);
    QCOMPARE(file->child(0)->object(), static_cast<QObject *>(f.MnuFichier));
    QCOMPARE(file->text(QAccessible::Accelerator), QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + 'F');
    // Pressed as a screen reader presses it: the item acts.
    const bool before = f.MnuSon->isChecked();
    sound->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f.MnuSon->isChecked(), !before);
}

QTEST_MAIN(TestTableAccessibility)
#include "tst_table_accessibility.moc"
