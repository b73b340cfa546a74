// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/alsa_sandbox.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

namespace tonavik::test {

// What reaches the sound device for one sound of the default timbre: the image's samples
// without its header.
QByteArray Sound(int ms, int volume, double freqA, double freqB);

// Empty when equal; otherwise the sizes and the first differing byte.
QString Difference(const QByteArray& got, const QByteArray& expected);

// The sound device of the program: ALSA's "default" goes through a temporary ~/.asoundrc into a
// file and on to a private sound server, which paces it in real time.
class CapturedSound {
public:
    CapturedSound();

    bool isReady() const { return m_box.isReady() && m_written; }
    QString errorString() const;
    QProcessEnvironment environment() const;
    // As 8-bit bytes, the way the sounds were made (NarrowedToU8).
    QByteArray bytes() const;
    qint64 size() const;
    // The bytes as they reached the device, in the format the player opened it with.
    QByteArray raw() const;

private:
    AlsaSandbox m_box{AlsaSandbox::Kind::PulseNullSink};
    QString m_file;
    bool m_written = false;
};

} // namespace tonavik::test
