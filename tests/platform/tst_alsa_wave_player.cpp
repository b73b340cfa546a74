// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/alsa_wave_player.h"
#include "platform/sound_worker.h"
#include "support/alsa_sandbox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include <dlfcn.h>
#include <sys/auxv.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using tonavik::AlsaWavePlayer;
using tonavik::test::AlsaSandbox;
using Bytes = std::vector<std::uint8_t>;

// How a child program is started: as usual, through the dynamic loader, from a file deleted while
// it runs, or both; from a path with a newline in it, as usual or through the loader; as the first
// process of a process-id space of its own, or inside one that sees the host's /proc.
enum class Start {
    AsUsual,
    ThroughLoader,
    FromDeletedFile,
    ThroughLoaderFromDeletedFile,
    FromPathWithNewline,
    ThroughLoaderFromPathWithNewline,
    AsFirstOfItsProcessSpace,
    InProcessSpaceWithHostProc,
};

Q_DECLARE_METATYPE(Bytes)
Q_DECLARE_METATYPE(AlsaSandbox::Kind)
Q_DECLARE_METATYPE(Start)

namespace {

// Wall-clock bounds say what a pupil notices, with room for a loaded two-core machine: at a load
// average near 10 a healthy 3 s sound returned after 3079 ms, a skipped sound after 0 ms, and a
// program ended 10 ms after its last sound.
constexpr qint64 MarginMs = 2000;   // the player's bound beyond a sound's length
constexpr qint64 AtOnceMs = 500;    // a sound skipped while a playback is stuck holds nothing up
constexpr qint64 PromptlyMs = 1000; // a program that ends with a playback stuck

void putLe(Bytes& out, std::size_t value, int width)
{
    for (int i = 0; i < width; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void putTag(Bytes& out, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// fmtSize 18 is the program's own 46-byte header; 16 is the common 44-byte one.
Bytes waveImage(const Bytes& samples, std::size_t fmtSize = 18)
{
    Bytes out;
    putTag(out, "RIFF");
    putLe(out, 20 + fmtSize + samples.size(), 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLe(out, fmtSize, 4);
    for (std::size_t field : {1, 1})
        putLe(out, field, 2); // PCM, mono
    for (std::size_t field : {22050, 22050})
        putLe(out, field, 4);
    for (std::size_t field : {1, 8})
        putLe(out, field, 2);
    if (fmtSize == 18)
        putLe(out, 0, 2);
    putTag(out, "data");
    putLe(out, samples.size(), 4);
    out.insert(out.end(), samples.begin(), samples.end());
    return out;
}

// Every byte value, out of order, so a format conversion or a dropped byte shows. A different
// seed gives a sound that shares no stretch with the others.
Bytes makeSamples(int ms, int seed = 0)
{
    Bytes samples(static_cast<std::size_t>(ms) * 22050 / 1000);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::uint8_t>(i * (151 + 2 * seed) + i / 256);
    return samples;
}

Bytes withBytes(Bytes image, std::size_t at, const Bytes& bytes)
{
    std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(at));
    return image;
}

QByteArray toQByteArray(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

qint64 msToPlay(AlsaWavePlayer& player, const Bytes& image)
{
    QElapsedTimer timer;
    timer.start();
    player.play(image);
    return timer.elapsed();
}

qint64 msToPlay(const Bytes& image)
{
    AlsaWavePlayer player;
    return msToPlay(player, image);
}

struct Usage {
    qsizetype threads = 0;
    qsizetype descriptors = 0;
    friend bool operator==(const Usage&, const Usage&) = default;
};

Usage usageNow()
{
    const auto entries = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System;
    return {QDir(QStringLiteral("/proc/self/task")).entryList(entries).size(),
            QDir(QStringLiteral("/proc/self/fd")).entryList(entries).size()};
}

QString describe(const Usage& usage)
{
    return QStringLiteral("%1 threads, %2 descriptors").arg(usage.threads).arg(usage.descriptors);
}

Usage usageOf(qint64 pid)
{
    const auto entries = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System;
    return {QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(entries).size(),
            QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryList(entries).size()};
}

// The state letter and the parent of a process, or nothing once it has been reaped.
QList<QByteArray> stateAndParent(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray fields = stat.readAll();
    return fields.mid(fields.lastIndexOf(')') + 2).split(' ').mid(0, 2);
}

bool isAlive(qint64 pid)
{
    const auto fields = stateAndParent(pid);
    return fields.size() == 2 && fields[0] != "Z";
}

bool isSameFile(const char* a, const char* b)
{
    struct stat first = {};
    struct stat second = {};
    return ::stat(a, &first) == 0 && ::stat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// This process's live children that run its own executable: its sound workers.
QList<qint64> workerPids()
{
    QList<qint64> pids;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        const auto fields = number ? stateAndParent(pid) : QList<QByteArray>();
        if (fields.size() == 2 && fields[0] != "Z" && fields[1].toLongLong() == ::getpid() &&
            isSameFile(qPrintable(QStringLiteral("/proc/%1/exe").arg(pid)), "/proc/self/exe"))
            pids << pid;
    }
    return pids;
}

// The part of a sound worker that calls ALSA: the child of the process the program started.
qint64 playerOf(qint64 worker)
{
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (number && stateAndParent(pid).value(1).toLongLong() == worker)
            return pid;
    }
    return 0;
}

void killWorkers()
{
    for (qint64 pid : workerPids()) {
        ::kill(static_cast<pid_t>(pid), SIGKILL);
        for (int i = 0; i < 500 && isAlive(pid); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// The dynamic loader that started this program, as its link map names it.
QString loaderPath()
{
    Dl_info info = {};
    if (!::dladdr(reinterpret_cast<void*>(::getauxval(AT_BASE)), &info) || !info.dli_fname)
        return {};
    return QFile::decodeName(info.dli_fname);
}

// The test runs itself as a child program with this variable set to what the child should do:
// "end": play three times into a device that never takes the sound, say how long each took, and end;
// "three": play the three lengths of the single-strings sequence, say how long each took, and end;
// "kill": as "three", with its idle sound worker killed after the first sound;
// "minute": play twice into a device that never takes the sound, a minute apart;
// "wait": play once, say how long it took, and wait to be ended by a signal;
// "init": as the first process of a private process-id space, start the child "decoy" with
// SIGCHLD ignored and end as it ends.
const char ChildVariable[] = "TONAVIK_TEST_PLAYER_CHILD";
// A file the child deletes before its first sound: its own executable, as a package upgrade would.
const char UnlinkVariable[] = "TONAVIK_TEST_PLAYER_UNLINK";

int runAsInit()
{
    const pid_t program = ::fork();
    if (program == 0) {
        std::signal(SIGCHLD, SIG_IGN);
        qputenv(ChildVariable, "decoy");
        ::execl("/proc/self/exe", "tst_alsa_wave_player", nullptr);
        ::_exit(127);
    }
    int status = 0;
    for (pid_t ended = 0; ended != program;) {
        ended = ::wait(&status);
        if (ended < 0 && errno != EINTR)
            return 126;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// With SIGCHLD ignored, the sound worker is killed and a process group takes its number where
// the worker has been reaped; then a second sound. Says whether the group took the worker's
// number, and whether it is still there.
int playWithDecoy(AlsaWavePlayer& player)
{
    msToPlay(player, waveImage(makeSamples(500, 0)));
    const QList<qint64> workers = workerPids();
    if (workers.size() != 1)
        return 2;
    const auto worker = static_cast<pid_t>(workers[0]);
    killWorkers();
    QFile last(QStringLiteral("/proc/sys/kernel/ns_last_pid"));
    if (!last.open(QIODevice::WriteOnly) || last.write(QByteArray::number(worker - 1)) < 0)
        return 3;
    last.close();
    const pid_t decoy = ::fork();
    if (decoy == 0) {
        ::setpgid(0, 0);
        ::pause();
        ::_exit(0);
    }
    ::setpgid(decoy, decoy);
    msToPlay(player, waveImage(makeSamples(500, 1)));
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // for a stray signal to arrive
    std::printf("%s %s\n", decoy == worker ? "reused" : "fresh", isAlive(decoy) ? "alive" : "ended");
    std::fflush(stdout);
    ::kill(decoy, SIGKILL);
    return 0;
}

int runChild(const QByteArray& what)
{
    if (what == "init")
        return runAsInit();
    // As a program started from a desktop: the signals that end it have their default action,
    // even where a sanitizer would take the crashes.
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, SIG_DFL);
    if (what == "wait")
        for (int signal : {SIGSEGV, SIGABRT})
            std::signal(signal, SIG_DFL);
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    if (qEnvironmentVariableIsSet(UnlinkVariable))
        ::unlink(qgetenv(UnlinkVariable).constData());
    AlsaWavePlayer player;
    if (what == "decoy")
        return playWithDecoy(player);
    const std::vector<int> lengths = what == "three" || what == "kill" ? std::vector{2000, 500, 1500}
                                     : what == "end"                   ? std::vector{1000, 1000, 1000}
                                     : what == "minute"                ? std::vector{1000, 1000}
                                                                       : std::vector{1000};
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        if (i == 1 && what == "kill")
            killWorkers();
        if (i == 1 && what == "minute")
            std::this_thread::sleep_for(std::chrono::seconds(61));
        std::printf("%lld ",
                    static_cast<long long>(msToPlay(player, waveImage(makeSamples(lengths[i], static_cast<int>(i))))));
    }
    std::printf("\n");
    std::fflush(stdout);
    if (what == "wait")
        std::this_thread::sleep_for(std::chrono::seconds(60));
    return 0;
}

// What the child "three" plays, as the device should have it.
QByteArray threeSounds()
{
    QByteArray all;
    int seed = 0;
    for (int ms : {2000, 500, 1500})
        all += toQByteArray(makeSamples(ms, seed++));
    return all;
}

void startChild(QProcess& child, const char* what, const QString& program = {}, const QStringList& arguments = {})
{
    auto environment =
        child.processEnvironment().isEmpty() ? QProcessEnvironment::systemEnvironment() : child.processEnvironment();
    environment.insert(QString::fromLatin1(ChildVariable), QString::fromLatin1(what));
    child.setProcessEnvironment(environment);
    child.start(program.isEmpty() ? QCoreApplication::applicationFilePath() : program, arguments);
}

// A child that says on stderr what became of each sound. LeakSanitizer cannot look at a traced
// process.
void logSounds(QProcess& child, bool traced)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tonavik.sound=true"));
    environment.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
    if (traced)
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    child.setProcessEnvironment(environment);
}

// strace's arguments for this program with every call of `call` failing with `error`; in the
// processes it starts too, where `followed`.
QStringList failing(const QString& call, const QString& error, bool followed)
{
    QStringList arguments{QStringLiteral("-qq"),
                          QStringLiteral("-o"),
                          QStringLiteral("/dev/null"),
                          QStringLiteral("-e"),
                          QStringLiteral("trace=") + call,
                          QStringLiteral("-e"),
                          QStringLiteral("inject=%1:error=%2").arg(call, error),
                          QCoreApplication::applicationFilePath()};
    if (followed)
        arguments.prepend(QStringLiteral("-f"));
    return arguments;
}

} // namespace

class TestAlsaWavePlayer : public QObject {
    Q_OBJECT

private slots:
    void deliversSamplesUntouched_data();
    void deliversSamplesUntouched();
    void ignoresMalformedImages_data();
    void ignoresMalformedImages();
    void missingDeviceIsQuickAndSilent();
    void returnsOnceSoundIsHeard();
    void stalledServer_data();
    void stalledServer();
    void stuckPlaybackEndsWithTheProgram();
    void lateServerPlaysLate_data();
    void lateServerPlaysLate();
    void suspendedSinkFreezesTwiceAtMost();
    void stalledSequenceIsHeardWhole();
    void commandThatEnds_data();
    void commandThatEnds();
    void signalEndsStuckCommands_data();
    void signalEndsStuckCommands();
    void saysWhatBecameOfEachSound_data();
    void saysWhatBecameOfEachSound();
    void playsHoweverStarted_data();
    void playsHoweverStarted();
    void lostWorkerIsReplaced_data();
    void lostWorkerIsReplaced();
    void workerLostWhileOpeningIsReplaced();
    void workerThatCannotCheckItsProgramEnds();
    void workerWithoutItsThreadEndsQuietly();
    void handOverKeepsTheBound();
    void stoppedWorkerEndsWithTheProgram_data();
    void stoppedWorkerEndsWithTheProgram();
    void workerIsNamed();
    void reusedWorkerNumberIsLeftAlone();
};

void TestAlsaWavePlayer::deliversSamplesUntouched_data()
{
    QTest::addColumn<Bytes>("samples");
    QTest::addColumn<Bytes>("image");
    const Bytes shortSound = makeSamples(100);
    const Bytes oddLength = makeSamples(1500);
    QTest::newRow("100 ms") << shortSound << waveImage(shortSound);
    QTest::newRow("1500 ms, odd length") << oddLength << waveImage(oddLength);
    QTest::newRow("44-byte header") << shortSound << waveImage(shortSound, 16);
}

void TestAlsaWavePlayer::deliversSamplesUntouched()
{
    QFETCH(Bytes, samples);
    QFETCH(Bytes, image);
    AlsaSandbox sandbox(AlsaSandbox::Kind::Capture);
    QVERIFY2(sandbox.isReady(), qPrintable(sandbox.errorString()));
    AlsaWavePlayer().play(image);
    QCOMPARE(sandbox.captured(), toQByteArray(samples));
}

void TestAlsaWavePlayer::ignoresMalformedImages_data()
{
    QTest::addColumn<Bytes>("image");
    const Bytes good = waveImage(makeSamples(2000));
    QTest::newRow("empty") << Bytes();
    QTest::newRow("too short") << Bytes(good.begin(), good.begin() + 10);
    QTest::newRow("cut inside the header") << Bytes(good.begin(), good.begin() + 40);
    QTest::newRow("no RIFF tag") << withBytes(good, 0, {'R', 'I', 'F', 'X'});
    QTest::newRow("no WAVE tag") << withBytes(good, 8, {'A', 'V', 'I', ' '});
    QTest::newRow("no fmt chunk") << withBytes(good, 12, {'j', 'u', 'n', 'k'});
    QTest::newRow("not PCM") << withBytes(good, 20, {3, 0});
    QTest::newRow("12-bit samples") << withBytes(good, 34, {12, 0});
    QTest::newRow("data beyond the end") << withBytes(good, 42, {0xFF, 0xFF, 0xFF, 0x7F});
}

void TestAlsaWavePlayer::ignoresMalformedImages()
{
    QFETCH(Bytes, image);
    AlsaSandbox sandbox(AlsaSandbox::Kind::Capture);
    QVERIFY2(sandbox.isReady(), qPrintable(sandbox.errorString()));
    AlsaWavePlayer().play(image);
    QVERIFY(sandbox.captured().isEmpty());
}

void TestAlsaWavePlayer::missingDeviceIsQuickAndSilent()
{
    AlsaSandbox sandbox(AlsaSandbox::Kind::NoDevice);
    QVERIFY2(sandbox.isReady(), qPrintable(sandbox.errorString()));
    qint64 ms = -1;
    const QByteArray printed = tonavik::test::StderrOf([&] { ms = msToPlay(waveImage(makeSamples(2000))); });
    QCOMPARE(printed, QByteArray());
    QVERIFY2(ms < 1000, qPrintable(QString::number(ms)));
}

void TestAlsaWavePlayer::returnsOnceSoundIsHeard()
{
    AlsaSandbox sandbox(AlsaSandbox::Kind::PulseNullSink);
    if (!sandbox.isReady())
        QSKIP(qPrintable(sandbox.errorString()));
    const qint64 ms = msToPlay(waveImage(makeSamples(3000)));
    // Heard whole, and not given up on.
    QVERIFY2(ms >= 3000 && ms < 3000 + MarginMs, qPrintable(QString::number(ms)));
}

void TestAlsaWavePlayer::stalledServer_data()
{
    QTest::addColumn<int>("stopAtMs");
    QTest::addColumn<int>("longestWaitMs");
    QTest::addColumn<int>("stoppedMs");
    // A device that may still open late is waited for as long as one that stops while playing:
    // the sound's length and the margin.
    QTest::newRow("stopped before the sound") << 0 << 3300 << 0;
    QTest::newRow("stopped during the sound") << 400 << 3300 << 0;
    QTest::newRow("stopped as the sound ends") << 950 << 3300 << 0;
    // Longer than a PulseAudio client waits for the server before it gives up.
    QTest::newRow("stopped for 35 s") << 0 << 3300 << 35000;
}

void TestAlsaWavePlayer::stalledServer()
{
    QFETCH(int, stopAtMs);
    QFETCH(int, longestWaitMs);
    QFETCH(int, stoppedMs);
    AlsaSandbox sandbox(AlsaSandbox::Kind::PulseCapture);
    if (!sandbox.isReady())
        QSKIP(qPrintable(sandbox.errorString()));
    AlsaWavePlayer player;
    player.play(waveImage(makeSamples(100))); // libraries loaded, configuration read
    const Usage usual = usageNow();
    const QList<qint64> workers = workerPids();
    QCOMPARE(workers.size(), 1);
    const qint64 alsaCaller = playerOf(workers[0]);
    QVERIFY(alsaCaller > 0);
    const Usage workerUsual = usageOf(alsaCaller);

    const Bytes sound = waveImage(makeSamples(1000));
    qint64 firstMs = 0;
    qint64 secondMs = 0;
    qint64 laterMs = 0;
    Usage stuck;
    Usage later;
    const QByteArray printed = tonavik::test::StderrOf([&] {
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(stopAtMs));
            sandbox.freeze();
        });
        if (stopAtMs == 0)
            stopper.join();
        firstMs = msToPlay(player, sound);
        if (stopper.joinable())
            stopper.join();
        std::this_thread::sleep_for(std::chrono::milliseconds(stoppedMs));
        secondMs = msToPlay(player, sound);
        stuck = usageNow();
        for (int i = 0; i < 4; ++i)
            laterMs = std::max(laterMs, msToPlay(player, sound));
        later = usageNow();
    });
    QCOMPARE(printed, QByteArray());
    QVERIFY2(firstMs <= longestWaitMs, qPrintable(QStringLiteral("first sound: %1 ms").arg(firstMs)));
    // The second sound waits its own bound for the device; then it counts as stuck.
    QVERIFY2(secondMs <= longestWaitMs, qPrintable(QStringLiteral("second sound: %1 ms").arg(secondMs)));
    QVERIFY2(laterMs < AtOnceMs, qPrintable(QStringLiteral("a later sound took %1 ms").arg(laterMs)));
    QVERIFY2(later == stuck, qPrintable(describe(stuck) + QStringLiteral(" grew to ") + describe(later)));
    QVERIFY2(stuck.threads <= usual.threads + 2 && stuck.descriptors <= usual.descriptors + 16,
             qPrintable(describe(usual) + QStringLiteral(" grew to ") + describe(stuck)));

    sandbox.thaw();
    QVERIFY2(
        QTest::qWaitFor([&] { return usageNow() == usual; }, 3000),
        qPrintable(describe(usageNow()) + QStringLiteral(" after the server answered, usually ") + describe(usual)));
    // The worker is done with the stuck playback once it holds what it held before it.
    (void)QTest::qWaitFor([&] { return usageOf(alsaCaller) == workerUsual; }, 3000);
    const Bytes afterwards = makeSamples(500, 1);
    player.play(waveImage(afterwards));
    QVERIFY2(QTest::qWaitFor([&] { return sandbox.captured().endsWith(toQByteArray(afterwards)); }, 2000),
             "the first sound after the server answered did not arrive whole");
    QCOMPARE(usageNow(), usual);
}

// The program ends while a playback is stuck: at once, and the commands ALSA started go with it.
void TestAlsaWavePlayer::stuckPlaybackEndsWithTheProgram()
{
    AlsaSandbox sandbox(AlsaSandbox::Kind::NeverRead);
    QVERIFY2(sandbox.isReady(), qPrintable(sandbox.errorString()));
    QProcess child;
    startChild(child, "end");
    QVERIFY(child.waitForReadyRead(10000));
    QElapsedTimer sinceLastSound;
    sinceLastSound.start();
    const QList<QByteArray> ms = child.readAll().trimmed().split(' ');
    QVERIFY(child.waitForFinished(5000));
    const qint64 endMs = sinceLastSound.elapsed();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(ms.size(), 3);
    QVERIFY2(ms[0].toInt() <= 3300, ms[0].constData());
    // The second waits its own bound for the device; then it counts as stuck.
    QVERIFY2(ms[1].toInt() <= 3300, ms[1].constData());
    QVERIFY2(ms[2].toInt() < AtOnceMs, ms[2].constData());
    QVERIFY2(endMs < PromptlyMs, qPrintable(QStringLiteral("ended %1 ms after its last sound").arg(endMs)));
    QVERIFY(!sandbox.readers().isEmpty());
    for (qint64 reader : sandbox.readers())
        QVERIFY2(QTest::qWaitFor([&] { return !isAlive(reader); }, 1000),
                 "a command ALSA started outlived the program");
}

// A server that answers late, within the sound's bound: the whole sound is played late, and the
// caller waits for it up to that bound.
void TestAlsaWavePlayer::lateServerPlaysLate_data()
{
    QTest::addColumn<int>("stoppedMs");
    QTest::newRow("0.5 s") << 500;
    QTest::newRow("1.3 s") << 1300;
    QTest::newRow("2.5 s") << 2500;
}

void TestAlsaWavePlayer::lateServerPlaysLate()
{
    QFETCH(int, stoppedMs);
    AlsaSandbox sandbox(AlsaSandbox::Kind::PulseCapture);
    if (!sandbox.isReady())
        QSKIP(qPrintable(sandbox.errorString()));
    AlsaWavePlayer player;
    const Bytes warmUp = makeSamples(100);
    player.play(waveImage(warmUp));
    const Bytes sound = makeSamples(1000, 1);
    sandbox.freeze();
    std::thread thawer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(stoppedMs));
        sandbox.thaw();
    });
    const qint64 ms = msToPlay(player, waveImage(sound));
    thawer.join();
    // The bound is the sound's length plus 2 s; a sound that starts late within it ends late.
    QVERIFY2(ms >= std::min(stoppedMs + 1000, 3000) - 50, qPrintable(QStringLiteral("returned after %1 ms").arg(ms)));
    QVERIFY2(ms < 1000 + MarginMs + 300, qPrintable(QStringLiteral("returned after %1 ms").arg(ms)));
    QVERIFY2(QTest::qWaitFor([&] { return sandbox.captured() == toQByteArray(warmUp) + toQByteArray(sound); }, 3000),
             qPrintable(QStringLiteral("captured %1 bytes of %2")
                            .arg(sandbox.captured().size())
                            .arg(warmUp.size() + sound.size())));
}

// The server stops for 2.5 s as the single-strings sequence starts: the first tone plays late and
// outlives its bound, each later sound waits for the device within its own, and every sound of the
// sequence is heard whole, late.
void TestAlsaWavePlayer::stalledSequenceIsHeardWhole()
{
    AlsaSandbox sandbox(AlsaSandbox::Kind::PulseCapture);
    if (!sandbox.isReady())
        QSKIP(qPrintable(sandbox.errorString()));
    AlsaWavePlayer player;
    const Bytes warmUp = makeSamples(100);
    player.play(waveImage(warmUp));
    QByteArray heard = toQByteArray(warmUp);
    std::vector<Bytes> sequence;
    int seed = 1;
    for (int ms : {1500, 500, 1500, 500, 3000}) {
        sequence.push_back(makeSamples(ms, seed++));
        heard += toQByteArray(sequence.back());
    }
    sandbox.freeze();
    std::thread thawer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        sandbox.thaw();
    });
    QStringList late;
    for (const Bytes& samples : sequence) {
        const qint64 bound = qint64(samples.size()) * 1000 / 22050 + MarginMs;
        const qint64 ms = msToPlay(player, waveImage(samples));
        if (ms > bound + 300)
            late << QStringLiteral("%1 ms, bound %2").arg(ms).arg(bound);
        std::this_thread::sleep_for(std::chrono::milliseconds(50)); // the sequence's timer
    }
    thawer.join();
    QVERIFY2(late.isEmpty(), qPrintable(late.join(QStringLiteral("; "))));
    QVERIFY2(QTest::qWaitFor([&] { return sandbox.captured() == heard; }, 5000),
             qPrintable(QStringLiteral("captured %1 bytes of %2").arg(sandbox.captured().size()).arg(heard.size())));
}

// A sink that takes sound but never plays it: the sound's bounded wait and the next sound's, then
// later sounds return at once until it plays again.
void TestAlsaWavePlayer::suspendedSinkFreezesTwiceAtMost()
{
    AlsaSandbox sandbox(AlsaSandbox::Kind::PulseNullSink);
    if (!sandbox.isReady())
        QSKIP(qPrintable(sandbox.errorString()));
    AlsaWavePlayer player;
    player.play(waveImage(makeSamples(100)));
    QVERIFY(sandbox.suspendSink(true));
    const qint64 first = msToPlay(player, waveImage(makeSamples(1000)));
    std::this_thread::sleep_for(std::chrono::seconds(1)); // the pupil clicks again
    const qint64 second = msToPlay(player, waveImage(makeSamples(1000)));
    const qint64 third = msToPlay(player, waveImage(makeSamples(1000)));
    QVERIFY2(first < 1000 + MarginMs + 300, qPrintable(QStringLiteral("first sound: %1 ms").arg(first)));
    QVERIFY2(second < 1000 + MarginMs + 300, qPrintable(QStringLiteral("second sound: %1 ms").arg(second)));
    QVERIFY2(third < AtOnceMs, qPrintable(QStringLiteral("third sound: %1 ms").arg(third)));
    QVERIFY(sandbox.suspendSink(false));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const qint64 resumed = msToPlay(player, waveImage(makeSamples(1000)));
    QVERIFY2(resumed >= 1000 && resumed < 1000 + MarginMs,
             qPrintable(QStringLiteral("after resuming: %1 ms").arg(resumed)));
}

// "default" writes, as fast as it can, into a command that ends before it has read everything.
void TestAlsaWavePlayer::commandThatEnds_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("true") << QStringLiteral("true");
    QTest::newRow("fails") << QStringLiteral("sh -c 'exit 1'");
    QTest::newRow("reads part") << QStringLiteral("head -c 30000 > /dev/null");
}

void TestAlsaWavePlayer::commandThatEnds()
{
    QFETCH(QString, command);
    AlsaSandbox sandbox(AlsaSandbox::Kind::Piped, command);
    QVERIFY2(sandbox.isReady(), qPrintable(sandbox.errorString()));
    QProcess child;
    startChild(child, "three");
    QVERIFY(child.waitForFinished(20000));
    const QByteArray printed = child.readAllStandardError();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAllStandardOutput().trimmed().split(' ').size(), 3);
    QCOMPARE(printed, QByteArray());
}

// The program is ended by a signal while a command that ALSA started takes no sound: the command
// ends with it.
void TestAlsaWavePlayer::signalEndsStuckCommands_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGKILL") << int(SIGKILL);
    QTest::newRow("SIGSEGV") << int(SIGSEGV);
    QTest::newRow("SIGABRT") << int(SIGABRT);
}

void TestAlsaWavePlayer::signalEndsStuckCommands()
{
    QFETCH(int, signal);
    AlsaSandbox sandbox(AlsaSandbox::Kind::NeverRead);
    QVERIFY2(sandbox.isReady(), qPrintable(sandbox.errorString()));
    QProcess child;
    startChild(child, "wait");
    QVERIFY(child.waitForReadyRead(10000));
    QVERIFY(!sandbox.readers().isEmpty());
    ::kill(static_cast<pid_t>(child.processId()), signal);
    QVERIFY(child.waitForFinished(5000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(child.exitCode(), signal);
    for (qint64 reader : sandbox.readers())
        QVERIFY2(QTest::qWaitFor([&] { return !isAlive(reader); }, 1000),
                 "a command ALSA started outlived the program");
}

// Asked to, the player says on stderr what became of each sound, and that a sound was lost only
// where it was.
void TestAlsaWavePlayer::saysWhatBecameOfEachSound_data()
{
    QTest::addColumn<AlsaSandbox::Kind>("kind");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("played") << AlsaSandbox::Kind::Capture << QByteArray("end")
                            << QStringList{QStringLiteral("opened after"), QStringLiteral("played after")};
    QTest::newRow("no device") << AlsaSandbox::Kind::NoDevice << QByteArray("end")
                               << QStringList{QStringLiteral("no device after")};
    QTest::newRow("stuck") << AlsaSandbox::Kind::NeverRead << QByteArray("end")
                           << QStringList{QStringLiteral("gave up after"),
                                          QStringLiteral("skipped while a playback is stuck")};
    QTest::newRow("stuck for a minute") << AlsaSandbox::Kind::NeverRead << QByteArray("minute")
                                        << QStringList{QStringLiteral("gave up after"),
                                                       QStringLiteral("a playback stuck for 6"),
                                                       QStringLiteral("opened after")};
}

void TestAlsaWavePlayer::saysWhatBecameOfEachSound()
{
    QFETCH(AlsaSandbox::Kind, kind);
    QFETCH(QByteArray, mode);
    QFETCH(QStringList, said);
    AlsaSandbox sandbox(kind);
    QVERIFY2(sandbox.isReady(), qPrintable(sandbox.errorString()));
    QProcess child;
    logSounds(child, false);
    startChild(child, mode.constData());
    QVERIFY(child.waitForFinished(90000));
    const QString printed = QString::fromLocal8Bit(child.readAllStandardError());
    for (const QString& words : said)
        QVERIFY2(printed.contains(QStringLiteral("tonavik.sound: ") + words), qPrintable(printed));
    QVERIFY2(!printed.contains(QStringLiteral("no sound")), qPrintable(printed));
}

// However the program was started and whatever its environment holds, its sounds play whole, and
// nothing is said on stderr.
void TestAlsaWavePlayer::playsHoweverStarted_data()
{
    QTest::addColumn<Start>("start");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<bool>("socketOnThree");
    QTest::addColumn<qint64>("fileLimit");
    QTest::addColumn<AlsaSandbox::Kind>("kind");
    const auto capture = AlsaSandbox::Kind::Capture;
    const auto noDevice = AlsaSandbox::Kind::NoDevice;
    const QStringList none;
    QTest::newRow("as usual") << Start::AsUsual << none << false << qint64(-1) << capture;
    QTest::newRow("through the loader") << Start::ThroughLoader << none << false << qint64(-1) << capture;
    QTest::newRow("from a deleted file") << Start::FromDeletedFile << none << false << qint64(-1) << capture;
    QTest::newRow("through the loader from a deleted file")
        << Start::ThroughLoaderFromDeletedFile << none << false << qint64(-1) << capture;
    QTest::newRow("from a path with a newline") << Start::FromPathWithNewline << none << false << qint64(-1) << capture;
    QTest::newRow("through the loader from a path with a newline")
        << Start::ThroughLoaderFromPathWithNewline << none << false << qint64(-1) << capture;
    QTest::newRow("as the first process of its process-id space")
        << Start::AsFirstOfItsProcessSpace << none << false << qint64(-1) << capture;
    QTest::newRow("in a process-id space with the host's /proc")
        << Start::InProcessSpaceWithHostProc << none << false << qint64(-1) << capture;
    const QString variable = QStringLiteral("TONAVIK_SOUND_WORKER=");
    QTest::newRow("worker variable") << Start::AsUsual << QStringList{variable + '1'} << false << qint64(-1) << capture;
    QTest::newRow("worker variable naming the parent")
        << Start::AsUsual << QStringList{variable + QString::number(::getpid())} << false << qint64(-1) << capture;
    QTest::newRow("worker variable naming the parent, a socket on 3")
        << Start::AsUsual << QStringList{variable + QString::number(::getpid())} << true << qint64(-1) << capture;
    QTest::newRow("worker variable naming 3, a socket on 3")
        << Start::AsUsual << QStringList{variable + '3'} << true << qint64(-1) << capture;
    QTest::newRow("a socket on 3") << Start::AsUsual << none << true << qint64(-1) << capture;
    QTest::newRow("file size limit 0") << Start::AsUsual << none << false << qint64(0) << capture;
    QTest::newRow("file size limit 50 KB") << Start::AsUsual << none << false << qint64(51200) << capture;
    QTest::newRow("no device, file size limit 0") << Start::AsUsual << none << false << qint64(0) << noDevice;
    QTest::newRow("no device, file size limit 50 KB") << Start::AsUsual << none << false << qint64(51200) << noDevice;
}

void TestAlsaWavePlayer::playsHoweverStarted()
{
    QFETCH(Start, start);
    QFETCH(QStringList, variables);
    QFETCH(bool, socketOnThree);
    QFETCH(qint64, fileLimit);
    QFETCH(AlsaSandbox::Kind, kind);
    AlsaSandbox sandbox(kind);
    QVERIFY2(sandbox.isReady(), qPrintable(sandbox.errorString()));
    QProcess child;
    auto environment = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : variables)
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    QString program = QCoreApplication::applicationFilePath();
    QTemporaryDir folder;
    if (start == Start::FromDeletedFile || start == Start::ThroughLoaderFromDeletedFile) {
        const QString copy = folder.filePath(QStringLiteral("tonavik"));
        QVERIFY(QFile::copy(program, copy));
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner));
        environment.insert(QString::fromLatin1(UnlinkVariable), copy);
        program = copy;
    }
    if (start == Start::FromPathWithNewline || start == Start::ThroughLoaderFromPathWithNewline) {
        const QString copy = folder.filePath(QStringLiteral("tona\nvik"));
        QVERIFY(QFile::copy(program, copy));
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner));
        program = copy;
    }
    QStringList arguments;
    if (start == Start::ThroughLoader || start == Start::ThroughLoaderFromDeletedFile ||
        start == Start::ThroughLoaderFromPathWithNewline) {
        arguments = QStringList{program};
        program = loaderPath();
        QVERIFY(!program.isEmpty());
    }
    if (start == Start::AsFirstOfItsProcessSpace || start == Start::InProcessSpaceWithHostProc) {
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (unshare.isEmpty())
            QSKIP("unshare is not installed");
        if (::geteuid() != 0)
            arguments << QStringLiteral("--user") << QStringLiteral("--map-root-user");
        arguments << QStringLiteral("--pid") << QStringLiteral("--fork");
        // A container's entry program; or a program that a shell started, /proc left as it was.
        if (start == Start::AsFirstOfItsProcessSpace)
            arguments << QStringLiteral("--mount-proc") << program;
        else
            arguments << QStringLiteral("/bin/sh") << QStringLiteral("-c") << QStringLiteral("\"$0\"; exit $?")
                      << program;
        program = unshare;
    }
    child.setProcessEnvironment(environment);
    int pair[2] = {-1, -1};
    if (socketOnThree)
        QCOMPARE(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair), 0);
    child.setChildProcessModifier([socket = pair[1], fileLimit] {
        if (socket >= 0)
            ::dup2(socket, 3);
        rlimit limit = {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = fileLimit >= 0 ? rlim_t(fileLimit) : limit.rlim_cur;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    startChild(child, "three", program, arguments);
    const bool finished = child.waitForFinished(20000);
    for (int fd : pair)
        if (fd >= 0)
            ::close(fd);
    QVERIFY(finished);
    QByteArray printed = child.readAllStandardError();
    if (printed.startsWith("unshare:"))
        QSKIP(printed.constData());
    // Under a file size limit, the sound server's client library says that it takes the socket.
    if (fileLimit >= 0)
        printed.replace("ftruncate() failed: File too large\n", "");
    QCOMPARE(printed, QByteArray());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QList<QByteArray> ms = child.readAllStandardOutput().trimmed().split(' ');
    QCOMPARE(ms.size(), 3);
    if (kind == AlsaSandbox::Kind::Capture)
        QCOMPARE(sandbox.captured(), threeSounds());
    else
        for (const QByteArray& each : ms)
            QVERIFY2(each.toInt() < 1000, each.constData());
}

// A worker that is gone before it takes the sound, or a hand-over that fails, loses no sound.
void TestAlsaWavePlayer::lostWorkerIsReplaced_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QStringList>("tracer");
    QTest::addColumn<QString>("said");
    QTest::newRow("idle worker killed") << QByteArray("kill") << QStringList() << QStringLiteral("ended");
    QTest::newRow("hand-over fails once") << QByteArray("three")
                                          << QStringList{QStringLiteral("-qq"),
                                                         QStringLiteral("-o"),
                                                         QStringLiteral("/dev/null"),
                                                         QStringLiteral("-e"),
                                                         QStringLiteral("trace=sendmsg"),
                                                         QStringLiteral("-e"),
                                                         QStringLiteral("inject=sendmsg:error=EPIPE:when=1")}
                                          << QStringLiteral("hand-over");
}

void TestAlsaWavePlayer::lostWorkerIsReplaced()
{
    QFETCH(QByteArray, mode);
    QFETCH(QStringList, tracer);
    QFETCH(QString, said);
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (!tracer.isEmpty() && strace.isEmpty())
        QSKIP("strace is not installed");
    AlsaSandbox sandbox(AlsaSandbox::Kind::Capture);
    QVERIFY2(sandbox.isReady(), qPrintable(sandbox.errorString()));
    QProcess child;
    logSounds(child, !tracer.isEmpty());
    if (tracer.isEmpty())
        startChild(child, mode.constData());
    else
        startChild(child, mode.constData(), strace, tracer << QCoreApplication::applicationFilePath());
    QVERIFY(child.waitForFinished(20000));
    const QString printed = QString::fromLocal8Bit(child.readAllStandardError());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(sandbox.captured(), threeSounds());
    QVERIFY2(printed.contains(said), qPrintable(printed));
    QVERIFY2(!printed.contains(QStringLiteral("no sound")), qPrintable(printed));
}

// The worker dies while the device does not answer yet: a new one plays the whole sound once the
// device answers, within the sound's bound.
void TestAlsaWavePlayer::workerLostWhileOpeningIsReplaced()
{
    AlsaSandbox sandbox(AlsaSandbox::Kind::PulseCapture);
    if (!sandbox.isReady())
        QSKIP(qPrintable(sandbox.errorString()));
    AlsaWavePlayer player;
    const Bytes warmUp = makeSamples(100);
    player.play(waveImage(warmUp));
    const Bytes sound = makeSamples(1000, 1);
    sandbox.freeze();
    std::thread killer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        killWorkers();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sandbox.thaw();
    });
    const qint64 ms = msToPlay(player, waveImage(sound));
    killer.join();
    QVERIFY2(ms < 1000 + MarginMs + 300, qPrintable(QStringLiteral("returned after %1 ms").arg(ms)));
    QVERIFY2(QTest::qWaitFor([&] { return sandbox.captured() == toQByteArray(warmUp) + toQByteArray(sound); }, 3000),
             qPrintable(QStringLiteral("captured %1 bytes of %2")
                            .arg(sandbox.captured().size())
                            .arg(warmUp.size() + sound.size())));
}

// A worker that cannot check who started it (here its getsockopt is refused) ends at once: it
// neither serves nor goes on as a second program, and the sound is said to be lost.
void TestAlsaWavePlayer::workerThatCannotCheckItsProgramEnds()
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        QSKIP("strace is not installed");
    AlsaSandbox sandbox(AlsaSandbox::Kind::Capture);
    QVERIFY2(sandbox.isReady(), qPrintable(sandbox.errorString()));
    QProcess child;
    logSounds(child, true);
    startChild(child, "three", strace, failing(QStringLiteral("getsockopt"), QStringLiteral("EPERM"), true));
    QVERIFY(child.waitForFinished(20000));
    const QString printed = QString::fromLocal8Bit(child.readAllStandardError());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAllStandardOutput().trimmed().split(' ').size(), 3);
    QCOMPARE(sandbox.captured(), QByteArray());
    QCOMPARE(printed.count(QStringLiteral("no sound after")), 3);
}

// A worker that cannot start its thread (here no thread's stack can be had) ends without an abort
// or a core file, and the program says what became of each sound.
void TestAlsaWavePlayer::workerWithoutItsThreadEndsQuietly()
{
    AlsaSandbox sandbox(AlsaSandbox::Kind::Capture);
    QVERIFY2(sandbox.isReady(), qPrintable(sandbox.errorString()));
    QProcess child;
    logSounds(child, false);
    child.setChildProcessModifier([] {
        // A new thread's stack is as large as the main thread may grow: larger than any machine.
        rlimit stack = {};
        ::getrlimit(RLIMIT_STACK, &stack);
        stack.rlim_cur = std::min<rlim_t>(rlim_t(1) << 44, stack.rlim_max);
        ::setrlimit(RLIMIT_STACK, &stack);
    });
    startChild(child, "three");
    QVERIFY(child.waitForFinished(20000));
    const QString printed = QString::fromLocal8Bit(child.readAllStandardError());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAllStandardOutput().trimmed().split(' ').size(), 3);
    QVERIFY2(!printed.contains(QStringLiteral("terminate")), qPrintable(printed));
    QCOMPARE(printed.count(QStringLiteral("could not start its thread")), 3);
}

// A socket that keeps saying it has room and then takes nothing holds no sound past its bound.
void TestAlsaWavePlayer::handOverKeepsTheBound()
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        QSKIP("strace is not installed");
    AlsaSandbox sandbox(AlsaSandbox::Kind::Capture);
    QVERIFY2(sandbox.isReady(), qPrintable(sandbox.errorString()));
    QProcess child;
    logSounds(child, true);
    startChild(child, "three", strace, failing(QStringLiteral("sendmsg"), QStringLiteral("EAGAIN"), false));
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QList<QByteArray> ms = child.readAllStandardOutput().trimmed().split(' ');
    QCOMPARE(ms.size(), 3);
    int i = 0;
    for (int length : {2000, 500, 1500}) {
        QVERIFY2(ms[i].toInt() <= length + MarginMs + 300, ms[i].constData());
        ++i;
    }
    QCOMPARE(sandbox.captured(), QByteArray());
    const QString printed = QString::fromLocal8Bit(child.readAllStandardError());
    QVERIFY2(printed.contains(QStringLiteral("the hand-over to the sound worker failed")), qPrintable(printed));
}

// The worker is stopped (SIGSTOP), and then the program is killed: the worker and what its ALSA
// started end with it; where the worker has a process-id space of its own, even when every process
// of the worker's group was stopped.
void TestAlsaWavePlayer::stoppedWorkerEndsWithTheProgram_data()
{
    QTest::addColumn<bool>("wholeGroup");
    QTest::newRow("the worker stopped") << false;
    QTest::newRow("its whole group stopped") << true;
}

void TestAlsaWavePlayer::stoppedWorkerEndsWithTheProgram()
{
    QFETCH(bool, wholeGroup);
    AlsaSandbox sandbox(AlsaSandbox::Kind::NeverRead);
    QVERIFY2(sandbox.isReady(), qPrintable(sandbox.errorString()));
    QProcess child;
    startChild(child, "wait");
    QVERIFY(child.waitForReadyRead(10000));
    QVERIFY(!sandbox.readers().isEmpty());
    const auto program = static_cast<pid_t>(child.processId());
    // The worker leads a process group of its own, which holds all of it.
    pid_t group = 0;
    QList<qint64> members;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (number && stateAndParent(pid).value(1).toLongLong() == program)
            group = static_cast<pid_t>(pid);
    }
    QVERIFY(group > 0 && ::getpgid(group) == group);
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (number && ::getpgid(static_cast<pid_t>(pid)) == group)
            members << pid;
    }
    QVERIFY(members.size() >= 3); // the worker, the shell ALSA started, and its command
    const auto space = [](const QByteArray& pid) {
        char link[64] = {};
        return QByteArray(link, std::max<ssize_t>(0, ::readlink("/proc/" + pid + "/ns/pid", link, sizeof link)));
    };
    const bool separate = space(QByteArray::number(sandbox.readers().value(0))) != space("self");
    struct Ended {
        pid_t group;
        ~Ended() { ::kill(-group, SIGKILL); }
    } ended{group};
    QCOMPARE(::kill(wholeGroup ? -group : group, SIGSTOP), 0);
    ::kill(program, SIGKILL);
    QVERIFY(child.waitForFinished(5000));
    if (wholeGroup && !separate)
        QSKIP("the system gives the worker no process-id space of its own: a group stopped whole outlives the program");
    for (qint64 member : members)
        QVERIFY2(QTest::qWaitFor([&] { return !isAlive(member); }, 2000),
                 qPrintable(QStringLiteral("process %1 of the worker's group outlived the program").arg(member)));
}

// A process list says what the worker is.
void TestAlsaWavePlayer::workerIsNamed()
{
    AlsaSandbox sandbox(AlsaSandbox::Kind::Capture);
    QVERIFY2(sandbox.isReady(), qPrintable(sandbox.errorString()));
    AlsaWavePlayer player;
    player.play(waveImage(makeSamples(100)));
    const QList<qint64> workers = workerPids();
    QCOMPARE(workers.size(), 1);
    QFile comm(QStringLiteral("/proc/%1/comm").arg(workers[0]));
    QFile arguments(QStringLiteral("/proc/%1/cmdline").arg(workers[0]));
    QVERIFY(comm.open(QIODevice::ReadOnly) && arguments.open(QIODevice::ReadOnly));
    QCOMPARE(comm.readAll(), QByteArray("tonavik-sound\n"));
    QCOMPARE(arguments.readAll().split('\0').value(0), QByteArray("tonavik-sound"));
}

// Started with SIGCHLD ignored, the program still signals no process group that took its dead
// worker's number, and the sound after the worker's death plays.
void TestAlsaWavePlayer::reusedWorkerNumberIsLeftAlone()
{
    if (::geteuid() != 0)
        QSKIP("a private process-id space takes root");
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty())
        QSKIP("unshare is not installed");
    AlsaSandbox sandbox(AlsaSandbox::Kind::Capture);
    QVERIFY2(sandbox.isReady(), qPrintable(sandbox.errorString()));
    QProcess child;
    startChild(child, "init", unshare,
               {QStringLiteral("--pid"), QStringLiteral("--fork"), QStringLiteral("--mount-proc"),
                QCoreApplication::applicationFilePath()});
    QVERIFY(child.waitForFinished(20000));
    const QByteArray printed = child.readAllStandardError();
    if (printed.startsWith("unshare:"))
        QSKIP(printed.constData());
    QCOMPARE(printed, QByteArray());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    if (child.exitCode() == 3)
        QSKIP("the next process id cannot be chosen here");
    QCOMPARE(child.exitCode(), 0);
    const QByteArray said = child.readAllStandardOutput().trimmed();
    QVERIFY2(said.endsWith(" alive"), said.constData());
    QCOMPARE(sandbox.captured(), toQByteArray(makeSamples(500, 0)) + toQByteArray(makeSamples(500, 1)));
}

int main(int argc, char* argv[])
{
    tonavik::RunSoundWorkerIfAsked(argc, argv);
    if (qEnvironmentVariableIsSet(ChildVariable))
        return runChild(qgetenv(ChildVariable));
    QCoreApplication app(argc, argv);
    TestAlsaWavePlayer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_alsa_wave_player.moc"
