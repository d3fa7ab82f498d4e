// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/SettingsKeys.h"
#include "formats/GameKeys.h"
#include "formats/HistoryKeys.h"
#include "formats/StatisticsFile.h"
#include <algorithm>
#include <limits>

namespace {

// Reading and writing share these spellings. Changing one would leave the values already stored
// under the old name unread, and the defaults would take their place.
constexpr std::string_view Form1 = Form1Section;
constexpr std::string_view Form3 = "Form3";
constexpr std::string_view Temporise = "Temporise";
constexpr std::string_view FormStatistiques = "FormStatistiques";
constexpr std::string_view Gauche = "Gauche";
constexpr std::string_view Haut = "Haut";
constexpr std::string_view Largeur = "Largeur";
constexpr std::string_view Hauteur = "Hauteur";
constexpr std::string_view AnnulationsIllimitees = "AnnulationsIllimitees";
constexpr std::string_view Apparence = "Apparence";
constexpr std::string_view Animations = "Animations";
constexpr std::string_view QuatreCouleurs = "QuatreCouleurs";
constexpr std::string_view Langue = "Langue";
constexpr std::string_view Agrandie = "Agrandie";
constexpr std::string_view DemanderAvantDeQuitter = "DemanderAvantDeQuitter";

// A switch added since the first version: a file that never had it on stays as it was.
void WriteNewSwitch(IniText &ini, std::string_view key, bool on)
{
    // Off is still written over a key that is there: an earlier 1 left in place would turn the
    // switch on again at the next reading.
    if (on || ini.HasKey(Form1, key))
        ini.WriteInteger(Form1, key, on ? 1 : 0);
}

void WritePlace(IniText &ini, std::string_view section, int left, int top, bool known)
{
    if (!known)
        return;
    ini.WriteInteger(section, Gauche, left);
    ini.WriteInteger(section, Haut, top);
}

} // namespace

// A missing size falls back to current, a missing place to 0, 0. The file does not record
// placeKnown, which keeps its default of true here: a caller that cannot tell the window's place
// has to clear it before writing, or these values replace the stored ones.
MainWindowSettings LoadMainSettings(const IniText &ini, const MainWindowSettings &current, StoredGame *stored)
{
    MainWindowSettings s;
    s.sauvAuto = ReadFlag(ini, Form1, "SauvAuto", 0);
    s.left = ini.ReadInteger(Form1, Gauche, 0);
    s.top = ini.ReadInteger(Form1, Haut, 0);
    s.width = ini.ReadInteger(Form1, Largeur, current.width);
    s.height = ini.ReadInteger(Form1, Hauteur, current.height);
    s.mnuSon = ReadFlag(ini, Form1, "MnuSon", 1);
    s.indicateurSolution = ReadFlag(ini, Form1, "IndicateurSolution", 1);
    s.donnesGagnables = ReadFlag(ini, Form1, "DonnesGagnables", 0);
    s.annulationsIllimitees = ReadFlag(ini, Form1, AnnulationsIllimitees, 0);
    s.agrandie = ReadFlag(ini, Form1, Agrandie, 0);
    s.demanderAvantDeQuitter = ReadFlag(ini, Form1, DemanderAvantDeQuitter, 0);
    s.langue = ini.ReadString(Form1, Langue);
    // Read even when stored is null, because the statistics below need it to tell the level on the
    // table: 1 when it is on, 2 when it is off.
    const Flag partieGG = ReadFlag(ini, Form1, PartieGGKey, 0);
    if (stored) {
        stored->PartieGG = partieGG;
        // Depends on SauvAuto having been read above. The text may still hold an older game from
        // when automatic save was on; with the switch off it is passed over, and the caller's
        // *stored keeps what it had, PartieGG apart.
        if (partieGG && s.sauvAuto)
            ReadSolutionKeys(ini, stored->vSolution, stored->nSolution);
        if (s.sauvAuto) {
            stored->Cgagne = ReadFlag(ini, Form1, CgagneKey, 0);
            stored->DealNumber = ReadDealNumber(ini);
            ReadBoardKeys(ini, stored->board);
            stored->history = ReadHistoryKeys(ini);
        }
    }
    s.statistics = ReadStatistics(ini, partieGG ? 1 : 2);
    s.look = LookFromKey(ini.ReadString(Form1, Apparence, LookKey(Look::Classic)));
    s.animations = ReadFlag(ini, Form1, Animations, 1);
    s.quatreCouleurs = ReadFlag(ini, Form1, QuatreCouleurs, 0);
    // The lowest int marks a key that is missing or unreadable, so that 0, 0 remains a real place.
    // Both keys are needed: with "Gauche" alone, statisticsPlace stays empty. A stored -2147483648
    // counts as missing too.
    constexpr int Missing = std::numeric_limits<int>::min();
    const int left = ini.ReadInteger(FormStatistiques, Gauche, Missing);
    const int top = ini.ReadInteger(FormStatistiques, Haut, Missing);
    if (left != Missing && top != Missing)
        s.statisticsPlace = Point{left, top};
    return s;
}

// Changes the text it is given key by key, so whatever is not written here stays as it was. With
// automatic save off that includes the keys of an earlier game, which LoadMainSettings ignores
// because SauvAuto then reads as 0.
void WriteMainSettings(IniText &ini, const MainWindowSettings &s, const StoredGame &game)
{
    ini.WriteInteger(Form1, "SauvAuto", s.sauvAuto ? 1 : 0);
    WritePlace(ini, Form1, s.left, s.top, s.placeKnown);
    ini.WriteInteger(Form1, Largeur, s.width);
    ini.WriteInteger(Form1, Hauteur, s.height);
    ini.WriteInteger(Form1, "MnuSon", s.mnuSon ? 1 : 0);
    ini.WriteInteger(Form1, PartieGGKey, game.PartieGG ? 1 : 0);
    ini.WriteInteger(Form1, "IndicateurSolution", s.indicateurSolution ? 1 : 0);
    ini.WriteInteger(Form1, "DonnesGagnables", s.donnesGagnables ? 1 : 0);
    WriteNewSwitch(ini, AnnulationsIllimitees, s.annulationsIllimitees);
    WriteNewSwitch(ini, Agrandie, s.agrandie);
    WriteNewSwitch(ini, DemanderAvantDeQuitter, s.demanderAvantDeQuitter);
    // Written once chosen, and as it was read, an unknown value included.
    if (!s.langue.empty() || ini.HasKey(Form1, Langue))
        ini.WriteString(Form1, Langue, s.langue);
    // With PartieGG off, an older solution may stay in the text; the PartieGG=0 written above
    // keeps it from being read.
    if (game.PartieGG && s.sauvAuto)
        WriteSolutionKeys(ini, game.vSolution, game.nSolution);
    if (s.sauvAuto) {
        ini.WriteInteger(Form1, CgagneKey, game.Cgagne ? 1 : 0);
        WriteDealNumber(ini, game.DealNumber);
        WriteBoardKeys(ini, game.board);
        WriteHistoryKeys(ini, game.history);
    }
    // Nothing counted yet and nothing stored: the file stays as it always was.
    if (!s.statistics.IsEmpty() || ini.HasSection(StatisticsSection))
        WriteStatistics(ini, s.statistics);
    // A file that never had the looks' keys keeps its lines until a look other than the default is chosen.
    if (s.look != Look::Classic || ini.HasKey(Form1, Apparence))
        ini.WriteString(Form1, Apparence, LookKey(s.look));
    // The default is on, so the test is the reverse of the other switches': off has to be written,
    // and on is written only over an existing key, to replace an earlier 0.
    if (!s.animations || ini.HasKey(Form1, Animations))
        ini.WriteInteger(Form1, Animations, s.animations ? 1 : 0);
    if (s.quatreCouleurs || ini.HasKey(Form1, QuatreCouleurs))
        ini.WriteInteger(Form1, QuatreCouleurs, s.quatreCouleurs ? 1 : 0);
    // Without a place, one already stored is left alone rather than cleared.
    if (s.statisticsPlace) {
        ini.WriteInteger(FormStatistiques, Gauche, s.statisticsPlace->x);
        ini.WriteInteger(FormStatistiques, Haut, s.statisticsPlace->y);
    }
}

WindowBounds LoadForm3Settings(const IniText &ini, const WindowBounds &current, bool *placeStored)
{
    // Asked of the keys and not of the values, since the reads below give 0 for a missing key as
    // well as for a stored 0. A key whose value is unreadable still counts as present.
    if (placeStored)
        *placeStored = ini.HasKey(Form3, Gauche) || ini.HasKey(Form3, Haut);
    WindowBounds b;
    b.left = ini.ReadInteger(Form3, Gauche, 0);
    b.top = ini.ReadInteger(Form3, Haut, 0);
    b.width = ini.ReadInteger(Form3, Largeur, current.width);
    b.height = ini.ReadInteger(Form3, Hauteur, current.height);
    return b;
}

void WriteForm3Settings(IniText &ini, const WindowBounds &bounds)
{
    WritePlace(ini, Form3, bounds.left, bounds.top, bounds.placeKnown);
    ini.WriteInteger(Form3, Largeur, bounds.width);
    ini.WriteInteger(Form3, Hauteur, bounds.height);
}

TemporiseSettings LoadTemporiseSettings(const IniText &ini, bool *placeStored)
{
    if (placeStored)
        *placeStored = ini.HasKey(Temporise, Gauche) || ini.HasKey(Temporise, Haut);
    TemporiseSettings s;
    s.left = ini.ReadInteger(Temporise, Gauche, 0);
    s.top = ini.ReadInteger(Temporise, Haut, 0);
    // The default is put in before the bounds are applied: a missing or unreadable delay gives
    // DefaultReplayDelay, while a stored 40 gives MaxReplayDelay.
    s.tempo = std::clamp(ini.ReadInteger(Temporise, "tempo", DefaultReplayDelay), MinReplayDelay, MaxReplayDelay);
    return s;
}

void WriteTemporiseSettings(IniText &ini, const TemporiseSettings &s)
{
    WritePlace(ini, Temporise, s.left, s.top, s.placeKnown);
    // Written as given: the bounds are applied on reading.
    ini.WriteInteger(Temporise, "tempo", s.tempo);
}
