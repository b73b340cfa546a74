// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system.h"

#include <QDialog>

#include "platform/carried_fonts.h"
#include "platform/input_hold_back.h"
#include "platform/web_sound_device.h"
#include "platform/web_wave_player.h"

std::shared_ptr<tonavik::WavePlayer> tonavik::SystemWavePlayer()
{
    return std::make_shared<WebWavePlayer>();
}

// The page starts no helper process.
void RunSystemHelperIfAsked(int, char*[]) {}

std::jthread PrepareSystemFonts()
{
    return {};
}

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

void tonavik::RunModalBox(std::unique_ptr<QDialog> box)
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
