// A deal's number as the player types it: what is taken, and what is said otherwise.
#include "game/DealNumberInput.h"
#include <QtTest>

// Checks the two directions between a deal's number and its text: ParseDealNumber gives a number
// or a problem, and DealNumberCaption writes the number in groups of three digits. Each test reads
// its rows from the _data function of the same name, and the caption test feeds its result back to
// the parser to tie the two together. The enum is declared as a metatype because Qt Test keeps it
// in a table column.
Q_DECLARE_METATYPE(DealNumberProblem)

class TestDealNumberInput : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void caption_data();
    void caption();
};

void TestDealNumberInput::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<DealNumberProblem>("problem");
    QTest::addColumn<uint>("number");
    QTest::newRow("digits") << "1234567" << DealNumberProblem::None << 1234567u;
    // Spaces around the number and between its groups are dropped, so a number copied from the
    // caption is accepted.
    QTest::newRow("grouped as shown") << " 1 234 567 " << DealNumberProblem::None << 1234567u;
    QTest::newRow("the first") << "1" << DealNumberProblem::None << 1u;
    QTest::newRow("the last") << "4294967295" << DealNumberProblem::None << 4294967295u;
    QTest::newRow("leading zeros") << "0007" << DealNumberProblem::None << 7u;
    QTest::newRow("empty") << "" << DealNumberProblem::Empty << 0u;
    QTest::newRow("spaces only") << "   " << DealNumberProblem::Empty << 0u;
    // Zero is made of digits, so it is reported as out of range and not as empty.
    QTest::newRow("zero") << "0" << DealNumberProblem::OutOfRange << 0u;
    // 2^32 itself: a parser that simply cut the value to 32 bits would read 0 here.
    QTest::newRow("one past the last") << "4294967296" << DealNumberProblem::OutOfRange << 0u;
    // Too big even for 64 bits, so an overflow while converting must still end as OutOfRange.
    QTest::newRow("far too long") << "99999999999999999999999" << DealNumberProblem::OutOfRange << 0u;
    QTest::newRow("a sign") << "-12" << DealNumberProblem::NotDigits << 0u;
    QTest::newRow("a plus") << "+12" << DealNumberProblem::NotDigits << 0u;
    QTest::newRow("letters") << "12a" << DealNumberProblem::NotDigits << 0u;
    QTest::newRow("a point") << "1.5" << DealNumberProblem::NotDigits << 0u;
    // Arabic-Indic digits, which QChar::isDigit accepts: the parser has to test for 0 to 9 itself.
    QTest::newRow("other digits") << QString::fromUtf8("١٢٣") << DealNumberProblem::NotDigits << 0u;
}

void TestDealNumberInput::parse()
{
    QFETCH(QString, text);
    QFETCH(DealNumberProblem, problem);
    QFETCH(uint, number);
    const DealNumberReading reading = ParseDealNumber(text);
    QCOMPARE(reading.problem, problem);
    // The number is compared for accepted texts only. The 0 in the other rows just fills the
    // column, and what counts there is that the problem has a text to show.
    if (problem == DealNumberProblem::None)
        QCOMPARE(reading.number, std::uint32_t(number));
    else
        QVERIFY(!DealNumberProblemText(problem).isEmpty());
}

void TestDealNumberInput::caption_data()
{
    QTest::addColumn<uint>("number");
    QTest::addColumn<QString>("caption");
    QTest::newRow("1") << 1u << "Donne n° 1";
    QTest::newRow("999") << 999u << "Donne n° 999";
    QTest::newRow("1000") << 1000u << "Donne n° 1 000";
    QTest::newRow("1234567") << 1234567u << "Donne n° 1 234 567";
    QTest::newRow("the last") << 4294967295u << "Donne n° 4 294 967 295";
}

void TestDealNumberInput::caption()
{
    QFETCH(uint, number);
    QFETCH(QString, caption);
    // The prefix "Donne n° " is 9 characters long, so mid(9) leaves just the grouped digits.
    QCOMPARE(DealNumberCaption(number), caption);
    // What is shown reads back as the same number.
    QCOMPARE(ParseDealNumber(caption.mid(9)).number, std::uint32_t(number));
}

QTEST_GUILESS_MAIN(TestDealNumberInput)
#include "tst_deal_number_input.moc"
