#include "game/DealNumberInput.h"
#include "deals/DealNumber.h"
#include <QCoreApplication>

DealNumberReading ParseDealNumber(const QString &text)
{
    DealNumberReading reading;
    QString digits;
    for (const QChar c : text) {
        // Spaces of any kind may group the digits, as the table shows them.
        if (c.isSpace() || c == QChar(0x202F))
            continue;
        if (c < u'0' || c > u'9') {
            reading.problem = DealNumberProblem::NotDigits;
            return reading;
        }
        digits += c;
    }
    if (digits.isEmpty()) {
        reading.problem = DealNumberProblem::Empty;
        return reading;
    }
    bool ok = false;
    const qulonglong value = digits.size() > 10 ? 0 : digits.toULongLong(&ok);
    if (!ok || value < FirstDealNumber || value > LastDealNumber) {
        reading.problem = DealNumberProblem::OutOfRange;
        return reading;
    }
    reading.number = static_cast<std::uint32_t>(value);
    return reading;
}

QString DealNumberProblemText(DealNumberProblem problem)
{
    switch (problem) {
    case DealNumberProblem::None: break;
    case DealNumberProblem::Empty:
        return QCoreApplication::translate("DealNumberInput", "Indiquez le numéro de la donne.");
    case DealNumberProblem::NotDigits:
        return QCoreApplication::translate("DealNumberInput", "Le numéro d'une donne ne s'écrit qu'avec des chiffres.");
    case DealNumberProblem::OutOfRange:
        return QCoreApplication::translate("DealNumberInput", "Le numéro d'une donne va de 1 à 4 294 967 295.");
    }
    return {};
}

QString DealNumberCaption(std::uint32_t number)
{
    QString digits = QString::number(number);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u' ');
    return QCoreApplication::translate("DealNumberInput", "Donne n° %1").arg(digits);
}
