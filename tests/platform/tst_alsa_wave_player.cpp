// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/alsa_wave_player.h"
#include "support/alsa_sandbox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <thread>

using tonavik::AlsaWavePlayer;
using tonavik::test::AlsaSandbox;
using Bytes = std::vector<std::uint8_t>;

Q_DECLARE_METATYPE(Bytes)

namespace {

void PutLe(Bytes& out, std::size_t value, int width)
{
    for (int i = 0; i < width; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutTag(Bytes& out, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// fmtSize 18 is the program's own 46-byte header; 16 is the common 44-byte one.
Bytes Image(const Bytes& samples, std::size_t fmtSize = 18)
{
    Bytes out;
    PutTag(out, "RIFF");
    PutLe(out, 20 + fmtSize + samples.size(), 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLe(out, fmtSize, 4);
    for (std::size_t field : {1, 1})
        PutLe(out, field, 2); // PCM, mono
    for (std::size_t field : {22050, 22050})
        PutLe(out, field, 4);
    for (std::size_t field : {1, 8})
        PutLe(out, field, 2);
    if (fmtSize == 18)
        PutLe(out, 0, 2);
    PutTag(out, "data");
    PutLe(out, samples.size(), 4);
    out.insert(out.end(), samples.begin(), samples.end());
    return out;
}

// Every byte value, out of order, so a format conversion or a dropped byte shows. A different
// seed gives a sound that shares no stretch with the others.
Bytes Samples(int ms, int seed = 0)
{
    Bytes samples(static_cast<std::size_t>(ms) * 22050 / 1000);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::uint8_t>(i * (151 + 2 * seed) + i / 256);
    return samples;
}

Bytes With(Bytes image, std::size_t at, const Bytes& bytes)
{
    std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(at));
    return image;
}

QByteArray ToQByteArray(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

qint64 MsToPlay(AlsaWavePlayer& player, const Bytes& image)
{
    QElapsedTimer timer;
    timer.start();
    player.play(image);
    return timer.elapsed();
}

qint64 MsToPlay(const Bytes& image)
{
    AlsaWavePlayer player;
    return MsToPlay(player, image);
}

struct Usage {
    qsizetype threads = 0;
    qsizetype descriptors = 0;
    friend bool operator==(const Usage&, const Usage&) = default;
};

Usage Now()
{
    const auto entries = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System;
    return {QDir(QStringLiteral("/proc/self/task")).entryList(entries).size(),
            QDir(QStringLiteral("/proc/self/fd")).entryList(entries).size()};
}

QString Describe(const Usage& usage)
{
    return QStringLiteral("%1 threads, %2 descriptors").arg(usage.threads).arg(usage.descriptors);
}

bool Alive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray fields = stat.readAll();
    const qsizetype state = fields.lastIndexOf(')') + 2;
    return state < fields.size() && fields[state] != 'Z';
}

// Run as a program of its own by stuckPlaybackEndsWithTheProgram: plays twice into a device that
// never takes the sound, says how long each took, and ends.
const char ChildVariable[] = "TONAVIK_TEST_PLAY_AND_END";

int PlayAndEnd()
{
    AlsaWavePlayer player;
    const qint64 first = MsToPlay(player, Image(Samples(1000)));
    const qint64 second = MsToPlay(player, Image(Samples(1000)));
    std::printf("%lld %lld\n", static_cast<long long>(first), static_cast<long long>(second));
    std::fflush(stdout);
    return 0;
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
};

void TestAlsaWavePlayer::deliversSamplesUntouched_data()
{
    QTest::addColumn<Bytes>("samples");
    QTest::addColumn<Bytes>("image");
    const Bytes shortSound = Samples(100);
    const Bytes oddLength = Samples(1500);
    QTest::newRow("100 ms") << shortSound << Image(shortSound);
    QTest::newRow("1500 ms, odd length") << oddLength << Image(oddLength);
    QTest::newRow("44-byte header") << shortSound << Image(shortSound, 16);
}

void TestAlsaWavePlayer::deliversSamplesUntouched()
{
    QFETCH(Bytes, samples);
    QFETCH(Bytes, image);
    AlsaSandbox sandbox(AlsaSandbox::Kind::Capture);
    QVERIFY2(sandbox.isReady(), qPrintable(sandbox.errorString()));
    AlsaWavePlayer().play(image);
    QCOMPARE(sandbox.captured(), ToQByteArray(samples));
}

void TestAlsaWavePlayer::ignoresMalformedImages_data()
{
    QTest::addColumn<Bytes>("image");
    const Bytes good = Image(Samples(2000));
    QTest::newRow("empty") << Bytes();
    QTest::newRow("too short") << Bytes(good.begin(), good.begin() + 10);
    QTest::newRow("cut inside the header") << Bytes(good.begin(), good.begin() + 40);
    QTest::newRow("no RIFF tag") << With(good, 0, {'R', 'I', 'F', 'X'});
    QTest::newRow("no WAVE tag") << With(good, 8, {'A', 'V', 'I', ' '});
    QTest::newRow("no fmt chunk") << With(good, 12, {'j', 'u', 'n', 'k'});
    QTest::newRow("not PCM") << With(good, 20, {3, 0});
    QTest::newRow("12-bit samples") << With(good, 34, {12, 0});
    QTest::newRow("data beyond the end") << With(good, 42, {0xFF, 0xFF, 0xFF, 0x7F});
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
    const QByteArray printed = tonavik::test::StderrOf([&] { ms = MsToPlay(Image(Samples(2000))); });
    QCOMPARE(printed, QByteArray());
    QVERIFY2(ms < 1000, qPrintable(QString::number(ms)));
}

void TestAlsaWavePlayer::returnsOnceSoundIsHeard()
{
    AlsaSandbox sandbox(AlsaSandbox::Kind::PulseNullSink);
    if (!sandbox.isReady())
        QSKIP(qPrintable(sandbox.errorString()));
    const qint64 ms = MsToPlay(Image(Samples(3000)));
    QVERIFY2(ms >= 3000 && ms < 4500, qPrintable(QString::number(ms)));
}

void TestAlsaWavePlayer::stalledServer_data()
{
    QTest::addColumn<int>("stopAtMs");
    QTest::addColumn<int>("longestWaitMs");
    QTest::addColumn<int>("stoppedMs");
    // Opening takes a short wait of its own; once playing, the sound's length and the margin.
    QTest::newRow("stopped before the sound") << 0 << 1300 << 0;
    QTest::newRow("stopped during the sound") << 400 << 3300 << 0;
    QTest::newRow("stopped as the sound ends") << 950 << 3300 << 0;
    // Longer than a PulseAudio client waits for the server before it gives up.
    QTest::newRow("stopped for 35 s") << 0 << 1300 << 35000;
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
    player.play(Image(Samples(100))); // libraries loaded, configuration read
    const Usage usual = Now();

    const Bytes sound = Image(Samples(1000));
    qint64 firstMs = 0;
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
        firstMs = MsToPlay(player, sound);
        if (stopper.joinable())
            stopper.join();
        std::this_thread::sleep_for(std::chrono::milliseconds(stoppedMs));
        stuck = Now();
        for (int i = 0; i < 4; ++i)
            laterMs = std::max(laterMs, MsToPlay(player, sound));
        later = Now();
    });
    QCOMPARE(printed, QByteArray());
    QVERIFY2(firstMs <= longestWaitMs, qPrintable(QStringLiteral("first sound: %1 ms").arg(firstMs)));
    QVERIFY2(laterMs < 100, qPrintable(QStringLiteral("a later sound took %1 ms").arg(laterMs)));
    QVERIFY2(later == stuck, qPrintable(Describe(stuck) + QStringLiteral(" grew to ") + Describe(later)));
    QVERIFY2(stuck.threads <= usual.threads + 2 && stuck.descriptors <= usual.descriptors + 16,
             qPrintable(Describe(usual) + QStringLiteral(" grew to ") + Describe(stuck)));

    sandbox.thaw();
    QVERIFY2(QTest::qWaitFor([&] { return Now() == usual; }, 3000),
             qPrintable(Describe(Now()) + QStringLiteral(" after the server answered, usually ") + Describe(usual)));
    const Bytes afterwards = Samples(500, 1);
    player.play(Image(afterwards));
    QVERIFY2(QTest::qWaitFor([&] { return sandbox.captured().endsWith(ToQByteArray(afterwards)); }, 2000),
             "the first sound after the server answered did not arrive whole");
    QCOMPARE(Now(), usual);
}

// The program ends while a playback is stuck: at once, and the commands ALSA started go with it.
void TestAlsaWavePlayer::stuckPlaybackEndsWithTheProgram()
{
    AlsaSandbox sandbox(AlsaSandbox::Kind::NeverRead);
    QVERIFY2(sandbox.isReady(), qPrintable(sandbox.errorString()));
    QProcess child;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForReadyRead(10000));
    QElapsedTimer sinceLastSound;
    sinceLastSound.start();
    const QList<QByteArray> ms = child.readAll().trimmed().split(' ');
    QVERIFY(child.waitForFinished(5000));
    const qint64 endMs = sinceLastSound.elapsed();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(ms.size(), 2);
    QVERIFY2(ms[0].toInt() <= 3300, ms[0].constData());
    QVERIFY2(ms[1].toInt() < 100, ms[1].constData());
    QVERIFY2(endMs < 500, qPrintable(QStringLiteral("ended %1 ms after its last sound").arg(endMs)));
    QVERIFY(!sandbox.readers().isEmpty());
    for (qint64 reader : sandbox.readers())
        QVERIFY2(QTest::qWaitFor([&] { return !Alive(reader); }, 1000), "a command ALSA started outlived the program");
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet(ChildVariable))
        return PlayAndEnd();
    QCoreApplication app(argc, argv);
    TestAlsaWavePlayer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_alsa_wave_player.moc"
