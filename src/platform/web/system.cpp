// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system.h"

#include <QDialog>

#include "platform/carried_fonts.h"
#include "platform/input_hold_back.h"
#include "platform/web/web_sound_device.h"
#include "platform/web/web_wave_player.h"

namespace tonavik {

std::shared_ptr<WavePlayer> SystemWavePlayer()
{
    return std::make_shared<WebWavePlayer>();
}

// The page starts no helper process.
void RunSystemHelperIfAsked(int, char*[]) {}

// Nothing to read ahead, and no second thread to read it on.
void PrepareSystemFonts() {}

void FinishPreparingSystemFonts() {}

// The browser has none of the faces: the program brings its own.
void AddSystemFonts()
{
    AddCarriedFonts();
}

bool SystemFontsAreCarried()
{
    return true;
}

// The page has the browser's languages, and no locale variables of its own.
bool LanguageFollowsLocaleVariables()
{
    return false;
}

// The page gives the window its place and the scale at which it fits the browser's window.
bool WindowIsInPage()
{
    return true;
}

void RunModalBox(std::unique_ptr<QDialog> box)
{
    if (MayWaitForBrowser()) {
        box->exec();
        return;
    }
    // A second wait would break the first: the box stays open while its caller goes on, and the
    // caller's sequence waits for it as it would on the desktop.
    QDialog* open = box.release();
    auto* ticks = new InputHoldBack(InputHoldBack::TicksOnly);
    QObject::connect(open, &QDialog::finished, open, [open, ticks] {
        delete ticks;
        open->deleteLater();
    });
    open->open();
}

void MarkSystemRunning() {}

WindowFrame SystemWindowFrame()
{
    return NominalWindowFrame;
}

int SystemEarlierCopies()
{
    return 0;
}

} // namespace tonavik
