// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include "support/standard_error.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tonavik::test {

// Gives ALSA's "default" PCM a throwaway configuration for the sandbox's lifetime. It works through
// this process's environment, so processes started meanwhile inherit it. One sandbox at a time.
class AlsaSandbox {
public:
    enum class Kind {
        Capture,       // every byte written to "default" lands in a file, as fast as it comes
        NoDevice,      // "default" cannot be opened
        PulseNullSink, // a private PulseAudio server that plays into a null sink in real time
        PulseCapture,  // as PulseNullSink, and every byte the server takes lands in a file on its way
        NeverRead,     // "default" pipes every byte into a command that never reads them
        Piped,         // "default" pipes every byte into the command given, as fast as it comes
    };

    explicit AlsaSandbox(Kind kind, const QString& command = {});
    ~AlsaSandbox();
    AlsaSandbox(const AlsaSandbox&) = delete;
    AlsaSandbox& operator=(const AlsaSandbox&) = delete;

    // False when the sandbox could not be set up; errorString() then says why.
    bool isReady() const { return m_error.isEmpty(); }
    QString errorString() const { return m_error; }

    // Capture, PulseCapture: every sample written to ALSA since the sandbox was made, stream after
    // stream, as the 8-bit bytes they were widened from (NarrowedToU8); a stream is complete once it
    // is closed.
    QByteArray captured() const;

    // PulseNullSink, PulseCapture: the server stops answering (SIGSTOP) until thawed.
    void freeze();
    void thaw();
    // PulseNullSink, PulseCapture: the server's sink holds every stream without playing it, as a
    // suspended sink does, until resumed.
    bool suspendSink(bool suspended);

    // NeverRead: the process ids of the commands "default" has started so far, and of the shells
    // that started them.
    QList<qint64> readers() const;

    QProcessEnvironment environment() const { return QProcessEnvironment::systemEnvironment(); }
    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    void remember(const char* name);
    bool writeFile(const QString& name, const QByteArray& text);
    QByteArray deviceConfig(Kind kind, const QString& command) const;
    QByteArray serverScript() const;
    void startServer();
    bool waitForServer();
    void stopServer();

    QTemporaryDir m_dir;
    QString m_error;
    QProcess m_server;
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> m_saved;
};

// The player hands 8-bit images to the device as 16-bit samples; this is the way back. Bytes
// that are not such samples come back as they are, so that no comparison with 8-bit bytes holds.
QByteArray NarrowedToU8(const QByteArray& s16);

} // namespace tonavik::test
