// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "core/model/value_entry.h"

// Checks how a typed text becomes an outcome and a length by calling LengthEntry and
// FrequencyEntry directly, with no form involved. A table of rows feeds one test function, which
// picks the call by the row's kind and compares the outcome, the length and, where there is one,
// the typed number. The base frequency is fixed at 220, so a typed 440 comes to 220 * 1000 / 440 =
// 500 mm.
class TestValueEntryCore : public QObject {
    Q_OBJECT

private slots:
    void entryOutcomes_data();
    void entryOutcomes();
};

// What a typed text comes to, without a window: lengths as typed, frequencies at 220 Hz.
void TestValueEntryCore::entryOutcomes_data()
{
    QTest::addColumn<bool>("forLength");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<char>("separator");
    // Carried as an int, so the enum needs no registration with Qt's type system. Rows that are
    // not accepted expect a length of 0.0.
    QTest::addColumn<int>("outcome");
    QTest::addColumn<double>("length");
    const int accepted = tonavik::Entry::Accepted;
    const int outOfRange = tonavik::Entry::OutOfRange;
    const int notANumber = tonavik::Entry::NotANumber;
    QTest::addRow("length 29,96") << true << "29,96" << ',' << accepted << 30.0;
    QTest::addRow("length 29,94") << true << "29,94" << ',' << outOfRange << 0.0;
    QTest::addRow("length 1000,04") << true << "1000,04" << ',' << accepted << 1000.0;
    QTest::addRow("length 1000,06") << true << "1000,06" << ',' << outOfRange << 0.0;
    QTest::addRow("length 783,25 to even below") << true << "783,25" << ',' << accepted << 783.2;
    QTest::addRow("length 783,75 to even above") << true << "783,75" << ',' << accepted << 783.8;
    QTest::addRow("length with a decimal point") << true << "783.25" << '.' << accepted << 783.2;
    QTest::addRow("length 0") << true << "0" << ',' << outOfRange << 0.0;
    // Only the separator passed in counts: 500.5 is no number under a comma, while 783.25 above is
    // read because its row asks for a point.
    QTest::addRow("length 500.5 with a comma expected") << true << "500.5" << ',' << notANumber << 0.0;
    QTest::addRow("length empty") << true << "" << ',' << notANumber << 0.0;
    QTest::addRow("length beyond 64 bits") << true << "1e30" << ',' << notANumber << 0.0;
    QTest::addRow("frequency 7340") << false << "7340" << ',' << accepted << 30.0;
    QTest::addRow("frequency 7346") << false << "7346" << ',' << outOfRange << 0.0;
    QTest::addRow("frequency 219,99") << false << "219,99" << ',' << accepted << 1000.0;
    QTest::addRow("frequency 219,98") << false << "219,98" << ',' << outOfRange << 0.0;
    QTest::addRow("frequency 300") << false << "300" << ',' << accepted << 733.3;
    QTest::addRow("frequency 440") << false << "440" << ',' << accepted << 500.0;
    QTest::addRow("frequency 100") << false << "100" << ',' << outOfRange << 0.0;
    QTest::addRow("frequency negative") << false << "-220" << ',' << outOfRange << 0.0;
    // Zero cannot be divided by and counts as no number, while -220 gives -1000 mm and is merely
    // out of range.
    QTest::addRow("frequency 0") << false << "0" << ',' << notANumber << 0.0;
    QTest::addRow("frequency text") << false << "abc" << ',' << notANumber << 0.0;
}

void TestValueEntryCore::entryOutcomes()
{
    QFETCH(bool, forLength);
    QFETCH(QString, typed);
    QFETCH(char, separator);
    QFETCH(int, outcome);
    QFETCH(double, length);
    const std::string text = typed.toStdString();
    const tonavik::Entry entry =
        forLength ? tonavik::LengthEntry(text, separator) : tonavik::FrequencyEntry(text, 220, separator);
    QCOMPARE(int(entry.outcome), outcome);
    QCOMPARE(entry.length, length);
    // The readout shows the number as typed, not as the length gives it back.
    if (outcome != tonavik::Entry::NotANumber)
        QCOMPARE(double(entry.typed), typed.replace(QLatin1Char(separator), QLatin1Char('.')).toDouble());
}

// Runs without an application object, which these plain function calls do not need.
QTEST_APPLESS_MAIN(TestValueEntryCore)
#include "tst_value_entry_core.moc"
