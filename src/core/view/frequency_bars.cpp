// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/view/frequency_bars.h"

#include "core/model/bridge.h"
#include "core/model/numbers.h"

namespace tonavik {

namespace {
// Computes the pixel geometry and label texts of two rows of frequency bars. Vertical positions
// start from a fixed base line per row, and rowShift is subtracted because y grows downward. Any
// row other than 1 counts as the second.
int rowBase(int row)
{
    return row == 1 ? 177 : 245;
}
} // namespace

int BarLeft(int row, int k, double baseFrequency, double length2, int zoomHz)
{
    const Extended bf = baseFrequency;
    // 552 pixels span zoomHz: 220 Hz at zoom 1104 gives x = 110, so left edge 105.
    const long long x =
        row == 1 ? Round(k * bf * 552 / zoomHz) : Round(ByStringLaw(k * bf * 552, zoomHz * Extended(length2)));
    return static_cast<int>(x - 5);
}

int AxisTop(int row, int rowShift)
{
    return rowBase(row) - rowShift;
}

int BarLabelLeft(int barLeft)
{
    return barLeft - 12;
}

int BarTop(int row, double amplitude, int barScale, int rowShift)
{
    // Pairs with BarHeight: in row 1, unshifted, amplitude 1 at scale 50 gives top 124 and height
    // 52. Silence still leaves height 2.
    return static_cast<int>(Round(rowBase(row) - barScale * Extended(amplitude)) - 3 - rowShift);
}

int BarHeight(double amplitude, int barScale)
{
    return static_cast<int>(Round(barScale * Extended(amplitude)) + 2);
}

int BarLabelTop(int row, int rowShift)
{
    return (row == 1 ? 181 : 249) - rowShift;
}

std::string BarLabelText(int row, int k, double baseFrequency, double length2, char decimalSeparator)
{
    const Extended bf = baseFrequency;
    if (row == 1)
        return NumberToText(k * bf, decimalSeparator);
    // Rounds to one decimal by way of tenths: 293.33 becomes 2933, then 293.3.
    return NumberToText(Extended(Round(ByStringLaw(10 * k * bf, length2))) / 10, decimalSeparator);
}

Stroke ArrowHead(int row, int rowShift)
{
    const int tipY = AxisTop(row, rowShift);
    return {Black, 2, {{582, tipY - 10}, {592, tipY}, {582, tipY + 10}}};
}

} // namespace tonavik
