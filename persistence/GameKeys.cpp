/*
 * Lays the game out as ini keys: the deal number beside the flags, and five sections with one key
 * for each slot, "carte1" to "carte52". Writers and readers walk the same slots under the same
 * names, so that what one stores the other finds. Writers change the IniFile in memory only; the
 * caller has to save it.
 */
#include "persistence/GameKeys.h"

namespace {
const QString SCarteLibre = QStringLiteral("sCarteLibre");
const QString SCVisible = QStringLiteral("sCVisible");
const QString NCardArray = QStringLiteral("nCardArray");
const QString VSolution = QStringLiteral("vSolution");
const QString NSolution = QStringLiteral("nSolution");

// "carte" followed by n in decimal.
QString CarteKey(int n) { return QStringLiteral("carte") + QString::number(n); }
} // namespace

void WriteDealNumber(IniFile &ini, std::uint32_t number)
{
    // Writing 0 over a number already there keeps a game without one from inheriting that of the
    // game saved before.
    if (number != 0 || ini.HasKey(Form1Section, DealNumberKey))
        ini.WriteString(Form1Section, DealNumberKey, QString::number(number));
}

std::uint32_t ReadDealNumber(const IniFile &ini)
{
    bool ok = false;
    // A number past 32 bits, such as 4294967296, fails the conversion and gives 0, the same as no
    // number.
    const uint number = ini.ReadString(Form1Section, DealNumberKey).toUInt(&ok);
    return ok ? number : 0;
}

Flag ReadFlag(const IniFile &ini, const QString &section, const QString &key, int def)
{
    // So 256 reads as off, its low byte being zero, while 257 and -1 read as on.
    return (ini.ReadInteger(section, key, def) & 0xFF) != 0 ? 1 : 0;
}

void WriteBoardKeys(IniFile &ini, const SlotArrays &arrays)
{
    for (int n = 1; n <= SlotCount; ++n) {
        const QString key = CarteKey(n);
        ini.WriteInteger(SCarteLibre, key, arrays.sCarteLibre[n] ? 1 : 0);
        ini.WriteInteger(SCVisible, key, arrays.sCVisible[n] ? 1 : 0);
        ini.WriteInteger(NCardArray, key, arrays.nCardArray[n]);
    }
}

void ReadBoardKeys(const IniFile &ini, SlotArrays &arrays)
{
    for (int n = 1; n <= SlotCount; ++n) {
        const QString key = CarteKey(n);
        arrays.sCarteLibre[n] = ReadFlag(ini, SCarteLibre, key, 0);
        arrays.sCVisible[n] = ReadFlag(ini, SCVisible, key, 0);
        arrays.nCardArray[n] = ini.ReadInteger(NCardArray, key, 0);
    }
}

bool HasBoardKey(const IniFile &ini)
{
    for (int n = 1; n <= SlotCount; ++n) {
        const QString key = CarteKey(n);
        // One key is enough, even "carte52" alone with the value 0.
        for (const QString *section : {&SCarteLibre, &SCVisible, &NCardArray})
            if (ini.HasKey(*section, key))
                return true;
    }
    return false;
}

void WriteSolutionKeys(IniFile &ini, const SlotArray<CardCode> &vSolution, const SlotArray<std::int32_t> &nSolution)
{
    for (int n = 1; n <= SlotCount; ++n) {
        const QString key = CarteKey(n);
        ini.WriteInteger(VSolution, key, vSolution[n]);
        ini.WriteInteger(NSolution, key, nSolution[n]);
    }
}

void ReadSolutionKeys(const IniFile &ini, SlotArray<CardCode> &vSolution, SlotArray<std::int32_t> &nSolution)
{
    for (int n = 1; n <= SlotCount; ++n) {
        const QString key = CarteKey(n);
        // An absent key stores 0 over what the slot held, so a partial solution keeps nothing of
        // an earlier one.
        vSolution[n] = ini.ReadInteger(VSolution, key, 0);
        nSolution[n] = ini.ReadInteger(NSolution, key, 0);
    }
}
