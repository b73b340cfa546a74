// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QTest>

#include <vector>

#include "core/view/strokes.h"

// The strings' figures shared by the core's curves and the window that draws them.

// A lower string length (mm) and where its vibrating fan starts.
inline void AddBridgeXRows()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("bridgeX");
    QTest::addRow("885") << 885.0 << 103;
    QTest::addRow("1000: a 4-pixel stub") << 1000.0 << 39;
    QTest::addRow("500 half to even") << 500.0 << 316;
    QTest::addRow("30: the narrowest fan") << 30.0 << 577;
}

// The heights of a curve, point by point.
inline QList<int> ys(const std::vector<tonavik::Point>& curve)
{
    QList<int> list;
    for (const tonavik::Point& p : curve)
        list << p.y;
    return list;
}

// A curve that stays at one height.
inline QList<int> constant(int value, int count = 101)
{
    return QList<int>(count, value);
}
