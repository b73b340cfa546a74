// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "app/TForm1.h"
#include "app/application.h"
#include "platform/font_configuration.h"

// Starts ReadFontConfigurationAhead on its own thread so that it overlaps QApplication's
// construction, and joins it before the window is made.
int main(int argc, char* argv[])
{
    PrepareScaling();
    std::jthread fonts = ReadFontConfigurationAhead();
    QApplication app(argc, argv);
    fonts.join();
    PrepareApplication();
    const auto Form1 = CreateMainWindow();
    Form1->show();
    return app.exec();
}
