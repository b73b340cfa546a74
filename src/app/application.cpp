// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include <QApplication>
#include <QLocale>
#include <QStyleFactory>

#include "app/language.h"
#include "platform/alsa_wave_player.h"
#include "platform/controls.h"
#include "platform/font_configuration.h"
#include "window/TForm1.h"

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
    // The window font everywhere, message boxes included; it also spares loading a default face.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    // The sizes a window frame and a task bar use; menus take the installed theme icons.
    QIcon icon;
    for (int size : {16, 24, 32, 48})
        icon.addPixmap(LoadPicture(QStringLiteral(":/icons/tonavik-%1.png").arg(size)));
    QApplication::setWindowIcon(icon);
}

char UserDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.size() == 1 && point.at(0).toLatin1() ? point.at(0).toLatin1() : '.';
}

std::unique_ptr<TForm1> CreateMainWindow()
{
    return std::make_unique<TForm1>(std::make_shared<tonavik::AlsaWavePlayer>(), UserDecimalSeparator());
}

int RunTonavik(int argc, char* argv[], const std::function<void(TForm1&)>& beforeShow)
{
    PrepareScaling();
    std::jthread fonts = ReadFontConfigurationAhead();
    QApplication app(argc, argv);
    fonts.join();
    PrepareApplication();
    UseLanguage(UserLanguage());
    const auto Form1 = CreateMainWindow();
    if (beforeShow)
        beforeShow(*Form1);
    Form1->show();
    return app.exec();
}
