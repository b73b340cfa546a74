// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/alsa_wave_player.h"
#include "support/alsa_sandbox.h"

#include <QElapsedTimer>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <functional>
#include <unistd.h>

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

// Every byte value, out of order, so a format conversion or a dropped byte shows.
Bytes Samples(int ms)
{
    Bytes samples(static_cast<std::size_t>(ms) * 22050 / 1000);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::uint8_t>(i * 151 + i / 256);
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

qint64 MsToPlay(const Bytes& image)
{
    QElapsedTimer timer;
    timer.start();
    AlsaWavePlayer().play(image);
    return timer.elapsed();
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
    void givesUpOnFrozenServer();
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

void TestAlsaWavePlayer::givesUpOnFrozenServer()
{
    AlsaSandbox sandbox(AlsaSandbox::Kind::PulseNullSink);
    if (!sandbox.isReady())
        QSKIP(qPrintable(sandbox.errorString()));
    sandbox.freeze();
    const qint64 ms = MsToPlay(Image(Samples(1000)));
    QVERIFY2(ms < 4500, qPrintable(QString::number(ms)));
}

QTEST_GUILESS_MAIN(TestAlsaWavePlayer)
#include "tst_alsa_wave_player.moc"
