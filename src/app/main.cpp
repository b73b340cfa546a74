// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "app/TForm1.h"
#include "app/application.h"

int main(int argc, char* argv[])
{
    PrepareScaling();
    QApplication app(argc, argv);
    PrepareApplication();
    const auto Form1 = CreateMainWindow();
    Form1->show();
    return app.exec();
}
