// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/InstallLayout.h"
#include "sound/QtSoundPlayer.h"
#include "windows/Uson.h"

#include <QApplication>
#include <QAudioDevice>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

namespace {

// Checks the sound module on two levels. With a recording backend, the tests pin which questions
// SoundEffects puts to the system, in what order, and where it stops. With real Qt playback they
// check loading, failure reports, the cutting off of a running sound and the message box. The
// fixture empties a temporary folder before every test, so a test first lays out files and device
// answers, then plays, then compares. The last tests examine the built wave files and, on request,
// the streams at a sound server. The names below stand in id order: id 2 is entry 1, clic.wav.
const QStringList AllSoundFiles = {"rien.wav", "clic.wav",  "accueil.wav", "err.wav",
                                   "fin.wav",  "gagne.wav", "perdu.wav"};

// Records what the sound module asks of the system, in order.
class FakeBackend final : public SoundBackend {
public:
    // Zero ends the chain after the device question; the tests use 0, 1 and 2.
    int devices = 1;
    // When false, Play still records its call but reports a failed start, which is what leads to a
    // message.
    bool playStarts = true;
    // Questions, plays and messages share one list, so a single comparison proves their order as
    // well as their presence.
    QStringList calls;
    int AudioOutputCount() override
    {
        calls << QStringLiteral("devices");
        return devices;
    }
    bool Play(const QString &path) override
    {
        calls << QStringLiteral("play ") + path;
        return playStarts;
    }
    void Message(const QString &text) override { calls << QStringLiteral("message ") + text; }
};

// The real Qt playback, with the device count and the message box replaced.
struct OwnPlayer {
    QtSoundPlayer player;
};
// The player sits in a private base listed first because bases are built in order and before any
// member. As a member it would not exist yet when QtSoundBackend receives its address.
class QtBackendWithoutBox final : private OwnPlayer, public QtSoundBackend {
public:
    QtBackendWithoutBox() : QtSoundBackend(&player) { }
    int devices = 1;
    QStringList messages;
    // The fixed count gets SoundEffects past its device check even on a machine without audio
    // output.
    int AudioOutputCount() override { return devices; }
    // Failures are collected here, so a test can wait for them without a box to close.
    void Message(const QString &text) override { messages << text; }
    QSoundEffect *EffectFor(const QString &path) const { return player.EffectFor(path); }
};

// The folder the build puts the game's files in.
QString BinFolder()
{
    // Unset and empty both fall through to the folder beside the test program's own: a test in
    // /b/tests looks in /b/tests/../bin.
    const QString fromEnv = qEnvironmentVariable("VELLOMAR_TEST_BIN_DIR");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // Comparing the byte count makes a short write count as a failure.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives the same empty array as an empty one; callers test for
    // emptiness.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestSound : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void soundFileName_data();
    void soundFileName();
    void soundFolderGivenOrTheGamesOwn();

    void decisionChain_data();
    void decisionChain();
    void eachIdPlaysItsOwnFile();
    void nothingIsRememberedBetweenCalls();
    void playWaveFileDoesNotCheckTheFile();
    void noBackendGivenMeansTheRealOne();
    void missingModuleIsSilence();
    void moduleLookedForBesideTheProgramThenInItsLibraryFolder();

    void realPlaybackLoadsAGoodFileQuietly();
    void realPlaybackReportsAnUnplayableFile();
    void realPlaybackReportsAgainAfterTheFileIsStillBad();
    void newSoundCutsOffTheOneStillPlaying();
    void messageBoxIsPlainAndCentred();

    void generatedFilesAreValidWaves_data();
    void generatedFilesAreValidWaves();
    void generatedFilesDiffer();

    void streamReachesTheSoundServer();

private:
    // One folder serves the whole run: init empties it but its path stays the same. The data
    // functions depend on that, since QtTest calls them before init and they already build
    // expected paths from it.
    QTemporaryDir dir_;
    FakeBackend fake_;
    // Holds a pointer to fake_, so it is declared after it and destroyed before it.
    std::unique_ptr<SoundEffects> effects_;
    void PutFiles(const QStringList &names);
};

void TestSound::init()
{
    QVERIFY(dir_.isValid());
    // This removes the folder itself too, hence the mkpath that follows. Files left from an
    // earlier test would spoil the cases that need a file to be missing.
    QDir(dir_.path()).removeRecursively();
    QDir().mkpath(dir_.path());
    // Assigning resets the answers and the recorded calls but keeps the object's address, which
    // the new SoundEffects is given next.
    fake_ = FakeBackend();
    effects_ = std::make_unique<SoundEffects>(&fake_, dir_.path());
}

void TestSound::cleanup() { effects_.reset(); }

void TestSound::PutFiles(const QStringList &names)
{
    const QByteArray wave = ReadFile(BinFolder() + QStringLiteral("/clic.wav"));
    for (const QString &n : names)
        QVERIFY(WriteFile(dir_.filePath(n), wave.isEmpty() ? QByteArray("RIFF") : wave));
}

void TestSound::soundFileName_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("-1") << -1 << QString();
    QTest::newRow("0") << 0 << QString();
    // Pairs id 1 with entry 0, rien.wav, up to id 7 with entry 6, perdu.wav; the rows around the
    // loop expect an empty name outside that range.
    for (int id = 1; id <= 7; ++id)
        QTest::addRow("%d", id) << id << AllSoundFiles[id - 1];
    QTest::newRow("8") << 8 << QString();
    QTest::newRow("1001") << 1001 << QString();
}

void TestSound::soundFileName()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    // The cast lets plain numbers outside the valid range, such as -1, reach the function as ids.
    QCOMPARE(SoundFileName(SoundId(id)), name);
}

void TestSound::soundFolderGivenOrTheGamesOwn()
{
    // With or without a final slash, the given folder comes back with exactly one.
    QCOMPARE(SoundEffects(&fake_, QStringLiteral("/some/where")).Folder(), QStringLiteral("/some/where/"));
    QCOMPARE(SoundEffects(&fake_, QStringLiteral("/some/where/")).Folder(), QStringLiteral("/some/where/"));
    QCOMPARE(SoundEffects(&fake_).Folder(), DataFolder());
}

// The checks run in a fixed order, and the first that fails ends the call
// without asking the system anything further.
void TestSound::decisionChain_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("devices");
    QTest::addColumn<bool>("playStarts");
    QTest::addColumn<QStringList>("expected");

    const QString clic = dir_.filePath("clic.wav");
    // Files, device and start are all in order here, so an empty call list can come only from the
    // id check.
    QTest::newRow("id 0") << 0 << AllSoundFiles << 1 << true << QStringList();
    QTest::newRow("id -1") << -1 << AllSoundFiles << 1 << true << QStringList();
    QTest::newRow("id 8") << 8 << AllSoundFiles << 1 << true << QStringList();
    // Id 2 needs clic.wav, which is not among the files; the others do not stand in for it, and
    // the chain ends before the device question.
    QTest::newRow("file missing, device not asked")
        << 2 << QStringList{"rien.wav", "gagne.wav"} << 1 << true << QStringList();
    QTest::newRow("no device") << 2 << AllSoundFiles << 0 << true << QStringList{"devices"};
    QTest::newRow("all present") << 2 << AllSoundFiles << 1 << true << QStringList{"devices", "play " + clic};
    // The other six files play no part, and two devices count the same as one.
    QTest::newRow("only its own file present")
        << 2 << QStringList{"clic.wav"} << 2 << true << QStringList{"devices", "play " + clic};
    // The message comes after the failed play and carries the full path, not the bare file name.
    QTest::newRow("failing start") << 2 << AllSoundFiles << 1 << false
                                   << QStringList{"devices", "play " + clic,
                                                  "message impossible de jouer le fichier " + clic};
    // Play would fail if it were reached, but the zero count stops the chain first, so there is
    // nothing to report.
    QTest::newRow("failing start, no device: silent") << 2 << AllSoundFiles << 0 << false << QStringList{"devices"};
}

void TestSound::decisionChain()
{
    QFETCH(int, id);
    QFETCH(QStringList, files);
    QFETCH(int, devices);
    QFETCH(bool, playStarts);
    QFETCH(QStringList, expected);
    PutFiles(files);
    fake_.devices = devices;
    fake_.playStarts = playStarts;
    effects_->PlaySoundEffect(SoundId(id));
    QCOMPARE(fake_.calls, expected);
}

void TestSound::eachIdPlaysItsOwnFile()
{
    PutFiles(AllSoundFiles);
    for (int id = 1; id <= 7; ++id) {
        // Without this the calls of the earlier ids would still be in the list and the comparison
        // would fail from id 2 on.
        fake_.calls.clear();
        effects_->PlaySoundEffect(SoundId(id));
        QCOMPARE(fake_.calls, (QStringList{"devices", "play " + dir_.filePath(AllSoundFiles[id - 1])}));
    }
}

// A file deleted or a device unplugged between two calls is noticed at once,
// and a folder carrying the file's name is no file.
void TestSound::nothingIsRememberedBetweenCalls()
{
    PutFiles({"clic.wav"});
    effects_->PlaySoundEffect(SoundId::Click);
    // The two calls are the device question and the play.
    QCOMPARE(fake_.calls.size(), 2);

    QVERIFY(QFile::remove(dir_.filePath("clic.wav")));
    fake_.calls.clear();
    effects_->PlaySoundEffect(SoundId::Click);
    QCOMPARE(fake_.calls, QStringList());

    // The name now exists again but as a folder; the list, empty since the last clear, must stay
    // empty.
    QVERIFY(QDir(dir_.path()).mkdir("clic.wav"));
    effects_->PlaySoundEffect(SoundId::Click);
    QCOMPARE(fake_.calls, QStringList());

    PutFiles({"rien.wav"});
    fake_.devices = 0;
    effects_->PlaySoundEffect(SoundId::NoPair);
    // From here the list is not cleared: this call adds one "devices", and the next adds a second
    // one and the play.
    QCOMPARE(fake_.calls, QStringList{"devices"});
    fake_.devices = 1;
    effects_->PlaySoundEffect(SoundId::NoPair);
    QCOMPARE(fake_.calls, (QStringList{"devices", "devices", "play " + dir_.filePath("rien.wav")}));
}

// Unlike PlaySoundEffect, this goes straight to the device question: the path was not created, yet
// the play is still asked for. A zero device count does stop it.
void TestSound::playWaveFileDoesNotCheckTheFile()
{
    const QString path = dir_.filePath("absent.wav");
    effects_->PlayWaveFile(path);
    QCOMPARE(fake_.calls, (QStringList{"devices", "play " + path}));
    fake_.calls.clear();
    fake_.devices = 0;
    effects_->PlayWaveFile(path);
    QCOMPARE(fake_.calls, QStringList{"devices"});
}

void TestSound::noBackendGivenMeansTheRealOne()
{
    SoundEffects real;
    // The cast gives null for any other backend type, so this proves which one was chosen by
    // default.
    QVERIFY(dynamic_cast<QtSoundBackend *>(&real.Backend()));
    QCOMPARE(&effects_->Backend(), static_cast<SoundBackend *>(&fake_));
    // The module the program loads on its first sound, from the build's folder.
    QtSoundBackend module(nullptr, BinFolder());
    SoundEffects withModule(&module);
    // Compared with what Qt itself sees, so the test holds on machines with and without audio
    // output.
    QCOMPARE(withModule.SoundDeviceAvailable(), !QMediaDevices::audioOutputs().isEmpty());
    // A player here means the module was found and loaded, even where the line above compared
    // false with false.
    QVERIFY(module.Player());
}

// Without the module (a copy that lost it) the game plays nothing and says nothing.
void TestSound::missingModuleIsSilence()
{
    QtSoundBackend none(nullptr, dir_.path());
    QCOMPARE(none.Player(), nullptr);
    // Zero outputs is what keeps the game quiet: clic.wav does exist in the folder used below, so
    // the chain gets as far as the device question and ends there, before a play or a message.
    QCOMPARE(none.AudioOutputCount(), 0);
    QVERIFY(!none.Play(BinFolder() + "/clic.wav"));
    SoundEffects effects(&none, BinFolder());
    effects.PlaySoundEffect(SoundId::Click);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TestSound::moduleLookedForBesideTheProgramThenInItsLibraryFolder()
{
    QCOMPARE(SoundModulePaths(QStringLiteral("/opt/jeux/bin/vellomar")),
             (QStringList{QStringLiteral("/opt/jeux/bin/libvellomar-sound.so"),
                          QDir::cleanPath(QStringLiteral("/opt/jeux/bin/" VELLOMAR_MODULE_DIR_FROM_BIN))
                              + QStringLiteral("/libvellomar-sound.so")}));
    // Entry 1 is the library folder, reached from the program's own folder. Matching only the
    // start also accepts names such as /usr/lib64.
    QVERIFY(SoundModulePaths(QStringLiteral("/usr/bin/vellomar"))[1].startsWith(QStringLiteral("/usr/lib")));
}

void TestSound::realPlaybackLoadsAGoodFileQuietly()
{
    QtBackendWithoutBox real;
    SoundEffects effects(&real, dir_.path());
    PutFiles({"gagne.wav"});
    const QString path = dir_.filePath("gagne.wav");
    effects.PlayWaveFile(path);
    QSoundEffect *effect = real.EffectFor(path);
    QVERIFY(effect);
    QCOMPARE(effect->source().toLocalFile(), path);
    // Loading finishes through the event loop, which the QTRY macros keep running while they wait.
    QTRY_COMPARE(effect->status(), QSoundEffect::Ready);
    QCOMPARE(real.messages, QStringList());
    // The same file again reuses the loaded effect.
    effects.PlayWaveFile(path);
    QCOMPARE(real.EffectFor(path), effect);
}

// Loading happens after PlayWaveFile has returned; the failure still reaches
// the player.
void TestSound::realPlaybackReportsAnUnplayableFile()
{
    QtBackendWithoutBox real;
    SoundEffects effects(&real, dir_.path());
    const QString path = dir_.filePath("perdu.wav");
    // The file must exist, or PlaySoundEffect would stop at its file check and report nothing;
    // only its content is bad.
    QVERIFY(WriteFile(path, "this is no wave file at all, just some text"));
    effects.PlaySoundEffect(SoundId::Stuck);
    QTRY_COMPARE(real.messages, QStringList{"impossible de jouer le fichier " + path});
}

// A bad file is tried again on the next call, so a repaired file plays and a
// still broken one is reported again.
void TestSound::realPlaybackReportsAgainAfterTheFileIsStillBad()
{
    QtBackendWithoutBox real;
    SoundEffects effects(&real, dir_.path());
    const QString path = dir_.filePath("rien.wav");
    QVERIFY(WriteFile(path, QByteArray(200, 'x')));
    effects.PlaySoundEffect(SoundId::NoPair);
    // The first failure has to arrive before the second call, so that the two attempts stay apart
    // and the count goes 1, then 2.
    QTRY_COMPARE(real.messages.size(), 1);
    effects.PlaySoundEffect(SoundId::NoPair);
    QTRY_COMPARE(real.messages.size(), 2);
    QCOMPARE(real.messages[1], "impossible de jouer le fichier " + path);

    QVERIFY(QFile::remove(path));
    PutFiles({"rien.wav"});
    effects.PlaySoundEffect(SoundId::NoPair);
    // The effect is looked up afresh on every poll, so it does not matter whether the repaired
    // file gets a new effect or the old one.
    QTRY_COMPARE(real.EffectFor(path)->status(), QSoundEffect::Ready);
    // Still two: the good file added no report.
    QCOMPARE(real.messages.size(), 2);
}

void TestSound::newSoundCutsOffTheOneStillPlaying()
{
    if (QMediaDevices::audioOutputs().isEmpty())
        QSKIP("no audio output here; the sound server test covers this");
    QtBackendWithoutBox real;
    const QString bin = BinFolder();
    SoundEffects effects(&real, bin);
    effects.PlaySoundEffect(SoundId::Won);
    QSoundEffect *first = real.EffectFor(bin + "/gagne.wav");
    QVERIFY(first);
    // The first sound must really be running before the second starts, otherwise finding it
    // stopped would prove nothing.
    QTRY_VERIFY(first->isPlaying());
    effects.PlaySoundEffect(SoundId::Stuck);
    QSoundEffect *second = real.EffectFor(bin + "/perdu.wav");
    QVERIFY(second && second != first);
    // Checked without waiting, so the cut has to happen inside the PlaySoundEffect call itself.
    QVERIFY(!first->isPlaying());
    QTRY_VERIFY(second->isPlaying());
    QCOMPARE(real.messages, QStringList());
}

void TestSound::messageBoxIsPlainAndCentred()
{
    QtSoundBackend real;
    const QString text = PlayFailureMessage("/jeux/Vellomar/clic.wav");
    QCOMPARE(text, QStringLiteral("impossible de jouer le fichier /jeux/Vellomar/clic.wav"));
    QString title;
    // Starts as something other than NoIcon, so the later comparison can succeed only with the
    // value read from the box.
    QMessageBox::Icon icon = QMessageBox::Warning;
    QStringList buttons;
    QString shownText;
    bool modal = false;
    QPoint centre;
    bool seen = false;
    // Queued before the box opens, but run by the event loop in the wait below, when the box is
    // up. It writes to local variables by reference, which is why the test waits for it before
    // going on.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Set only once a message box was found; otherwise the wait on it times out and the test
        // fails there.
        seen = true;
        title = box->windowTitle();
        icon = box->icon();
        shownText = box->text();
        modal = box->isModal();
        centre = box->frameGeometry().center();
        for (QAbstractButton *b : box->buttons())
            buttons << b->text();
        // Everything has been read by now, because this click closes the box; the second wait
        // below confirms that it is gone.
        box->buttons().first()->click();
    });
    real.Message(text); // the box open, this returns at once
    QTRY_VERIFY(seen);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(shownText, text);
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, QStringList{"OK"});
    QVERIFY(modal);
    QCOMPARE(title,
             QGuiApplication::applicationDisplayName().isEmpty() ? QStringLiteral("Vellomar")
                                                                 : QGuiApplication::applicationDisplayName());
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Allows for rounding of the two centres: one pixel off in both directions adds up to 2 and
    // passes, three pixels off in one direction fails.
    QVERIFY2((centre - screenCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("box centre %1,%2, screen centre %3,%4")
                            .arg(centre.x())
                            .arg(centre.y())
                            .arg(screenCentre.x())
                            .arg(screenCentre.y())));
}

void TestSound::generatedFilesAreValidWaves_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &n : AllSoundFiles)
        QTest::newRow(qPrintable(n)) << n;
}

// 16-bit PCM mono at 44100 Hz in a canonical RIFF header, short, audible, and
// starting and ending at silence so no click is heard.
void TestSound::generatedFilesAreValidWaves()
{
    QFETCH(QString, name);
    const QByteArray f = ReadFile(BinFolder() + QLatin1Char('/') + name);
    // The header takes 44 bytes. Ending the test here on a shorter file keeps the fixed offsets
    // read below inside the data.
    QVERIFY2(f.size() > 44, qPrintable(name + " missing or empty in " + BinFolder()));
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(f.constData() + at); };
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(f.constData() + at); };
    QCOMPARE(f.left(4), QByteArray("RIFF"));
    // The RIFF size leaves out the tag and the size field itself, 8 bytes: a file of 1044 bytes
    // must say 1036.
    QCOMPARE(u32(4), quint32(f.size() - 8));
    QCOMPARE(f.mid(8, 4), QByteArray("WAVE"));
    QCOMPARE(f.mid(12, 4), QByteArray("fmt "));
    QCOMPARE(u32(16), 16u);
    QCOMPARE(u16(20), 1); // PCM
    QCOMPARE(u16(22), 1); // mono
    QCOMPARE(u32(24), 44100u);
    // 44100 samples of 2 bytes each.
    QCOMPARE(u32(28), 88200u); // bytes per second
    QCOMPARE(u16(32), 2);      // block align
    QCOMPARE(u16(34), 16);
    QCOMPARE(f.mid(36, 4), QByteArray("data"));
    const quint32 dataSize = u32(40);
    // The samples must run to the very end of the file, with no further chunk behind them: 1044
    // bytes in all means 1000 of data.
    QCOMPARE(dataSize, quint32(f.size() - 44));
    QCOMPARE(dataSize % 2, 0u);

    const int count = int(dataSize / 2);
    const double seconds = count / 44100.0;
    // In samples, from 1985 to 55125. A sound of 1.1 s has 48510 samples, or 97020 bytes of data.
    QVERIFY2(seconds >= 0.045 && seconds <= 1.25, qPrintable(QString::number(seconds)));
    const auto sample = [&](int i) { return qFromLittleEndian<qint16>(f.constData() + 44 + 2 * i); };
    int peak = 0;
    // Widened to int first, so the lowest sample, -32768, counts as 32768 and fails the clipping
    // limit below.
    for (int i = 0; i < count; ++i)
        peak = qMax(peak, qAbs(int(sample(i))));
    QVERIFY2(peak > 8000 && peak < 32767, qPrintable(QString::number(peak))); // audible, not clipped
    QVERIFY(qAbs(int(sample(0))) < 200);
    QVERIFY(qAbs(int(sample(count - 1))) < 200);
}

void TestSound::generatedFilesDiffer()
{
    // Equal files share one hash and collapse into one entry, so a single duplicated pair would
    // leave 6 instead of 7.
    QSet<QByteArray> hashes;
    for (const QString &n : AllSoundFiles) {
        const QByteArray f = ReadFile(BinFolder() + QLatin1Char('/') + n);
        // Names the missing file here; two missing ones would otherwise show up merely as equal
        // hashes.
        QVERIFY2(!f.isEmpty(), qPrintable(n));
        hashes.insert(QCryptographicHash::hash(f, QCryptographicHash::Sha256));
    }
    QCOMPARE(hashes.size(), AllSoundFiles.size());
}

// Run by the end-to-end script against its own sound server (PULSE_SERVER):
// a played effect must show up there as a playback stream.
void TestSound::streamReachesTheSoundServer()
{
    if (qEnvironmentVariable("VELLOMAR_SOUND_SERVER_TEST") != QLatin1String("1"))
        QSKIP("needs the private sound server started by tests/e2e/test_sound_stream.sh");
    QtSoundBackend module(nullptr, BinFolder());
    SoundEffects effects(&module, BinFolder());
    QVERIFY2(effects.SoundDeviceAvailable(), "Qt sees no audio output on the test server");

    // Returns one entry per line of pactl's short listing, waiting at most 3 seconds for the
    // program to end.
    const auto pactl = [](const QString &what) {
        QProcess p;
        p.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"), what});
        p.waitForFinished(3000);
        return QString::fromLocal8Bit(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    // The stream's own number comes first on each line.
    const auto streamIds = [&] {
        QStringList ids;
        for (const QString &line : pactl(QStringLiteral("sink-inputs")))
            ids << line.section(QLatin1Char('\t'), 0, 0);
        return ids;
    };
    // Starting from no streams means that the one appearing next belongs to the effect played
    // below.
    QCOMPARE(streamIds(), QStringList());

    QElapsedTimer sinceFirst;
    // Started before the sound, so the measured time includes the start-up delay. If it is under
    // 1100 ms, the stream itself lived for less than that and cannot have reached its natural end.
    sinceFirst.start();
    effects.PlaySoundEffect(SoundId::Won);
    QTRY_COMPARE_WITH_TIMEOUT(streamIds().size(), 1, 5000);
    const QString first = streamIds().value(0);

    // The next sound replaces the first: its stream goes well before
    // gagne.wav (1.1 s) could have ended by itself, and a new one comes.
    effects.PlaySoundEffect(SoundId::Stuck);
    // Waits for this particular number to vanish; a count would not do, since it can read 1 both
    // before and after the change.
    QTRY_VERIFY_WITH_TIMEOUT(!streamIds().contains(first), 5000);
    const qint64 firstGoneAt = sinceFirst.elapsed();
    QVERIFY2(firstGoneAt < 1100, qPrintable(QStringLiteral("first stream gone after %1 ms").arg(firstGoneAt)));
    QTRY_COMPARE_WITH_TIMEOUT(streamIds().size(), 1, 5000);
    // RUNNING is the state pactl shows for a sink that is in use, so the new stream is actually
    // being played and not just registered.
    QTRY_VERIFY_WITH_TIMEOUT(pactl(QStringLiteral("sinks")).join(' ').contains(QLatin1String("RUNNING")), 5000);
    // Neither start may have raised the failure box.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
