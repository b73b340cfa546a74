// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

class TForm1;

// Before the QApplication exists: whole device pixels keep the 1-pixel strokes sharp at any scale.
void PrepareScaling();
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
