// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <functional>
#include <unistd.h>

#include "core/sound/wave_image.h"
#include "core/timbre/partials.h"
#include "platform/linux/alsa_wave_player.h"
#include "platform/linux/sound_worker.h"
#include "support/alsa_sandbox.h"
#include "support/form_fixture.h"

using namespace tonavik;
using tonavik::test::AlsaSandbox;

namespace {

// Drops the first WaveHeaderSize bytes of the plain image, so what is left is the bare sample
// bytes that captured() is compared with.
QByteArray samples(std::int32_t durationMs, std::uint8_t volume, double freqA, double freqB)
{
    const auto image = WaveImagePlain(durationMs, volume, freqA, freqB, DefaultTimbre);
    return QByteArray(reinterpret_cast<const char*>(image.data()) + WaveHeaderSize,
                      qsizetype(image.size() - WaveHeaderSize));
}

} // namespace

// Runs the whole form against the real AlsaWavePlayer, twice into a capturing sandbox whose bytes
// are compared exactly, and once with no device, where only silence on stderr, the step reached
// and the time taken can be checked.
class TestSoundCapture : public QObject {
    Q_OBJECT

private slots:
    void greetingReachesTheDevice();
    void singleStringsReachTheDevice();
    void withoutADeviceEverythingRunsAtOnceAndSilently();
};

void TestSoundCapture::greetingReachesTheDevice()
{
    // Declared before the fixture and therefore destroyed after it, so the form and its player
    // never outlive the sandbox.
    AlsaSandbox sandbox(AlsaSandbox::Kind::Capture);
    QVERIFY2(sandbox.isReady(), qPrintable(sandbox.errorString()));
    FormFixture f(std::make_shared<AlsaWavePlayer>());
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    f.finishGreeting();
    // The comparison is byte for byte, so a sample lost, added or played twice fails as surely as
    // a wrong tone.
    QCOMPARE(sandbox.captured(), samples(2000, 100, 220, 249));
    QVERIFY(f.messages.isEmpty());
}

void TestSoundCapture::singleStringsReachTheDevice()
{
    AlsaSandbox sandbox(AlsaSandbox::Kind::Capture);
    QVERIFY2(sandbox.isReady(), qPrintable(sandbox.errorString()));
    FormFixture f(std::make_shared<AlsaWavePlayer>());
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    f.finishGreeting();
    f->STARTClick();
    f->Length2 = 885;
    f->PlaceBridge();

    f->Button2Click();
    f.runSequence(f->Timer6, &TForm1::Timer6Timer);
    // The sandbox keeps every sound played in it, one after another.
    const QByteArray pause(11025, char(127));
    // At 22050 one-byte samples a second, a pause of 11025 bytes is half a second. It follows each
    // single string but not the closing sound of both, so 2 + 1.5 + 0.5 + 1.5 + 0.5 + 3 = 9 s are
    // expected, greeting included.
    QCOMPARE(sandbox.captured(), samples(2000, 100, 220, 249) + samples(1500, 100, 220, 220) + pause +
                                     samples(1500, 100, 249, 249) + pause + samples(3000, 100, 220, 249));
}

void TestSoundCapture::withoutADeviceEverythingRunsAtOnceAndSilently()
{
    AlsaSandbox sandbox(AlsaSandbox::Kind::NoDevice);
    QVERIFY2(sandbox.isReady(), qPrintable(sandbox.errorString()));
    // A QTRY_VERIFY that fails inside the lambda leaves only the lambda; step then stays -1 and
    // cannot pass for a finished sequence.
    qint64 ms = -1;
    int step = -1;
    QStringList messages;
    // The fixture lives and dies inside the callback, so the results are copied out before it
    // goes.
    const QByteArray printed = tonavik::test::StderrOf([&] {
        QElapsedTimer elapsed;
        elapsed.start();
        FormFixture f(std::make_shared<AlsaWavePlayer>());
        // The real timers bring the greeting: 2 s of sound when a device is there.
        QTRY_VERIFY(!f->Timer1->isActive() && !f->Timer2->isActive());
        f->STARTClick();
        f->Button1Click();
        f.runSequence(f->Timer2, &TForm1::Timer2Timer);
        f->Button2Click();
        f.runSequence(f->Timer6, &TForm1::Timer6Timer);
        // Taken before the fixture is torn down, so it covers start, greeting and both sequences.
        // The limit of 6000 ms is half of the 12 s that the sound would last.
        ms = elapsed.elapsed();
        step = f->SequenceStep;
        messages = f.messages;
    });
    QCOMPARE(printed, QByteArray());
    QCOMPARE(step, 13);
    QVERIFY(messages.isEmpty());
    // With a device this is 2 + 3 + 7 seconds of sound; without one nothing waits for it.
    QVERIFY2(ms < 6000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
}

// Its player starts its sound worker from this very program.
int main(int argc, char* argv[])
{
    // Comes before QApplication, so a process started as the worker is dealt with before any
    // window system connection or test is set up.
    tonavik::RunSoundWorkerIfAsked(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestSoundCapture test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_sound_capture.moc"
