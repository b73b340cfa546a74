// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>

#include "app/language.h"
#include "platform/system.h"
#include "widgets/controls.h"
#include "window/TForm1.h"

namespace {

constexpr QPoint UsualPlace(140, 121);
constexpr QSize Client(762, 524);
// A copy opened while another is open goes this far further on, as Windows cascades windows.
constexpr QPoint CopyStep(24, 24);

// The window's outer size in logical pixels at this scale.
QSize outerSize(const tonavik::WindowFrame& frame, double scale)
{
    const QSize device(int(std::ceil(frame.devicePixels.width() / scale)),
                       int(std::ceil(frame.devicePixels.height() / scale)));
    return Client + frame.logicalPixels + device;
}

// A copy's place along one side: the first copy's, then further on, and back to the start of the
// free room where it would run off the screen.
int copyPlace(int first, int start, int last, int copies, int step)
{
    const int room = last - start;
    if (copies == 0 || room <= 0)
        return first;
    return start + (first - start + copies * step) % (room + 1);
}

} // namespace

void PrepareScaling()
{
    // Rounding 150 % up to 200 % would make the window larger than many screens; the shapes keep
    // their outlines on whole device pixels themselves.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

double FittingScale(double desktopScale, QSize availableDevicePixels, const tonavik::WindowFrame& frame)
{
    const QSize free = availableDevicePixels - frame.devicePixels;
    const QSize scaled = Client + frame.logicalPixels;
    const double fits = std::min(double(free.width()) / scaled.width(), double(free.height()) / scaled.height());
    // Hundredths, rounded down, so that the window's rounded size still fits.
    const double scale = std::min(desktopScale, std::floor(fits * 100) / 100);
    // Smaller than its own pixels the window's 11-pixel texts could not be read.
    return std::max(scale, std::min(desktopScale, 1.0));
}

std::unique_ptr<QApplication> CreateApplication(int& argc, char* argv[])
{
    auto app = std::make_unique<QApplication>(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || tonavik::WindowIsInPage())
        return app;
    const double desktop = screen->devicePixelRatio();
    // Whole pixels, rounded down: the logical size may have been rounded up.
    const QSizeF exact = screen->availableGeometry().size().toSizeF() * desktop;
    const QSize available(int(exact.width()), int(exact.height()));
    const double scale = FittingScale(desktop, available, tonavik::SystemWindowFrame());
    if (scale >= desktop)
        return app;
    // Qt takes the scale once, as the application starts: a smaller factor needs a new one.
    bool isSet = false;
    const double asked = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&isSet);
    app.reset();
    qputenv("QT_SCALE_FACTOR", QByteArray::number((isSet && asked > 0 ? asked : 1.0) * scale / desktop, 'g', 10));
    return std::make_unique<QApplication>(argc, argv);
}

QPoint WindowPlace(const QRect& screen, const QRect& available, double scale, const tonavik::WindowFrame& frame,
                   int earlierCopies)
{
    const QPoint usual = screen.topLeft() + UsualPlace;
    const int rounding = scale == std::floor(scale) ? 0 : 1;
    const QSize outer = outerSize(frame, scale);
    const QPoint last(available.x() + available.width() - rounding - outer.width(),
                      available.y() + available.height() - rounding - outer.height());
    const QPoint first(std::max(std::min(usual.x(), last.x()), available.x()),
                       std::max(std::min(usual.y(), last.y()), available.y()));
    return {copyPlace(first.x(), available.x(), last.x(), earlierCopies, CopyStep.x()),
            copyPlace(first.y(), available.y(), last.y(), earlierCopies, CopyStep.y())};
}

void PrepareApplication()
{
    Q_INIT_RESOURCE(assets);
    QApplication::setApplicationName(QStringLiteral("Tonavik"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tonavik"));
    QGuiApplication::setDesktopFileName(QStringLiteral("dk.tonavik.Tonavik"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Fusion's own greys, not a desktop theme's: the window's colours are its own everywhere.
    QApplication::setPalette(QApplication::style()->standardPalette());
    tonavik::AddSystemFonts();
    // The window font everywhere, message boxes included; it also spares loading a default face.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    // As Debian's fontconfig hints on the desktop (hintslight), so that texts keep their pixels.
    if (tonavik::SystemFontsAreCarried())
        font.setHintingPreference(QFont::PreferVerticalHinting);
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
    return std::make_unique<TForm1>(tonavik::SystemWavePlayer(), UserDecimalSeparator());
}

int RunTonavik(int argc, char* argv[], const std::function<void(TForm1&)>& beforeShow)
{
    tonavik::MarkSystemRunning();
    PrepareScaling();
    tonavik::PrepareSystemFonts();
    const auto app = CreateApplication(argc, argv);
    tonavik::FinishPreparingSystemFonts();
    PrepareApplication();
    UseLanguage(UserLanguage());
    const auto Form1 = CreateMainWindow();
    if (tonavik::WindowIsInPage()) {
        // The page is the frame: the window fills the screen the page gives it.
        Form1->setWindowFlag(Qt::FramelessWindowHint);
        Form1->move(0, 0);
    } else if (const QScreen* screen = Form1->screen()) {
        Form1->move(WindowPlace(screen->geometry(), screen->availableGeometry(), screen->devicePixelRatio(),
                                tonavik::SystemWindowFrame(), tonavik::SystemEarlierCopies()));
    }
    if (beforeShow)
        beforeShow(*Form1);
    Form1->show();
    return app->exec();
}
