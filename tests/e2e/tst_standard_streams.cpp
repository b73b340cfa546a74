// SPDX-License-Identifier: GPL-3.0-or-later
// The real program with its sound log on, where standard error is a file at its size limit or a
// stream it was started without: the log ends nothing and writes into no other file.
#include "captured_sound.h"
#include "desktop.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using tonavik::test::CapturedSound;
using tonavik::test::RunningProgram;
using tonavik::test::Sound;
using tonavik::test::WaitUntil;
using tonavik::test::XServer;

namespace {

const QPoint StartButton(312, 484);
const QPoint ListenButton(348, 460);

QByteArray linkTarget(qint64 pid, int fd)
{
    char target[256] = {};
    const QByteArray link = "/proc/" + QByteArray::number(pid) + "/fd/" + QByteArray::number(fd);
    return QByteArray(target, std::max<ssize_t>(0, ::readlink(link.constData(), target, sizeof target)));
}

} // namespace

class tst_StandardStreams : public QObject {
    Q_OBJECT
private slots:
    void logEndsNothing_data();
    void logEndsNothing();
};

void tst_StandardStreams::logEndsNothing_data()
{
    QTest::addColumn<QList<int>>("closed");
    QTest::addColumn<qint64>("fileLimit"); // standard error into a file at this size limit, or -1
    QTest::newRow("as usual") << QList<int>() << qint64(-1);
    QTest::newRow("standard error at a file size limit of 0") << QList<int>() << qint64(0);
    QTest::newRow("standard error at a file size limit of 100 bytes") << QList<int>() << qint64(100);
    QTest::newRow("standard error closed") << QList<int>{2} << qint64(-1);
    QTest::newRow("every standard stream closed") << QList<int>{0, 1, 2} << qint64(-1);
}

void tst_StandardStreams::logEndsNothing()
{
    QFETCH(QList<int>, closed);
    QFETCH(qint64, fileLimit);
    CapturedSound sound;
    QVERIFY2(sound.isReady(), qPrintable(sound.errorString()));
    XServer x;
    QVERIFY2(x.isReady(), qPrintable(x.errorString()));
    QTemporaryDir folder;
    const QByteArray log = QFile::encodeName(folder.filePath(QStringLiteral("stderr")));
    auto environment = sound.environment();
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tonavik.sound=true"));
    environment.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
    RunningProgram program(x, QStringLiteral(TONAVIK_BINARY_DIR "/tonavik"), environment, [=] {
        if (fileLimit >= 0) {
            const int fd = ::open(log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(fd, STDERR_FILENO);
            ::close(fd);
        }
        for (int fd : closed)
            ::close(fd);
    });
    QVERIFY2(program.window(), "the program showed no window captioned Tonavik");
    const qint64 greeting = Sound(2000, 100, 220, 249).size();
    QVERIFY2(WaitUntil([&] { return sound.size() >= greeting; }, 20000), "the greeting was not heard");
    // The limit comes now, for the program alone: its sound worker, started for the greeting,
    // writes the captured sound into a file of its own.
    if (fileLimit >= 0) {
        QVERIFY2(QFile(QFile::decodeName(log)).size() > 0, "the log of the greeting is not in the file");
        rlimit limit = {};
        ::prlimit(static_cast<pid_t>(program.pid()), RLIMIT_FSIZE, nullptr, &limit);
        limit.rlim_cur = rlim_t(fileLimit);
        QCOMPARE(::prlimit(static_cast<pid_t>(program.pid()), RLIMIT_FSIZE, &limit, nullptr), 0);
    }
    // A second sound, with the log of the first written meanwhile: START, which brings the lower
    // string to 1000 mm, and the listening button.
    QTest::qWait(2000);
    program.click(StartButton.x(), StartButton.y());
    QTest::qWait(1000);
    program.click(ListenButton.x(), ListenButton.y());
    const qint64 both = greeting + Sound(3000, 100, 220, 220).size();
    QVERIFY2(
        WaitUntil([&] { return sound.size() >= both || !program.isRunning(); }, 20000),
        qPrintable(QStringLiteral("the listening button's sound was not heard: %1 of %2").arg(sound.size()).arg(both)));
    QTest::qWait(500);
    QVERIFY2(program.isRunning(), "the program ended");
    QCOMPARE(sound.size(), both);
    // A stream it was started without is nothing that another file could take the place of.
    for (int fd : closed) {
        const QByteArray target = linkTarget(program.pid(), fd);
        QVERIFY2(target.isEmpty() || target == "/dev/null", target.constData());
    }
}

QTEST_GUILESS_MAIN(tst_StandardStreams)
#include "tst_standard_streams.moc"
