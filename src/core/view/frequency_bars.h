// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/view/strokes.h"

namespace tonavik {

constexpr int BarWidth = 9;
constexpr int LastShownBarLeft = 570;

// Left edge of the bar of partial k (1..8), row 1 (upper string) or row 2 (lower string).
int BarLeft(int row, int k, double baseFrequency, double length2, int zoomHz);
int BarLabelLeft(int barLeft);
// Top of a row's axis: the line its bars stand on, lifted by the row's shift.
int AxisTop(int row, int rowShift);
// Top and height of a bar of the given amplitude; row 1 stands on 177, row 2 on 245.
int BarTop(int row, double amplitude, int barScale, int rowShift);
int BarHeight(double amplitude, int barScale);
int BarLabelTop(int row, int rowShift);
// The label under a bar: partial k's frequency as a bare number.
std::string BarLabelText(int row, int k, double baseFrequency, double length2, char decimalSeparator);
// The open arrowhead at the right end of a row's axis, drawn with a black pen 2 pixels wide.
Stroke ArrowHead(int row, int rowShift);

} // namespace tonavik
