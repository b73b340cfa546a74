// SPDX-License-Identifier: GPL-3.0-or-later
// What a Windows user gets, under Wine: the installer run silently in a fresh prefix that has none
// of this machine's fonts, the installed program started on its own X server with its sound going
// through Wine's ALSA driver into a captured default device, its window held against the Linux
// window, then the silent uninstaller; and the MSI installed and removed as IT deploys it.
#include "captured_sound.h"
#include "desktop.h"

#include "app/language.h"
#include "support/form_fixture.h"
#include "support/named_controls.h"

#include <QDir>
#include <QDirIterator>
#include <QPlainTextEdit>
#include <QRegion>
#include <QTest>

#include <memory>

using namespace tonavik::test;

namespace {

const QSize Client(762, 524);
const QPoint StartButton(312, 484);
const QPoint ListenButton(348, 460);
const QPoint SingleStringsButton(348, 492);
const QString InstallFolder = QStringLiteral("drive_c/Program Files/Tonavik");
const QString StartMenuEntry = QStringLiteral("drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tonavik.lnk");
const QString UninstallKey = QStringLiteral("HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tonavik");

// A Wine prefix of its own; its wineserver ends a moment after the last of its programs.
class Wine {
public:
    explicit Wine(QProcessEnvironment environment)
    {
        QFile fonts(m_dir.filePath(QStringLiteral("fonts.conf")));
        m_ready = m_dir.isValid() && fonts.open(QIODevice::WriteOnly) && fonts.write("<fontconfig></fontconfig>\n") > 0;
        fonts.close();
        environment.insert(QStringLiteral("WINEPREFIX"), prefix());
        environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
        environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
        // A bare Windows: none of this machine's faces, neither copied in nor found later.
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), fonts.fileName());
        m_environment = environment;
        // Debian's 64-bit Wine lacks the 32-bit half that wineboot also sets up: the 64-bit prefix is
        // whole all the same.
        run(QStringLiteral("wine"), {QStringLiteral("wineboot"), QStringLiteral("-i")}, 120000);
        m_ready = m_ready && QFile::exists(path(QStringLiteral("drive_c/windows/system32/kernel32.dll"))) &&
                  wine({QStringLiteral("reg"), QStringLiteral("add"), QStringLiteral("HKCU\\Software\\Wine\\Drivers"),
                        QStringLiteral("/v"), QStringLiteral("Audio"), QStringLiteral("/d"), QStringLiteral("alsa"),
                        QStringLiteral("/f")});
    }
    ~Wine() { run(QStringLiteral("wineserver"), {QStringLiteral("-k")}); }

    bool isReady() const { return m_ready; }
    QString prefix() const { return m_dir.filePath(QStringLiteral("prefix")); }
    QString path(const QString& inPrefix) const { return prefix() + QLatin1Char('/') + inPrefix; }
    QProcessEnvironment environment() const { return m_environment; }

    bool run(const QString& program, const QStringList& arguments, int timeoutMs = 60000) const
    {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(program, arguments);
        const bool done = process.waitForFinished(timeoutMs);
        if (!done)
            process.kill();
        return done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
    bool wine(const QStringList& arguments, int timeoutMs = 60000) const
    {
        return run(QStringLiteral("wine"), arguments, timeoutMs);
    }
    // Until every Windows process of the prefix has ended, as an installer's helpers do.
    bool settle() const { return run(QStringLiteral("wineserver"), {QStringLiteral("-w")}, 120000); }
    bool hasKey(const QString& key) const { return wine({QStringLiteral("reg"), QStringLiteral("query"), key}); }

    // Every file and folder of drive C but the temporary ones.
    QStringList files() const
    {
        QStringList list;
        const QDir drive(path(QStringLiteral("drive_c")));
        QDirIterator it(drive.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = drive.relativeFilePath(it.next());
            if (!name.contains(QLatin1String("/Temp")) && !name.startsWith(QLatin1String("windows/temp")))
                list << name;
        }
        list.sort();
        return list;
    }

private:
    QTemporaryDir m_dir;
    QProcessEnvironment m_environment;
    bool m_ready = false;
};

// What a run left on drive C, or took away: empty where the lists agree.
QString changes(const QStringList& before, const QStringList& after)
{
    QStringList lines;
    for (const QString& name : after)
        if (!before.contains(name))
            lines << QStringLiteral("left: ") + name;
    for (const QString& name : before)
        if (!after.contains(name))
            lines << QStringLiteral("gone: ") + name;
    return lines.join(QLatin1Char('\n'));
}

QProcessEnvironment inLanguage(QProcessEnvironment environment, bool english)
{
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), english ? QStringLiteral("en_US.UTF-8") : QStringLiteral("da_DK.UTF-8"));
    return environment;
}

// The window's client area in a screenshot of its X window: Wine draws its own frame where no
// window manager does. The offset where most pixels agree with the Linux window.
QPoint clientOrigin(const QImage& shot, const QImage& linux)
{
    QPoint best;
    qint64 bestSame = -1;
    for (int dy = 0; dy + Client.height() <= shot.height() && dy <= 40; ++dy)
        for (int dx = 0; dx + Client.width() <= shot.width() && dx <= 12; ++dx) {
            qint64 same = 0;
            for (int y = 0; y < Client.height(); y += 4)
                for (int x = 0; x < Client.width(); x += 4)
                    same += shot.pixel(dx + x, dy + y) == linux.pixel(x, y);
            if (same > bestSame) {
                bestSame = same;
                best = QPoint(dx, dy);
            }
        }
    return best;
}

// Where the window shows text: each control's text, by its own font's measure.
QRegion textAreas(bool english)
{
    UseLanguage(english ? QStringLiteral("en") : QString());
    FormFixture f(false);
    f.finishGreeting();
    QRegion region;
    for (const auto& [name, w] : NamedControls(f.form())) {
        if (!w->isVisibleTo(&f.form()))
            continue;
        const QRect box(w->mapTo(&f.form(), QPoint(0, 0)), w->size());
        if (qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
            region += box;
        else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty())
            region += box.adjusted(2, 2, -2, -2);
    }
    UseLanguage(QString());
    return region;
}

} // namespace

class tst_WindowsSetup : public QObject {
    Q_OBJECT
private slots:
    void installedProgram_data();
    void installedProgram();
    void msi();
};

void tst_WindowsSetup::installedProgram_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Danish") << false;
    QTest::newRow("English") << true;
}

void tst_WindowsSetup::installedProgram()
{
    QFETCH(bool, english);
    XServer x;
    QVERIFY2(x.isReady(), qPrintable(x.errorString()));

    // The Linux window first, on the same server, for what the Windows one must look like.
    QImage linux;
    {
        CapturedSound sound;
        QVERIFY2(sound.isReady(), qPrintable(sound.errorString()));
        RunningProgram program(x, QStringLiteral(TONAVIK_BINARY_DIR "/tonavik"),
                               inLanguage(sound.environment(), english));
        QVERIFY2(program.window(), "the Linux program showed no window");
        QVERIFY(WaitUntil([&] { return sound.size() >= Sound(2000, 100, 220, 249).size(); }, 20000));
        QTest::qWait(1000);
        linux = program.screenshot();
    }

    // Wine's ALSA driver opens the device in the image's own format: 8-bit bytes, as made.
    CapturedSound sound;
    QVERIFY2(sound.isReady(), qPrintable(sound.errorString()));
    auto environment = inLanguage(sound.environment(), english);
    environment.insert(QStringLiteral("DISPLAY"), x.display());
    auto heard = [&] { return qint64(sound.raw().size()); };

    Wine wine(environment);
    QVERIFY2(wine.isReady(), "no Wine prefix");
    const QStringList before = wine.files();
    QVERIFY(wine.wine({QStringLiteral(TONAVIK_WINDOWS_SETUP), QStringLiteral("/S")}, 120000));
    QVERIFY(wine.settle());
    QVERIFY(QFile::exists(wine.path(InstallFolder + QStringLiteral("/tonavik.exe"))));
    QVERIFY(QFile::exists(wine.path(StartMenuEntry)));

    QProcess program;
    program.setProcessEnvironment(wine.environment());
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    OwnProcessGroup(program);
    program.start(QStringLiteral("wine"), {QStringLiteral("C:\\Program Files\\Tonavik\\tonavik.exe")});
    bool found = false;
    const QByteArray id = x.run(QStringLiteral("xdotool"),
                                {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--name"), QStringLiteral("^Tonavik$")},
                                60000, &found);
    QVERIFY2(found, "the installed program showed no window captioned Tonavik");
    const QString window = QString::fromLatin1(id.split('\n').value(0).trimmed());
    auto shot = [&] {
        return ImageFromXwd(x.run(QStringLiteral("xwd"), {QStringLiteral("-id"), window, QStringLiteral("-silent")}));
    };
    auto click = [&](const QPoint& at, const QImage& whole) {
        const QPoint origin = clientOrigin(whole, linux);
        x.run(QStringLiteral("xdotool"),
              {QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(origin.x() + at.x()),
               QString::number(origin.y() + at.y()), QStringLiteral("click"), QStringLiteral("1")});
    };

    // The greeting, byte for byte.
    const QByteArray greeting = Sound(2000, 100, 220, 249);
    QVERIFY2(WaitUntil([&] { return heard() >= greeting.size(); }, 30000), "the greeting did not reach the device");
    QTest::qWait(1000);
    QString difference = Difference(sound.raw(), greeting);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // The window, against the Linux one: the same but for the drawing of text.
    const QImage whole = shot();
    const QImage windows = whole.copy(QRect(clientOrigin(whole, linux), Client));
    // Kept beside the test for a look.
    const QString language = english ? QStringLiteral("en") : QStringLiteral("da");
    windows.save(QStringLiteral("window-wine-%1.png").arg(language));
    linux.save(QStringLiteral("window-linux-%1.png").arg(language));
    const QRegion texts = textAreas(english);
    qint64 same = 0;
    QStringList outside;
    for (int y = 0; y < Client.height(); ++y)
        for (int x0 = 0; x0 < Client.width(); ++x0) {
            if (windows.pixel(x0, y) == linux.pixel(x0, y))
                ++same;
            else if (!texts.contains(QPoint(x0, y)) && outside.size() < 10)
                outside << QStringLiteral("(%1, %2)").arg(x0).arg(y);
        }
    const double share = double(same) / (Client.width() * Client.height());
    qInfo("%.1f %% of the pixels as on Linux", 100 * share);
    QVERIFY2(share >= 0.93, qPrintable(QStringLiteral("%1 % of the pixels as on Linux").arg(100 * share, 0, 'f', 1)));
    QVERIFY2(outside.isEmpty(), qPrintable(QStringLiteral("differences outside the texts at ") + outside.join(", ")));

    // START, then both listening buttons, each sound byte for byte.
    click(StartButton, whole);
    QTest::qWait(1500);
    const QByteArray together = Sound(3000, 100, 220, 220);
    const QByteArray single = Sound(1500, 100, 220, 220) + Sound(500, 0, 220, 220) + Sound(1500, 100, 220, 220) +
                              Sound(500, 0, 220, 220) + together;
    const qint64 start = heard();
    click(ListenButton, whole);
    QVERIFY(WaitUntil([&] { return heard() >= start + together.size(); }, 30000));
    QTest::qWait(1000);
    click(SingleStringsButton, whole);
    QVERIFY(WaitUntil([&] { return heard() >= start + together.size() + single.size(); }, 40000));
    QTest::qWait(1000);
    difference = Difference(sound.raw().mid(start), together + single);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    StopGroup(program);
    wine.wine({QStringLiteral("taskkill"), QStringLiteral("/f"), QStringLiteral("/im"), QStringLiteral("tonavik.exe")});
    QVERIFY(wine.settle());

    // The silent uninstaller takes everything away again.
    QVERIFY(wine.wine({QStringLiteral("C:\\Program Files\\Tonavik\\uninstall.exe"), QStringLiteral("/S")}, 120000));
    QVERIFY(wine.settle());
    const QString changed = changes(before, wine.files());
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
    QVERIFY(!wine.hasKey(UninstallKey));
}

void tst_WindowsSetup::msi()
{
    Wine wine(QProcessEnvironment::systemEnvironment());
    QVERIFY2(wine.isReady(), "no Wine prefix");
    QStringList before = wine.files();
    QVERIFY(wine.wine(
        {QStringLiteral("msiexec"), QStringLiteral("/i"), QStringLiteral(TONAVIK_WINDOWS_MSI), QStringLiteral("/qn")},
        120000));
    QVERIFY(wine.settle());
    QVERIFY(QFile::exists(wine.path(InstallFolder + QStringLiteral("/tonavik.exe"))));
    QVERIFY(QFile::exists(wine.path(InstallFolder + QStringLiteral("/platforms/qwindows.dll"))));
    // Wine's msiexec may put a machine's shortcut in the user's Start menu.
    QVERIFY2(wine.files().filter(QStringLiteral("Start Menu/Programs/Tonavik.lnk")).size() == 1,
             qPrintable(wine.files().filter(QStringLiteral(".lnk")).join(QLatin1Char('\n'))));
    QVERIFY(wine.wine(
        {QStringLiteral("msiexec"), QStringLiteral("/x"), QStringLiteral(TONAVIK_WINDOWS_MSI), QStringLiteral("/qn")},
        120000));
    QVERIFY(wine.settle());
    // Wine's msiexec makes the folder of Windows' installer cache on first use, where Windows has it
    // from the start; anything left inside it still counts.
    const QString cache = QStringLiteral("windows/Installer");
    QStringList after = wine.files();
    after.removeOne(cache);
    before.removeOne(cache);
    const QString changed = changes(before, after);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

QTEST_MAIN(tst_WindowsSetup)
#include "tst_windows_setup.moc"
