// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class TForm1;

// Before the QApplication exists: whole device pixels keep the 1-pixel strokes sharp at any scale.
void PrepareScaling();
// After it exists: names, style and icon, as every Tonavik window shows them.
void PrepareApplication();
// The main window with the real sound output and the user's decimal separator, not yet shown.
std::unique_ptr<TForm1> CreateMainWindow();
