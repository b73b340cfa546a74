// SPDX-License-Identifier: GPL-3.0-or-later
// The real program as a native Wayland client of a headless Weston: it greets with the same
// sound, and then shows the same window as on X. Weston's headless output takes no input.
#include "captured_sound.h"
#include "desktop.h"

#include <QDir>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

using namespace tonavik::test;

namespace {

const QString Program = QStringLiteral(TONAVIK_BINARY_DIR "/tonavik");

// The greeting's bytes, once they have all reached the device and the drain has been heard.
bool waitForGreeting(const CapturedSound& sound)
{
    const qint64 greeting = Sound(2000, 100, 220, 249).size();
    if (!WaitUntil([&] { return sound.size() >= greeting; }, 20000))
        return false;
    QThread::msleep(1500);
    return true;
}

// Taken twice, a moment apart, and the same both times.
QImage steadyShot(const std::function<QImage()>& shoot)
{
    QImage last = shoot();
    for (int i = 0; i < 20; ++i) {
        QThread::msleep(300);
        const QImage shot = shoot();
        if (!shot.isNull() && shot == last)
            return shot;
        last = shot;
    }
    return {};
}

} // namespace

class tst_Wayland : public QObject {
    Q_OBJECT

private slots:
    void greetingAsOnX();
};

void tst_Wayland::greetingAsOnX()
{
    QImage onX;
    {
        CapturedSound sound;
        QVERIFY2(sound.isReady(), qPrintable(sound.errorString()));
        XServer x;
        QVERIFY2(x.isReady(), qPrintable(x.errorString()));
        RunningProgram program(x, Program, sound.environment());
        QVERIFY2(program.window(), "no window captioned Tonavik on X");
        QVERIFY2(waitForGreeting(sound), "no greeting on X");
        onX = steadyShot([&] { return program.screenshot(); });
        QVERIFY2(!onX.isNull(), "the window on X did not come to rest");
    }

    CapturedSound sound;
    QVERIFY2(sound.isReady(), qPrintable(sound.errorString()));
    Weston weston;
    QVERIFY2(weston.isReady(), qPrintable(weston.errorString()));
    QProcess program;
    program.setProcessEnvironment(weston.clientEnvironment(sound.environment()));
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    OwnProcessGroup(program);
    const auto stop = qScopeGuard([&] { StopGroup(program); });
    program.start(Program, {});
    QVERIFY2(program.waitForStarted(5000), qPrintable(program.errorString()));

    QVERIFY2(waitForGreeting(sound), "no greeting on Wayland");
    const QString difference = Difference(sound.bytes(), Sound(2000, 100, 220, 249));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // Weston places the window where it likes and Qt draws its frame, so the client area is sought.
    QImage output;
    const bool found = WaitUntil(
        [&] {
            output = weston.screenshot();
            return FindImage(output, onX).x() >= 0;
        },
        10000, 200);
    if (!found) {
        const QString kept =
            QDir::temp().filePath(QStringLiteral("tonavik-wayland-%1-")).arg(QCoreApplication::applicationPid());
        onX.save(kept + QStringLiteral("x11.png"));
        output.save(kept + QStringLiteral("wayland.png"));
        QFAIL(qPrintable(QStringLiteral("the window on Wayland differs from the one on X; see ") + kept + "*.png"));
    }
    QCOMPARE(program.state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(tst_Wayland)
#include "tst_wayland.moc"
