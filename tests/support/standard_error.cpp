// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/standard_error.h"

#include <QFile>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace tonavik::test {

// Points the file descriptor itself at a temporary file during the call, so output that bypasses
// the stderr stream is caught too.
QByteArray StderrOf(const std::function<void()>& call)
{
    QTemporaryFile sink;
    if (!sink.open())
        return "cannot capture stderr";
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(sink.handle(), STDERR_FILENO);
    call();
    // Buffered text must reach the file before the old descriptor is put back.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    QFile written(sink.fileName());
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
}

} // namespace tonavik::test
