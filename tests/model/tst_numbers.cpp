// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/numbers.h"

#include <clocale>
#include <cmath>
#include <limits>

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace tonavik;

namespace {

// Checks rounding, truncation and the conversions between numbers and text against tables of fixed
// expected values. Inputs are long double, so that rows can hold values a double would round away
// or could not reach. The last test repeats some conversions under a process locale with a decimal
// comma, because the separator passed as an argument must decide alone. To get such a locale it
// may compile one into a temporary directory, and it puts the old one back at the end.
constexpr long double Inf = std::numeric_limits<long double>::infinity();
constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();

// Twenty-one significant digits are enough to tell any two neighbouring x87 values apart in a
// failure message.
QByteArray show(long double x)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.21Lg", x);
    return buf;
}

// A process locale whose LC_NUMERIC separator is a comma, or an empty name when none can be had.
// The machine may lack Danish locales; then one is compiled from the system's sources into `dir`.
QByteArray commaLocale(const QTemporaryDir& dir)
{
    // A name counts only if the system accepts it and its separator really is a comma. On success
    // that locale is left active, so the caller has to put the old one back.
    for (const char* name : {"da_DK.UTF-8", "da_DK.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nb_NO.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name) && *std::localeconv()->decimal_point == ',')
            return name;
    if (!dir.isValid())
        return {};
    const QString name = QStringLiteral("da_DK.UTF-8");
    QProcess localedef;
    // The compiled locale goes into the caller's temporary directory, which must therefore outlive
    // its use.
    localedef.start(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("da_DK"), QStringLiteral("-f"),
                                                  QStringLiteral("UTF-8"), dir.filePath(name)});
    if (!localedef.waitForFinished(120000) || localedef.exitCode() != 0)
        return {};
    // glibc looks for locales in the directory named here, so it must be set before setlocale is
    // tried again.
    qputenv("LOCPATH", QFile::encodeName(dir.path()));
    if (std::setlocale(LC_NUMERIC, name.toLatin1()) && *std::localeconv()->decimal_point == ',')
        return name.toLatin1();
    return {};
}

} // namespace

// Tests run in the order of their declaration. The one that changes the process locale comes last
// and restores it, while the others leave global state alone.
class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    void round_data();
    void round();
    void tryRound_data();
    void tryRound();
    void trunc_data();
    void trunc();
    void numberToText_data();
    void numberToText();
    void textToNumber_data();
    void textToNumber();
    void ignoresProcessLocale();
};

void TestNumbers::round_data()
{
    QTest::addColumn<long double>("x");
    QTest::addColumn<long long>("expected");
    // A tie goes to the even neighbour: 100.5 falls to 100 and the next row's 101.5 rises to 102.
    // Rounding halves up would give 101 and 102.
    QTest::addRow("100.5 to even below") << 100.5L << 100LL;
    QTest::addRow("101.5 to even above") << 101.5L << 102LL;
    QTest::addRow("0.5") << 0.5L << 0LL;
    QTest::addRow("-0.5") << -0.5L << 0LL;
    QTest::addRow("-100.5") << -100.5L << -100LL;
    QTest::addRow("-101.5") << -101.5L << -102LL;
    QTest::addRow("7832.5 (783,25 mm)") << 7832.5L << 7832LL;
    QTest::addRow("just below a half") << 2.4999999999L << 2LL;
    QTest::addRow("just above a half") << 2.5000000001L << 3LL;
    // The bridge at 250 mm: extended arithmetic gives 452 where double arithmetic gives 453.
    QTest::addRow("extended value") << (1000 - 250.0L) * 0.554L + 37 << 452LL;
}

void TestNumbers::round()
{
    QFETCH(long double, x);
    QFETCH(long long, expected);
    QCOMPARE(Round(x), expected);
}

void TestNumbers::tryRound_data()
{
    QTest::addColumn<long double>("x");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<long long>("expected");
    const long long max = std::numeric_limits<long long>::max();
    const long long min = std::numeric_limits<long long>::min();
    // Again a tie to even: 7339.5 lies between 7339 and 7340.
    QTest::addRow("ordinary") << 7339.5L << true << 7340LL;
    QTest::addRow("largest") << 9223372036854775807.0L << true << max;
    // Exact in the x87 type, with 63 bits for the whole part and one for the half. The tie goes to
    // 2^63, which no longer fits, so the check has to come after the rounding.
    QTest::addRow("largest plus a half rounds out") << 9223372036854775807.5L << false << 0LL;
    QTest::addRow("2^63") << 9223372036854775808.0L << false << 0LL;
    QTest::addRow("smallest") << -9223372036854775808.0L << true << min;
    QTest::addRow("below smallest") << -9223372036854775810.0L << false << 0LL;
    QTest::addRow("1e19") << 1e19L << false << 0LL;
    QTest::addRow("-1e30") << -1e30L << false << 0LL;
    QTest::addRow("infinity") << Inf << false << 0LL;
    QTest::addRow("nan") << NaN << false << 0LL;
}

void TestNumbers::tryRound()
{
    QFETCH(long double, x);
    QFETCH(bool, fits);
    QFETCH(long long, expected);
    const auto r = TryRound(x);
    // QCOMPARE leaves the test on a mismatch, so the value below is read only when there is one.
    QCOMPARE(r.has_value(), fits);
    if (fits)
        QCOMPARE(*r, expected);
}

void TestNumbers::trunc_data()
{
    QTest::addColumn<long double>("x");
    QTest::addColumn<long long>("expected");
    QTest::addRow("0.9") << 0.9L << 0LL;
    // Truncation goes towards zero, so -0.9 gives 0 and -2.7 gives -2, where rounding down would
    // give -1 and -3.
    QTest::addRow("-0.9") << -0.9L << 0LL;
    QTest::addRow("2.7") << 2.7L << 2LL;
    QTest::addRow("-2.7") << -2.7L << -2LL;
}

void TestNumbers::trunc()
{
    QFETCH(long double, x);
    QFETCH(long long, expected);
    QCOMPARE(Trunc(x), expected);
}

void TestNumbers::numberToText_data()
{
    QTest::addColumn<long double>("x");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("expected");
    // The nearest double to 248.6 is slightly off, and widening keeps that error. Fifteen
    // significant digits round it away.
    QTest::addRow("248.6 from a double") << static_cast<long double>(248.6) << ',' << "248,6";
    QTest::addRow("whole") << 1000.0L << ',' << "1000";
    QTest::addRow("half") << 220.5L << ',' << "220,5";
    QTest::addRow("zero") << 0.0L << ',' << "0";
    // The sign of zero is dropped.
    QTest::addRow("negative zero") << -0.0L << ',' << "0";
    QTest::addRow("negative") << -2.5L << ',' << "-2,5";
    QTest::addRow("negative whole") << -1000.0L << ',' << "-1000";
    QTest::addRow("tenths from a rounding") << 73333 / 10.0L << ',' << "7333,3";
    QTest::addRow("0.1 + 0.2 in double") << static_cast<long double>(0.1 + 0.2) << ',' << "0,3";
    QTest::addRow("a third") << 1 / 3.0L << ',' << "0,333333333333333";
    QTest::addRow("two thirds round up") << 2 / 3.0L << ',' << "0,666666666666667";
    // Sixteen digits go in and fifteen come out, so the last ones, 4567, become 457.
    QTest::addRow("15 digits") << 1234567.891234567L << ',' << "1234567,89123457";
    QTest::addRow("largest fixed") << 999999999999999.0L << ',' << "999999999999999";
    // From 1e15 on the text has an exponent; the row above is the last whole number written out in
    // full.
    QTest::addRow("1e15") << 1e15L << ',' << "1E+15";
    QTest::addRow("16 digits") << 1234567890123456.0L << ',' << "1,23456789012346E+15";
    // Rounding to fifteen digits carries through every nine, so the exponent has to grow from 15
    // to 16 after the rounding.
    QTest::addRow("rounds into the next power") << 9999999999999999.0L << ',' << "1E+16";
    QTest::addRow("1e300") << 1e300L << ',' << "1E+300";
    QTest::addRow("smallest fixed") << 0.00001L << ',' << "0,00001";
    // Just under 0.00001 the text changes to an exponent, with the same separator in its digits.
    QTest::addRow("below smallest fixed") << 0.0000099999L << ',' << "9,9999E-6";
    QTest::addRow("tiny negative") << -1.5e-300L << ',' << "-1,5E-300";
    QTest::addRow("point separator") << static_cast<long double>(248.6) << '.' << "248.6";
    QTest::addRow("infinity") << Inf << ',' << "INF";
    QTest::addRow("minus infinity") << -Inf << ',' << "-INF";
    QTest::addRow("nan") << NaN << ',' << "NAN";
}

void TestNumbers::numberToText()
{
    QFETCH(long double, x);
    QFETCH(char, separator);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(NumberToText(x, separator)), expected);
}

void TestNumbers::textToNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<char>("separator");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<long double>("expected");
    QTest::addRow("decimal comma") << "500,5" << ',' << true << 500.5L;
    QTest::addRow("blanks around") << " 12 " << ',' << true << 12.0L;
    QTest::addRow("plus") << "+3" << ',' << true << 3.0L;
    QTest::addRow("minus with decimals") << "-2,5" << ',' << true << -2.5L;
    QTest::addRow("exponent") << "1e3" << ',' << true << 1000.0L;
    QTest::addRow("capital negative exponent") << "1E-2" << ',' << true << 1e-2L;
    QTest::addRow("decimals and signed exponent") << "2,5e+1" << ',' << true << 25.0L;
    QTest::addRow("no digits before the comma") << ",5" << ',' << true << 0.5L;
    QTest::addRow("no digits after the comma") << "5," << ',' << true << 5.0L;
    QTest::addRow("leading zeros") << "0007" << ',' << true << 7.0L;
    QTest::addRow("minus zero") << "-0" << ',' << true << 0.0L;
    // Far past double's largest value, about 1.8e308, so a parser working in double would fail
    // here.
    QTest::addRow("extended, beyond double") << "1e4000" << ',' << true << 1e4000L;
    // Too small counts as the number zero, whereas too large, like 1e5000 in the list below, is
    // not a number.
    QTest::addRow("underflow is zero") << "1e-5000" << ',' << true << 0.0L;
    // Must equal the long double literal exactly. A value parsed as a double and then widened
    // would differ in its low bits.
    QTest::addRow("extended precision digits") << "29,96" << ',' << true << 29.96L;
    QTest::addRow("point separator") << "500.5" << '.' << true << 500.5L;

    // Blanks are allowed around a number but not inside it, as in '1 2' and '12 ,5'. A sign, an
    // exponent mark or a separator needs digits with it, and '500.5' fails because the separator
    // here is a comma.
    const char* notNumbers[] = {"",      " ",   "abc", "500.5", "12,3,4", "1e",  "e5",      ",",   "1e5000", "-1e5000",
                                "12abc", "1 2", "+",   "-",     "1e+",    "+-1", "1,5e2,5", "- 1", "1e5 e",  "12 ,5"};
    for (const char* text : notNumbers)
        QTest::addRow("not a number: '%s'", text) << text << ',' << false << 0.0L;
    QTest::addRow("not a number: comma when point") << "500,5" << '.' << false << 0.0L;
}

void TestNumbers::textToNumber()
{
    QFETCH(QString, text);
    QFETCH(char, separator);
    QFETCH(bool, isNumber);
    QFETCH(long double, expected);
    const auto x = TextToNumber(text.toStdString(), separator);
    QCOMPARE(x.has_value(), isNumber);
    // Compared exactly with no tolerance. Minus zero passes as zero, since == ignores the sign of
    // zero.
    if (isNumber)
        QVERIFY2(*x == expected, show(static_cast<long double>(*x)) + " != " + show(expected));
}

void TestNumbers::ignoresProcessLocale()
{
    // Copied at once, because a later setlocale call may overwrite the string it returned.
    const QByteArray saved = std::setlocale(LC_NUMERIC, nullptr);
    QTemporaryDir dir;
    const QByteArray name = commaLocale(dir);
    if (name.isEmpty())
        QSKIP("no locale with a decimal comma on this machine, and none could be compiled");
    // Runs however the test ends, also when a failed check returns early. The guard is declared
    // after the directory, so the old locale is back before the directory is removed.
    const auto restore = qScopeGuard([&] { std::setlocale(LC_NUMERIC, saved); });

    // The locale now has a comma, so a point here shows that the process setting has no effect.
    QCOMPARE(QString::fromStdString(NumberToText(static_cast<long double>(248.6), '.')), "248.6");
    QCOMPARE(QString::fromStdString(NumberToText(1e15L, ',')), "1E+15");
    QCOMPARE(QString::fromStdString(NumberToText(static_cast<long double>(248.6), ',')), "248,6");
    const auto comma = TextToNumber("2,5e+1", ',');
    QVERIFY(comma && *comma == 25);
    const auto point = TextToNumber("500.5", '.');
    QVERIFY(point && *point == 500.5L);
    // Parsing follows the argument in the same way: the other separator is refused both ways, even
    // the comma that the locale would accept.
    QVERIFY(!TextToNumber("500.5", ','));
    QVERIFY(!TextToNumber("500,5", '.'));
}

QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
