// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Uson.h"
#include "persistence/InstallLayout.h"
#include "windows/BoitDial.h"

#include "windows/SoundLog.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Maps a sound id to a wave file and plays it through a backend, which by default takes its player
// from a shared library. PlaySoundEffect checks the id and the file, PlayWaveFile then asks for an
// output device before it starts playback. The backend and the player are both created on first
// need and kept. A failed start, or a failure the player hands to onFailure, ends in the same
// message text.
QString WithTrailingSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

QString SoundFileName(SoundId id)
{
    // The order must follow the ids, since the index is id - FirstSoundId: id 1 reads names[0],
    // "rien.wav", and id 7 reads names[6], "perdu.wav".
    static const char *const names[] = {"rien.wav", "clic.wav",  "accueil.wav", "err.wav",
                                        "fin.wav",  "gagne.wav", "perdu.wav"};
    const int n = static_cast<int>(id);
    if (n < FirstSoundId || n > LastSoundId)
        return {};
    return QString::fromLatin1(names[n - FirstSoundId]);
}

QString PlayFailureMessage(const QString &path)
{
    return QCoreApplication::translate("Uson", "impossible de jouer le fichier %1").arg(path);
}

// A backend passed in stays the caller's and must outlive this object; a null one is replaced at
// the first Backend() call. PlaySoundEffect joins folder and name directly, so a given folder gets
// its slash here.
SoundEffects::SoundEffects(SoundBackend *backend, const QString &folder)
    : backend_(backend), folder_(folder.isEmpty() ? DataFolder() : WithTrailingSlash(folder))
{
}

SoundEffects::~SoundEffects() = default;

SoundBackend &SoundEffects::Backend()
{
    if (!backend_) {
        own_ = std::make_unique<QtSoundBackend>();
        backend_ = own_.get();
    }
    return *backend_;
}

void SoundEffects::PlaySoundEffect(SoundId id)
{
    const QString name = SoundFileName(id);
    if (name.isEmpty())
        return;
    const QString path = folder_ + name;
    // A folder with the file's name is no sound file either.
    if (!QFileInfo(path).isFile())
        return;
    PlayWaveFile(path);
}

void SoundEffects::PlayWaveFile(const QString &path)
{
    // This must come before Play, which also returns false when there is no player: without the
    // check, a silent system would show the failure message.
    if (!SoundDeviceAvailable())
        return;
    SoundBackend &backend = Backend();
    if (!backend.Play(path))
        backend.Message(PlayFailureMessage(path));
}

bool SoundEffects::SoundDeviceAvailable() { return Backend().AudioOutputCount() > 0; }

QString SoundModuleFileName() { return QStringLiteral("libvellomar-sound.so"); }

QStringList SoundModulePaths(const QString &programPath)
{
    const QString folder = QFileInfo(programPath).absolutePath();
    return {folder + u'/' + SoundModuleFileName(),
            QDir::cleanPath(folder + QStringLiteral("/" VELLOMAR_MODULE_DIR_FROM_BIN "/")) + u'/'
                + SoundModuleFileName()};
}

QtSoundBackend::QtSoundBackend(SoundPlayer *player, const QString &moduleFolder)
    : player_(player), moduleFolder_(moduleFolder)
{
    // Only a player passed in is connected here; the module's is connected in Player() once it
    // exists.
    if (player_)
        ReportFailuresOf(player_);
}

void QtSoundBackend::ReportFailuresOf(SoundPlayer *player)
{
    player->onFailure = [this](const QString &path) { Message(PlayFailureMessage(path)); };
}

QtSoundBackend::~QtSoundBackend() = default;

SoundPlayer *QtSoundBackend::Player()
{
    if (player_ || triedModule_)
        return player_;
    // Set before the search, so a failed one is not repeated, nor its warnings logged again, at
    // every sound.
    triedModule_ = true;
    const QStringList paths = moduleFolder_.isEmpty()
        ? SoundModulePaths(ProgramPath())
        : QStringList{WithTrailingSlash(moduleFolder_) + SoundModuleFileName()};
    for (const QString &path : paths) {
        if (!QFileInfo(path).isFile())
            continue;
        // The module stays loaded for the life of the program: its player's code lives there.
        QLibrary module(path);
        // resolve() loads the library itself and returns null both when loading fails and when the
        // symbol is absent, so one test covers both and the next path is tried.
        auto create = reinterpret_cast<CreateSoundPlayerFunction *>(module.resolve(CreateSoundPlayerSymbol));
        if (!create) {
            qCWarning(lcSound, "sound module %s not loaded: %s", qPrintable(path), qPrintable(module.errorString()));
            continue;
        }
        own_.reset(create());
        player_ = own_.get();
        qCDebug(lcSound, "sound module %s loaded", qPrintable(path));
        break;
    }
    if (!player_)
        qCWarning(lcSound, "no sound module among %s: the game stays silent", qPrintable(paths.join(u' ')));
    if (player_)
        ReportFailuresOf(player_);
    return player_;
}

int QtSoundBackend::AudioOutputCount()
{
    SoundPlayer *player = Player();
    // No player counts as zero outputs, which makes SoundDeviceAvailable false and keeps
    // PlayWaveFile silent.
    return player ? player->AudioOutputCount() : 0;
}

bool QtSoundBackend::Play(const QString &path)
{
    SoundPlayer *player = Player();
    return player && player->Play(path);
}

void QtSoundBackend::Message(const QString &text)
{
    // Widgets need a QApplication; without one there is nowhere to show it.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    QString title = QGuiApplication::applicationDisplayName();
    if (title.isEmpty())
        title = QStringLiteral("Vellomar");
    // On the heap because Message returns while the box is still open; it deletes itself when
    // closed.
    auto *box = new PlacedMessageBox(QMessageBox::NoIcon, title, text, nullptr, ScreenCentrePlacement());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->addButton(QCoreApplication::translate("Uson", "OK"), QMessageBox::AcceptRole);
    OpenModal(box, {});
}
