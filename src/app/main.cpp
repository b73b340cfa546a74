// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLocale>
#include <QStyleFactory>

#include "app/TForm1.h"
#include "platform/alsa_wave_player.h"

int main(int argc, char* argv[])
{
    // Whole device pixels keep the 1-pixel strokes sharp at any scale.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tonavik"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tonavik"));
    QGuiApplication::setDesktopFileName(QStringLiteral("dk.tonavik.Tonavik"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/tonavik-%1.png").arg(size));
    QApplication::setWindowIcon(icon);

    const QString separator = QLocale::system().decimalPoint();
    TForm1 Form1(std::make_shared<tonavik::AlsaWavePlayer>(), separator.isEmpty() ? ',' : separator.at(0).toLatin1());
    Form1.show();
    return app.exec();
}
