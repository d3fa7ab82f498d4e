#include "shell/Uson.h"
#include "persistence/InstallLayout.h"
#include "shell/BoitDial.h"

#include <QApplication>
#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSoundEffect>
#include <QUrl>

namespace {

QString WithTrailingSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

QString SoundFileName(SoundId id)
{
    static const char *const names[] = {"rien.wav", "clic.wav",  "accueil.wav", "err.wav",
                                        "fin.wav",  "gagne.wav", "perdu.wav"};
    const int n = static_cast<int>(id);
    if (n < FirstSoundId || n > LastSoundId)
        return {};
    return QString::fromLatin1(names[n - FirstSoundId]);
}

QString PlayFailureMessage(const QString &path) { return QStringLiteral("impossible de jouer le fichier ") + path; }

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
    if (!SoundDeviceAvailable())
        return;
    SoundBackend &backend = Backend();
    if (!backend.Play(path))
        backend.Message(PlayFailureMessage(path));
}

bool SoundEffects::SoundDeviceAvailable() { return Backend().AudioOutputCount() > 0; }

QtSoundBackend::QtSoundBackend() = default;

QtSoundBackend::~QtSoundBackend() { ReleaseEffects(); }

int QtSoundBackend::AudioOutputCount()
{
    // Without an application object Qt Multimedia cannot play anything.
    if (!QCoreApplication::instance())
        return 0;
    return static_cast<int>(QMediaDevices::audioOutputs().size());
}

bool QtSoundBackend::Play(const QString &path)
{
    QSoundEffect *effect = LoadEffect(path);
    if (!effect)
        return false;
    // One sound at a time, as the player expects: the new one cuts off the old.
    if (current_ && current_ != effect)
        current_->stop();
    current_ = effect;
    effect->stop(); // the same sound again starts from its beginning
    effect->play();
    // Loading runs in the background; a file that turns out unplayable is
    // reported by the effect's status change.
    return true;
}

QSoundEffect *QtSoundBackend::LoadEffect(const QString &path)
{
    if (!QCoreApplication::instance())
        return nullptr;
    if (!holder_)
        holder_ = new QObject;
    if (QSoundEffect *kept = effects_.value(path)) {
        if (kept->status() != QSoundEffect::Error)
            return kept;
        // A file that failed once may have been repaired since: load it afresh.
        // The old effect lets go of its sample now, but is deleted later, as
        // we may be inside its own signal (the failure box).
        effects_.remove(path);
        QObject::disconnect(kept, nullptr, holder_, nullptr);
        kept->stop();
        kept->setSource(QUrl());
        kept->deleteLater();
        ++reloads_;
    }
    auto *effect = new QSoundEffect(holder_);
    QObject::connect(effect, &QSoundEffect::statusChanged, holder_, [this, effect, path] {
        if (effect->status() == QSoundEffect::Error)
            Message(PlayFailureMessage(path));
    });
    QUrl source = QUrl::fromLocalFile(path);
    // Qt's sample cache keeps a failed load under its address and never tries
    // it again; a fresh fragment makes it read the file anew.
    if (reloads_ > 0)
        source.setFragment(QString::number(reloads_));
    effect->setSource(source);
    effects_.insert(path, effect);
    return effect;
}

QSoundEffect *QtSoundBackend::EffectFor(const QString &path) const { return effects_.value(path); }

void QtSoundBackend::ReleaseEffects()
{
    effects_.clear();
    current_ = nullptr;
    delete holder_.data(); // its children, the effects, go with it
}

void QtSoundBackend::Message(const QString &text)
{
    // Widgets need a QApplication; without one there is nowhere to show it.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    QString title = QGuiApplication::applicationDisplayName();
    if (title.isEmpty())
        title = QStringLiteral("Vellomar");
    PlacedMessageBox box(QMessageBox::NoIcon, title, text, nullptr, ScreenCentrePlacement());
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
