// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sound/wave_header.h"
#include "core/sound/wave_image.h"

#include <QTest>

using namespace tonavik;
using Bytes = std::vector<std::uint8_t>;

// Lets QTest carry Bytes in a data column. It has to stand at global scope and ahead of the first
// addColumn<Bytes> and QFETCH.
Q_DECLARE_METATYPE(Bytes)

namespace {

// Writes the lowest byte first and drops whatever does not fit in width bytes: 22050 (0x5622) in 4
// bytes becomes 22 56 00 00.
void putLe(Bytes& out, std::size_t value, int width)
{
    for (int i = 0; i < width; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The size field holds the body's length without the pad byte. A body of 5 bytes thus says 5 but
// takes 8 + 5 + 1 = 14 bytes in the image. The tag must have at least 4 characters.
void putChunk(Bytes& out, const char* tag, const Bytes& body, bool pad = true)
{
    out.insert(out.end(), tag, tag + 4);
    putLe(out, body.size(), 4);
    out.insert(out.end(), body.begin(), body.end());
    if (pad && body.size() % 2)
        out.push_back(0);
}

// Byte rate and block alignment are derived from the other values, so a row that is to be refused
// for one field stays consistent in the rest. 44100 Hz, 2 channels and 16 bits give 176400 and 4.
Bytes fmtBody(std::size_t tag, std::size_t channels, std::size_t rate, std::size_t bits, std::size_t size = 16)
{
    Bytes body;
    putLe(body, tag, 2);
    putLe(body, channels, 2);
    putLe(body, rate, 4);
    putLe(body, rate * channels * bits / 8, 4);
    putLe(body, channels * bits / 8, 2);
    putLe(body, bits, 2);
    // A size below 16 cuts fields off the end, a larger one adds zeros.
    body.resize(size);
    return body;
}

// A RIFF/WAVE image of the given chunks; the RIFF size is never read, so it is always right.
Bytes riff(const std::vector<std::pair<const char*, Bytes>>& chunks)
{
    Bytes out{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    for (const auto& [tag, body] : chunks)
        putChunk(out, tag, body);
    // The RIFF size leaves out its own 4 bytes and the tag before it; it is known only once all
    // chunks are in, hence the zeros put there at first.
    const std::size_t size = out.size() - 8;
    for (int i = 0; i < 4; ++i)
        out[4 + i] = static_cast<std::uint8_t>(size >> (8 * i));
    return out;
}

// Gives 1, 8, 15 and so on, wrapping at 256: index 37 yields 260, stored as 4.
Bytes counting(std::size_t size)
{
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return bytes;
}

// Works on its own copy and overwrites in place, so the length and all other offsets stay. The
// bytes must fit between at and the end of the image.
Bytes with(Bytes image, std::size_t at, const Bytes& bytes)
{
    std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(at));
    return image;
}

} // namespace

// Feeds ParseWaveImage hand-built images, first ones it must accept, with the exact place and
// format of their samples, then ones that each break a single rule and must give no sound.
class TestWaveHeader : public QObject {
    Q_OBJECT

private slots:
    void readsTheSound_data();
    void readsTheSound();
    void refusesWhatNoPlayerCanPlay_data();
    void refusesWhatNoPlayerCanPlay();
};

void TestWaveHeader::readsTheSound_data()
{
    QTest::addColumn<Bytes>("image");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("size");
    const PartialAmps amps{1, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("the program's own, 1500 ms, odd, no pad")
        << WaveImage(1500, 100, 220, 220, amps) << 1 << 22050 << 8 << 46 << 33075;
    // 12 bytes of RIFF header, 8 + 16 of fmt and 8 of data header put the samples at 44.
    QTest::newRow("44-byte header") << riff({{"fmt ", fmtBody(1, 1, 22050, 8)}, {"data", counting(100)}}) << 1 << 22050
                                    << 8 << 44 << 100;
    // A stereo 16-bit frame is 4 bytes: the 3 bytes of a cut frame are no sound.
    QTest::newRow("16-bit stereo, last frame cut")
        << riff({{"fmt ", fmtBody(1, 2, 44100, 16)}, {"data", counting(403)}}) << 2 << 44100 << 16 << 44 << 400;
    // The LIST chunk takes 14 bytes with its pad, so the samples start at 12 + 14 + 24 + 8 = 58; a
    // parser that forgot the pad would look for fmt one byte early.
    QTest::newRow("odd chunk before fmt, padded")
        << riff({{"LIST", counting(5)}, {"fmt ", fmtBody(1, 1, 8000, 8)}, {"data", counting(10)}}) << 1 << 8000 << 8
        << 58 << 10;
    // The samples come at 12 + 8 = 20, before their format is known, so the parser has to go on
    // past data to find fmt.
    QTest::newRow("data before fmt") << riff({{"data", counting(10)}, {"fmt ", fmtBody(1, 1, 8000, 8)}}) << 1 << 8000
                                     << 8 << 20 << 10;
    QTest::newRow("rates at the ends") << riff({{"fmt ", fmtBody(1, 8, 384000, 16)}, {"data", counting(32)}}) << 8
                                       << 384000 << 16 << 44 << 32;
    // No samples is still a valid sound, with zero frames.
    QTest::newRow("empty data") << riff({{"fmt ", fmtBody(1, 1, 1000, 8)}, {"data", {}}}) << 1 << 1000 << 8 << 44 << 0;
}

void TestWaveHeader::readsTheSound()
{
    QFETCH(Bytes, image);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(int, bits);
    QFETCH(int, offset);
    QFETCH(int, size);
    const auto sound = ParseWaveImage(image);
    QVERIFY(sound);
    QCOMPARE(sound->channels, channels);
    QCOMPARE(sound->rate, std::uint32_t(rate));
    QCOMPARE(sound->bits, bits);
    // A pointer difference, which holds only because samples points into image itself; image must
    // therefore outlive sound.
    QCOMPARE(sound->samples.data() - image.data(), offset);
    QCOMPARE(sound->samples.size(), std::size_t(size));
    // The cut stereo row gives 400 / (2 * 16 / 8) = 100 frames.
    QCOMPARE(sound->frameCount(), std::size_t(size) / (std::size_t(channels) * bits / 8));
}

void TestWaveHeader::refusesWhatNoPlayerCanPlay_data()
{
    QTest::addColumn<Bytes>("image");
    // Offsets patched below: RIFF at 0, WAVE at 8, the fmt tag at 12, the data tag at 36, its size
    // at 40, the samples from 44.
    const Bytes good = riff({{"fmt ", fmtBody(1, 1, 22050, 8)}, {"data", counting(2000)}});
    QTest::newRow("empty") << Bytes();
    QTest::newRow("too short") << Bytes(good.begin(), good.begin() + 10);
    // Ends right after the data tag, before its size.
    QTest::newRow("cut inside the header") << Bytes(good.begin(), good.begin() + 40);
    QTest::newRow("no RIFF tag") << with(good, 0, {'R', 'I', 'F', 'X'});
    QTest::newRow("no WAVE tag") << with(good, 8, {'A', 'V', 'I', ' '});
    QTest::newRow("no fmt chunk") << with(good, 12, {'j', 'u', 'n', 'k'});
    QTest::newRow("no data chunk") << with(good, 36, {'j', 'u', 'n', 'k'});
    QTest::newRow("data beyond the end") << with(good, 40, {0xFF, 0xFF, 0xFF, 0x7F});
    // 0x07D1 is 2001, one more than the 2000 bytes there.
    QTest::newRow("data one byte beyond the end") << with(good, 40, {0xD1, 0x07, 0, 0});
    // Here offset 40 is the size of LIST. Its body starts at 44 and the image ends at 60, so 0x11
    // = 17 reaches one byte too far.
    QTest::newRow("chunk before data beyond the end") << with(
        riff({{"fmt ", fmtBody(1, 1, 22050, 8)}, {"LIST", counting(4)}, {"data", counting(4)}}), 40, {0x11, 0, 0, 0});
    // 14 bytes leave out the bits per sample.
    QTest::newRow("fmt chunk too short") << riff({{"fmt ", fmtBody(1, 1, 22050, 8, 14)}, {"data", counting(10)}});
    QTest::newRow("not PCM") << riff({{"fmt ", fmtBody(3, 1, 22050, 8)}, {"data", counting(10)}});
    QTest::newRow("12-bit samples") << riff({{"fmt ", fmtBody(1, 1, 22050, 12)}, {"data", counting(10)}});
    // 12 bytes make 4 whole frames, so only the sample width is wrong.
    QTest::newRow("24-bit samples") << riff({{"fmt ", fmtBody(1, 1, 22050, 24)}, {"data", counting(12)}});
    QTest::newRow("no channel") << riff({{"fmt ", fmtBody(1, 0, 22050, 8)}, {"data", counting(10)}});
    QTest::newRow("9 channels") << riff({{"fmt ", fmtBody(1, 9, 22050, 8)}, {"data", counting(18)}});
    // This row and the next lie one step outside the rates 1000 and 384000 accepted above.
    QTest::newRow("999 Hz") << riff({{"fmt ", fmtBody(1, 1, 999, 8)}, {"data", counting(10)}});
    QTest::newRow("384001 Hz") << riff({{"fmt ", fmtBody(1, 1, 384001, 8)}, {"data", counting(10)}});
    // The alignment sits at 20 + 12 = 32; two 16-bit channels need 4, not 2.
    QTest::newRow("block alignment not the frame's")
        << with(riff({{"fmt ", fmtBody(1, 2, 22050, 16)}, {"data", counting(16)}}), 32, {2, 0});
}

void TestWaveHeader::refusesWhatNoPlayerCanPlay()
{
    QFETCH(Bytes, image);
    QVERIFY(!ParseWaveImage(image));
}

QTEST_APPLESS_MAIN(TestWaveHeader)
#include "tst_wave_header.moc"
