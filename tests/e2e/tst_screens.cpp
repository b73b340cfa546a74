// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on the screens schools have, at the scales their desktops ask for: the whole
// window on the screen, its buttons reached by the mouse, its outlines whole.
#include "app/application.h"
#include "captured_sound.h"
#include "desktop.h"
#include "support/form_fixture.h"

#include <QApplication>
#include <QPainter>
#include <QRect>
#include <QTest>
#include <QThread>

#include <cmath>
#include <functional>
#include <memory>

using tonavik::test::CapturedSound;
using tonavik::test::Difference;
using tonavik::test::RunningProgram;
using tonavik::test::Sound;
using tonavik::test::WaitUntil;
using tonavik::test::XServer;

namespace {

// In the window's logical pixels, as on an unscaled screen.
const QRect StartButton(64, 472, 497, 25);
// Clicks are given in logical pixels and go through onScreen() first. SingleStringsButton lies
// inside START's rectangle, which spans y 472 to 496, so a click there reaches it only once START
// has gone.
const QPoint ListenButton(348, 460);
const QPoint SingleStringsButton(348, 492);
const QPoint SpectrumView(648, 296);
// The client area at scale 1. Dividing the window's measured width by 762 gives the scale the
// program really took.
constexpr QSize ClientSize(762, 524);
// The frame a desktop may add around it.
constexpr QSize NominalFrame(8, 27);

// The spectrum bars at 220 Hz and 1000 mm: all as wide, the upper row ending at y 146.
const int BarLefts[] = {96, 197, 299, 400, 501};
// A bar's top is BarBottom minus its height: the first, 62 high, begins at y 84.
const int BarHeights[] = {62, 32, 20, 17, 14};
constexpr int BarWidth = 9;
constexpr int BarBottom = 146;
// The middle of the upper string's fan of grey curves.
const QPoint UpperMiddle(315, 158);

bool isBlack(QRgb pixel)
{
    return qRed(pixel) < 40 && qGreen(pixel) < 40 && qBlue(pixel) < 40;
}

// The runs of ink along a row or down a column, as (start, length).
QList<QPair<int, int>> inkRuns(const QImage& shot, QPoint from, QPoint step, int count,
                               const std::function<bool(QRgb)>& isInk)
{
    QList<QPair<int, int>> runs;
    for (int i = 0; i < count; ++i) {
        if (!isInk(shot.pixel(from + i * step)))
            continue;
        if (!runs.isEmpty() && runs.last().first + runs.last().second == i)
            ++runs.last().second;
        else
            runs.append({i, 1});
    }
    return runs;
}

// The raised readouts, in the window's logical pixels.
const struct {
    const char* name;
    QRect place;
} Readouts[] = {{"Streng1", {616, 144, 57, 33}},
                {"frek1", {680, 144, 57, 33}},
                {"streng2", {616, 212, 57, 33}},
                {"frek2", {680, 212, 57, 33}}};
// Fusion's bevel colours of the window grey, as the program shows them.
const QColor BevelLight(0xff, 0xff, 0xff), BevelDark(0x9f, 0x9f, 0x9f);

// What is wrong with a raised bevel in a picture of the window at the given scale: each of its
// four lines there, whole across the panel, max(1, floor(scale)) device pixels thick, in its
// colour, at the panel's edge. The scans cross the bevel clear of the caption.
QStringList bevelFaults(const QImage& shot, double scale, const QRect& panel, const QColor& light, const QColor& dark)
{
    const int thickness = std::max(1, int(scale));
    const QColor background = shot.pixelColor(int((panel.center().x() + 0.5) * scale), int((panel.y() + 4.5) * scale));
    QStringList faults;
    // Along one scan: the run of lighter pixels must open it and the run of darker ones close it.
    auto scan = [&](bool across, const char* lightLine, const char* darkLine) {
        const int from = int((across ? panel.x() : panel.y()) * scale) - 3;
        const int to = int((across ? panel.x() + panel.width() : panel.y() + panel.height()) * scale) + 3;
        const int at = int(((across ? panel.y() : panel.x()) + 4.5) * scale);
        QList<QPair<int, int>> lighter, darker;
        for (int i = from; i < to; ++i) {
            const QPoint p = across ? QPoint(i, at) : QPoint(at, i);
            if (!shot.rect().contains(p))
                continue;
            const int lightness = shot.pixelColor(p).lightness();
            auto& runs = lightness > background.lightness() ? lighter : darker;
            if (lightness == background.lightness())
                continue;
            if (!runs.isEmpty() && runs.last().first + runs.last().second == i)
                ++runs.last().second;
            else
                runs.append({i, 1});
        }
        const double edges[2] = {(across ? panel.x() : panel.y()) * scale,
                                 (across ? panel.x() + panel.width() : panel.y() + panel.height()) * scale};
        const struct {
            const char* line;
            const QList<QPair<int, int>>& runs;
            QColor colour;
            bool atStart;
        } lines[] = {{lightLine, lighter, light, true}, {darkLine, darker, dark, false}};
        for (const auto& [line, runs, colour, atStart] : lines) {
            if (runs.isEmpty()) {
                faults << QStringLiteral("no %1 line").arg(QLatin1String(line));
                continue;
            }
            if (runs.size() > 1) {
                faults << QStringLiteral("%1 line in %2 pieces").arg(QLatin1String(line)).arg(runs.size());
                continue;
            }
            const auto [start, length] = runs.first();
            const double edge = atStart ? start : start + length;
            if (length != thickness)
                faults << QStringLiteral("%1 line %2 px, not %3").arg(QLatin1String(line)).arg(length).arg(thickness);
            if (std::abs(edge - edges[atStart ? 0 : 1]) > 1)
                faults << QStringLiteral("%1 line off the edge").arg(QLatin1String(line));
            for (int i = start; i < start + length; ++i) {
                const QColor seen = shot.pixelColor(across ? QPoint(i, at) : QPoint(at, i));
                if (seen.rgb() != colour.rgb()) {
                    faults << QStringLiteral("%1 line %2, not %3").arg(QLatin1String(line), seen.name(), colour.name());
                    break;
                }
            }
        }
    };
    scan(true, "left", "right");
    scan(false, "top", "bottom");
    return faults;
}

// The argument that makes this program a window offscreen at the scale that follows it, which says
// what is wrong with its bevels.
constexpr char BevelProbe[] = "--bevels";

// One line per raised panel: its name and its faults, if any. From 100 % the scale is Qt's own,
// QT_SCALE_FACTOR in the environment. Qt paints widgets at no device pixel ratio below 1, so below
// that a painter scales each panel down, as a page that fits the window to a small screen would.
int probeBevels(int argc, char** argv, double scale)
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    FormFixture f;
    const QImage window = f->grab().toImage();
    QTextStream out(stdout);
    for (CaptionPanel* panel : f->findChildren<CaptionPanel*>()) {
        if (panel->bevel() == CaptionPanel::Flat || !panel->isVisible())
            continue;
        const QRect place(panel->mapTo(&f.form(), QPoint()), panel->size());
        QImage shot = window;
        if (scale < 1) { // the panel alone, at its place
            shot = QImage((QSizeF(f->size()) * scale).toSize(), QImage::Format_RGB32);
            shot.fill(f->palette().color(QPalette::Window));
            QPainter painter(&shot);
            painter.scale(scale, scale);
            panel->render(&painter, place.topLeft());
        }
        out << panel->objectName() << ": "
            << bevelFaults(shot, scale, place, panel->palette().color(QPalette::Light),
                           panel->palette().color(QPalette::Dark))
                   .join(QStringLiteral(", "))
            << "\n";
    }
    return 0;
}

} // namespace

class tst_Screens : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void scaleThatFits_data();
    void scaleThatFits();
    void placeOnDesktops_data();
    void placeOnDesktops();
    void framedByThePlatform_data();
    void framedByThePlatform();

    void wholeWindowAndItsButtons_data();
    void wholeWindowAndItsButtons();
    void linesAlike_data();
    void linesAlike();
    void bevelsWholeAtEveryScale();

private:
    // Not a slot, so Qt Test does not take it for a test. A failing QVERIFY2 in it returns only
    // from here, so callers must look at QTest::currentTestFailed() before they touch the window.
    void startProgram();
    // The result is relative to the window's client area: m_window's position is not added.
    QPoint onScreen(const QPoint& logical) const;

    // Declared in the order they are started, so that destruction, like cleanup(), takes the
    // program down before the display and the sound it uses.
    std::unique_ptr<CapturedSound> m_sound;
    std::unique_ptr<XServer> m_x;
    std::unique_ptr<RunningProgram> m_program;
    QRect m_window; // in device pixels
    // Zero until startProgram() has measured the window; until then onScreen() would turn any
    // point into 0,0.
    double m_scale = 0;
};

void tst_Screens::cleanup()
{
    // The program goes first, while its X server and sound capture are still there. Resetting an
    // empty pointer does nothing, so rows that started no program pass through here too.
    m_program.reset();
    m_x.reset();
    m_sound.reset();
}

// The screen and the desktop's scale from the row; the window and the scale it took.
void tst_Screens::startProgram()
{
    // Tests that call this need the columns screen, variable and value in their rows, as QFETCH
    // looks them up by name.
    QFETCH(QString, screen);
    QFETCH(QString, variable);
    QFETCH(QString, value);
    m_sound = std::make_unique<CapturedSound>();
    QVERIFY2(m_sound->isReady(), qPrintable(m_sound->errorString()));
    m_x = std::make_unique<XServer>(screen);
    QVERIFY2(m_x->isReady(), qPrintable(m_x->errorString()));
    QProcessEnvironment environment = m_sound->environment();
    // Xft.dpi is an X resource and not an environment variable, so it is set on the server's root
    // window, and before the program starts. An empty variable leaves the desktop unscaled.
    if (variable == QLatin1String("Xft.dpi")) {
        // The desktop's font resolution, as its settings daemon publishes it.
        bool ok = false;
        m_x->run(QStringLiteral("xprop"),
                 {QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("RESOURCE_MANAGER"),
                  QStringLiteral("8s"), QStringLiteral("-set"), QStringLiteral("RESOURCE_MANAGER"),
                  QStringLiteral("Xft.dpi:\t%1\n").arg(value)},
                 10000, &ok);
        QVERIFY2(ok, "xprop did not set the resources");
    } else if (!variable.isEmpty()) {
        environment.insert(variable, value);
    }
    m_program = std::make_unique<RunningProgram>(*m_x, QStringLiteral(TONAVIK_BINARY_DIR "/tonavik"), environment);
    QVERIFY2(m_program->window(), "the program showed no window captioned Tonavik");

    QMap<QByteArray, int> geometry;
    const QByteArray shell =
        m_x->run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"),
                                             QString::number(m_program->window())});
    // xdotool prints lines such as WIDTH=1143. Lines without a name before an equals sign, such as
    // the empty one after the last line break, are skipped.
    for (const QByteArray& line : shell.split('\n'))
        if (const int equals = line.indexOf('='); equals > 0)
            geometry[line.left(equals)] = line.mid(equals + 1).toInt();
    m_window = QRect(geometry.value("X"), geometry.value("Y"), geometry.value("WIDTH"), geometry.value("HEIGHT"));
    // Measured, not taken from the row, so that clicks and scans follow the window as it is: 1143
    // / 762 = 1.5.
    m_scale = double(m_window.width()) / ClientSize.width();
}

QPoint tst_Screens::onScreen(const QPoint& logical) const
{
    // The half aims at the middle of the logical pixel, which keeps the truncation from slipping
    // to a neighbour. At 1.5, x 348 becomes 348.5 * 1.5 = 522.75, so 522, within the device pixels
    // that 348 covers.
    return {int((logical.x() + 0.5) * m_scale), int((logical.y() + 0.5) * m_scale)};
}

void tst_Screens::scaleThatFits_data()
{
    QTest::addColumn<double>("desktop");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<double>("scale");
    QTest::newRow("100 % on 800x600") << 1.0 << QSize(800, 600) << 1.0;
    // The frame grows with the window, so the limit is the smaller of width / (762 + 8) and height
    // / (524 + 27), cut to two decimals. Here 800 / 770 = 1.038 gives 1.03; rounded up to 1.04,
    // the window would need 801 pixels.
    QTest::newRow("125 % on 800x600") << 1.25 << QSize(800, 600) << 1.03;
    // Here the height decides: 768 / 551 = 1.393. Under the panel in the next row it is 728 / 551
    // = 1.321.
    QTest::newRow("150 % on 1366x768") << 1.5 << QSize(1366, 768) << 1.39;
    QTest::newRow("150 % on 1366x768 under a panel") << 1.5 << QSize(1366, 728) << 1.32;
    QTest::newRow("200 % on 1366x768") << 2.0 << QSize(1366, 768) << 1.39;
    QTest::newRow("150 % on 1920x1080") << 1.5 << QSize(1920, 1080) << 1.5;
    QTest::newRow("300 % on 3840x2160") << 3.0 << QSize(3840, 2160) << 3.0;
    // Too small even at 100 %: smaller texts would help no one.
    QTest::newRow("100 % on 640x480") << 1.0 << QSize(640, 480) << 1.0;
    QTest::newRow("150 % on 640x480") << 1.5 << QSize(640, 480) << 1.0;
    // A desktop that asks for less than 100 % gets it: the lower bound of 1.0 holds only against
    // shrinking to fit.
    QTest::newRow("80 % asked for") << 0.8 << QSize(640, 480) << 0.8;
}

void tst_Screens::scaleThatFits()
{
    QFETCH(double, desktop);
    QFETCH(QSize, available);
    QFETCH(double, scale);
    QCOMPARE(FittingScale(desktop, available), scale);
}

// Areas that Xvfb, with no desktop, never has; in logical pixels.
void tst_Screens::placeOnDesktops_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPoint>("place");
    const QRect small(0, 0, 800, 600), laptop(0, 0, 1366, 768);
    // The window wants to stand at 140,121 from the screen's corner and is moved left and up until
    // its frame fits: 800 - 770 = 30 and 600 - 551 = 49.
    QTest::newRow("800x600 under a top panel") << small << QRect(0, 27, 800, 573) << 1.0 << QPoint(30, 49);
    QTest::newRow("800x600 above a bottom panel") << small << QRect(0, 0, 800, 560) << 1.0 << QPoint(30, 9);
    // Narrower than the window: its left edge, with the title bar, stays on the screen.
    QTest::newRow("800x600 beside a side panel") << small << QRect(48, 0, 752, 600) << 1.0 << QPoint(48, 49);
    // There is room enough, so the place stays at 140,121. It counts from the screen's corner, not
    // from the available area's, or y would be 153.
    QTest::newRow("1366x768 under a top panel") << laptop << QRect(0, 32, 1366, 736) << 1.0 << QPoint(140, 121);
    // 1366x768 device pixels at 1.25 are about 1093x614 logical ones.
    QTest::newRow("1366x768 at 125 % above a panel")
        << QRect(0, 0, 1093, 614) << QRect(0, 0, 1093, 582) << 1.25 << QPoint(140, 30);
    // The offset 140 is added to the second screen's own left edge: 1920 + 140 = 2060.
    QTest::newRow("the second of two screens")
        << QRect(1920, 0, 1366, 768) << QRect(1920, 0, 1366, 768) << 1.0 << QPoint(2060, 121);
    QTest::newRow("a small second screen")
        << QRect(1366, 0, 800, 600) << QRect(1366, 0, 800, 600) << 1.0 << QPoint(1396, 49);
}

void tst_Screens::placeOnDesktops()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, available);
    QFETCH(double, scale);
    QFETCH(QPoint, place);
    QCOMPARE(WindowPlace(screen, available, scale), place);
}

// A frame the platform reports in device pixels (Windows' for 96, 120 and 192 DPI under Wine), and
// copies opened beside the first: each still whole on the free area.
void tst_Screens::framedByThePlatform_data()
{
    QTest::addColumn<double>("desktop");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<int>("earlierCopies");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("1024x768 at 100 %") << 1.0 << QSize(1024, 768) << QSize(8, 34) << 0 << 1.0 << QPoint(140, 121);
    QTest::newRow("1024x768 at 100 %, a second copy")
        << 1.0 << QSize(1024, 768) << QSize(8, 34) << 1 << 1.0 << QPoint(164, 145);
    // Room for 31 places across and 43 down: a second copy goes back to the start of it.
    QTest::newRow("800x600 at 100 %") << 1.0 << QSize(800, 600) << QSize(8, 34) << 0 << 1.0 << QPoint(30, 42);
    QTest::newRow("800x600 at 100 %, a second copy")
        << 1.0 << QSize(800, 600) << QSize(8, 34) << 1 << 1.0 << QPoint(23, 23);
    QTest::newRow("800x600 at 100 %, a third copy")
        << 1.0 << QSize(800, 600) << QSize(8, 34) << 2 << 1.0 << QPoint(16, 4);
    // No room to spare: every copy where the first is.
    QTest::newRow("770x558 at 100 %, a second copy")
        << 1.0 << QSize(770, 558) << QSize(8, 34) << 1 << 1.0 << QPoint(0, 0);
    QTest::newRow("800x600 at 125 %") << 1.25 << QSize(800, 600) << QSize(8, 40) << 0 << 1.03 << QPoint(6, 19);
    QTest::newRow("1366x768 at 125 %") << 1.25 << QSize(1366, 768) << QSize(8, 40) << 0 << 1.25 << QPoint(140, 57);
    QTest::newRow("1920x1080 at 200 %") << 2.0 << QSize(1920, 1080) << QSize(10, 61) << 0 << 1.94 << QPoint(140, 0);
}

void tst_Screens::framedByThePlatform()
{
    QFETCH(double, desktop);
    QFETCH(QSize, screen);
    QFETCH(QSize, frame);
    QFETCH(int, earlierCopies);
    QFETCH(double, scale);
    QFETCH(QPoint, place);
    const tonavik::WindowFrame framed{frame, QSize(0, 0)};
    QCOMPARE(FittingScale(desktop, screen, framed), scale);
    // In logical pixels, as Qt gives the screen at the scale taken.
    const QRect area(QPoint(0, 0), (QSizeF(screen) / scale).toSize());
    const QPoint at = WindowPlace(area, area, scale, framed, earlierCopies);
    QCOMPARE(at, place);
    // The whole window in device pixels, frame included, on the screen.
    const QSizeF outer = QSizeF(ClientSize) * scale + QSizeF(frame);
    QVERIFY(at.x() >= 0 && at.y() >= 0);
    QVERIFY(at.x() * scale + outer.width() <= screen.width() + 0.5);
    QVERIFY(at.y() * scale + outer.height() <= screen.height() + 0.5);
}

void tst_Screens::wholeWindowAndItsButtons_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("scale");

    // Smaller screens take the desktop's scale as far as the window still fits.
    const QString perScreen = QStringLiteral("QT_SCREEN_SCALE_FACTORS");
    QTest::newRow("800x600") << "800x600" << QString() << QString() << 1.0;
    QTest::newRow("800x600 at 125 %") << "800x600" << perScreen << "1.25" << 1.03;
    QTest::newRow("800x600 at 150 %") << "800x600" << perScreen << "1.5" << 1.03;
    QTest::newRow("1024x768") << "1024x768" << QString() << QString() << 1.0;
    QTest::newRow("1024x768 at 125 %") << "1024x768" << perScreen << "1.25" << 1.25;
    // The width is the tighter limit here: 1024 / 770 = 1.329, while the height would allow 1.39.
    QTest::newRow("1024x768 at 150 %") << "1024x768" << perScreen << "1.5" << 1.32;
    QTest::newRow("1366x768") << "1366x768" << QString() << QString() << 1.0;
    QTest::newRow("1366x768 at 125 %") << "1366x768" << perScreen << "1.25" << 1.25;
    QTest::newRow("1366x768 at 150 %") << "1366x768" << perScreen << "1.5" << 1.39;
    // A factor that Qt applies by itself must end at the same limit as the per-screen one in the
    // row above.
    QTest::newRow("1366x768, Qt's own factor 1.5") << "1366x768"
                                                   << "QT_SCALE_FACTOR"
                                                   << "1.5" << 1.39;
    QTest::newRow("1920x1080 at 150 %") << "1920x1080" << perScreen << "1.5" << 1.5;
    // 144 dpi is 150 %, never rounded up to 200 %.
    QTest::newRow("1920x1080 at 144 dpi") << "1920x1080"
                                          << "Xft.dpi"
                                          << "144" << 1.5;
    QTest::newRow("3840x2160 at 200 %") << "3840x2160" << perScreen << "2" << 2.0;
}

void tst_Screens::wholeWindowAndItsButtons()
{
    QFETCH(QString, screen);
    QFETCH(double, scale);
    startProgram();
    if (QTest::currentTestFailed())
        return;
    const QString place = QStringLiteral("window %1x%2 at %3,%4")
                              .arg(m_window.width())
                              .arg(m_window.height())
                              .arg(m_window.x())
                              .arg(m_window.y());
    QVERIFY2(std::abs(m_window.width() - ClientSize.width() * scale) <= 1 &&
                 std::abs(m_window.height() - ClientSize.height() * scale) <= 1,
             qPrintable(place + QStringLiteral(", not at scale %1").arg(scale)));
    // With the frame a desktop would add, still inside the screen.
    const QStringList size = screen.split(QLatin1Char('x'));
    QVERIFY2(m_window.x() >= 0 && m_window.y() >= 0 &&
                 m_window.right() + 1 + NominalFrame.width() * m_scale <= size[0].toInt() &&
                 m_window.bottom() + 1 + NominalFrame.height() * m_scale <= size[1].toInt(),
             qPrintable(place + QStringLiteral(" leaves the screen")));

    const qint64 greeting = Sound(2000, 100, 220, 249).size();
    QVERIFY2(WaitUntil([&] { return m_sound->size() >= greeting; }, 20000), "the greeting did not sound");
    const QRect start(onScreen(StartButton.topLeft()), onScreen(StartButton.bottomRight()));
    const QImage before = m_program->screenshot().copy(start);
    const QPoint startMiddle = onScreen(StartButton.center());
    m_program->click(startMiddle.x(), startMiddle.y());
    QVERIFY2(WaitUntil([&] { return m_program->screenshot().copy(start) != before; }, 3000),
             "START did not give way to the lesson");

    // At 1000 mm, START's length, both strings sound 220 Hz.
    const QByteArray together = Sound(3000, 100, 220, 220);
    const QByteArray alone = Sound(1500, 100, 220, 220), pause = Sound(500, 0, 220, 220);
    const struct {
        QPoint button;
        QByteArray sound;
    } listening[] = {{ListenButton, together}, {SingleStringsButton, alone + pause + alone + pause + together}};
    for (const auto& [button, sound] : listening) {
        const qint64 until = m_sound->size() + sound.size();
        const qint64 from = m_sound->size();
        const QPoint at = onScreen(button);
        m_program->click(at.x(), at.y());
        QVERIFY2(WaitUntil([&] { return m_sound->size() >= until; }, 20000),
                 qPrintable(QStringLiteral("the button at %1,%2 played nothing").arg(at.x()).arg(at.y())));
        const QString difference = Difference(m_sound->bytes().mid(from), sound);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
    qInfo("%s: %s, scale %.2f", qPrintable(QTest::currentDataTag()), qPrintable(place), m_scale);
}

void tst_Screens::linesAlike_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::newRow("125 %") << "1366x768"
                           << "QT_SCREEN_SCALE_FACTORS"
                           << "1.25";
    QTest::newRow("150 %") << "1920x1080"
                           << "QT_SCREEN_SCALE_FACTORS"
                           << "1.5";
    QTest::newRow("Qt's own factor 1.5") << "1920x1080"
                                         << "QT_SCALE_FACTOR"
                                         << "1.5";
    QTest::newRow("139 %") << "1366x768"
                           << "QT_SCALE_FACTOR"
                           << "1.5";
    QTest::newRow("132 %") << "1024x768"
                           << "QT_SCREEN_SCALE_FACTORS"
                           << "1.5";
}

// Lines look alike at a fractional scale: the curves of a vibrating string are equally thick, bars
// of one width keep all four outlines, as thick as the others', and as wide as the others, and the
// readouts keep all four lines of their bevels.
void tst_Screens::linesAlike()
{
    startProgram();
    if (QTest::currentTestFailed())
        return;
    // The greeting's fan: every curve as thick as the next.
    const qint64 greeting = Sound(2000, 100, 220, 249).size();
    QVERIFY2(WaitUntil([&] { return m_sound->size() >= 8000; }, 20000), "the greeting did not sound");
    const QImage fan = m_program->screenshot();
    QVERIFY2(m_sound->size() < greeting, "the picture came after the greeting");
    for (int shift : {-50, 0, 50}) {
        const QPoint middle = UpperMiddle + QPoint(shift, 0);
        const QPoint above = onScreen(middle - QPoint(0, 16));
        const auto curves = inkRuns(fan, above, {0, 1}, onScreen(middle + QPoint(0, 16)).y() - above.y() + 1,
                                    [](QRgb pixel) { return pixel == qRgb(128, 128, 128); });
        QStringList thickness;
        for (const auto& curve : curves)
            thickness << QString::number(curve.second);
        QVERIFY2(
            curves.size() >= 5 && thickness.count(thickness.first()) == thickness.size(),
            qPrintable(
                QStringLiteral("curves %1 px thick at x %2").arg(thickness.join(QLatin1Char(' '))).arg(middle.x())));
    }

    QVERIFY2(WaitUntil([&] { return m_sound->size() >= greeting; }, 20000), "the greeting did not end");
    const QPoint start = onScreen(StartButton.center());
    m_program->click(start.x(), start.y());
    const QPoint view = onScreen(SpectrumView);
    m_program->click(view.x(), view.y());
    const QPoint firstBar = onScreen({BarLefts[0] + BarWidth / 2, BarBottom - 2});
    QVERIFY2(WaitUntil([&] { return m_program->screenshot().pixel(firstBar) == qRgb(255, 255, 255); }, 5000),
             "no spectrum bars");
    const QImage shot = m_program->screenshot();

    QString first;
    for (int k = 0; k < 5; ++k) {
        // Across the bar's middle, and down its middle.
        const int y = onScreen({0, BarBottom - BarHeights[k] / 2}).y();
        const int x = onScreen({BarLefts[k] + BarWidth / 2, 0}).x();
        const int left = onScreen({BarLefts[k] - 3, 0}).x(), top = onScreen({0, BarBottom - BarHeights[k] - 3}).y();
        const auto across =
            inkRuns(shot, {left, y}, {1, 0}, onScreen({BarLefts[k] + BarWidth + 2, 0}).x() - left + 1, isBlack);
        const auto down = inkRuns(shot, {x, top}, {0, 1}, onScreen({0, BarBottom - 2}).y() - top + 1, isBlack);
        QVERIFY2(across.size() == 2 && !down.isEmpty(),
                 qPrintable(QStringLiteral("bar %1 has %2 side outlines").arg(k + 1).arg(across.size())));
        const QString look = QStringLiteral("outlines %1 and %2 px, %3 px wide, top %4 px")
                                 .arg(across[0].second)
                                 .arg(across[1].second)
                                 .arg(across[1].first + across[1].second - across[0].first)
                                 .arg(down[0].second);
        if (k == 0)
            first = look;
        QVERIFY2(look == first, qPrintable(QStringLiteral("bar %1: %2; bar 1: %3").arg(k + 1).arg(look, first)));
        QVERIFY2(across[0].second == across[1].second && across[0].second == down[0].second,
                 qPrintable(QStringLiteral("bar %1: %2").arg(k + 1).arg(look)));
    }

    QStringList bevels;
    for (const auto& [name, place] : Readouts)
        if (const QStringList faults = bevelFaults(shot, m_scale, place, BevelLight, BevelDark); !faults.isEmpty())
            bevels << QStringLiteral("%1: %2").arg(QLatin1String(name), faults.join(QStringLiteral(", ")));
    QVERIFY2(bevels.isEmpty(), qPrintable(bevels.join(QStringLiteral("; "))));
}

// Every scale a browser or a desktop may land on, in steps of 1 %: each an offscreen window of its
// own, as Qt takes its scale once per program, a few at a time.
void tst_Screens::bevelsWholeAtEveryScale()
{
    QStringList faults;
    QList<int> percents;
    for (int percent = 50; percent <= 300; ++percent)
        percents << percent;
    const int atOnce = std::clamp(QThread::idealThreadCount() / 2, 1, 6);
    for (qsizetype first = 0; first < percents.size(); first += atOnce) {
        std::vector<std::unique_ptr<QProcess>> probes;
        for (qsizetype i = first; i < std::min(first + atOnce, percents.size()); ++i) {
            auto probe = std::make_unique<QProcess>();
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            const QString scale = QString::number(percents[i] / 100.0);
            environment.insert(QStringLiteral("QT_SCALE_FACTOR"), percents[i] >= 100 ? scale : QStringLiteral("1"));
            environment.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
            probe->setProcessEnvironment(environment);
            probe->start(QCoreApplication::applicationFilePath(), {QLatin1String(BevelProbe), scale});
            probes.push_back(std::move(probe));
        }
        for (qsizetype i = 0; i < qsizetype(probes.size()); ++i) {
            QProcess& probe = *probes[i];
            const QString scale = QStringLiteral("%1 %").arg(percents[first + i]);
            if (!probe.waitForFinished(60000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
                faults << scale + QStringLiteral(": no window (%1)")
                                      .arg(QString::fromLocal8Bit(probe.readAllStandardError()));
                continue;
            }
            QStringList seen;
            for (const QString& line :
                 QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                seen << line.section(QLatin1Char(':'), 0, 0);
                if (!line.endsWith(QLatin1String(": ")))
                    faults << scale + QStringLiteral(" ") + line;
            }
            for (const auto& readout : Readouts)
                if (!seen.contains(QLatin1String(readout.name)))
                    faults << scale + QStringLiteral(": %1 not seen").arg(QLatin1String(readout.name));
        }
    }
    // QtTest shortens a long message: one warning per fault, the count in the failure.
    for (const QString& fault : faults)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
}

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], BevelProbe) == 0)
        return probeBevels(argc, argv, QByteArray(argv[2]).toDouble());
    QCoreApplication app(argc, argv);
    tst_Screens test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_screens.moc"
