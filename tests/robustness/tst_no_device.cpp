// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryFile>
#include <QTest>

#include <algorithm>
#include <limits>
#include <malloc.h>
#include <memory>
#include <optional>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
// fontconfig drops a pattern of Qt's font lookup mid-run; it is neither ours nor growing.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
#endif

#include "platform/linux/alsa_wave_player.h"
#include "platform/linux/sound_worker.h"
#include "support/alsa_sandbox.h"
#include "support/form_fixture.h"

using tonavik::test::AlsaSandbox;

namespace {

std::size_t heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// Everything written to the process's stderr, by Qt, ALSA or us, while it lives.
class StderrCapture {
public:
    StderrCapture()
    {
        if (!m_file.open())
            return;
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { release(); }

    QByteArray release()
    {
        if (m_saved >= 0) {
            std::fflush(stderr);
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
        }
        QFile written(m_file.fileName());
        return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray("stderr not captured");
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};

// The real player, timed. What the pupil would notice without a device is a window held for a
// sound that is not there; a held window lasts as long as the sound, however loaded the machine.
class TimedPlayer : public tonavik::WavePlayer {
public:
    void play(const std::vector<std::uint8_t>& image) override
    {
        QElapsedTimer held;
        held.start();
        m_player.play(image);
        const qint64 ms = held.elapsed();
        const qint64 soundMs = qint64(image.size() - tonavik::WaveHeaderSize) * 1000 / tonavik::SampleRate;
        if (!m_longest || ms * m_longest->soundMs > m_longest->ms * soundMs)
            m_longest = Held{ms, soundMs};
    }

    // The play that held the window longest for the length of its sound.
    struct Held {
        qint64 ms;
        qint64 soundMs;
    };
    std::optional<Held> longest() const { return m_longest; }

private:
    tonavik::AlsaWavePlayer m_player;
    std::optional<Held> m_longest;
};

#define QVERIFY_NO_SOUND_WAITED_FOR(player)                                                                            \
    do {                                                                                                               \
        const auto held = (player).longest();                                                                          \
        QVERIFY2(held, "nothing was played");                                                                          \
        QVERIFY2(held->ms < held->soundMs,                                                                             \
                 qPrintable(QStringLiteral("held %1 ms for %2 ms of sound").arg(held->ms).arg(held->soundMs)));        \
    } while (false)

} // namespace

class TestNoDevice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void greetingRunsThrough();
    void sequencesRunThroughSilently_data();
    void sequencesRunThroughSilently();
    void thousandSoundsLeaveNothingBehind();

private:
    std::unique_ptr<AlsaSandbox> m_sandbox;
    std::shared_ptr<TimedPlayer> m_player;
    std::unique_ptr<FormFixture> m_f;
};

void TestNoDevice::initTestCase()
{
    m_sandbox = std::make_unique<AlsaSandbox>(AlsaSandbox::Kind::NoDevice);
    QVERIFY2(m_sandbox->isReady(), qPrintable(m_sandbox->errorString()));
}

void TestNoDevice::cleanupTestCase()
{
    m_sandbox.reset();
}

void TestNoDevice::init()
{
    m_player = std::make_shared<TimedPlayer>();
    m_f = std::make_unique<FormFixture>(m_player);
    QVERIFY(QTest::qWaitForWindowExposed(&m_f->form()));
}

void TestNoDevice::cleanup()
{
    m_f.reset();
    m_player.reset();
}

// The program starts and greets on its own event loop; the 2 s of sound are simply not there.
void TestNoDevice::greetingRunsThrough()
{
    StderrCapture capture;
    QTRY_VERIFY_WITH_TIMEOUT(!m_f->form().Timer2->isActive() && !m_f->form().Timer1->isActive(), 10000);
    QVERIFY_NO_SOUND_WAITED_FOR(*m_player);
    QVERIFY(m_f->form().START->isVisible());
    QVERIFY(m_f->form().Button1->isEnabled());
    QCOMPARE(m_f->messages, QStringList());
    QCOMPARE(capture.release(), QByteArray());
}

void TestNoDevice::sequencesRunThroughSilently_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("spectrumView");
    QTest::addRow("together") << "Button1" << false;
    QTest::addRow("together in the spectrum view") << "Button1" << true;
    QTest::addRow("one by one") << "Button2" << false;
}

// Each sequence steps on without waiting for a sound, and ends with every control usable.
void TestNoDevice::sequencesRunThroughSilently()
{
    QFETCH(QString, button);
    QFETCH(bool, spectrumView);
    m_f->startLesson();
    if (spectrumView)
        m_f->form().Visfrek->setChecked(true);
    StderrCapture capture;
    const bool together = button == QLatin1String("Button1");
    QTimer* timer = together ? m_f->form().Timer2 : m_f->form().Timer6;
    auto tick = together ? &TForm1::Timer2Timer : &TForm1::Timer6Timer;
    if (together)
        m_f->form().Button1Click();
    else
        m_f->form().Button2Click();
    m_f->runSequence(timer, tick, 20);

    QVERIFY(!timer->isActive());
    QVERIFY_NO_SOUND_WAITED_FOR(*m_player);
    QCOMPARE(m_f->messages, QStringList());
    QCOMPARE(capture.release(), QByteArray());
    for (QWidget* w : {static_cast<QWidget*>(m_f->form().Button1), static_cast<QWidget*>(m_f->form().Button2),
                       static_cast<QWidget*>(m_f->form().BitBtn3), static_cast<QWidget*>(m_f->form().ScrollBar1)})
        QVERIFY(w->isEnabled());
}

// Under LeakSanitizer the process's exit checks for leaks; here the heap must not grow either.
void TestNoDevice::thousandSoundsLeaveNothingBehind()
{
    m_f->startLesson();
    int refused = 0;
    m_f->form().showMessage = [&refused](const QString&) { ++refused; };
    auto play = [this](int i) {
        switch (i % 4) {
        case 0:
            return m_f->form().PlayTones(500, 100, 220, 249);
        case 1:
            return m_f->form().PlayTones(500, 0, 220, 440);
        case 2:
            return m_f->form().PlayTones(1500, 100, 440, 14667); // refused with a message
        default:
            return m_f->form().PlayTones(100, 100, 110, 3667);
        }
    };
    // Qt fills caches of its own now and then; what each sound leaves grows in every round.
    for (int i = 0; i < 200; ++i)
        play(i);
    long long least = std::numeric_limits<long long>::max();
    for (int round = 0; round < 2; ++round) {
        const std::size_t before = heapInUse();
        for (int i = 0; i < 1000; ++i)
            play(i);
        least = std::min(least, static_cast<long long>(heapInUse()) - static_cast<long long>(before));
    }
    QCOMPARE(refused, 50 + 2 * 250);
    QVERIFY2(least < 64 * 1024, qPrintable(QStringLiteral("%1 bytes more").arg(least)));
#if defined(__SANITIZE_ADDRESS__)
    QCOMPARE(__lsan_do_recoverable_leak_check(), 0);
#endif
}

// Its player starts its sound worker from this very program.
int main(int argc, char* argv[])
{
    tonavik::RunSoundWorkerIfAsked(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestNoDevice test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_no_device.moc"
