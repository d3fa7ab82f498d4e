// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Choisir une donne...": the field is checked when confirmed, each mistake said in
// its own words with the dialog kept open on it, and the deal asked for is dealt.
#include "game/DealNumberInput.h"
#include "language/Translated.h"
#include "support/TableWindows.h"
#include "windows/ChooseDealDialog.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class TestChooseDeal : public QObject {
    Q_OBJECT
private slots:
    void init() { t_.Init(); }
    void cleanup() { t_.Cleanup(); }
    void refusedNumbers_data();
    void refusedNumbers();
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
    QTest::newRow("a sign") << "-3" << Translated(DealNumberProblemText(DealNumberProblem::NotDigits));
    QTest::newRow("zero") << "0" << Translated(DealNumberProblemText(DealNumberProblem::OutOfRange));
    QTest::newRow("past the last") << "4294967296" << Translated(DealNumberProblemText(DealNumberProblem::OutOfRange));
    // Pasted whole, never cut to a number that was not asked for ("42" + its spaces).
    const QString tooLong = QStringLiteral("Ce numéro est trop long : une donne a au plus 10 chiffres.");
    QTest::newRow("a text longer than any number") << "42" + QString(18, u' ') + "9" << tooLong;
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
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(dialog.Problem->isVisible());
    QCOMPARE(dialog.Problem->text(), said);
    QCOMPARE(dialog.NumberField->accessibleDescription(), said);
    QVERIFY(dialog.NumberField->hasFocus());
}

void TestChooseDeal::acceptedNumber()
{
    ChooseDealDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.Level(), 2); // level 2 unless asked
    dialog.NumberField->setText(QStringLiteral("0"));
    QTest::mouseClick(dialog.OkButton, Qt::LeftButton);
    // Mended, it goes through: Enter confirms, as the OK button does.
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.NumberField->setText(QStringLiteral("1 234 567"));
    dialog.Level1->setChecked(true);
    QTest::keyClick(dialog.NumberField, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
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
    t_.answerer->Expect([level](QWidget *w) {
        auto *dialog = qobject_cast<ChooseDealDialog *>(w);
        dialog->NumberField->setText(QStringLiteral("123456"));
        (level == 1 ? dialog->Level1 : dialog->Level2)->setChecked(true);
        dialog->OkButton->click();
    });
    f.MnuChoisirDonne->trigger();
    t_.Settle();
    QCOMPARE(Log.value(0), QStringLiteral("dialog ChoisirDonne"));
    QCOMPARE(f.Board().DealNumber, 123456u);
    QCOMPARE(int(f.Board().PartieGG), level == 1 ? 1 : 0);
    QVERIFY(f.NumeroDonne->isVisible());
    QCOMPARE(f.NumeroDonne->text(), QStringLiteral("Donne n° 123 456"));
    QCOMPARE(f.NumeroDonne->accessibleDescription(), QStringLiteral("Donne n° 123 456"));
    // The same number gives the same table.
    const SlotArrays first = f.Board().Slots();
    f.DealNumbered(123456, level);
    QCOMPARE(f.Board().Slots(), first);
}

void TestChooseDeal::cancelChangesNothing()
{
    t_.Open();
    TForm1 &f = t_.w->form1;
    const SlotArrays before = f.Board().Slots();
    const std::uint32_t number = f.Board().DealNumber;
    t_.answerer->Expect([](QWidget *w) {
        auto *dialog = qobject_cast<ChooseDealDialog *>(w);
        dialog->NumberField->setText(QStringLiteral("99"));
        dialog->CancelButton->click();
    });
    f.MnuChoisirDonne->trigger();
    t_.Settle();
    QCOMPARE(f.Board().Slots(), before);
    QCOMPARE(f.Board().DealNumber, number);
}

QTEST_MAIN(TestChooseDeal)
#include "tst_choose_deal.moc"
