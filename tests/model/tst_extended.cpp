// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/extended.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "core/model/numbers.h"
#include "core/model/value_entry.h"
#include "core/view/frequency_bars.h"
#include "core/view/strings.h"

using namespace tonavik;

namespace {

// Whether this machine's long double is the x87 type, against which the software type is compared.
constexpr bool HaveX87 =
    std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384;

// Compares the encoding and not the value, so plus zero and minus zero count as different. That is
// what a bit for bit comparison needs.
struct Bits {
    int signExponent;
    quint64 significand;
    bool operator==(const Bits&) const = default;
};

Bits bitsOf(SoftExtended x)
{
    // The sign goes in bit 15 above the 15 bits of exponent, as in the x87 format. Minus one, for
    // example, gives 0xbfff, and plus one gives 0x3fff.
    return {(x.negative() ? 0x8000 : 0) | x.biasedExponent(), x.significand()};
}

// Used for failure messages. Pi reads as 4000:c90fdaa22168c235, so a difference in the last bit
// can be seen.
QByteArray show(SoftExtended x)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04x:%016llx", bitsOf(x).signExponent,
                  static_cast<unsigned long long>(x.significand()));
    return buf;
}

// Random x87 numbers of every kind the unit meets: normal across a chosen exponent range, and now
// and then a denormal, a zero or an infinity.
class RandomX87 {
public:
    // The exponents are unbiased and both ends are included.
    RandomX87(int lowExponent, int highExponent) : m_exponent(lowExponent, highExponent) {}
    // Of 64 kinds, one each gives a denormal, a zero and an infinity, 21 give a shortened
    // significand and the other 40 a full one. It never makes a NaN, which the comparisons in
    // operations rely on.
    SoftExtended operator()()
    {
        const auto kind = m_generator() % 64;
        const bool negative = m_generator() & 1;
        // The shift is 1 to 63 places, so the top bit is clear, as a denormal needs.
        if (kind == 0)
            return SoftExtended::FromBits(negative, 0, m_generator() >> (1 + m_generator() % 63));
        if (kind == 1)
            return SoftExtended::FromBits(negative, 0, 0);
        if (kind == 2)
            return SoftExtended::Infinity(negative);
        // The x87 format stores the leading one of a normal number explicitly, so bit 63 is forced
        // on.
        std::uint64_t significand = m_generator() | std::uint64_t{1} << 63;
        // Short significands, like small integers and tenths, make exact results and ties.
        if (kind < 24)
            significand &= ~std::uint64_t{0} << (m_generator() % 64);
        // With the widest range used, -16383 to 16383, the biased exponent runs from 0 to 32766
        // and stops just below 32767, which marks infinities and NaNs.
        return SoftExtended::FromBits(negative, SoftExtended::Bias + m_exponent(m_generator), significand);
    }

private:
    // The seed is fixed, so a failing case comes back on the next run. Two objects with the same
    // range give the same numbers.
    std::mt19937_64 m_generator{29};
    std::uniform_int_distribution<int> m_exponent;
};

// Keeps every bit only where long double is the x87 type, so the tests that call it check HaveX87
// first.
long double asLongDouble(SoftExtended x)
{
    return static_cast<long double>(x);
}

} // namespace

// Tests the software type in two ways. Where long double is the x87 type, random inputs go through
// both and the bits must agree; elsewhere those tests skip. Fixed bit patterns, integer limits and
// the vectors of ties are checked on every machine, through ToSoft and FromSoft where the
// computing type may be either one.
class TestExtended : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void operations_data();
    void operations();
    void toDouble();
    void constants();
    void roundingToIntegers_data();
    void roundingToIntegers();
    void curveSines();
    void decimalConversions();
    void ties();
};

// Qt Test runs this once before the other slots, so the log tells which type the results belong
// to.
void TestExtended::initTestCase()
{
    qInfo("the core computes in %s", NativeExtended ? "long double, the x87 type" : "the software type");
}

void TestExtended::operations_data()
{
    QTest::addColumn<char>("op");
    QTest::addColumn<int>("lowExponent");
    QTest::addColumn<int>("highExponent");
    for (char op : {'+', '-', '*', '/'}) {
        QTest::addRow("%c near one", op) << op << -4 << 4;
        // Exponents can lie 280 apart, far more than the 64 bits of a significand, so in many sums
        // the smaller operand can affect only the rounding.
        QTest::addRow("%c far apart", op) << op << -140 << 140;
        // Across the whole range, products and quotients run past both ends, into infinity,
        // denormals and zero.
        QTest::addRow("%c overflow and denormals", op) << op << -16383 << 16383;
    }
}

// Every operation, rounded once to nearest-even, against the x87 unit bit for bit.
void TestExtended::operations()
{
    if (!HaveX87)
        QSKIP("no x87 unit to compare with");
    QFETCH(char, op);
    QFETCH(int, lowExponent);
    QFETCH(int, highExponent);
    RandomX87 random(lowExponent, highExponent);
    for (int i = 0; i < 300000; ++i) {
        SoftExtended a = random(), b = random();
        // Every fourth pair gets a b with a's exponent and a significand changed only below the
        // top bit. A shift of 63 flips just the last bit, so the difference loses nearly all its
        // digits. The sign of b alternates, so both addition and subtraction meet this.
        if (op == '+' || op == '-') {
            // Near cancellations too: b close to a.
            if (i % 4 == 0 && a.isFinite() && !a.isZero())
                b = SoftExtended::FromBits(i % 8 == 0, a.biasedExponent(),
                                           a.significand() ^ (random().significand() >> (1 + i % 63)));
        }
        SoftExtended soft;
        long double hard = 0;
        const long double x = asLongDouble(a), y = asLongDouble(b);
        switch (op) {
        case '+':
            soft = a + b;
            hard = x + y;
            break;
        case '-':
            soft = a - b;
            hard = x - y;
            break;
        case '*':
            soft = a * b;
            hard = x * y;
            break;
        default:
            soft = a / b;
            hard = x / y;
            break;
        }
        // Infinity minus infinity, zero times infinity, 0 / 0 and the like. Only being a NaN is
        // compared, since its sign and payload carry no result.
        if (std::isnan(hard)) {
            QVERIFY2(soft.isNaN(), show(a) + ' ' + op + ' ' + show(b) + " = " + show(soft));
            continue;
        }
        QVERIFY2(bitsOf(soft) == bitsOf(SoftExtended(hard)),
                 show(a) + ' ' + op + ' ' + show(b) + " = " + show(soft) + ", x87 " + show(SoftExtended(hard)));
        // These compare the operands and not the result. They cover equal infinities and zeros of
        // opposite sign, which are equal in value though their bits differ.
        QCOMPARE((a < b), (x < y));
        QCOMPARE((a == b), (x == y));
    }
}

void TestExtended::toDouble()
{
    if (!HaveX87)
        QSKIP("no x87 unit to compare with");
    // Wider than double's own range, about 2^-1074 to 2^1024, so the narrowing also meets
    // overflow, double's denormals and underflow to zero.
    RandomX87 random(-1100, 1100);
    for (int i = 0; i < 300000; ++i) {
        const SoftExtended a = random();
        const double soft = static_cast<double>(a), hard = static_cast<double>(asLongDouble(a));
        // Comparing bytes tells minus zero from zero, which == would not. NaNs are let through
        // whatever their bits.
        QVERIFY2(std::memcmp(&soft, &hard, sizeof soft) == 0 || (std::isnan(soft) && std::isnan(hard)), show(a));
        QVERIFY2(bitsOf(SoftExtended(hard)) == bitsOf(SoftExtended(static_cast<long double>(hard))), show(a));
    }
}

// The constants are the x87 literals' bits, whichever type computes.
void TestExtended::constants()
{
    // The exponent is 0x3fff plus one, because pi is 1.57 * 2. The two scales lie between a half
    // and one, hence 0x3ffe. The parentheses keep the comma inside the braces from splitting the
    // macro's arguments.
    QCOMPARE(bitsOf(ToSoft(ExtendedPi)), (Bits{0x4000, 0xc90fdaa22168c235}));
    QCOMPARE(bitsOf(ToSoft(BridgeScale)), (Bits{0x3ffe, 0x8dd2f1a9fbe76c8b}));
    QCOMPARE(bitsOf(ToSoft(AmplitudeScale)), (Bits{0x3ffe, 0xe353f7ced916872b}));
    if (HaveX87) {
        QCOMPARE(bitsOf(SoftExtended(0.554L)), bitsOf(ToSoft(BridgeScale)));
        QCOMPARE(bitsOf(SoftExtended(0.888L)), bitsOf(ToSoft(AmplitudeScale)));
        QCOMPARE(bitsOf(SoftExtended(3.14159265358979323846264338327950288L)), bitsOf(ToSoft(ExtendedPi)));
    }
}

// Where fits is false the two expected numbers are placeholders that the test never reads.
void TestExtended::roundingToIntegers_data()
{
    QTest::addColumn<SoftExtended>("x");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<qint64>("rounded");
    QTest::addColumn<qint64>("truncated");
    const qint64 min = std::numeric_limits<qint64>::min(), max = std::numeric_limits<qint64>::max();
    QTest::addRow("a half to even below") << SoftExtended(452.5) << true << qint64{452} << qint64{452};
    // To the even -454 when rounded, but to -453 when truncated, since truncation goes towards
    // zero.
    QTest::addRow("a half to even above") << SoftExtended(-453.5) << true << qint64{-454} << qint64{-453};
    QTest::addRow("below a half") << SoftExtended(0.4999999999999999) << true << qint64{0} << qint64{0};
    QTest::addRow("smallest denormal") << SoftExtended::FromBits(true, 0, 1) << true << qint64{0} << qint64{0};
    // 2^63 - 1 takes 63 bits, so the type holds it exactly; a double would round it up to 2^63.
    QTest::addRow("largest") << SoftExtended(max) << true << max << max;
    // The sum still fits in 64 bits and is exact. It is a tie, and the even neighbour is 2^63, one
    // beyond the largest integer.
    QTest::addRow("largest plus a half") << SoftExtended(max) + SoftExtended(0.5) << false << qint64{0} << qint64{0};
    QTest::addRow("smallest") << SoftExtended(min) << true << min << min;
    QTest::addRow("2^64") << SoftExtended(18446744073709551616.0) << false << qint64{0} << qint64{0};
    QTest::addRow("infinity") << SoftExtended::Infinity(false) << false << qint64{0} << qint64{0};
    QTest::addRow("not a number") << SoftExtended::NaN() << false << qint64{0} << qint64{0};
}

void TestExtended::roundingToIntegers()
{
    QFETCH(SoftExtended, x);
    QFETCH(bool, fits);
    QFETCH(qint64, rounded);
    QFETCH(qint64, truncated);
    // FromSoft turns the value into whichever type the core computes in, so the same rows serve
    // both.
    const auto r = TryRound(FromSoft(x));
    QCOMPARE(r.has_value(), fits);
    // Round and Trunc are called just for values that fit; for the others only TryRound is asked.
    if (fits) {
        QCOMPARE(*r, rounded);
        QCOMPARE(Round(FromSoft(x)), rounded);
        QCOMPARE(Trunc(FromSoft(x)), truncated);
    }
}

// The curves' sines are the x86-64 build's sinl at pi t, t = i / 100, computed in extended precision:
// glibc's, which MinGW's differs from in the last bit at t = 0.17.
void TestExtended::curveSines()
{
#if !defined(__GLIBC__)
    QSKIP("no glibc sinl to compare with");
#endif
    if (!HaveX87)
        QSKIP("no x87 sinl to compare with");
    for (int i = 0; i <= 100; ++i) {
        const long double t = i / 100.0L;
        // The long double overload is chosen by the argument's type. At i = 100 the argument is pi
        // as rounded, so the sine is a tiny number other than zero, and its bits must match too.
        const long double expected = std::sin(3.14159265358979323846264338327950288L * t);
        QVERIFY2(bitsOf(ToSoft(CurveSine(i))) == bitsOf(SoftExtended(expected)),
                 QByteArray::number(i) + ": " + show(ToSoft(CurveSine(i))) + ", sinl " + show(SoftExtended(expected)));
    }
}

// The exact conversions give what glibc's strtold and printf give, on numbers typed and beyond.
void TestExtended::decimalConversions()
{
#if defined(__GLIBC__)
    if (!HaveX87)
        QSKIP("no x87 long double to compare with");
    std::mt19937_64 generator(29);
    for (int i = 0; i < 100000; ++i) {
        // Up to 25 digits and an exponent: short pupil's numbers, long ones, ties of binary halves.
        std::string digits;
        // One to 6 digits when i is odd, one to 25 when it is even.
        const int length = 1 + static_cast<int>(generator() % (i % 2 ? 6 : 25));
        for (int d = 0; d < length; ++d)
            digits += static_cast<char>('0' + generator() % 10);
        // Now and then an exponent near the ends of the range, where the numbers run to thousands of digits.
        const bool far = i % 50 == 0;
        // Usually -20 to 19; for every fiftieth number -4950 to 4949, where 25 digits can pass the
        // largest finite value or fall below the smallest denormal.
        const int exponent = static_cast<int>(generator() % (far ? 9900 : 40)) - (far ? 4950 : 20);
        const std::string text = digits + "e" + std::to_string(exponent);
        // The digits are read as a whole number times a power of ten, so 123 with exponent -5 is
        // 0.00123. The text holds no decimal separator, so strtold reads it the same in any
        // locale.
        const SoftExtended soft = SoftFromDecimal(false, digits, exponent);
        const long double hard = std::strtold(text.c_str(), nullptr);
        QVERIFY2(bitsOf(soft) == bitsOf(SoftExtended(hard)), QByteArray(text.c_str()) + ": " + show(soft));
    }
    RandomX87 nearOne(-70, 70), anywhere(-16382, 16383);
    for (int i = 0; i < 100000; ++i) {
        SoftExtended x = i % 50 ? nearOne() : anywhere();
        if (!x.isFinite() || x.isZero())
            continue;
        // A minus sign would move every character in the buffer by one, and the fixed positions
        // used below count on a single leading digit.
        if (x.negative())
            x = -x;
        char buf[128];
        std::snprintf(buf, sizeof buf, "%.14Le", asLongDouble(x));
        const DecimalDigits d = SoftToDecimal(x, 15);
        // The digit at 0, the separator at 1 and fourteen more digits from 2 to 15 make up the 15
        // asked for. The e stands at 16, so the exponent is read from 17.
        const std::string expected = std::string(1, buf[0]) + std::string(buf + 2, buf + 16);
        QVERIFY2(d.digits == expected && d.exponent == std::atoi(buf + 17), QByteArray(buf) + " " + show(x));
    }
#else
    QSKIP("no glibc to compare with");
#endif
}

// Inputs at exact ties where another precision gives another bar or another length.
void TestExtended::ties()
{
    QFile file(QStringLiteral(TONAVIK_SOURCE_DIR "/tests/model/extended_ties.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject vectors = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonArray bars = vectors.value(QStringLiteral("bar_left_row2")).toArray();
    const QJsonArray entries = vectors.value(QStringLiteral("frequency_entry")).toArray();
    // An absent or misspelt array reads as empty, and its loop would then pass without comparing
    // anything.
    QVERIFY(!bars.isEmpty() && !entries.isEmpty());
    for (const auto& item : bars) {
        const QJsonObject bar = item.toObject();
        // The position counts tenths of a hertz, so 220.5 Hz is 2205. Rounding removes the binary
        // error of the multiplication.
        const int position = qRound(bar.value(QStringLiteral("base_hz")).toDouble() * 10);
        const QString length = QString::number(bar.value(QStringLiteral("length_mm")).toDouble(), 'f', 1);
        // The length goes through the text and the entry parser, as a typed one does. The bar is
        // then computed from the parsed length and not from the file's double.
        const Entry typed = LengthEntry(QString(length).replace(QLatin1Char('.'), QLatin1Char(',')).toStdString(), ',');
        QCOMPARE(typed.outcome, Entry::Accepted);
        QCOMPARE(BarLeft(2, bar.value(QStringLiteral("partial")).toInt(), BaseFrequencyOfPosition(position),
                         typed.length, bar.value(QStringLiteral("zoom")).toInt()),
                 bar.value(QStringLiteral("bar_left")).toInt());
    }
    for (const auto& item : entries) {
        const QJsonObject entry = item.toObject();
        const int position = qRound(entry.value(QStringLiteral("base_hz")).toDouble() * 10);
        const Entry typed = FrequencyEntry(entry.value(QStringLiteral("typed")).toString().toStdString(),
                                           BaseFrequencyOfPosition(position), ',');
        // The file stores outcomes as numbers, so reordering the values of the outcome type would
        // break this comparison.
        QCOMPARE(static_cast<int>(typed.outcome), entry.value(QStringLiteral("outcome")).toInt());
        QCOMPARE(QString::fromStdString(NumberToText(typed.length, '.')),
                 entry.value(QStringLiteral("length_mm_tenths")).toString());
    }
}

QTEST_APPLESS_MAIN(TestExtended)
#include "tst_extended.moc"
