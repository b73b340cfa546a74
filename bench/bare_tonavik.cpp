// SPDX-License-Identifier: GPL-3.0-or-later
// Tonavik started exactly as its main() starts it, with the start-up probe on its window.
#include <memory>

#include "app/application.h"
#include "platform/system.h"
#include "startup_probe.h"
#include "window/TForm1.h"

int main(int argc, char* argv[])
{
    tonavik::RunSystemHelperIfAsked(argc, argv);
    std::unique_ptr<StartupProbe> probe;
    return RunTonavik(argc, argv, [&probe](TForm1& window) { probe = std::make_unique<StartupProbe>(&window); });
}
