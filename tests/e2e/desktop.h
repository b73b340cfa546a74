// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace tonavik::test {

// A private X server (Xvfb) on a display number it picks itself; stopped with the object.
class XServer {
public:
    explicit XServer(const QString& screen = QStringLiteral("1024x768"));
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool isReady() const { return m_error.isEmpty(); }
    QString errorString() const { return m_error; }
    QString display() const { return m_display; }
    qint64 pid() const { return m_process.processId(); }

    // Runs an X client (xdotool, xwd) on this display; its standard output, or nothing after a
    // failure or the timeout.
    QByteArray run(const QString& program, const QStringList& arguments, int timeoutMs = 10000,
                   bool* ok = nullptr) const;

private:
    QProcess m_process;
    QString m_display;
    QString m_error;
};

// A private headless Weston with its own runtime folder; stopped with the object. Started with
// --debug, the one way to allow weston-screenshooter.
class Weston {
public:
    Weston();
    ~Weston();
    Weston(const Weston&) = delete;
    Weston& operator=(const Weston&) = delete;

    bool isReady() const { return m_error.isEmpty(); }
    QString errorString() const { return m_error; }
    qint64 pid() const { return m_process.processId(); }

    // The environment of a native Wayland client of this compositor.
    QProcessEnvironment clientEnvironment(QProcessEnvironment environment) const;
    // The whole output, or a null image.
    QImage screenshot() const;

private:
    QTemporaryDir m_runtime;
    QProcess m_process;
    QString m_error;
};

// The real program on an X server, in a process group of its own so that whatever it starts
// (the pipe into the sound capture) goes with it. `inChild` runs in the program's process just
// before it starts: for its standard streams and limits.
class RunningProgram {
public:
    RunningProgram(const XServer& x, const QString& path, QProcessEnvironment environment,
                   const std::function<void()>& inChild = {});
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool isRunning() const { return m_process.state() == QProcess::Running; }
    qint64 pid() const { return m_process.processId(); }
    // The main window, 0 until it is mapped.
    quint64 window() const { return m_window; }
    // Mapped top-level windows captioned "Tonavik": the main window and any message box.
    QList<quint64> windows() const;

    void click(int x, int y) const;
    void mouseDown(int x, int y) const;
    void mouseUp() const;
    void key(const QString& keys) const;
    void type(const QString& text) const;
    QImage screenshot() const;

    // Voluntary context switches of all its threads: a process asleep makes none.
    qint64 wakeUps() const;

private:
    void xdotool(const QStringList& arguments) const;

    const XServer& m_x;
    QProcess m_process;
    quint64 m_window = 0;
};

// Its own process group, so that StopGroup stops what it started; killed with the test.
void OwnProcessGroup(QProcess& process, const std::function<void()>& inChild = {});
void StopGroup(QProcess& process);

// Where `part` lies pixel for pixel inside `whole`, or (-1, -1).
QPoint FindImage(const QImage& whole, const QImage& part);

// The image in an xwd dump of a TrueColor window, or a null image.
QImage ImageFromXwd(const QByteArray& dump);

// Polls until the condition holds or the time is up; the last answer.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs, int pollMs = 20);

} // namespace tonavik::test
