// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/wave_player.h"

#include <QSize>

#include <memory>

class QDialog;

// What differs between the platforms the program runs on. Each platform answers it in its own
// folder beside this file (linux/, windows/, web/), and the build takes the one folder it targets.

namespace tonavik {

// The platform's own sound output.
std::shared_ptr<WavePlayer> SystemWavePlayer();

// Shows a modal box and returns once it has been closed. Where the platform cannot wait there (the
// browser, inside another box's wait) it returns at once, and the timers wait until the box closes.
void RunModalBox(std::unique_ptr<QDialog> box);

// First in main: where this process was started as one of the platform's own helpers (Linux's
// sound worker), it serves as that and never returns; otherwise it returns at once.
void RunSystemHelperIfAsked(int argc, char* argv[]);

// Before the QApplication exists: whatever the platform's fonts can prepare ahead, on a second
// thread where it has threads. FinishPreparingSystemFonts waits for it, before the window is made.
void PrepareSystemFonts();
void FinishPreparingSystemFonts();

// Once the QApplication exists: the faces the program carries, where the platform has none of its
// own. Safe to call more than once.
void AddSystemFonts();

// Whether the texts are drawn from the carried faces alone, with no font configuration of the
// platform's to say how they are hinted.
bool SystemFontsAreCarried();

// Whether the texts' language follows the locale variables as gettext reads them (the C locale
// meaning the program's own texts), rather than the platform's list of display languages alone.
bool LanguageFollowsLocaleVariables();

// Whether the window is shown in a page that is its frame and has chosen its scale (the browser),
// rather than on a desktop, where the program fits and places it on the screen itself.
bool WindowIsInPage();

// While the program runs, the platform's installers can tell (a named mutex on Windows, which
// they look for before they touch a file). Held until the process ends.
void MarkSystemRunning();

// The window frame around the client area, left and right together, top and bottom together: a
// part in device pixels that stays at every scale the program takes, and a part in logical pixels
// that grows with it.
struct WindowFrame {
    QSize devicePixels;
    QSize logicalPixels;
};
// Where a window manager draws the frame, its size is not known before the window is shown.
inline constexpr WindowFrame NominalWindowFrame{{0, 0}, {8, 27}};
// The frame as the platform draws it on the primary screen, or a nominal one where it cannot tell
// before the window is shown.
WindowFrame SystemWindowFrame();

// How many copies of the window were already open in this user session when this one started,
// so that a second copy does not hide the first; 0 where the platform's window manager places
// copies itself.
int SystemEarlierCopies();

} // namespace tonavik
