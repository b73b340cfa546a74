// SPDX-License-Identifier: GPL-3.0-or-later
// Tonavik started exactly as its main() starts it, with the start-up probe on its window.
#include <QApplication>

#include "app/TForm1.h"
#include "app/application.h"
#include "platform/font_configuration.h"
#include "startup_probe.h"

int main(int argc, char* argv[])
{
    PrepareScaling();
    std::jthread fonts = ReadFontConfigurationAhead();
    QApplication app(argc, argv);
    fonts.join();
    PrepareApplication();
    const auto Form1 = CreateMainWindow();
    StartupProbe probe(Form1.get());
    Form1->show();
    return app.exec();
}
