// SPDX-License-Identifier: GPL-3.0-or-later
#include "captured_sound.h"

#include "core/sound/wave_image.h"
#include "core/timbre/partials.h"

#include <QFile>
#include <QFileInfo>

namespace tonavik::test {

// Drops the first WaveHeaderSize bytes of the image, leaving bare sample data like that in a
// capture, which has no header either.
QByteArray Sound(int ms, int volume, double freqA, double freqB)
{
    const auto image = WaveImagePlain(ms, static_cast<std::uint8_t>(volume), freqA, freqB, DefaultTimbre);
    return QByteArray(reinterpret_cast<const char*>(image.data()) + WaveHeaderSize,
                      static_cast<qsizetype>(image.size() - WaveHeaderSize));
}

QString Difference(const QByteArray& got, const QByteArray& expected)
{
    if (got == expected)
        return {};
    // When one array is the start of the other, the loop stops at the shorter length: 3 bytes
    // against 5 with the same beginning report byte 3.
    qsizetype at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at])
        ++at;
    return QStringLiteral("%1 bytes, expected %2; first difference at byte %3")
        .arg(got.size())
        .arg(expected.size())
        .arg(at);
}

// The path comes from m_box, so m_box must be declared before m_file in the class.
CapturedSound::CapturedSound() : m_file(m_box.path(QStringLiteral("sound.raw")))
{
    if (!m_box.isReady())
        return;
    // Qt warns about a runtime folder that others may read.
    QFile::setPermissions(qEnvironmentVariable("XDG_RUNTIME_DIR"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile asoundrc(m_box.path(QStringLiteral(".asoundrc")));
    // ALSA pipes the samples to cat, and >> appends, so a device opened several times adds to one
    // file. PULSE_SERVER is read from this process here because environment() takes it away from
    // the program under test.
    m_written =
        asoundrc.open(QIODevice::WriteOnly) &&
        asoundrc.write("pcm.!default { type file; format \"raw\"; file \"|cat >> '" + QFile::encodeName(m_file) +
                       "'\"; slave.pcm { type pulse; server \"" + qgetenv("PULSE_SERVER") + "\" } }\n") > 0;
}

QString CapturedSound::errorString() const
{
    // Meaningful only after a failure: a ready box yields the .asoundrc message whether or not the
    // write worked.
    return m_box.isReady() ? QStringLiteral("cannot write ~/.asoundrc") : m_box.errorString();
}

QProcessEnvironment CapturedSound::environment() const
{
    auto environment = m_box.environment();
    // ~/.asoundrc decides. A sound server named in the environment would let ALSA's own pulse
    // hook take "default" over after every user file.
    environment.remove(QStringLiteral("ALSA_CONFIG_PATH"));
    environment.remove(QStringLiteral("PULSE_SERVER"));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    // LANGUAGE would outrank LC_ALL when translations are chosen.
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("da_DK.UTF-8"));
    return environment;
}

QByteArray CapturedSound::bytes() const
{
    QFile file(m_file);
    // A file that cannot be opened looks the same as an empty capture.
    return file.open(QIODevice::ReadOnly) ? NarrowedToU8(file.readAll()) : QByteArray();
}

QByteArray CapturedSound::raw() const
{
    QFile file(m_file);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

qint64 CapturedSound::size() const
{
    // Counts two raw bytes as one, so 1000 bytes on disk give 500; a missing file gives 0.
    return QFileInfo(m_file).size() / 2;
}

} // namespace tonavik::test
