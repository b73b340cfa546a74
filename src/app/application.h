// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "platform/system.h"

#include <functional>
#include <memory>

class QApplication;
class TForm1;

// Before the QApplication exists: the desktop's scale as it is, 125 % and 150 % included.
void PrepareScaling();
// The largest scale up to the desktop's at which the whole window, frame included, fits an area
// of this many device pixels; never below 1 unless the desktop itself asks for less.
double FittingScale(double desktopScale, QSize availableDevicePixels,
                    const tonavik::WindowFrame& frame = tonavik::NominalWindowFrame);
// The application at a scale at which the window fits the screen: made twice where the desktop's
// scale is too large for it.
std::unique_ptr<QApplication> CreateApplication(int& argc, char* argv[]);
// Where the window goes: its usual place on the screen, or as near to it as keeps it whole on the
// screen's free area. At a fractional scale the area's logical size is rounded, and so is the
// window's place. A copy opened beside earlier ones goes further on, still whole on the screen.
QPoint WindowPlace(const QRect& screen, const QRect& available, double scale,
                   const tonavik::WindowFrame& frame = tonavik::NominalWindowFrame, int earlierCopies = 0);
// After it exists: names, style and icon, as every Tonavik window shows them.
void PrepareApplication();
// The number locale's decimal separator; the language of the texts has no say in it.
char UserDecimalSeparator();
// The main window with the real sound output and the user's decimal separator, not yet shown.
std::unique_ptr<TForm1> CreateMainWindow();

// The whole program: all of the above in order, then the event loop until the window closes.
// beforeShow, if given, sees the window just before it is shown; the start-up benchmark uses it
// so that it starts exactly as the program does.
int RunTonavik(int argc, char* argv[], const std::function<void(TForm1&)>& beforeShow = {});
