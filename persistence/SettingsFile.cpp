#include "persistence/SettingsFile.h"
#include "persistence/GameKeys.h"
#include "persistence/IniFile.h"
#include "persistence/InstallLayout.h"
#include "persistence/StatisticsFile.h"
#include "solution/ReplayDelay.h"
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <limits>

namespace {

const QString &Form1 = Form1Section;
const QString Form3 = QStringLiteral("Form3");
const QString Temporise = QStringLiteral("Temporise");
const QString FormStatistiques = QStringLiteral("FormStatistiques");
const QString Gauche = QStringLiteral("Gauche");
const QString Haut = QStringLiteral("Haut");
const QString Largeur = QStringLiteral("Largeur");
const QString Hauteur = QStringLiteral("Hauteur");
const QString AnnulationsIllimitees = QStringLiteral("AnnulationsIllimitees");
const QString Apparence = QStringLiteral("Apparence");
const QString Animations = QStringLiteral("Animations");
const QString QuatreCouleurs = QStringLiteral("QuatreCouleurs");
const QString Langue = QStringLiteral("Langue");

// The extension of the file name (not of a folder) replaced, or appended when there is none.
QString ReplaceExtension(const QString &path, const QString &extension)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    return (dot > slash + 1 ? path.left(dot) : path) + extension;
}

// Without a home Qt falls back to the filesystem's root ("/.config"): no folder then.
QString ConfigFolder()
{
    if (qEnvironmentVariableIsEmpty("HOME") && !QDir::isAbsolutePath(qEnvironmentVariable("XDG_CONFIG_HOME")))
        return {};
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

} // namespace

// An installed copy keeps the player's files out of the program's folder even
// where that folder is writable (run as root, or installed under the home folder).
bool PlayerFilesBesideProgram(const QString &programPath)
{
    return QFileInfo(QFileInfo(programPath).absolutePath()).isWritable() && !IsInstalledCopy(programPath);
}

QString SettingsFilePathFor(const QString &programPath, bool besideProgram, const QString &configFolder)
{
    if (besideProgram || configFolder.isEmpty())
        return ReplaceExtension(QFileInfo(programPath).absoluteFilePath(), QStringLiteral(".ini"));
    return configFolder + QStringLiteral("/vellomar.ini");
}

QString SettingsFilePathFor(const QString &programPath, bool besideProgram)
{
    return SettingsFilePathFor(programPath, besideProgram, ConfigFolder());
}

QString SettingsFilePath()
{
    const QString program = ProgramPath();
    const bool beside = PlayerFilesBesideProgram(program);
    const QString config = beside ? QString() : ConfigFolder();
    if (!config.isEmpty())
        QDir().mkpath(config);
    return SettingsFilePathFor(program, beside, config);
}

QString GameFolderFor(const QString &programPath, bool besideProgram)
{
    QString folder = besideProgram ? QFileInfo(programPath).absolutePath()
                                   : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString GameFolder()
{
    const QString program = ProgramPath();
    return GameFolderFor(program, PlayerFilesBesideProgram(program));
}

MainWindowSettings LoadMainSettings(const QString &path, BoardState &board, const MainWindowSettings &current)
{
    return LoadMainSettings(IniFile(path), board, current);
}

MainWindowSettings LoadMainSettings(const IniFile &ini, BoardState &board, const MainWindowSettings &current)
{
    MainWindowSettings s;
    s.sauvAuto = ReadFlag(ini, Form1, QStringLiteral("SauvAuto"), 0);
    s.left = ini.ReadInteger(Form1, Gauche, 0);
    s.top = ini.ReadInteger(Form1, Haut, 0);
    s.width = ini.ReadInteger(Form1, Largeur, current.width);
    s.height = ini.ReadInteger(Form1, Hauteur, current.height);
    s.mnuSon = ReadFlag(ini, Form1, QStringLiteral("MnuSon"), 1);
    s.indicateurSolution = ReadFlag(ini, Form1, QStringLiteral("IndicateurSolution"), 1);
    s.donnesGagnables = ReadFlag(ini, Form1, QStringLiteral("DonnesGagnables"), 0);
    s.annulationsIllimitees = ReadFlag(ini, Form1, AnnulationsIllimitees, 0);
    s.langue = ini.ReadString(Form1, Langue);
    board.PartieGG = ReadFlag(ini, Form1, PartieGGKey, 0);
    if (board.PartieGG && s.sauvAuto)
        ReadSolutionKeys(ini, board.vSolution, board.nSolution);
    if (s.sauvAuto) {
        board.Cgagne = ReadFlag(ini, Form1, CgagneKey, 0);
        board.DealNumber = ReadDealNumber(ini);
        ReadBoardKeys(ini, board.UndoCopy);
    }
    s.statistics = ReadStatistics(ini, board.PartieGG ? 1 : 2);
    s.look = LookFromKey(ini.ReadString(Form1, Apparence, LookKey(Look::Classic)));
    s.animations = ReadFlag(ini, Form1, Animations, 1);
    s.quatreCouleurs = ReadFlag(ini, Form1, QuatreCouleurs, 0);
    constexpr int Missing = std::numeric_limits<int>::min();
    const int left = ini.ReadInteger(FormStatistiques, Gauche, Missing);
    const int top = ini.ReadInteger(FormStatistiques, Haut, Missing);
    if (left != Missing && top != Missing)
        s.statisticsPlace = QPoint(left, top);
    return s;
}

void WriteMainSettings(IniFile &ini, const MainWindowSettings &s, const BoardState &board)
{
    ini.WriteInteger(Form1, QStringLiteral("SauvAuto"), s.sauvAuto ? 1 : 0);
    ini.WriteInteger(Form1, Gauche, s.left);
    ini.WriteInteger(Form1, Haut, s.top);
    ini.WriteInteger(Form1, Largeur, s.width);
    ini.WriteInteger(Form1, Hauteur, s.height);
    ini.WriteInteger(Form1, QStringLiteral("MnuSon"), s.mnuSon ? 1 : 0);
    ini.WriteInteger(Form1, PartieGGKey, board.PartieGG ? 1 : 0);
    ini.WriteInteger(Form1, QStringLiteral("IndicateurSolution"), s.indicateurSolution ? 1 : 0);
    ini.WriteInteger(Form1, QStringLiteral("DonnesGagnables"), s.donnesGagnables ? 1 : 0);
    // A new switch: a file that never had it on stays as it was.
    if (s.annulationsIllimitees || ini.HasKey(Form1, AnnulationsIllimitees))
        ini.WriteInteger(Form1, AnnulationsIllimitees, s.annulationsIllimitees ? 1 : 0);
    // Written once chosen, and as it was read, an unknown value included.
    if (!s.langue.isEmpty() || ini.HasKey(Form1, Langue))
        ini.WriteString(Form1, Langue, s.langue);
    if (board.PartieGG && s.sauvAuto)
        WriteSolutionKeys(ini, board.vSolution, board.nSolution);
    if (s.sauvAuto) {
        ini.WriteInteger(Form1, CgagneKey, board.Cgagne ? 1 : 0);
        WriteDealNumber(ini, board.DealNumber);
        WriteBoardKeys(ini, board.UndoCopy);
    }
    // Nothing counted yet and nothing stored: the file stays as it always was.
    if (!s.statistics.IsEmpty() || ini.HasSection(StatisticsSection))
        WriteStatistics(ini, s.statistics);
    // A file that never had the looks' keys keeps its lines until a look other than the default is chosen.
    if (s.look != Look::Classic || ini.HasKey(Form1, Apparence))
        ini.WriteString(Form1, Apparence, LookKey(s.look));
    if (!s.animations || ini.HasKey(Form1, Animations))
        ini.WriteInteger(Form1, Animations, s.animations ? 1 : 0);
    if (s.quatreCouleurs || ini.HasKey(Form1, QuatreCouleurs))
        ini.WriteInteger(Form1, QuatreCouleurs, s.quatreCouleurs ? 1 : 0);
    if (s.statisticsPlace) {
        ini.WriteInteger(FormStatistiques, Gauche, s.statisticsPlace->x());
        ini.WriteInteger(FormStatistiques, Haut, s.statisticsPlace->y());
    }
}

WindowBounds LoadForm3Settings(const IniFile &ini, const WindowBounds &current, bool *placeStored)
{
    if (placeStored)
        *placeStored = ini.HasKey(Form3, Gauche) || ini.HasKey(Form3, Haut);
    WindowBounds b;
    b.left = ini.ReadInteger(Form3, Gauche, 0);
    b.top = ini.ReadInteger(Form3, Haut, 0);
    b.width = ini.ReadInteger(Form3, Largeur, current.width);
    b.height = ini.ReadInteger(Form3, Hauteur, current.height);
    return b;
}

void WriteForm3Settings(IniFile &ini, const WindowBounds &bounds)
{
    ini.WriteInteger(Form3, Gauche, bounds.left);
    ini.WriteInteger(Form3, Haut, bounds.top);
    ini.WriteInteger(Form3, Largeur, bounds.width);
    ini.WriteInteger(Form3, Hauteur, bounds.height);
}

TemporiseSettings LoadTemporiseSettings(const IniFile &ini, bool *placeStored)
{
    if (placeStored)
        *placeStored = ini.HasKey(Temporise, Gauche) || ini.HasKey(Temporise, Haut);
    TemporiseSettings s;
    s.left = ini.ReadInteger(Temporise, Gauche, 0);
    s.top = ini.ReadInteger(Temporise, Haut, 0);
    s.tempo = std::clamp(ini.ReadInteger(Temporise, QStringLiteral("tempo"), DefaultReplayDelay), MinReplayDelay,
                         MaxReplayDelay);
    return s;
}

void WriteTemporiseSettings(IniFile &ini, const TemporiseSettings &s)
{
    ini.WriteInteger(Temporise, Gauche, s.left);
    ini.WriteInteger(Temporise, Haut, s.top);
    ini.WriteInteger(Temporise, QStringLiteral("tempo"), s.tempo);
}
