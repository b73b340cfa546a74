// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include <QApplication>
#include <QLocale>
#include <QStyleFactory>

#include "app/TForm1.h"
#include "platform/alsa_wave_player.h"

void PrepareScaling()
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

void PrepareApplication()
{
    Q_INIT_RESOURCE(assets);
    QApplication::setApplicationName(QStringLiteral("Tonavik"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tonavik"));
    QGuiApplication::setDesktopFileName(QStringLiteral("dk.tonavik.Tonavik"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/tonavik-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

std::unique_ptr<TForm1> CreateMainWindow()
{
    const QString point = QLocale::system().decimalPoint();
    const char separator = point.size() == 1 && point.at(0).toLatin1() ? point.at(0).toLatin1() : '.';
    return std::make_unique<TForm1>(std::make_shared<tonavik::AlsaWavePlayer>(), separator);
}
