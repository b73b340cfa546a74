// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QtEndian>

#include <csignal>
#include <cstring>
#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>

namespace tonavik::test {
namespace {

// Starts and drives what a desktop test needs: a private X server, a headless Weston and the
// program under test, each leading a process group that StopGroup can end as a whole.
// RunningProgram sends its mouse and key events and takes its pictures through short-lived clients
// started by XServer::run, so the XServer must outlive it. ImageFromXwd decodes those pictures,
// while Weston's come from its own screenshot tool as PNG files. The constructors block until the
// process answers or a time limit passes; a failure leaves an error string or a window of 0, to be
// checked before use.
quint32 headerField(const QByteArray& dump, int index)
{
    // The header is big-endian whatever the byte order of the pixels. The caller has checked that
    // the dump holds the field.
    return qFromBigEndian<quint32>(dump.constData() + 4 * index);
}

// The shift that brings a colour mask's field down to bit 0: 0x00ff0000 gives 16. A mask of 0
// gives 0; without that test the loop would not end.
int lowestBit(quint32 mask)
{
    int shift = 0;
    while (mask && !(mask & 1u)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

} // namespace

// Call it before start(): the modifier runs in the child between fork and exec, so a process
// already running is not affected. inChild runs last and must keep to what is allowed after a
// fork.
void OwnProcessGroup(QProcess& process, const std::function<void()>& inChild)
{
    // setpgid(0, 0) makes the child's pid the group's id too, which StopGroup relies on. The death
    // signal reaches this child only, not the processes it starts.
    process.setChildProcessModifier([inChild] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (inChild)
            inChild();
    });
}

void StopGroup(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    // Taken while the process still runs: processId() is 0 once it has finished, and kill() with 0
    // would signal the test's own group. Pid 1234 gives -1234, the whole group.
    const auto group = -static_cast<pid_t>(process.processId());
    ::kill(group, SIGTERM);
    // Only the group's leader is waited for, 3 s after each signal.
    if (!process.waitForFinished(3000)) {
        ::kill(group, SIGKILL);
        process.waitForFinished(3000);
    }
    ::kill(group, SIGKILL); // children that ignored the terminate
}

XServer::XServer(const QString& screen)
{
    // -displayfd: the server picks a free display and names it once it accepts clients.
    m_process.setProgram(QStringLiteral("Xvfb"));
    // The 1 is standard output, which QProcess reads through a pipe. -noreset keeps the server
    // from resetting itself whenever the last client leaves, as happens between two calls of
    // run().
    m_process.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                            QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                            screen + QStringLiteral("x24"), QStringLiteral("-noreset")});
    m_process.setStandardErrorFile(QProcess::nullDevice());
    OwnProcessGroup(m_process);
    m_process.start();
    if (!m_process.waitForStarted(5000)) {
        m_error = QStringLiteral("Xvfb did not start: ") + m_process.errorString();
        return;
    }
    QByteArray answer;
    // The answer may come in pieces, and only the newline shows that the number is whole. Waiting
    // 100 ms at a time lets the loop notice early that the server has ended.
    for (QDeadlineTimer deadline(15000); !answer.contains('\n') && !deadline.hasExpired();) {
        if (!m_process.waitForReadyRead(100) && m_process.state() != QProcess::Running)
            break;
        answer += m_process.readAllStandardOutput();
    }
    bool isNumber = false;
    const int number = answer.trimmed().toInt(&isNumber);
    // "99\n" becomes display :99, whereas a lone "9" without its newline could be the start of a
    // longer number.
    if (!answer.contains('\n') || !isNumber) {
        m_error = QStringLiteral("Xvfb named no display");
        return;
    }
    m_display = QStringLiteral(":%1").arg(number);
}

XServer::~XServer()
{
    StopGroup(m_process);
}

// Blocks until the client ends. A client that could not start counts as not finished, and
// StopGroup then has nothing to do.
QByteArray XServer::run(const QString& program, const QStringList& arguments, int timeoutMs, bool* ok) const
{
    QProcess client;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    client.setProcessEnvironment(environment);
    client.setStandardErrorFile(QProcess::nullDevice());
    OwnProcessGroup(client);
    client.start(program, arguments);
    const bool finished = client.waitForFinished(timeoutMs);
    if (!finished)
        StopGroup(client);
    // Only a normal exit with code 0 counts as success; a caller that depends on it has to pass
    // ok.
    if (ok)
        *ok = finished && client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0;
    return finished ? client.readAllStandardOutput() : QByteArray();
}

Weston::Weston() : m_runtime(QDir::tempPath() + QStringLiteral("/tonavik-weston-XXXXXX"))
{
    if (!m_runtime.isValid()) {
        m_error = QStringLiteral("no runtime folder: ") + m_runtime.errorString();
        return;
    }
    QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    // Without the outer desktop's variables Weston has no other display to turn to.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    m_process.setProcessEnvironment(environment);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    // A file needs no reading while Weston runs, and its end explains a failure below.
    m_process.setStandardErrorFile(m_runtime.filePath(QStringLiteral("weston.log")));
    OwnProcessGroup(m_process);
    // The socket name must match the one in clientEnvironment(). An idle time of 0 keeps the
    // output from being blanked.
    m_process.start(QStringLiteral("weston"),
                    {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                     QStringLiteral("--width=1024"), QStringLiteral("--height=768"),
                     QStringLiteral("--socket=wayland-0"), QStringLiteral("--idle-time=0"), QStringLiteral("--debug")});
    if (!m_process.waitForStarted(5000)) {
        m_error = QStringLiteral("weston did not start: ") + m_process.errorString();
        return;
    }
    // The shell's own client takes a moment after the socket; a screenshot answers only then.
    const bool answers =
        WaitUntil([this] { return !screenshot().isNull() || m_process.state() != QProcess::Running; }, 15000, 100);
    // The wait also ends when Weston dies, so its state is asked again to tell that from a
    // screenshot.
    if (!answers || m_process.state() != QProcess::Running) {
        QFile log(m_runtime.filePath(QStringLiteral("weston.log")));
        m_error = QStringLiteral("weston gave no screenshot: ") +
                  (log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll().right(400)) : QString());
    }
}

Weston::~Weston()
{
    StopGroup(m_process);
}

// Works on a copy, so the caller's environment stays as it was. DISPLAY is removed to keep the
// client from reaching an X server.
QProcessEnvironment Weston::clientEnvironment(QProcessEnvironment environment) const
{
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.remove(QStringLiteral("DISPLAY"));
    return environment;
}

QImage Weston::screenshot() const
{
    QTemporaryDir into;
    QProcess shooter;
    shooter.setProcessEnvironment(clientEnvironment(QProcessEnvironment::systemEnvironment()));
    // The tool writes into its working directory, so a fresh folder holds this picture alone.
    shooter.setWorkingDirectory(into.path());
    shooter.setStandardOutputFile(QProcess::nullDevice());
    shooter.setStandardErrorFile(QProcess::nullDevice());
    OwnProcessGroup(shooter);
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(10000)) {
        StopGroup(shooter);
        return {};
    }
    // It names the file after the time of day.
    const QStringList files = QDir(into.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    // The image is loaded here because the folder is deleted on return.
    return files.isEmpty() ? QImage() : QImage(into.filePath(files.first())).convertToFormat(QImage::Format_RGB32);
}

// Keeps a reference to the X server. If the program does not start or shows no matching window
// within 15 s, window() stays 0.
RunningProgram::RunningProgram(const XServer& x, const QString& path, QProcessEnvironment environment,
                               const std::function<void()>& inChild)
    : m_x(x)
{
    environment.insert(QStringLiteral("DISPLAY"), x.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    OwnProcessGroup(m_process, inChild);
    m_process.start(path, {});
    if (!m_process.waitForStarted(5000))
        return;
    bool ok = false;
    // --sync makes xdotool wait until a matching window exists, so run()'s timeout is what ends
    // the search for one that never comes.
    const QByteArray found =
        x.run(QStringLiteral("xdotool"),
              {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
               QStringLiteral("--pid"), QString::number(pid()), QStringLiteral("--name"), QStringLiteral("^Tonavik$")},
              15000, &ok);
    // Only the first window found is kept; text that is no number gives 0.
    if (ok)
        m_window = found.split('\n').value(0).trimmed().toULongLong();
}

RunningProgram::~RunningProgram()
{
    StopGroup(m_process);
}

// Without --sync this asks once and gives an empty list when nothing matches.
QList<quint64> RunningProgram::windows() const
{
    QList<quint64> list;
    const QByteArray found = m_x.run(
        QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                    QString::number(pid()), QStringLiteral("--name"), QStringLiteral("^Tonavik$")});
    // The final newline leaves an empty last piece: "12\n34\n" splits into "12", "34" and "".
    for (const QByteArray& line : found.split('\n'))
        if (!line.trimmed().isEmpty())
            list << line.trimmed().toULongLong();
    return list;
}

// Returns when xdotool has ended and drops its result, so a test has to look for the effect
// itself.
void RunningProgram::xdotool(const QStringList& arguments) const
{
    m_x.run(QStringLiteral("xdotool"), arguments);
}

void RunningProgram::click(int x, int y) const
{
    // --sync waits for the pointer to move: one already there would wait for ever.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(m_window), QStringLiteral("0"),
             QStringLiteral("0"), QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
             QString::number(m_window), QString::number(x), QString::number(y), QStringLiteral("click"),
             QStringLiteral("1")});
}

// The button stays down after xdotool exits, until mouseUp(). There is no move to the corner first
// as in click(), so the pointer must not be at this place already.
void RunningProgram::mouseDown(int x, int y) const
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
             QString::number(m_window), QString::number(x), QString::number(y), QStringLiteral("mousedown"),
             QStringLiteral("1")});
}

void RunningProgram::mouseUp() const
{
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

// Names no window, so the keys go to whichever one has the focus.
void RunningProgram::key(const QString& keys) const
{
    xdotool({QStringLiteral("key"), keys});
}

void RunningProgram::type(const QString& text) const
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

// A failed xwd leaves a dump too short for a header, which gives a null image.
QImage RunningProgram::screenshot() const
{
    return ImageFromXwd(
        m_x.run(QStringLiteral("xwd"), {QStringLiteral("-id"), QString::number(m_window), QStringLiteral("-silent")}));
}

// A running total, so callers compare two readings. The counts of a thread that has ended are no
// longer in it.
qint64 RunningProgram::wakeUps() const
{
    qint64 total = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid()));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        // A thread may end between the listing and this open.
        if (!status.open(QIODevice::ReadOnly))
            continue;
        // Matching the start of the line leaves out "nonvoluntary_ctxt_switches:", which contains
        // the same words.
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:"))
                total += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return total;
}

// Searches row by row from the top left and returns the first match. A null part matches at (0,
// 0), so check it beforehand.
QPoint FindImage(const QImage& whole, const QImage& part)
{
    // One format of 4 bytes a pixel on both sides lets whole rows be compared as memory.
    const QImage a = whole.convertToFormat(QImage::Format_RGB32);
    const QImage b = part.convertToFormat(QImage::Format_RGB32);
    const auto rowBytes = static_cast<std::size_t>(b.width()) * 4;
    // A part larger than the whole never enters the loops and gives (-1, -1).
    for (int y = 0; y + b.height() <= a.height(); ++y)
        for (int x = 0; x + b.width() <= a.width(); ++x) {
            int row = 0;
            while (row < b.height() &&
                   std::memcmp(a.constScanLine(y + row) + 4 * x, b.constScanLine(row), rowBytes) == 0)
                ++row;
            if (row == b.height())
                return {x, y};
        }
    return {-1, -1};
}

QImage ImageFromXwd(const QByteArray& dump)
{
    constexpr int HeaderFields = 25;
    if (dump.size() < 4 * HeaderFields)
        return {};
    const quint32 headerSize = headerField(dump, 0);
    const quint32 format = headerField(dump, 2), width = headerField(dump, 4), height = headerField(dump, 5);
    const quint32 byteOrder = headerField(dump, 7), bitsPerPixel = headerField(dump, 11);
    const quint32 bytesPerLine = headerField(dump, 12), visualClass = headerField(dump, 13);
    const quint32 masks[3] = {headerField(dump, 14), headerField(dump, 15), headerField(dump, 16)};
    const quint32 colours = headerField(dump, 19);
    constexpr quint32 ZPixmap = 2, TrueColor = 4, ColourEntrySize = 12;
    // The pixels follow the header, whose size includes the window's name, and the colour table. A
    // header of 107 bytes and 256 colours put them at 107 + 256 x 12 = 3179. 64 bits keep the sums
    // from wrapping.
    const qint64 pixelsAt = qint64(headerSize) + qint64(colours) * ColourEntrySize;
    if (format != ZPixmap || visualClass != TrueColor || bitsPerPixel != 32 ||
        dump.size() < pixelsAt + qint64(bytesPerLine) * height)
        return {};

    QImage image(int(width), int(height), QImage::Format_RGB32);
    for (quint32 y = 0; y < height; ++y) {
        // Rows are bytesPerLine apart, which may be more than 4 x width.
        const char* row = dump.constData() + pixelsAt + qint64(bytesPerLine) * y;
        for (quint32 x = 0; x < width; ++x) {
            const quint32 pixel =
                byteOrder ? qFromBigEndian<quint32>(row + 4 * x) : qFromLittleEndian<quint32>(row + 4 * x);
            int rgb[3];
            // With the masks 0xff0000, 0xff00 and 0xff, pixel 0x336699 gives 0x33, 0x66 and 0x99.
            // Nothing is scaled, so the masks are taken to be 8 bits wide.
            for (int c = 0; c < 3; ++c)
                rgb[c] = int((pixel & masks[c]) >> lowestBit(masks[c]));
            image.setPixel(int(x), int(y), qRgb(rgb[0], rgb[1], rgb[2]));
        }
    }
    return image;
}

// The condition is tested before the deadline, so it runs at least once, and once more after the
// last sleep. A slow condition is not cut short and can overrun the timeout.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs, int pollMs)
{
    for (QDeadlineTimer deadline(timeoutMs);;) {
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        // Sleeps without running an event loop, so the condition must not wait for events of this
        // thread.
        QThread::msleep(static_cast<unsigned long>(pollMs));
    }
}

} // namespace tonavik::test
