// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTest>

// The bridge's figures, one table each for the core's formulas and for the window that shows them.

// A string length (mm) and the bridge's left edge.
inline void AddBridgeLeftRows()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("left");
    QTest::addRow("1000") << 1000.0 << 37;
    QTest::addRow("999") << 999.0 << 38;
    QTest::addRow("885") << 885.0 << 101;
    QTest::addRow("750 half to even") << 750.0 << 176;
    QTest::addRow("500") << 500.0 << 314;
    QTest::addRow("250 half to even in extended") << 250.0 << 452;
    QTest::addRow("31") << 31.0 << 574;
    QTest::addRow("30") << 30.0 << 574;
}

// A length and its readouts at 220 Hz, with a decimal comma.
inline void AddReadoutRows()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("lengthText");
    QTest::addColumn<QString>("frequencyText");
    QTest::addRow("1000") << 1000.0 << "1000"
                          << "220Hz";
    QTest::addRow("999") << 999.0 << "999"
                         << "220,2Hz";
    QTest::addRow("885") << 885.0 << "885"
                         << "248,6Hz";
    QTest::addRow("128 half to even") << 128.0 << "128"
                                      << "1718,8Hz";
    QTest::addRow("30") << 30.0 << "30"
                        << "7333,3Hz";
    QTest::addRow("tenths kept") << 783.3 << "783,3"
                                 << "280,9Hz";
}

// A length and where one step right and one step left take it.
inline void AddStepRows()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("left");
    QTest::addRow("783.3") << 783.3 << 782.0 << 784.0;
    QTest::addRow("783.5 halves to even") << 783.5 << 782.0 << 784.0;
    QTest::addRow("whole") << 500.0 << 499.0 << 501.0;
    // A typed length with tenths near an end: a step stops at the end rather than beyond it.
    QTest::addRow("30.4 to the shortest") << 30.4 << 30.0 << 31.0;
    QTest::addRow("999.6 to the longest") << 999.6 << 999.0 << 1000.0;
}
