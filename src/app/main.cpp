// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "platform/system.h"

int main(int argc, char* argv[])
{
    // Comes before RunTonavik and gets the same arguments, so a helper request is handled first.
    tonavik::RunSystemHelperIfAsked(argc, argv);
    return RunTonavik(argc, argv);
}
