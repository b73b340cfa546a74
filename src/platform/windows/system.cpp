// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system.h"

#include <QByteArray>
#include <QDialog>

#include "platform/carried_fonts.h"
#include "platform/thread_wave_player.h"
#include "platform/windows/winmm_play.h"

#include <string>

// AdjustWindowRectExForDpi and GetDpiForSystem are Windows 10's, which the program needs anyway.
#if !defined(_WIN32_WINNT) || _WIN32_WINNT < 0x0A00
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0A00
#endif
#include <windows.h>

namespace tonavik {

std::shared_ptr<WavePlayer> SystemWavePlayer()
{
    return std::make_shared<ThreadWavePlayer>(PlayThroughWinmm);
}

// winmm needs no helper process.
void RunSystemHelperIfAsked(int, char*[]) {}

// The carried faces drawn by FreeType, as on Linux, so that every text measures and looks as there:
// the window's fit rules then decide alike. Windows' own font list needs no reading ahead.
void PrepareSystemFonts()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
}

void FinishPreparingSystemFonts() {}

void AddSystemFonts()
{
    AddCarriedFonts();
}

bool SystemFontsAreCarried()
{
    return true;
}

// Windows sets no locale variables: its display languages say it all.
bool LanguageFollowsLocaleVariables()
{
    return false;
}

bool WindowIsInPage()
{
    return false;
}

void RunModalBox(std::unique_ptr<QDialog> box)
{
    box->exec();
}

void MarkSystemRunning()
{
    // Global: deployment tools run the setup as SYSTEM, in a session of its own. Never closed: it
    // goes with the process, however that ends.
    static const HANDLE running = CreateMutexW(nullptr, FALSE, L"Global\\dk.tonavik.Tonavik");
    static_cast<void>(running);
}

WindowFrame SystemWindowFrame()
{
    // Windows draws the frame at the screen's DPI, whatever scale the program takes inside it.
    RECT frame{0, 0, 0, 0};
    if (!AdjustWindowRectExForDpi(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0, GetDpiForSystem()))
        return NominalWindowFrame;
    return {{int(frame.right - frame.left), int(frame.bottom - frame.top)}, {0, 0}};
}

int SystemEarlierCopies()
{
    // Each copy holds the first free place of its session for as long as it runs.
    constexpr int Places = 16;
    for (int copy = 0; copy < Places; ++copy) {
        const std::wstring name = L"Local\\dk.tonavik.Tonavik.place" + std::to_wstring(copy);
        const HANDLE place = CreateMutexW(nullptr, FALSE, name.c_str());
        if (place && GetLastError() != ERROR_ALREADY_EXISTS)
            return copy;
        if (place)
            CloseHandle(place);
    }
    return 0;
}

} // namespace tonavik
