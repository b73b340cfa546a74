// SPDX-License-Identifier: GPL-3.0-or-later
// The bounded wait around a device call that blocks: a device injected in place of the platform's.
#include "platform/thread_wave_player.h"

#include "core/sound/wave_image.h"

#include <QElapsedTimer>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

using tonavik::ThreadWavePlayer;
using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(Bytes)

namespace {

// Room for a loaded two-core machine on top of what a pupil would notice.
constexpr qint64 MarginMs = 2000; // the player's bound beyond a sound's length
constexpr qint64 SlackMs = 1000;
constexpr qint64 AtOnceMs = 300;

Bytes sound(int ms)
{
    return tonavik::WaveImage(ms, 100, 440.0, 660.0, {1, 0.5, 0, 0, 0, 0, 0, 0});
}

// A device that plays for the sound's length, or hangs until released.
struct Device {
    std::mutex mutex;
    std::condition_variable released;
    bool hangs = false;
    bool present = true;
    int stallMs = 0; // before the first sound only
    std::atomic<int> calls = 0;
    Bytes last;
    std::vector<Bytes> heard;

    ThreadWavePlayer::Device call()
    {
        return [this](const Bytes& image) {
            ++calls;
            std::unique_lock lock(mutex);
            last = image;
            if (!present)
                return false;
            if (hangs)
                released.wait(lock, [this] { return !hangs; });
            std::this_thread::sleep_for(std::chrono::milliseconds(std::exchange(stallMs, 0)));
            if (!hangs)
                std::this_thread::sleep_for(std::chrono::milliseconds((image.size() - 46) * 1000 / 22050));
            heard.push_back(image);
            return true;
        };
    }
    void release()
    {
        std::lock_guard lock(mutex);
        hangs = false;
        released.notify_all();
    }
};

qint64 msToPlay(ThreadWavePlayer& player, const Bytes& image)
{
    QElapsedTimer timer;
    timer.start();
    player.play(image);
    return timer.elapsed();
}

} // namespace

class TestThreadWavePlayer : public QObject {
    Q_OBJECT
private slots:
    void returnsOnceHeard();
    void refusesMalformedImages_data();
    void refusesMalformedImages();
    void noDeviceReturnsAtOnce();
    void hangingDeviceHoldsTwiceAtMost();
    void stalledDevicePlaysTheSequenceLate();
};

void TestThreadWavePlayer::returnsOnceHeard()
{
    Device device;
    ThreadWavePlayer player(device.call());
    const Bytes image = sound(400);
    const qint64 ms = msToPlay(player, image);
    QVERIFY2(ms >= 400 && ms < 400 + SlackMs, qPrintable(QString::number(ms)));
    QCOMPARE(device.calls.load(), 1);
    QVERIFY(device.last == image);
}

void TestThreadWavePlayer::refusesMalformedImages_data()
{
    QTest::addColumn<Bytes>("image");
    const Bytes good = sound(300);
    auto with = [&](std::size_t at, Bytes bytes) {
        Bytes image = good;
        std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(at));
        return image;
    };
    QTest::newRow("empty") << Bytes();
    QTest::newRow("cut inside the header") << Bytes(good.begin(), good.begin() + 40);
    QTest::newRow("no RIFF tag") << with(0, {'R', 'I', 'F', 'X'});
    QTest::newRow("no WAVE tag") << with(8, {'A', 'V', 'I', ' '});
    QTest::newRow("no fmt chunk") << with(12, {'j', 'u', 'n', 'k'});
    QTest::newRow("not PCM") << with(20, {3, 0});
    QTest::newRow("no samples per second") << with(24, {0, 0, 0, 0});
    QTest::newRow("12-bit samples") << with(34, {12, 0});
    QTest::newRow("data beyond the end") << with(42, {0xFF, 0xFF, 0xFF, 0x7F});
}

// A device handed a damaged header could read past the image, or wait for ever.
void TestThreadWavePlayer::refusesMalformedImages()
{
    QFETCH(Bytes, image);
    Device device;
    ThreadWavePlayer player(device.call());
    QVERIFY(msToPlay(player, image) < AtOnceMs);
    QCOMPARE(device.calls.load(), 0);
}

void TestThreadWavePlayer::noDeviceReturnsAtOnce()
{
    Device device;
    device.present = false;
    ThreadWavePlayer player(device.call());
    for (int i = 0; i < 2; ++i)
        QVERIFY(msToPlay(player, sound(2000)) < AtOnceMs);
    QCOMPARE(device.calls.load(), 2);
}

void TestThreadWavePlayer::hangingDeviceHoldsTwiceAtMost()
{
    Device device;
    device.hangs = true;
    ThreadWavePlayer player(device.call());
    const qint64 held = msToPlay(player, sound(500));
    QVERIFY2(held >= 500 + MarginMs && held < 500 + MarginMs + SlackMs, qPrintable(QString::number(held)));
    // The next sound waits its own bound for the device, in vain: then the device counts as stuck.
    const qint64 waited = msToPlay(player, sound(1000));
    QVERIFY2(waited >= 1000 + MarginMs && waited < 1000 + MarginMs + SlackMs, qPrintable(QString::number(waited)));
    // While it is stuck, sounds return at once and the device is not asked again.
    for (int i = 0; i < 3; ++i)
        QVERIFY(msToPlay(player, sound(1000)) < AtOnceMs);
    QCOMPARE(device.calls.load(), 1);
    // Once the device answers again, it plays again.
    device.release();
    QTRY_VERIFY_WITH_TIMEOUT(msToPlay(player, sound(100)) >= 100, 2000);
    QVERIFY(device.calls.load() >= 2);
}

// The single-strings sequence with the device stalled 2.5 s at its start: the first sound outlives
// its bound, each later one waits for the device within its own, and every sound is heard, late.
void TestThreadWavePlayer::stalledDevicePlaysTheSequenceLate()
{
    Device device;
    device.stallMs = 2500;
    ThreadWavePlayer player(device.call());
    std::vector<Bytes> sequence;
    for (int ms : {1500, 500, 1500, 500, 3000})
        sequence.push_back(tonavik::WaveImage(ms, ms == 500 ? 0 : 100, 220.0, 249.0, {1, 0.5, 0, 0, 0, 0, 0, 0}));
    for (const Bytes& image : sequence) {
        const qint64 bound = qint64(image.size() - 46) * 1000 / 22050 + MarginMs;
        const qint64 ms = msToPlay(player, image);
        QVERIFY2(ms <= bound + SlackMs, qPrintable(QStringLiteral("%1 ms, bound %2").arg(ms).arg(bound)));
        std::this_thread::sleep_for(50ms); // the sequence's timer
    }
    QTRY_COMPARE_WITH_TIMEOUT(device.calls.load(), 5, 5000);
    std::lock_guard lock(device.mutex);
    QVERIFY(device.heard == sequence);
}

QTEST_GUILESS_MAIN(TestThreadWavePlayer)
#include "tst_thread_wave_player.moc"
