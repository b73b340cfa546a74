// SPDX-License-Identifier: GPL-3.0-or-later
// An empty Qt Widgets window of Tonavik's size: the yardstick for start-up time and memory.
#include <QApplication>
#include <QWidget>

#include "startup_probe.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(762, 524);
    StartupProbe probe(&window);
    window.show();
    return app.exec();
}
