// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/alsa_sandbox.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cstdio>

#include <csignal>
#include <cstring>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tonavik::test {
namespace {

// Points ALSA's "default" PCM at a temporary folder by rewriting this process's environment, and
// puts the environment back on destruction. The constructor saves six variables, fills the folder,
// starts a PulseAudio server for the two Pulse kinds and then writes the device configuration.
// What a test plays goes through a shell pipe, that server or both, and captured() and readers()
// read the files that the piped commands leave behind. The order matters, because the server
// inherits HOME and the runtime folders and must find them already redirected. Failures are kept
// in m_error, not thrown.
const QString SocketName = QStringLiteral("native");
const QString CaptureName = QStringLiteral("captured.raw");
const QString ConfigName = QStringLiteral("asound.conf");
const QString ScriptName = QStringLiteral("server.pa");
const QString LogName = QStringLiteral("pulseaudio.log");
const QString ReaderName = QStringLiteral("never-reads");
const QString ReadersName = QStringLiteral("readers");

bool accepts(const QString& socketPath)
{
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

QByteArray quoted(const QString& text)
{
    return '"' + QFile::encodeName(text) + '"';
}

} // namespace

// ALSA only rereads its configuration when the list of top-level files changes, so each sandbox
// names its own file in ALSA_CONFIG_PATH rather than relying on a new HOME.
AlsaSandbox::AlsaSandbox(Kind kind, const QString& command)
    : m_dir(QDir::tempPath() + QStringLiteral("/tonavik-alsa-XXXXXX"))
{
    for (const char* name :
         {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH", "PULSE_SERVER", "ALSA_CONFIG_PATH"})
        remember(name);
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder: ") + m_dir.errorString();
        return;
    }
    const QByteArray home = QFile::encodeName(m_dir.path());
    QDir(m_dir.path()).mkpath(QStringLiteral(".config/pulse"));
    QDir(m_dir.path()).mkpath(QStringLiteral("run"));
    // Qt and PulseAudio both insist that a runtime folder is the owner's alone.
    QFile::setPermissions(path(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_RUNTIME_DIR", home + "/run");
    qputenv("PULSE_RUNTIME_PATH", home + "/run/pulse");
    qunsetenv("PULSE_SERVER");
    writeFile(QStringLiteral(".config/pulse/client.conf"), "autospawn = no\n");
    if (kind == Kind::PulseNullSink || kind == Kind::PulseCapture)
        startServer();
    // A server named in the environment lets ALSA's pulse hook take "default" over after every
    // configuration file; the capture names its server itself.
    if (kind == Kind::PulseCapture)
        qunsetenv("PULSE_SERVER");
    // The numbers as this process sees them, also from inside a process-id space of the worker's
    // own: /proc is still ours there.
    if (kind == Kind::NeverRead &&
        writeFile(ReaderName, "#!/bin/sh\nread -r pid name state parent rest < /proc/self/stat\necho $pid $parent >> " +
                                  quoted(path(ReadersName)) + "\nexec sleep 600\n"))
        QFile::setPermissions(path(ReaderName), QFile::ReadOwner | QFile::ExeOwner);
    writeFile(ConfigName, deviceConfig(kind, command));
    const QString alsaConf =
        qEnvironmentVariable("ALSA_CONFIG_DIR", QStringLiteral("/usr/share/alsa")) + QStringLiteral("/alsa.conf");
    qputenv("ALSA_CONFIG_PATH", QFile::encodeName(alsaConf) + ':' + QFile::encodeName(path(ConfigName)));
}

AlsaSandbox::~AlsaSandbox()
{
    // Stopped first, while the folder with its socket and log still exists; m_dir deletes the
    // folder only after this body has run.
    stopServer();
    // A variable that was unset is unset again, not left as an empty string.
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
        if (it->second)
            qputenv(it->first.constData(), *it->second);
        else
            qunsetenv(it->first.constData());
    }
}

// Empty as long as no stream has created the capture file.
QByteArray AlsaSandbox::captured() const
{
    QFile file(path(CaptureName));
    return file.open(QIODevice::ReadOnly) ? NarrowedToU8(file.readAll()) : QByteArray();
}

void AlsaSandbox::freeze()
{
    // With no process running processId() is 0, and kill() with 0 would signal the test's own
    // process group.
    if (m_server.state() == QProcess::Running)
        ::kill(static_cast<pid_t>(m_server.processId()), SIGSTOP);
}

void AlsaSandbox::thaw()
{
    if (m_server.state() == QProcess::Running)
        ::kill(static_cast<pid_t>(m_server.processId()), SIGCONT);
}

// Names the socket outright because PulseCapture leaves PULSE_SERVER unset. True only if pactl
// exits with code 0 within five seconds.
bool AlsaSandbox::suspendSink(bool suspended)
{
    if (m_server.state() != QProcess::Running)
        return false;
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"),
                {QStringLiteral("--server=unix:") + path(SocketName), QStringLiteral("suspend-sink"),
                 QStringLiteral("null"), suspended ? QStringLiteral("1") : QStringLiteral("0")});
    return pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
}

// Each start adds a line of two ids, so "41 40" and "52 51" on separate lines become the four
// entries 41, 40, 52, 51. No file yet means an empty list.
QList<qint64> AlsaSandbox::readers() const
{
    QList<qint64> pids;
    QFile file(path(ReadersName));
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray& pid : file.readAll().simplified().split(' '))
            if (!pid.isEmpty())
                pids << pid.toLongLong();
    return pids;
}

void AlsaSandbox::remember(const char* name)
{
    m_saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
}

// A failure also makes isReady() false through m_error. The folder part of the name must exist
// already.
bool AlsaSandbox::writeFile(const QString& name, const QByteArray& text)
{
    QFile file(path(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size())
        return true;
    m_error = QStringLiteral("cannot write ") + file.fileName();
    return false;
}

QByteArray AlsaSandbox::deviceConfig(Kind kind, const QString& command) const
{
    // The file plugin with no plug layer, so no conversion can touch the bytes; appending through
    // a pipe keeps every stream, where a plain file would hold only the last.
    const auto pipedInto = [](const QByteArray& slave, const QString& command) {
        return "{ type file; slave.pcm " + slave + "; file " + quoted(QStringLiteral("|") + command) +
               "; format \"raw\" }";
    };
    // A limit on file sizes set for the program is not the recording's: a device writes no file.
    const QString capture =
        QStringLiteral("ulimit -S -f unlimited 2>/dev/null; exec cat >> '") + path(CaptureName) + '\'';
    const QByteArray pulse = "{ type pulse; server " + quoted(QStringLiteral("unix:") + path(SocketName)) + " }";
    switch (kind) {
    case Kind::Capture:
        return "pcm.!default " + pipedInto("\"null\"", capture) + "\n";
    case Kind::NoDevice:
        // Shaped like a usual default (plug over hw), so ALSA has errors to report.
        return "pcm.!default { type plug; slave.pcm \"hw:99\" }\nctl.!default { type hw; card 99 }\n";
    case Kind::NeverRead:
        return "pcm.!default " + pipedInto("\"null\"", path(ReaderName)) + "\n";
    case Kind::Piped:
        return "pcm.!default " + pipedInto("\"null\"", command) + "\n";
    case Kind::PulseNullSink:
        return "pcm.!default " + pulse + "\nctl.!default " + pulse + "\n";
    case Kind::PulseCapture:
        return "pcm.!default " + pipedInto(pulse, capture) + "\nctl.!default " + pulse + "\n";
    }
    return {};
}

// As root PulseAudio only warns, so an ordinary per-user instance in the sandbox is enough.
// An idle null sink renders in two-second blocks and would start a new stream up to two seconds
// late. The loopback keeps both sinks listening at a short latency, and the suspend/resume makes
// them take that latency up at once instead of after their first block.
QByteArray AlsaSandbox::serverScript() const
{
    // The socket module is loaded last, so a client cannot connect before both sinks and the
    // loopback are in place. waitForServer() relies on that.
    return "load-module module-null-sink sink_name=null\n"
           "load-module module-null-sink sink_name=keepalive\n"
           "load-module module-loopback source=null.monitor sink=keepalive latency_msec=20\n"
           "suspend-sink null 1\nsuspend-sink null 0\n"
           "suspend-sink keepalive 1\nsuspend-sink keepalive 0\n"
           "load-module module-native-protocol-unix auth-anonymous=1 socket=" +
           QFile::encodeName(path(SocketName)) + "\n";
}

void AlsaSandbox::startServer()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program.isEmpty()) {
        m_error = QStringLiteral("pulseaudio is not installed");
        return;
    }
    if (!writeFile(ScriptName, serverScript()))
        return;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.remove(QStringLiteral("DISPLAY"));
    m_server.setProcessEnvironment(environment);
    m_server.setStandardOutputFile(QProcess::nullDevice());
    m_server.setStandardErrorFile(path(LogName));
    // A test killed by its time-out must not leave the server running.
    m_server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // In the foreground the child of m_server is the server itself, so signals sent to its process
    // id reach it. An idle time of -1 keeps it from quitting between streams.
    m_server.start(program,
                   {QStringLiteral("--daemonize=no"), QStringLiteral("-n"), QStringLiteral("-F"), path(ScriptName),
                    QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                    QStringLiteral("--realtime=no"), QStringLiteral("--high-priority=no")});
    // The server is stopped before its log is read, so the last 400 bytes include whatever it
    // wrote on the way out.
    if (!waitForServer()) {
        stopServer();
        QFile log(path(LogName));
        m_error =
            QStringLiteral("PulseAudio did not start: ") +
            (log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll().right(400)) : m_server.errorString());
        return;
    }
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(path(SocketName)));
}

bool AlsaSandbox::waitForServer()
{
    if (!m_server.waitForStarted(5000))
        return false;
    for (QDeadlineTimer deadline(10000); !deadline.hasExpired();) {
        if (accepts(path(SocketName)))
            return true;
        if (m_server.waitForFinished(20) || m_server.state() != QProcess::Running)
            return false;
    }
    return false;
}

void AlsaSandbox::stopServer()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    // A process stopped by SIGSTOP does not act on SIGTERM until it is continued, so a frozen
    // server would sit out the whole wait and have to be killed.
    thaw();
    m_server.terminate();
    if (!m_server.waitForFinished(3000)) {
        m_server.kill();
        m_server.waitForFinished(3000);
    }
}

// All or nothing: an odd size or a single non-zero low byte returns the whole input unchanged.
QByteArray NarrowedToU8(const QByteArray& s16)
{
    if (s16.size() % 2)
        return s16;
    QByteArray u8(s16.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < u8.size(); ++i) {
        if (s16[2 * i] != 0)
            return s16;
        // The high byte is the second of each pair, and flipping its top bit turns signed into
        // unsigned. The pair 00 10 gives 0x90, and silence, 00 00, gives 0x80.
        u8[i] = static_cast<char>(s16[2 * i + 1] ^ 0x80);
    }
    return u8;
}

} // namespace tonavik::test
