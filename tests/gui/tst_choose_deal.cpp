// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Choisir une donne...": the field is checked when confirmed, each mistake said in
// its own words with the dialog kept open on it, and the deal asked for is dealt.
#include "base/ColourContrast.h"
#include "game/DealNumberInput.h"
#include "language/GameLanguage.h"
#include "language/Translated.h"
#include "support/TableWindows.h"
#include "windows/ChooseDealDialog.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextLayout>

// Drives the deal-number dialog both alone and through the main window's menu, using QtTest rows
// for the cases that vary. The first tests type into the field, confirm, and read back the
// message, the focus and the dialog's result. The later ones queue an answer for the dialog,
// trigger the menu action, let the windows settle and then look at the board. The installed
// language is global state shared between tests, so it is put back to French after each row.
Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(Look)

class TestChooseDeal : public QObject {
    Q_OBJECT
private slots:
    void init() { t_.Init(); }
    void cleanup()
    {
        // problemShownWhole installs English in some rows. QtTest runs a _data function before
        // init(), so its Translated() texts use whatever language the previous test left behind.
        SetGameLanguage(Language::French);
        t_.Cleanup();
    }
    void refusedNumbers_data();
    void refusedNumbers();
    void problemShownWhole_data();
    void problemShownWhole();
    void acceptedNumber();
    void dealsTheNumberAsked_data();
    void dealsTheNumberAsked();
    void cancelChangesNothing();

private:
    TableWindows t_{29};
};

void TestChooseDeal::refusedNumbers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    QTest::newRow("nothing") << "" << Translated(DealNumberProblemText(DealNumberProblem::Empty));
    QTest::newRow("letters") << "12a4" << Translated(DealNumberProblemText(DealNumberProblem::NotDigits));
    // A sign counts as a character that is not a digit, so "-3" is expected to give the digits
    // message and not the range one.
    QTest::newRow("a sign") << "-3" << Translated(DealNumberProblemText(DealNumberProblem::NotDigits));
    QTest::newRow("zero") << "0" << Translated(DealNumberProblemText(DealNumberProblem::OutOfRange));
    // One past 4294967295, the largest 32-bit unsigned value. It still has 10 digits, so it must
    // fail on its range and not on its length.
    QTest::newRow("past the last") << "4294967296" << Translated(DealNumberProblemText(DealNumberProblem::OutOfRange));
    // Pasted whole, never cut to a number that was not asked for ("42" + its spaces).
    const QString tooLong = QStringLiteral("Ce numéro est trop long : une donne a au plus 10 chiffres.");
    // Twenty-one characters in the field: cut anywhere within the spaces, the text would read as
    // 42 and a wrong deal would be accepted.
    QTest::newRow("a text longer than any number") << "42" + QString(18, u' ') + "9" << tooLong;
    // QLineEdit keeps 32767 characters by default. A field left at that limit would drop the final
    // 7 and leave a text that reads as plain 7.
    QTest::newRow("digits beyond Qt's own limit") << "7" + QString(40000, u' ') + "7" << tooLong;
}

void TestChooseDeal::refusedNumbers()
{
    QFETCH(QString, typed);
    QFETCH(QString, said);
    ChooseDealDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.NumberField->setText(typed);
    QTest::mouseClick(dialog.OkButton, Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    // Rejected is also the result of a dialog nobody has answered, so this shows only that OK did
    // not accept; the visibility check above shows that it did not close.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(dialog.Problem->isVisible());
    // Shown with its number kept on one line; read as written.
    QCOMPARE(QString(dialog.Problem->text()).replace(QChar(QChar::Nbsp), u' '), said);
    QCOMPARE(dialog.NumberField->accessibleDescription(), said);
    QVERIFY(dialog.NumberField->hasFocus());
}

// The expected sentences are spelled out here, since a text fetched through Translated() would be
// in the language installed when the rows are built, not in the row's own.
void TestChooseDeal::problemShownWhole_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<Look>("look");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    const Language french = Language::French, english = Language::English;
    QTest::newRow("0 in French") << french << Look::Classic << "0"
                                 << QStringLiteral("Le numéro d'une donne va de 1 à 4 294 967 295.");
    QTest::newRow("12a in French") << french << Look::Classic << "12a"
                                   << QStringLiteral("Le numéro d'une donne ne s'écrit qu'avec des chiffres.");
    QTest::newRow("0 in English") << english << Look::Classic << "0"
                                  << QStringLiteral("Deal numbers range from 1 to 4,294,967,295.");
    QTest::newRow("12a in English") << english << Look::Classic << "12a"
                                    << QStringLiteral("Deal numbers contain only digits.");
    QTest::newRow("0 in Sombre") << french << Look::Dark << "0"
                                 << QStringLiteral("Le numéro d'une donne va de 1 à 4 294 967 295.");
    QTest::newRow("12a in Moderne") << french << Look::Modern << "12a"
                                    << QStringLiteral("Le numéro d'une donne ne s'écrit qu'avec des chiffres.");
    QTest::newRow("a text too long") << french << Look::Classic << "42" + QString(18, u' ') + "9"
                                     << QStringLiteral("Ce numéro est trop long : une donne a au plus 10 chiffres.");
}

// What is wrong is said whole: every line of it inside the dialog, in a colour that
// reads on the look's window, and the largest number on one line.
void TestChooseDeal::problemShownWhole()
{
    QFETCH(Language, language);
    QFETCH(Look, look);
    QFETCH(QString, typed);
    QFETCH(QString, said);
    t_.Open();
    t_.w->form1.SetLook(look);
    // Set after Open(), which can install the language held in the settings, and before the dialog
    // is built, so that the dialog starts in the row's language and look.
    SetGameLanguage(language);
    ChooseDealDialog dialog(&t_.w->form1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.NumberField->setText(typed);
    QTest::mouseClick(dialog.OkButton, Qt::LeftButton);
    // Lets pending layout work finish, so that the geometry measured below already takes the
    // message into account.
    QCoreApplication::processEvents();
    const QLabel *problem = dialog.Problem;
    QVERIFY(problem->isVisible());
    QCOMPARE(dialog.NumberField->accessibleDescription(), said);
    // The label may hold no-break spaces where the expected text has ordinary ones; the accessible
    // description above must match without any replacement.
    QCOMPARE(QString(problem->text()).replace(QChar(QChar::Nbsp), u' '), said);
    // Every line inside the label, and the label inside the dialog.
    QVERIFY2(
        problem->height() >= problem->heightForWidth(problem->width()),
        qPrintable(QStringLiteral("%1 < %2").arg(problem->height()).arg(problem->heightForWidth(problem->width()))));
    QVERIFY(dialog.rect().contains(problem->geometry()));
    QVERIFY(!problem->geometry().intersects(dialog.OkButton->geometry()));
    // Laid out as the label lays it out, the number's first and last digits share a line.
    QTextLayout layout(problem->text(), problem->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    // createLine() returns an invalid line once the text is used up. A line needs its width before
    // the next is created, because the width decides where the next one starts.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(problem->contentsRect().width());
    layout.endLayout();
    // \D accepts either separator, the comma in English or a space of any kind in French. The
    // digits messages hold no such number, so their rows skip the line comparison.
    const QRegularExpressionMatch number =
        QRegularExpression(QStringLiteral("4\\D294\\D967\\D295")).match(problem->text());
    // capturedEnd() is one past the match, hence the - 1 to land on the final 5.
    if (number.hasMatch())
        QCOMPARE(layout.lineForTextPosition(int(number.capturedStart())).lineNumber(),
                 layout.lineForTextPosition(int(number.capturedEnd()) - 1).lineNumber());
    const QColor ink = problem->palette().color(QPalette::WindowText);
    const QColor ground = dialog.palette().color(QPalette::Window);
    QVERIFY(ContrastRatio({ink.red(), ink.green(), ink.blue()}, {ground.red(), ground.green(), ground.blue()})
            >= MinimumTextContrast);
}

void TestChooseDeal::acceptedNumber()
{
    ChooseDealDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.Level(), 2); // level 2 unless asked
    dialog.NumberField->setText(QStringLiteral("0"));
    // The refusal comes first on purpose: the same dialog must recover from it and accept a later
    // number.
    QTest::mouseClick(dialog.OkButton, Qt::LeftButton);
    // Mended, it goes through: Enter confirms, as the OK button does.
    dialog.activateWindow();
    // The Return key below is meant for the field of an active window, so activation is awaited
    // before typing.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.NumberField->setText(QStringLiteral("1 234 567"));
    dialog.Level1->setChecked(true);
    QTest::keyClick(dialog.NumberField, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Spaces between groups of digits are ignored: "1 234 567" gives 1234567.
    QCOMPARE(dialog.Number(), 1234567u);
    QCOMPARE(dialog.Level(), 1);
}

void TestChooseDeal::dealsTheNumberAsked_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("level 1") << 1;
    QTest::newRow("level 2") << 2;
}

void TestChooseDeal::dealsTheNumberAsked()
{
    QFETCH(int, level);
    t_.Open();
    TForm1 &f = t_.w->form1;
    // Registered before the menu is triggered, so the answer is ready when the dialog appears. The
    // level is captured by value.
    t_.answerer->Expect([level](QWidget *w) {
        auto *dialog = qobject_cast<ChooseDealDialog *>(w);
        dialog->NumberField->setText(QStringLiteral("123456"));
        (level == 1 ? dialog->Level1 : dialog->Level2)->setChecked(true);
        dialog->OkButton->click();
    });
    f.MnuChoisirDonne->trigger();
    t_.Settle();
    // value(0) gives an empty string on an empty log, so a dialog that never opened fails the
    // comparison instead of reading out of range.
    QCOMPARE(Log.value(0), QStringLiteral("dialog ChoisirDonne"));
    QCOMPARE(f.Board().DealNumber, 123456u);
    // PartieGG is 1 for a level 1 game and 0 for level 2.
    QCOMPARE(int(f.Board().PartieGG), level == 1 ? 1 : 0);
    QVERIFY(f.NumeroDonne->isVisible());
    QCOMPARE(f.NumeroDonne->text(), QStringLiteral("Donne n° 123 456"));
    QCOMPARE(f.NumeroDonne->accessibleDescription(), QStringLiteral("Donne n° 123 456"));
    // The same number gives the same table.
    const SlotArrays first = f.Board().Slots();
    // Dealt directly this time, without the dialog, at the same level: both routes must lead to
    // identical slots.
    f.DealNumbered(123456, level);
    QCOMPARE(f.Board().Slots(), first);
}

void TestChooseDeal::cancelChangesNothing()
{
    t_.Open();
    TForm1 &f = t_.w->form1;
    // Copies taken before the dialog opens, since the board itself would change if a deal went
    // through.
    const SlotArrays before = f.Board().Slots();
    const std::uint32_t number = f.Board().DealNumber;
    t_.answerer->Expect([](QWidget *w) {
        auto *dialog = qobject_cast<ChooseDealDialog *>(w);
        // 99 is a valid number, so if nothing is dealt it is because of Cancel and not because of
        // a refusal.
        dialog->NumberField->setText(QStringLiteral("99"));
        dialog->CancelButton->click();
    });
    f.MnuChoisirDonne->trigger();
    t_.Settle();
    QCOMPARE(f.Board().Slots(), before);
    QCOMPARE(f.Board().DealNumber, number);
}

// The macro supplies main(). The .moc include after it is needed because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_MAIN(TestChooseDeal)
#include "tst_choose_deal.moc"
