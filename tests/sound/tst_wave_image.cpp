// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sound/tone_range.h"
#include "core/sound/wave_image.h"
#include "core/timbre/partials.h"

#include <QCryptographicHash>
#include <QList>
#include <QTest>

using namespace tonavik;

// The timbre is a test column, so its type is declared to the meta-type system, at global scope as
// the macro requires.
Q_DECLARE_METATYPE(tonavik::PartialAmps)

namespace {

// Amplitudes of eight partials, the fundamental first. Sine has the fundamental alone, Clarinet
// just odd partials, and Mute none.
const PartialAmps Sine{1, 0, 0, 0, 0, 0, 0, 0};
const PartialAmps Clarinet{1, 0, 0.45, 0, 0.56, 0, 0.48, 0};
const PartialAmps Flute{1, 1, 0.11, 0.18, 0.15, 0, 0, 0};
const PartialAmps Mute{0, 0, 0, 0, 0, 0, 0, 0};

// Reads four bytes, lowest first, as RIFF stores numbers: 34, 86, 0, 0 is 34 + 86 x 256 = 22050.
// The top byte is widened before the shift, since as a plain int a value from 128 up would reach
// the sign bit. The caller has to keep at + 3 inside the image.
std::uint32_t u32At(const std::vector<std::uint8_t>& image, std::size_t at)
{
    return image[at] | image[at + 1] << 8 | image[at + 2] << 16 | std::uint32_t(image[at + 3]) << 24;
}

std::uint16_t u16At(const std::vector<std::uint8_t>& image, std::size_t at)
{
    return std::uint16_t(image[at] | image[at + 1] << 8);
}

QByteArray tagAt(const std::vector<std::uint8_t>& image, std::size_t at)
{
    return QByteArray(reinterpret_cast<const char*>(image.data() + at), 4);
}

QList<int> firstSamples(const std::vector<std::uint8_t>& image, int count)
{
    QList<int> samples;
    // A short image gives a shorter list and so a failed comparison, not a read past the end.
    for (int i = 0; i < count && WaveHeaderSize + i < image.size(); ++i)
        samples << image[WaveHeaderSize + i];
    return samples;
}

// The index of the first byte where two images part, or -1.
qsizetype firstDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i)
        if (a[i] != b[i])
            return qsizetype(i);
    // If one image is the beginning of the other, they part where the shorter one ends: sizes 10
    // and 12 with ten equal bytes give 10.
    return a.size() == b.size() ? -1 : qsizetype(common);
}

} // namespace

// Pins the sound images against stored hashes, compares the vector paths with the plain
// calculation, and reads the header and single samples. It works on bytes in memory and plays
// nothing. The other sound tests build their expectations with WaveImagePlain, so the hashes here
// are what ties those to fixed bytes.
class TestWaveImage : public QObject {
    Q_OBJECT

private slots:
    void matchesReferenceImages_data();
    void matchesReferenceImages();
    void fastEqualsPlain_data();
    void fastEqualsPlain();
    void header_data();
    void header();
    void pureSineStart();
    void silence_data();
    void silence();
    void playableLimit_data();
    void playableLimit();
    void refusalMessage();
};

void TestWaveImage::matchesReferenceImages_data()
{
    // size is the header of 46 bytes plus one byte per sample: 2000 ms give 44100 + 46 = 44146.
    // The hash fixes the whole image; first repeats its opening 16 samples, so that a mismatch
    // shows as readable numbers.
    QTest::addColumn<int>("durationMs");
    QTest::addColumn<int>("volume");
    QTest::addColumn<double>("freqA");
    QTest::addColumn<double>("freqB");
    QTest::addColumn<PartialAmps>("amp");
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("sha256");
    QTest::addColumn<QList<int>>("first");

    // clang-format off
    QTest::newRow("greeting")
        << 2000 << 100 << 220.0 << 249.0 << DefaultTimbre << 44146
        << QByteArray("5892a147606f464841a8c6d904d5506d87267e992cbf4efde3840e29a59a7a4c")
        << QList<int>{127, 135, 143, 149, 154, 157, 158, 158, 156, 154, 152, 149, 148, 147, 146, 146};
    QTest::newRow("octave together")
        << 3000 << 100 << 220.0 << 440.0 << DefaultTimbre << 66196
        << QByteArray("4b687aec171428ff34bc06ecdf19526b20d7216434d203f6e168335f29c77f4f")
        << QList<int>{127, 138, 147, 153, 155, 155, 153, 152, 152, 151, 150, 148, 146, 145, 143, 143};
    QTest::newRow("one string twice")
        << 1500 << 100 << 220.0 << 220.0 << DefaultTimbre << 33121
        << QByteArray("754794c8130836dc6da416ec91a41c03c186b773a9a5b7c835d191a3aa45cc0d")
        << QList<int>{127, 134, 142, 148, 153, 156, 158, 158, 157, 155, 153, 151, 149, 147, 147, 146};
    QTest::newRow("pause")
        << 500 << 0 << 220.0 << 249.0 << DefaultTimbre << 11071
        << QByteArray("8d84a60cca38726b1d34231e7f686512feec54c7028f834b6c47b548ea07bebd")
        << QList<int>(16, 127);
    // Truncation shows in the fifth sample: 20 x sin(2 pi 4 x 220 / 22050) is 4.96, stored as 127
    // + 4 = 131, where rounding would give 132.
    QTest::newRow("sine")
        << 3000 << 100 << 220.0 << 220.0 << Sine << 66196
        << QByteArray("91b1925a6a70063afdb425471570b1fec16c455dfe0b0ffb2fe2c6db7929b9f8")
        << QList<int>{127, 128, 129, 130, 131, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143};
    QTest::newRow("clarinet")
        << 3000 << 100 << 220.0 << 220.0 << Clarinet << 66196
        << QByteArray("5a484a9183f9942b02721b13eb8330d3adbf5984a75178c06ca0c6e75d51b796")
        << QList<int>{127, 137, 146, 153, 158, 159, 157, 153, 148, 143, 138, 134, 132, 133, 134, 137};
    QTest::newRow("flute")
        << 3000 << 100 << 220.0 << 220.0 << Flute << 66196
        << QByteArray("506c662a3b8fb7635f14ac7d568d8a7910e65cb7af4cf0d00de18d0a0053f95d")
        << QList<int>{127, 132, 138, 144, 148, 153, 156, 158, 160, 161, 161, 161, 161, 160, 158, 157};
    QTest::newRow("110.1 with 3670")
        << 3000 << 100 << 110.1 << 3670.0 << DefaultTimbre << 66196
        << QByteArray("c4a6986c96936e469d8516fadfe7d52422daf2b702f5b8ba4a4afeb660f4f273")
        << QList<int>{127, 138, 136, 132, 129, 127, 137, 149, 145, 141, 136, 132, 141, 152, 148, 142};
    QTest::newRow("440 with 13213")
        << 3000 << 100 << 440.0 << 13213.0 << DefaultTimbre << 66196
        << QByteArray("506fe12b965d9a8aea06c40db315a6aa9f6e5376c3795f69f243db62117a4a32")
        << QList<int>{127, 132, 150, 132, 144, 138, 135, 147, 127, 139, 134, 134, 145, 125, 136, 128};
    // 13230 Hz is three fifths of 22050, so three periods fill five samples exactly and the values
    // repeat every five.
    QTest::newRow("highest playable")
        << 1500 << 100 << 13230.0 << 13230.0 << DefaultTimbre << 33121
        << QByteArray("95dd968b3e8945822b178ce75c821d85a35ee31d0d962b0bcb4522a875454139")
        << QList<int>{127, 123, 147, 107, 131, 127, 123, 147, 107, 131, 127, 123, 147, 107, 131, 127};
    QTest::newRow("220.5 with 220 flute")
        << 3000 << 100 << 220.5 << 220.0 << Flute << 66196
        << QByteArray("4b372eb1f56530e298cb2c8c86402dd4711993dbd64be3669661ab52579f276f")
        << QList<int>{127, 132, 138, 144, 148, 153, 156, 159, 160, 161, 161, 161, 161, 160, 158, 157};
    // clang-format on
}

void TestWaveImage::matchesReferenceImages()
{
    QFETCH(int, durationMs);
    QFETCH(int, volume);
    QFETCH(double, freqA);
    QFETCH(double, freqB);
    QFETCH(PartialAmps, amp);
    QFETCH(int, size);
    QFETCH(QByteArray, sha256);
    QFETCH(QList<int>, first);

    for (const auto& image : {WaveImage(durationMs, std::uint8_t(volume), freqA, freqB, amp),
                              WaveImagePlain(durationMs, std::uint8_t(volume), freqA, freqB, amp)}) {
        QCOMPARE(image.size(), std::size_t(size));
        QCOMPARE(firstSamples(image, 16), first);
        const QByteArrayView bytes(image.data(), qsizetype(image.size()));
        QCOMPARE(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(), sha256);
    }
}

void TestWaveImage::fastEqualsPlain_data()
{
    QTest::addColumn<int>("durationMs");
    QTest::addColumn<int>("volume");
    QTest::addColumn<double>("freqA");
    QTest::addColumn<double>("freqB");
    QTest::addColumn<PartialAmps>("amp");

    const QList<std::pair<const char*, PartialAmps>> timbres{
        {"sine", Sine}, {"standard", DefaultTimbre}, {"clarinet", Clarinet}, {"flute", Flute}};
    const QList<double> bases{110, 220, 220.5, 440};
    const QList<double> lowers{110, 333.3, 1234.5, 4401, 9876.25, 13230};
    const QList<int> durations{500, 1500, 2000, 3000};
    // 4 timbres, 4 bases and 6 lower tones make 96 rows. The running number deals out the
    // durations in turn, 24 rows for each, instead of multiplying the table to 384.
    int row = 0;
    for (const auto& [name, amp] : timbres)
        for (double base : bases)
            for (double lower : lowers) {
                const int durationMs = durations[row++ % durations.size()];
                QTest::addRow("%s %g with %g, %d ms", name, base, lower, durationMs)
                    << durationMs << 100 << base << lower << amp;
            }

    // Beyond what the controls allow: the stored byte wraps, and both paths must wrap alike.
    QTest::newRow("loud enough to wrap") << 1000 << 255 << 220.0 << 331.0 << PartialAmps{1, 1, 1, 1, 1, 1, 1, 1};
    QTest::newRow("negative amplitudes") << 1000 << 100 << 261.6 << 392.0
                                         << PartialAmps{-1, 0.5, -0.3, 0, 0.2, -0.13, 0.1, -0.9};
    // 1022 ms truncate to 22535 samples, which is 22528 + 7. Blocks of 8, 16, 32 or 64 samples all
    // leave seven over at the end.
    QTest::newRow("seven samples past the last block") << 1022 << 100 << 220.0 << 249.0 << DefaultTimbre;
    QTest::newRow("zero frequency") << 500 << 100 << 0.0 << 440.0 << DefaultTimbre;
}

void TestWaveImage::fastEqualsPlain()
{
    QFETCH(int, durationMs);
    QFETCH(int, volume);
    QFETCH(double, freqA);
    QFETCH(double, freqB);
    QFETCH(PartialAmps, amp);

    // Every vector path this processor can run, not only the one WaveImage picks here.
    const auto plain = WaveImagePlain(durationMs, std::uint8_t(volume), freqA, freqB, amp);
    QCOMPARE(firstDifference(WaveImage(durationMs, std::uint8_t(volume), freqA, freqB, amp), plain), qsizetype(-1));
    // The sets run from narrow to wide, and the loop ends at the first one wider than
    // WidestVectorSet(), because instructions the processor lacks would kill the test. Where the
    // widest is Avx2, two of the three are compared. The reported byte index counts from the start
    // of the image, header included.
    for (const VectorSet set : {VectorSet::Sse2, VectorSet::Avx2, VectorSet::Avx512}) {
        if (set > WidestVectorSet())
            break;
        const auto fast = WaveImageUsing(set, durationMs, std::uint8_t(volume), freqA, freqB, amp);
        QVERIFY2(firstDifference(fast, plain) == -1,
                 qPrintable(
                     QStringLiteral("vector set %1 parts at byte %2").arg(int(set)).arg(firstDifference(fast, plain))));
    }
}

void TestWaveImage::header_data()
{
    QTest::addColumn<int>("durationMs");
    QTest::addColumn<int>("samples");

    // samples is durationMs x 22050 / 1000, cut to a whole number: 1 ms gives 22.05 and so 22.
    QTest::newRow("500 ms") << 500 << 11025;
    QTest::newRow("1500 ms, odd, no pad byte") << 1500 << 33075;
    QTest::newRow("2000 ms") << 2000 << 44100;
    QTest::newRow("3000 ms") << 3000 << 66150;
    QTest::newRow("1 ms truncates") << 1 << 22;
    QTest::newRow("nothing") << 0 << 0;
}

void TestWaveImage::header()
{
    QFETCH(int, durationMs);
    QFETCH(int, samples);

    const auto image = WaveImage(durationMs, 100, 220, 249, DefaultTimbre);
    // Once the size holds, even the image without samples has the 46 bytes that the reads below
    // reach, the last being 42 to 45.
    QCOMPARE(image.size(), WaveHeaderSize + samples);
    QCOMPARE(tagAt(image, 0), "RIFF");
    // The RIFF size leaves out the first 8 bytes of the file: 46 - 8 = 38, plus the samples.
    QCOMPARE(u32At(image, 4), 38u + samples);
    QCOMPARE(tagAt(image, 8), "WAVE");
    QCOMPARE(tagAt(image, 12), "fmt ");
    // A format block of 18 bytes, starting at offset 20, puts the data tag at 38. Its last field,
    // at 36, is the size of an extension, here 0.
    QCOMPARE(u32At(image, 16), 18u);
    QCOMPARE(u16At(image, 20), 1);
    QCOMPARE(u16At(image, 22), 1);
    QCOMPARE(u32At(image, 24), 22050u);
    QCOMPARE(u32At(image, 28), 22050u);
    QCOMPARE(u16At(image, 32), 1);
    QCOMPARE(u16At(image, 34), 8);
    QCOMPARE(u16At(image, 36), 0);
    QCOMPARE(tagAt(image, 38), "data");
    QCOMPARE(u32At(image, 42), std::uint32_t(samples));
}

void TestWaveImage::pureSineStart()
{
    // 20 x sin(2 n pi 220 / 22050): sample 1 is 127 + Trunc(1.25).
    const auto image = WaveImage(3000, 100, 220, 220, Sine);
    QCOMPARE(firstSamples(image, 4), (QList<int>{127, 128, 129, 130}));
}

void TestWaveImage::silence_data()
{
    QTest::addColumn<int>("volume");
    QTest::addColumn<PartialAmps>("amp");

    // Two roads to silence: volume 0 scales any timbre away, and Mute leaves nothing to scale.
    QTest::newRow("volume 0") << 0 << DefaultTimbre;
    QTest::newRow("no partials") << 100 << Mute;
}

void TestWaveImage::silence()
{
    QFETCH(int, volume);
    QFETCH(PartialAmps, amp);

    const auto image = WaveImage(500, std::uint8_t(volume), 220, 249, amp);
    QCOMPARE(image.size(), std::size_t(11071));
    // If no byte differs from 127, find_if returns end() and the distance equals the size; on
    // failure it is the index of the first byte that sounds.
    const auto loud = std::find_if(image.begin() + WaveHeaderSize, image.end(), [](auto b) { return b != 127; });
    QCOMPARE(loud - image.begin(), qsizetype(image.size()));
}

void TestWaveImage::playableLimit_data()
{
    QTest::addColumn<double>("freqA");
    QTest::addColumn<double>("freqB");
    QTest::addColumn<bool>("playable");

    // The limit is 0.6 x 22050 = 13230 Hz and is itself allowed. One tone above it is enough to
    // refuse the pair, and the value is tested unrounded, as 13230.000001 shows.
    QTest::newRow("both at the limit") << 13230.0 << 13230.0 << true;
    QTest::newRow("second above") << 220.0 << 13231.0 << false;
    QTest::newRow("first above") << 13231.0 << 220.0 << false;
    QTest::newRow("a hair above") << 13230.000001 << 220.0 << false;
    QTest::newRow("short lower string") << 440.0 << 14667.0 << false;
}

void TestWaveImage::playableLimit()
{
    QFETCH(double, freqA);
    QFETCH(double, freqB);
    QFETCH(bool, playable);

    QCOMPARE(TonesPlayable(freqA, freqB), playable);
}

void TestWaveImage::refusalMessage()
{
    // The refusal test of the sequences expects the same wording, so a change of the text has to
    // be made there too.
    QCOMPARE(QString::fromStdString(ToneRefusalMessage(440, 14667)),
             u"Sample rate of 22050 is too Low to play a tone of 440Hz or 14667Hz");
    // Frequencies are rounded, a half to the even neighbour.
    QCOMPARE(QString::fromStdString(ToneRefusalMessage(439.6, 14666.5)),
             u"Sample rate of 22050 is too Low to play a tone of 440Hz or 14666Hz");
}

// No application object is created, as these tests need neither widgets nor an event loop.
QTEST_APPLESS_MAIN(TestWaveImage)
#include "tst_wave_image.moc"
