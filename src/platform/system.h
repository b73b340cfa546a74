// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/wave_player.h"

#include <memory>
#include <thread>

class QDialog;

// What differs between the platforms the program runs on, each answered by one source file that the
// build chooses (system_linux.cpp, system_windows.cpp, ...).

namespace tonavik {

// The platform's own sound output.
std::shared_ptr<WavePlayer> SystemWavePlayer();

// Shows a modal box and returns once it has been closed. Where the platform cannot wait there (the
// browser, inside another box's wait) it returns at once, and the timers wait until the box closes.
void RunModalBox(std::unique_ptr<QDialog> box);

} // namespace tonavik

// First in main: where this process was started as one of the platform's own helpers (Linux's
// sound worker), it serves as that and never returns; otherwise it returns at once.
void RunSystemHelperIfAsked(int argc, char* argv[]);

// Before the QApplication exists: whatever the platform's fonts can prepare ahead, on a second
// thread. Join it before the window is made.
[[nodiscard]] std::jthread PrepareSystemFonts();

// Once the QApplication exists: the faces the program carries, where the platform has none of its
// own. Safe to call more than once.
void AddSystemFonts();

// Whether the texts are drawn from the carried faces alone, with no font configuration of the
// platform's to say how they are hinted.
bool SystemFontsAreCarried();

// Whether the texts' language follows the locale variables as gettext reads them (the C locale
// meaning the program's own texts), rather than the platform's list of display languages alone.
bool LanguageFollowsLocaleVariables();
