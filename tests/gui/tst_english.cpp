// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game in English, chosen by the player: a walk through every window, menu and
// notice finds no French source text left, the cards are named in English for a
// screen reader, and French comes back exactly as it was. The key "Langue": stored,
// read back, French for an unknown value, and --lang for one run without writing
// it. With no key, French whatever the locale, Qt's file dialogs included.
#include "art/ModernCardArt.h"
#include "art/PictureSet.h"
#include "cards/Ucartes.h"
#include "language/GameLanguage.h"
#include "language/Translated.h"
#include "persistence/IniFile.h"
#include "support/Boards.h"
#include "support/SettingsFiles.h"
#include "support/TableWindows.h"
#include "table/CardSprite.h"
#include "windows/ChooseDealDialog.h"
#include "windows/GameFileCommands.h"
#include "windows/HelpWindow.h"
#include "windows/StatisticsWindow.h"
#include <QAbstractButton>
#include <QAccessible>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QXmlStreamReader>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

Q_DECLARE_METATYPE(Language)

namespace {

// Every text a window shows or tells a screen reader, keyed by where it is, so that
// two walks of the same windows can be compared text by text. (The help's topics are
// its file's, in the file of each language.)
using ScreenTexts = QMap<QString, QString>;

// Where an object is: its name (or class) and its rank among its like, from the window down.
QString PathOf(const QObject *o, const QObject *window)
{
    QStringList steps;
    for (; o && o != window; o = o->parent()) {
        const QString name =
            o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
        int rank = 0;
        if (o->parent())
            for (const QObject *sibling : o->parent()->children()) {
                if (sibling == o)
                    break;
                rank += sibling->objectName() == o->objectName()
                    && qstrcmp(sibling->metaObject()->className(), o->metaObject()->className()) == 0;
            }
        steps.prepend(name + u'#' + QString::number(rank));
    }
    steps.prepend(window->objectName());
    return steps.join(u'/');
}

// Whether the object lies in a window of its own inside `window` (the solution window
// and the dialogs belong to the main window): that one is walked on its own. Menus,
// windows of their own as well, are the window's.
bool InAnotherWindow(const QObject *o, const QWidget *window)
{
    for (; o && o != window; o = o->parent())
        if (auto *w = qobject_cast<const QWidget *>(o); w && w->isWindow() && !qobject_cast<const QMenu *>(w))
            return true;
    return false;
}

void AddTexts(ScreenTexts &texts, QWidget *window)
{
    QList<QObject *> objects{window};
    for (QObject *o : window->findChildren<QObject *>())
        if (!InAnotherWindow(o, window))
            objects << o;
    for (QObject *o : objects) {
        const QString where = PathOf(o, window);
        auto add = [&](const char *what, const QString &text) {
            if (!text.isEmpty())
                texts.insert(where + u'/' + QLatin1String(what), text);
        };
        if (auto *a = qobject_cast<QAction *>(o)) {
            add("text", a->text());
            continue;
        }
        auto *w = qobject_cast<QWidget *>(o);
        if (!w)
            continue;
        if (w->isWindow())
            add("title", w->windowTitle());
        add("accessibleName", w->accessibleName());
        add("accessibleDescription", w->accessibleDescription());
        add("toolTip", w->toolTip());
        if (auto *label = qobject_cast<QLabel *>(w))
            add("label", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            add("button", button->text());
        if (auto *box = qobject_cast<QGroupBox *>(w))
            add("group", box->title());
        if (auto *menu = qobject_cast<QMenu *>(w))
            add("menu", menu->title());
    }
}

QString SourceFolder() { return QStringLiteral(VELLOMAR_SOURCE_DIR); }

// The French texts whose English differs, from the catalogue: as written, without
// their shortcut marks, and as patterns where they take values ("Niveau %1").
struct FrenchTexts {
    QSet<QString> plain;
    QList<QRegularExpression> patterns;

    bool Holds(const QString &text) const
    {
        if (plain.contains(text))
            return true;
        for (const QRegularExpression &p : patterns)
            if (p.match(text).hasMatch())
                return true;
        return false;
    }
};

const FrenchTexts &Catalogue()
{
    static const FrenchTexts french = [] {
        FrenchTexts f;
        QFile file(SourceFolder() + QStringLiteral("/translations/vellomar_en.ts"));
        if (!file.open(QIODevice::ReadOnly))
            return f;
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            if (!xml.readNextStartElement())
                continue;
            if (xml.name() == u"source") {
                source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (xml.name() == u"translation") {
                const QString english = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (english == source)
                    continue;
                QString stripped = source, englishStripped = english;
                stripped.remove(QRegularExpression(QStringLiteral("&(?=\\S)")));
                englishStripped.remove(QRegularExpression(QStringLiteral("&(?=\\S)")));
                if (stripped == englishStripped)
                    continue; // the same word, its shortcut elsewhere ("A&nimations", "&Animations")
                if (source.contains(QRegularExpression(QStringLiteral("%\\d")))) {
                    QString pattern = QRegularExpression::escape(stripped);
                    pattern.replace(QRegularExpression(QStringLiteral("%\\d")), QStringLiteral(".+"));
                    f.patterns << QRegularExpression(u'^' + pattern + u'$');
                } else {
                    f.plain << source << stripped;
                }
            }
        }
        return f;
    }();
    return french;
}

// The texts still in French, with where they are.
QStringList FrenchLeft(const ScreenTexts &texts)
{
    QStringList left;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        QString stripped = it.value();
        stripped.remove(QRegularExpression(QStringLiteral("&(?=\\S)")));
        if (Catalogue().Holds(it.value()) || Catalogue().Holds(stripped))
            left << it.key() + QStringLiteral(": ") + it.value();
    }
    return left;
}

// The width each text needs and the width it has, for the buttons and labels of a window.
struct Room {
    int needed = 0, given = 0;
};
using Rooms = QMap<QString, Room>;

void AddRooms(Rooms &rooms, QWidget *window)
{
    int index = 0;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        ++index;
        const bool text = (qobject_cast<QAbstractButton *>(w) && !qobject_cast<QAbstractButton *>(w)->text().isEmpty())
            || (qobject_cast<QLabel *>(w) && !qobject_cast<QLabel *>(w)->text().isEmpty());
        if (text && w->isVisibleTo(window))
            rooms.insert(window->objectName() + u'/' + QString::number(index) + u'/' + w->objectName(),
                         {w->sizeHint().width(), w->width()});
    }
}

// A help file beside the program under test.
QString HelpFile(const QString &name) { return QDir(qEnvironmentVariable("VELLOMAR_TEST_BIN_DIR")).filePath(name); }

QAccessibleInterface *Of(QObject *o) { return QAccessible::queryAccessibleInterface(o); }

// What the settings file holds under Form1, Langue; nothing when there is no such key.
std::optional<QString> StoredKey(const QString &path)
{
    const IniFile ini(path);
    if (!ini.HasKey(QStringLiteral("Form1"), QStringLiteral("Langue")))
        return std::nullopt;
    return ini.ReadString(QStringLiteral("Form1"), QStringLiteral("Langue"));
}

} // namespace

class TestEnglish : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A screen reader asks: the cards answer with their names.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY2(!Catalogue().plain.isEmpty(), "the catalogue could not be read");
    }
    void init()
    {
        SetGameLanguage(Language::French);
        t_.Init();
    }
    void cleanup()
    {
        t_.Cleanup();
        SetGameLanguage(Language::French);
        QLocale::setDefault(QLocale::c());
    }

    void everyWindowInEnglishAndBackInFrench();
    void englishFitsWhereFrenchFits();
    void noticesAndQuestionsInEnglish();
    void cardsNamedInEnglish_data();
    void cardsNamedInEnglish();
    void cardsLetteredInTheLanguage_data();
    void cardsLetteredInTheLanguage();
    void helpFollowsTheLanguage();
    void languageKey_data();
    void languageKey();
    void langOptionForOneRun();
    void frenchWithoutKeyWhateverTheLocale_data();
    void frenchWithoutKeyWhateverTheLocale();

private:
    // The windows on a level-1 game in progress, its solution shown, with that key "Langue".
    void Open(const QString &langue = {}, std::optional<Language> run = {})
    {
        MainWindowSettings s;
        s.sauvAuto = true;
        s.langue = langue.toStdString();
        BoardState board = HandDealtLevel1Board();
        SaveUndoCopy(board);
        QVERIFY(SaveMainSettings(t_.SettingsFile(), s, board, nullptr));
        if (!run) {
            t_.Open();
        } else {
            // As main does with --lang: the seams carry the language of the run.
            TableSeams seams = SeamsFor(&t_.clock, &t_.random, t_.SettingsFile());
            t_.sounds.Into(seams);
            seams.language = run;
            t_.w = std::make_unique<Windows>(seams);
        }
    }
    // Every window of the game, each shown once so that it has all its texts.
    ScreenTexts WalkAllWindows()
    {
        Windows &w = *t_.w;
        QCoreApplication::processEvents(); // the windows hear of a change of language
        ScreenTexts texts;
        w.form1.MnuSon->setChecked(false);
        // First: made on first use, the statistics window is one of the main window's children after.
        t_.answerer->Expect([&](QWidget *statistics) {
            AddTexts(texts, statistics);
            statistics->close();
        });
        w.form1.MnuStatistiquesClick();
        t_.Settle();
        AddTexts(texts, &w.form1);
        AddTexts(texts, &w.form2);
        w.form3.ShowOrRaise();
        AddTexts(texts, &w.form3);
        w.form3.hide();
        AddTexts(texts, &w.temporise);
        // The help window's own words (the file's are the help's, see helpFollowsTheLanguage).
        HelpWindow help(HelpFile(QStringLiteral("vellomar.HLP")), &w.form1);
        AddTexts(texts, &help);
        ChooseDealDialog choose(&w.form1);
        choose.setObjectName(QStringLiteral("ChoisirDonne"));
        AddTexts(texts, &choose);
        return texts;
    }

    TableWindows t_{29};
};

void TestEnglish::everyWindowInEnglishAndBackInFrench()
{
    Open();
    TForm1 &f = t_.w->form1;
    const ScreenTexts french = WalkAllWindows();
    QVERIFY(french.contains(QStringLiteral("Form1/title")));
    QVERIFY2(FrenchLeft(french).size() > 40, "the walk does not see the French texts it looks for");

    f.MnuEnglish->trigger();
    QCOMPARE(GameLanguage(), Language::English);
    QVERIFY(f.MnuEnglish->isChecked());
    QVERIFY(!f.MnuFrancais->isChecked());
    const ScreenTexts english = WalkAllWindows();
    const QStringList left = FrenchLeft(english);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
    // The same places hold texts: none went missing in English.
    QCOMPARE(english.keys(), french.keys());
    QCOMPARE(f.MnuOptions->title(), QStringLiteral("&Options"));
    QCOMPARE(f.BTannul->text(), QStringLiteral("&Undo the last move"));
    QCOMPARE(f.MnuLangue->title(), QStringLiteral("&Language"));
    // Each language keeps its own name, whatever the language shown.
    QCOMPARE(f.MnuFrancais->text(), QStringLiteral("&Français"));
    QCOMPARE(f.MnuEnglish->text(), QStringLiteral("&English"));
    QCOMPARE(english.value(QStringLiteral("Form3/title")), QStringLiteral("Solution"));
    QVERIFY(t_.w->form3.ListingText().contains(QStringLiteral(" of ")));
    // A screen reader hears the cards in English, at once.
    int king = 0;
    for (int slot = 1; slot <= SlotCount; ++slot)
        if (f.Board().nCardArray[slot] == 52)
            king = slot;
    QVERIFY(king != 0);
    QCOMPARE(Of(f.Sprite(king))->text(QAccessible::Name), QStringLiteral("King of Spades"));
    QVERIFY2(Of(f.Sprite(king))
                 ->text(QAccessible::Description)
                 .contains(QRegularExpression(QStringLiteral("^(column \\d, card \\d|reserve \\d), (free|covered)$"))),
             qPrintable(Of(f.Sprite(king))->text(QAccessible::Description)));
    QCOMPARE(Of(f.TableArea())->text(QAccessible::Name), QStringLiteral("Game table"));

    f.MnuFrancais->trigger();
    QCOMPARE(GameLanguage(), Language::French);
    const ScreenTexts again = WalkAllWindows();
    for (auto it = french.cbegin(); it != french.cend(); ++it)
        QCOMPARE(again.value(it.key()), it.value());
    QCOMPARE(again.size(), french.size());
    QCOMPARE(f.BTannul->text(), QStringLiteral("&Annuler le dernier coup"));
    QCOMPARE(Of(f.Sprite(king))->text(QAccessible::Name), QStringLiteral("Roi de Pique"));
}

// A text that fitted in French fits in English: in the main window at its design size
// and at its smallest, in the solution window and in the delay dialog.
void TestEnglish::englishFitsWhereFrenchFits()
{
    Open();
    Windows &w = *t_.w;
    w.form3.ShowOrRaise();
    w.temporise.show();
    auto measure = [&w] {
        QCoreApplication::processEvents();
        Rooms rooms;
        for (const QSize size : {QSize(800, 570), w.form1.minimumSize()}) {
            w.form1.resize(size);
            QCoreApplication::processEvents();
            Rooms atSize;
            AddRooms(atSize, &w.form1);
            for (auto it = atSize.cbegin(); it != atSize.cend(); ++it)
                rooms.insert(QStringLiteral("%1x%2 ").arg(size.width()).arg(size.height()) + it.key(), it.value());
        }
        AddRooms(rooms, &w.form3);
        AddRooms(rooms, &w.temporise);
        return rooms;
    };
    const Rooms french = measure();
    QVERIFY(french.size() > 10);
    w.form1.MnuEnglish->trigger();
    const Rooms english = measure();
    QCOMPARE(english.keys(), french.keys());
    QStringList cut;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        const Room before = french.value(it.key());
        if (it->needed > it->given && before.needed <= before.given)
            cut << QStringLiteral("%1: needs %2, has %3").arg(it.key()).arg(it->needed).arg(it->given);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    w.temporise.hide();
    w.form3.hide();
}

void TestEnglish::noticesAndQuestionsInEnglish()
{
    Open(QStringLiteral("en"));
    TForm1 &f = t_.w->form1;
    QCOMPARE(GameLanguage(), Language::English);
    const QString missing = t_.dir->filePath(QStringLiteral("absente.vlm"));
    t_.answerer->Expect([](QWidget *box) { box->close(); });
    f.OpenGameFile(missing);
    t_.Settle();
    QCOMPARE(Log.filter(QStringLiteral("box ")),
             QStringList{QStringLiteral("box Vellomar|The file %1 does not exist.").arg(missing.toLower())});

    // Questions: their words and their buttons.
    QStringList buttons;
    auto answerNo = [&buttons](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        for (QAbstractButton *b : box->buttons())
            buttons << b->text();
        box->reject();
    };
    Log.clear();
    std::optional<bool> overwrite, clear;
    t_.answerer->Expect(answerNo);
    GameFileCommands::AskOverwrite(&f, QStringLiteral("/tmp/Partie.vlm"), [&](bool yes) { overwrite = yes; });
    QTRY_VERIFY(overwrite.has_value());
    QVERIFY(!*overwrite);
    t_.answerer->Expect(answerNo);
    StatisticsWindow::AskClear(&f, [&](bool yes) { clear = yes; });
    QTRY_VERIFY(clear.has_value());
    QVERIFY(!*clear);
    QCOMPARE(Log,
             (QStringList{
                 QStringLiteral("box Confirmation|The file /tmp/partie.vlm already exists.\r\nDo you want to "
                                "overwrite it?"),
                 QStringLiteral("box Confirmation|Reset the statistics of both levels?"),
             }));
    QCOMPARE(buttons, (QStringList{"&Yes", "&No", "&Yes", "&No"}));

    // The status line and the deal's number under the table.
    f.DealNumbered(1234567, 2);
    QCOMPARE(f.NumeroDonne->text(), QStringLiteral("Deal no. 1,234,567"));
    QCOMPARE(f.NumeroDonne->accessibleName(), QStringLiteral("Deal number"));
}

void TestEnglish::cardsNamedInEnglish_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");
    QTest::newRow("ace") << 1 << "Ace of Clubs"
                         << "As de Trèfle";
    QTest::newRow("number") << 23 << "10 of Diamonds"
                            << "10 de Carreau";
    QTest::newRow("jack") << 37 << "Jack of Hearts"
                          << "Valet de Coeur";
    QTest::newRow("queen") << 25 << "Queen of Diamonds"
                           << "Dame de Carreau";
    QTest::newRow("king") << 52 << "King of Spades"
                          << "Roi de Pique";
    QTest::newRow("joker") << int(RedJoker) << "??? Joker"
                           << "??? Joker";
    QTest::newRow("no card") << 0 << "??? Unknown"
                             << "??? Inconnu";
}

void TestEnglish::cardsNamedInEnglish()
{
    QFETCH(int, code);
    QFETCH(QString, english);
    QFETCH(QString, french);
    SetGameLanguage(Language::English);
    QCOMPARE(Translated(CardName(CardCode(code))), english);
    SetGameLanguage(Language::French);
    QCOMPARE(Translated(CardName(CardCode(code))), french);
}

// The table's court cards read J, Q, K once English is chosen, at once and in every look,
// and V, D, R again in French; a number card is the same in both.
void TestEnglish::cardsLetteredInTheLanguage_data()
{
    QTest::addColumn<int>("look");
    QTest::newRow("classique") << int(Look::Classic);
    QTest::newRow("moderne") << int(Look::Modern);
    QTest::newRow("sombre") << int(Look::Dark);
}

void TestEnglish::cardsLetteredInTheLanguage()
{
    QFETCH(int, look);
    Open();
    TForm1 &f = t_.w->form1;
    f.SetLook(Look(look));
    t_.Settle();
    int court = 0, number = 0;
    for (int slot = 1; slot <= SlotCount && (!court || !number); ++slot) {
        const int code = f.Sprite(slot)->PictureId();
        if (code >= 1 && code <= 52 && !f.Sprite(slot)->isHidden())
            ((code - 1) % 13 >= 10 ? court : number) = slot;
    }
    QVERIFY(court && number);
    const auto expected = [&](int slot, IndexLetters letters) {
        const CardSprite *sprite = f.Sprite(slot);
        const std::optional<ModernDeck> deck = ModernDeckOf(f.TableLookNow(), letters);
        const QImage image = deck ? ModernPicture(sprite->PictureId(), sprite->PictureRatio(), *deck)
                                  : PicturePixmap(sprite->PictureId(), sprite->PictureRatio(), letters).toImage();
        return image.convertToFormat(sprite->Picture().format());
    };
    const QImage frenchCourt = f.Sprite(court)->Picture();
    const QImage frenchNumber = f.Sprite(number)->Picture();
    QCOMPARE(frenchCourt, expected(court, IndexLetters::French));

    f.MnuEnglish->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(f.Sprite(court)->Picture(), expected(court, IndexLetters::English));
    QVERIFY(f.Sprite(court)->Picture() != frenchCourt);
    QCOMPARE(f.Sprite(number)->Picture(), frenchNumber);

    f.MnuFrancais->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(f.Sprite(court)->Picture(), frenchCourt);
}

// The help window speaks the language installed; the main window gives it the help
// file of that language (vellomar_en.HLP in English), on the same topic.
void TestEnglish::helpFollowsTheLanguage()
{
    HelpWindow help(HelpFile(QStringLiteral("vellomar.HLP")));
    help.ShowTopic(105);
    QCOMPARE(help.windowTitle(), QStringLiteral("Aide de Vellomar"));
    const QString french = help.Browser()->toPlainText();
    QVERIFY(french.contains(QStringLiteral("Comment jouer")));
    const QStringList anchors = help.TopicAnchors();

    SetGameLanguage(Language::English);
    QCoreApplication::processEvents();
    QCOMPARE(help.windowTitle(), QStringLiteral("Vellomar Help"));
    help.SetHelpFile(HelpFile(QStringLiteral("vellomar_en.HLP")));
    QCOMPARE(help.CurrentAnchor(), QStringLiteral("t105"));
    // The same topics, in the same order, each in English.
    QCOMPARE(help.TopicAnchors(), anchors);
    QCOMPARE(help.Topics()->count(), anchors.size());
    QCOMPARE(help.Topics()->item(help.TopicAnchors().indexOf(QStringLiteral("t105")))->text(),
             QStringLiteral("How to play"));
    const QString english = help.Browser()->toPlainText();
    QVERIFY(!english.contains(QStringLiteral("Comment jouer")));
    QVERIFY(english.contains(QStringLiteral("Options, \"Language\"")));

    SetGameLanguage(Language::French);
    QCoreApplication::processEvents();
    help.SetHelpFile(HelpFile(QStringLiteral("vellomar.HLP")));
    QCOMPARE(help.windowTitle(), QStringLiteral("Aide de Vellomar"));
    QCOMPARE(help.CurrentAnchor(), QStringLiteral("t105"));
    QCOMPARE(help.Browser()->toPlainText(), french);
}

void TestEnglish::languageKey_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<Language>("shown");
    QTest::newRow("absent") << QString() << Language::French;
    QTest::newRow("French") << "fr" << Language::French;
    QTest::newRow("English") << "en" << Language::English;
    QTest::newRow("unknown") << "de" << Language::French;
    QTest::newRow("not lower case") << "EN" << Language::French;
}

void TestEnglish::languageKey()
{
    QFETCH(QString, stored);
    QFETCH(Language, shown);
    Open(stored);
    TForm1 &f = t_.w->form1;
    QCOMPARE(GameLanguage(), shown);
    QCOMPARE(f.MnuEnglish->isChecked(), shown == Language::English);
    QCOMPARE(f.BTQuitter->text(), shown == Language::English ? QStringLiteral("&Quit") : QStringLiteral("&Quitter"));

    // Written as it was read, an unknown value included; never added while nothing was chosen.
    t_.w.reset();
    const std::optional<QString> kept = StoredKey(t_.SettingsFile());
    QCOMPARE(kept.has_value(), !stored.isEmpty());
    QCOMPARE(kept.value_or(QString()), stored);

    // Chosen in the menu: stored, and read back at the next start.
    Open(stored);
    t_.w->form1.MnuEnglish->trigger();
    t_.w.reset();
    QCOMPARE(StoredKey(t_.SettingsFile()), std::optional<QString>(QStringLiteral("en")));
    SetGameLanguage(Language::French);
    t_.Open();
    QCOMPARE(GameLanguage(), Language::English);
    t_.w->form1.MnuFrancais->trigger();
    t_.w.reset();
    QCOMPARE(StoredKey(t_.SettingsFile()), std::optional<QString>(QStringLiteral("fr")));
}

void TestEnglish::langOptionForOneRun()
{
    // --lang en over a stored French, and --lang fr over a stored English: neither is written.
    for (const auto &[stored, run] :
         {std::pair{QStringLiteral("fr"), Language::English}, std::pair{QStringLiteral("en"), Language::French}}) {
        Open(stored, run);
        QCOMPARE(GameLanguage(), run);
        QCOMPARE(t_.w->form1.MnuEnglish->isChecked(), run == Language::English);
        t_.w.reset();
        QCOMPARE(StoredKey(t_.SettingsFile()), std::optional<QString>(stored));
    }
    // With no key at all, none appears.
    QFile::remove(t_.SettingsFile());
    Open(QString(), Language::English);
    t_.w.reset();
    QCOMPARE(StoredKey(t_.SettingsFile()), std::nullopt);
}

void TestEnglish::frenchWithoutKeyWhateverTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
}

void TestEnglish::frenchWithoutKeyWhateverTheLocale()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    // As main starts: French until the settings say otherwise.
    SetGameLanguage(Language::English);
    SetGameLanguage(Language::French);
    Open();
    TForm1 &f = t_.w->form1;
    QCOMPARE(GameLanguage(), Language::French);
    QCOMPARE(f.MnuFichier->title(), QStringLiteral("&Fichier"));
    QCOMPARE(Translated(CardName(52)), QStringLiteral("Roi de Pique"));

    // The game's file dialog, with Qt's own words in French; in English once English is chosen.
    auto openDialogTexts = [this, &f] {
        QStringList texts;
        t_.answerer->Expect([&texts](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            QVERIFY(dialog);
            texts << dialog->windowTitle();
            auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QVERIFY(box);
            // Without the shortcut marks, which Qt sets or not by platform.
            for (const auto which : {QDialogButtonBox::Open, QDialogButtonBox::Cancel})
                texts << box->button(which)->text().remove(u'&');
            dialog->reject();
        });
        f.FileCommands().Open();
        [[maybe_unused]] const bool answered =
            QTest::qWaitFor([this] { return t_.answerer->Pending() == 0 && !QApplication::activeModalWidget(); });
        return texts;
    };
    QCOMPARE(openDialogTexts(), (QStringList{"Ouvrir", "Ouvrir", "Annuler"}));
    f.MnuEnglish->trigger();
    QCoreApplication::processEvents(); // the dialog kept from before hears of it
    QCOMPARE(openDialogTexts(), (QStringList{"Open", "Open", "Cancel"}));
}

QTEST_MAIN(TestEnglish)
#include "tst_english.moc"
