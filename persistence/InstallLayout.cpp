#include "persistence/InstallLayout.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString WithTrailingSlash(QString folder)
{
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// Any wave file, or the help file named after the program, marks the folder as the game's own.
bool HoldsGameFiles(const QFileInfo &program)
{
    const QDir folder = program.absoluteDir();
    const QStringList marks{QStringLiteral("*.wav"), program.completeBaseName() + QStringLiteral(".HLP")};
    return !folder.entryList(marks, QDir::Files | QDir::Readable).isEmpty();
}

QString SharedFolder(const QFileInfo &program)
{
    return QDir::cleanPath(program.absolutePath() + QStringLiteral("/../share/vellomar"));
}

} // namespace

QString ProgramPath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

bool IsInstalledCopy(const QString &programPath)
{
    const QFileInfo program(programPath);
    return !HoldsGameFiles(program) && QFileInfo(SharedFolder(program)).isDir();
}

QString DataFolderFor(const QString &programPath)
{
    const QFileInfo program(programPath);
    return WithTrailingSlash(IsInstalledCopy(programPath) ? SharedFolder(program) : program.absolutePath());
}

QString DataFolder() { return DataFolderFor(ProgramPath()); }
