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
#include <QRegularExpression>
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
const QString AppsKey = QStringLiteral("HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall");
const QString MsiKey = QStringLiteral("HKLM\\Software\\Tonavik");
const QString InstalledProgram = QStringLiteral("C:\\Program Files\\Tonavik\\tonavik.exe");
// The codes deployment tools act on.
constexpr int Done = 0;
constexpr int TryAgainLater = 1618;
constexpr int NewerInstalled = 1638;
constexpr int Failed = 1603;

// A file of this machine as a Windows program names it.
QString OnDriveZ(const QString& path)
{
    return QStringLiteral("Z:") + QString(path).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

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
    void setDisplay(const QString& display) { m_environment.insert(QStringLiteral("DISPLAY"), display); }

    // What a program of the prefix writes, or nothing after a failure.
    QByteArray output(const QStringList& arguments, int timeoutMs = 60000) const
    {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(QStringLiteral("wine"), arguments);
        if (!process.waitForFinished(timeoutMs)) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        return process.readAllStandardOutput();
    }
    // A value under a key, as reg prints it, or a null string.
    QString value(const QString& key, const QString& name) const
    {
        const QString text = QString::fromLocal8Bit(
            output({QStringLiteral("reg"), QStringLiteral("query"), key, QStringLiteral("/v"), name}));
        const QRegularExpressionMatch match =
            QRegularExpression(
                QStringLiteral("\\s%1\\s+REG_\\w+\\s+(.*?)\\r?\\n").arg(QRegularExpression::escape(name)))
                .match(text);
        return match.hasMatch() ? match.captured(1) : QString();
    }
    // The full exit code of a Windows command line as it stands, which Wine's own exit status cuts
    // to 8 bits and whose bare blanks (_?=C:\Program Files\...) Wine would quote: run by cmd, which
    // waits for it; -1 where it did not end. Then, unless the program runs, until every process it
    // started has ended too.
    int exitCode(const QString& commandLine, bool programRuns = false, int timeoutMs = 180000) const
    {
        QFile batch(path(QStringLiteral("drive_c/windows/temp/tonavik-run.bat")));
        if (!batch.open(QIODevice::WriteOnly))
            return -1;
        batch.write(
            (QStringLiteral("@start \"\" /wait ") + commandLine + QStringLiteral("\r\n@echo exit %ERRORLEVEL%\r\n"))
                .toUtf8());
        batch.close();
        const QString text = QString::fromLocal8Bit(
            output({QStringLiteral("cmd"), QStringLiteral("/c"), QStringLiteral("C:\\windows\\temp\\tonavik-run.bat")},
                   timeoutMs));
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("exit (-?\\d+)")).match(text);
        return match.hasMatch() && (programRuns || settle()) ? match.captured(1).toInt() : -1;
    }
    // How many entries Apps lists as Tonavik.
    int appsEntries() const
    {
        const QString text = QString::fromLocal8Bit(
            output({QStringLiteral("reg"), QStringLiteral("query"), AppsKey, QStringLiteral("/s")}));
        return int(text.count(QRegularExpression(QStringLiteral("\\sDisplayName\\s+REG_SZ\\s+Tonavik\\r?\\n"))));
    }
    // Every file of a folder of drive C with its size and time: what an install changed.
    QStringList fileStates(const QString& folder) const
    {
        QStringList list;
        QDirIterator it(path(folder), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo file(it.next());
            list << QStringLiteral("%1 %2 %3")
                        .arg(file.filePath())
                        .arg(file.size())
                        .arg(file.lastModified().toMSecsSinceEpoch());
        }
        list.sort();
        return list;
    }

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

// What a Windows file says it is: the strings of its version resource, the text of its manifest.
QString VersionStrings(const QString& file)
{
    QProcess wrestool;
    wrestool.start(QStringLiteral("wrestool"),
                   {QStringLiteral("-x"), QStringLiteral("--raw"), QStringLiteral("--type=16"), file});
    wrestool.waitForFinished();
    const QByteArray raw = wrestool.readAllStandardOutput();
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(raw.constData()), raw.size() / 2);
}

bool Says(const QString& strings, const QString& name, const QString& value)
{
    return strings.contains(QRegularExpression(name + QStringLiteral("\\x{0}+") + QRegularExpression::escape(value) +
                                               QStringLiteral("\\x{0}")));
}

QString Manifest(const QString& file)
{
    QProcess wrestool;
    wrestool.start(QStringLiteral("wrestool"),
                   {QStringLiteral("-x"), QStringLiteral("--raw"), QStringLiteral("--type=24"), file});
    wrestool.waitForFinished();
    return QString::fromUtf8(wrestool.readAllStandardOutput());
}

// The installed program's windows on an X server, each as Wine maps its client area there.
QList<QRect> ProgramWindows(const XServer& x)
{
    QList<QRect> windows;
    const QByteArray ids = x.run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                             QStringLiteral("--name"), QStringLiteral("^Tonavik$")});
    for (const QByteArray& id : ids.split('\n')) {
        if (id.trimmed().isEmpty())
            continue;
        QHash<QByteArray, int> geometry;
        const QByteArray shell =
            x.run(QStringLiteral("xdotool"),
                  {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::fromLatin1(id.trimmed())});
        for (const QByteArray& line : shell.split('\n'))
            if (const int equals = line.indexOf('='); equals > 0)
                geometry[line.left(equals)] = line.mid(equals + 1).toInt();
        windows << QRect(geometry.value("X"), geometry.value("Y"), geometry.value("WIDTH"), geometry.value("HEIGHT"));
    }
    return windows;
}

class tst_WindowsSetup : public QObject {
    Q_OBJECT
private slots:
    void installedProgram_data();
    void installedProgram();
    void msi();
    void deployment();
    void windowOnEveryScreen_data();
    void windowOnEveryScreen();
    void cleanupTestCase() { m_wine.reset(); }

private:
    // The one prefix of the deployment's rows, made by the first of them.
    Wine& deploymentPrefix(const XServer& x);
    // Starts the installed program and waits until this many of its windows show.
    bool startProgram(const XServer& x, int windows);

    std::unique_ptr<Wine> m_wine;
    std::vector<std::unique_ptr<QProcess>> m_programs;
};

Wine& tst_WindowsSetup::deploymentPrefix(const XServer& x)
{
    if (!m_wine)
        m_wine = std::make_unique<Wine>(QProcessEnvironment::systemEnvironment());
    m_wine->setDisplay(x.display());
    return *m_wine;
}

bool tst_WindowsSetup::startProgram(const XServer& x, int windows)
{
    auto& program = m_programs.emplace_back(std::make_unique<QProcess>());
    program->setProcessEnvironment(m_wine->environment());
    program->setStandardOutputFile(QProcess::nullDevice());
    program->setStandardErrorFile(QProcess::nullDevice());
    program->start(QStringLiteral("wine"), {InstalledProgram});
    // The window shows once the greeting has been drawn; that it has settled where it stays, a
    // moment later.
    const bool shown = WaitUntil([&] { return ProgramWindows(x).size() >= windows; }, 60000, 250);
    QTest::qWait(1000);
    return shown;
}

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

void tst_WindowsSetup::deployment()
{
    XServer x;
    QVERIFY2(x.isReady(), qPrintable(x.errorString()));
    Wine& wine = deploymentPrefix(x);
    QVERIFY2(wine.isReady(), "no Wine prefix");
    QStringList before = wine.files();
    const QString setup = OnDriveZ(QStringLiteral(TONAVIK_WINDOWS_SETUP));
    const QString msi = OnDriveZ(QStringLiteral(TONAVIK_WINDOWS_MSI));
    const QString rebuilt = OnDriveZ(QStringLiteral(TONAVIK_WINDOWS_REBUILT_MSI));
    QCOMPARE(wine.exitCode(setup + QStringLiteral(" /S")), Done);

    // What the files say they are, as Explorer and inventory tools read them.
    const QString exe = wine.path(InstallFolder + QStringLiteral("/tonavik.exe"));
    const QString strings = VersionStrings(exe);
    QVERIFY2(Says(strings, QStringLiteral("CompanyName"), QStringLiteral(TONAVIK_PUBLISHER)), qPrintable(strings));
    QVERIFY(Says(strings, QStringLiteral("FileDescription"), QStringLiteral("Tonavik")));
    QVERIFY(Says(strings, QStringLiteral("ProductName"), QStringLiteral("Tonavik")));
    QVERIFY(Says(strings, QStringLiteral("ProductVersion"), QStringLiteral(TONAVIK_VERSION)));
    QVERIFY(Says(strings, QStringLiteral("FileVersion"), QStringLiteral(TONAVIK_VERSION)));
    QVERIFY(Says(strings, QStringLiteral("LegalCopyright"), QStringLiteral(TONAVIK_COPYRIGHT)));
    const QString manifest = Manifest(exe);
    QVERIFY2(manifest.contains(QStringLiteral("<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>")),
             qPrintable(manifest));
    QVERIFY(manifest.contains(QStringLiteral("level=\"asInvoker\"")));
    QVERIFY(manifest.contains(QStringLiteral(">PerMonitorV2<")));
    const QString setupStrings = VersionStrings(QStringLiteral(TONAVIK_WINDOWS_SETUP));
    QVERIFY2(Says(setupStrings, QStringLiteral("CompanyName"), QStringLiteral(TONAVIK_PUBLISHER)),
             qPrintable(setupStrings));
    QVERIFY(Says(setupStrings, QStringLiteral("LegalCopyright"), QStringLiteral(TONAVIK_COPYRIGHT)));
    QVERIFY(Says(setupStrings, QStringLiteral("ProductVersion"), QStringLiteral(TONAVIK_VERSION)));
    QCOMPARE(wine.value(UninstallKey, QStringLiteral("Publisher")), QStringLiteral(TONAVIK_PUBLISHER));
    QCOMPARE(wine.value(UninstallKey, QStringLiteral("InstallLocation")), QStringLiteral("C:\\Program Files\\Tonavik"));
    QVERIFY(wine.value(UninstallKey, QStringLiteral("EstimatedSize")).startsWith(QStringLiteral("0x")));

    // With Tonavik running, neither the setup nor the uninstaller changes anything: they ask the
    // tool to try again later.
    QVERIFY2(startProgram(x, 1), "the installed program showed no window");
    const QStringList installed = wine.fileStates(InstallFolder);
    QCOMPARE(wine.exitCode(setup + QStringLiteral(" /S"), true), TryAgainLater);
    const QString quietUninstall = wine.value(UninstallKey, QStringLiteral("QuietUninstallString"));
    QCOMPARE(quietUninstall,
             QStringLiteral("\"C:\\Program Files\\Tonavik\\uninstall.exe\" /S _?=C:\\Program Files\\Tonavik"));
    QCOMPARE(wine.exitCode(quietUninstall, true), TryAgainLater);
    QCOMPARE(wine.fileStates(InstallFolder), installed);
    QCOMPARE(wine.value(UninstallKey, QStringLiteral("DisplayVersion")), QStringLiteral(TONAVIK_VERSION));
    QVERIFY(QFile::exists(wine.path(StartMenuEntry)));

    // A second copy does not hide the first.
    QVERIFY2(startProgram(x, 2), "the second copy showed no window");
    const QList<QRect> windows = ProgramWindows(x);
    QCOMPARE(windows.size(), 2);
    QVERIFY2(windows[0].topLeft() != windows[1].topLeft(), "both copies at the same place");
    wine.wine({QStringLiteral("taskkill"), QStringLiteral("/f"), QStringLiteral("/im"), QStringLiteral("tonavik.exe")});
    for (auto& program : m_programs)
        program->waitForFinished(20000);
    m_programs.clear();
    QVERIFY(wine.settle());

    // An older version does not go over a newer one unless asked to.
    QVERIFY(wine.wine({QStringLiteral("reg"), QStringLiteral("add"), UninstallKey, QStringLiteral("/v"),
                       QStringLiteral("DisplayVersion"), QStringLiteral("/d"), QStringLiteral("99.0"),
                       QStringLiteral("/f")}));
    QCOMPARE(wine.exitCode(setup + QStringLiteral(" /S")), NewerInstalled);
    QCOMPARE(wine.value(UninstallKey, QStringLiteral("DisplayVersion")), QStringLiteral("99.0"));
    QCOMPARE(wine.exitCode(setup + QStringLiteral(" /S /ALLOWDOWNGRADE")), Done);
    QCOMPARE(wine.value(UninstallKey, QStringLiteral("DisplayVersion")), QStringLiteral(TONAVIK_VERSION));

    // The MSI does not go over the setup's install, and its log says why: Windows' with the launch
    // condition's text, Wine's with what the condition found.
    QCOMPARE(
        wine.exitCode(QStringLiteral("msiexec /i ") + msi + QStringLiteral(" /qn /l*v C:\\windows\\temp\\msi.log")),
        Failed);
    QFile log(wine.path(QStringLiteral("drive_c/windows/temp/msi.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray logged = log.readAll();
    QVERIFY2(logged.contains("TONAVIK_SETUP_INSTALL = \"C:\\Program Files\\Tonavik\\uninstall.exe"),
             logged.right(3000).constData());
    QVERIFY(logged.contains("LaunchConditions"));
    QCOMPARE(wine.appsEntries(), 1);

    // The quiet uninstall returns once the files, the key and the shortcut are gone; the uninstaller
    // itself, where it could not move aside, goes with its folder at the restart, which for Wine is
    // its next start.
    QCOMPARE(wine.exitCode(quietUninstall), Done);
    const QStringList left = QDir(wine.path(InstallFolder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QVERIFY2(left.isEmpty() || left == QStringList{QStringLiteral("uninstall.exe")}, qPrintable(left.join(", ")));
    QVERIFY(!QFile::exists(wine.path(StartMenuEntry)));
    QVERIFY(!wine.hasKey(UninstallKey));
    QVERIFY(!QFileInfo::exists(wine.path(InstallFolder)));

    // The MSI and then the setup: the setup takes the MSI's install away first.
    QCOMPARE(wine.exitCode(QStringLiteral("msiexec /i ") + msi + QStringLiteral(" /qn")), Done);
    QCOMPARE(wine.appsEntries(), 1);
    QCOMPARE(wine.exitCode(setup + QStringLiteral(" /S")), Done);
    QCOMPARE(wine.appsEntries(), 1);
    QVERIFY(wine.hasKey(UninstallKey));
    QVERIFY(!wine.hasKey(MsiKey));
    QCOMPARE(wine.exitCode(quietUninstall), Done);
    QCOMPARE(wine.appsEntries(), 0);

    // A rebuilt MSI of the same version replaces the first, which says where it is installed.
    QCOMPARE(wine.exitCode(QStringLiteral("msiexec /i ") + msi + QStringLiteral(" /qn")), Done);
    const QString productCode = wine.value(MsiKey, QStringLiteral("ProductCode"));
    QCOMPARE(wine.value(AppsKey + QLatin1Char('\\') + productCode, QStringLiteral("InstallLocation")),
             QStringLiteral("C:\\Program Files\\Tonavik\\"));
    QCOMPARE(wine.value(AppsKey + QLatin1Char('\\') + productCode, QStringLiteral("Publisher")),
             QStringLiteral(TONAVIK_PUBLISHER));
    QCOMPARE(wine.exitCode(QStringLiteral("msiexec /i ") + rebuilt + QStringLiteral(" /qn")), Done);
    QCOMPARE(wine.appsEntries(), 1);
    QVERIFY(wine.value(MsiKey, QStringLiteral("ProductCode")) != productCode);
    QCOMPARE(wine.exitCode(QStringLiteral("msiexec /x ") + rebuilt + QStringLiteral(" /qn")), Done);
    QCOMPARE(wine.appsEntries(), 0);
    // As in msi(): the installer cache folder is Windows' own.
    QStringList after = wine.files();
    after.removeOne(QStringLiteral("windows/Installer"));
    before.removeOne(QStringLiteral("windows/Installer"));
    const QString changed = changes(before, after);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
    // Left installed for the screens.
    QCOMPARE(wine.exitCode(setup + QStringLiteral(" /S")), Done);
}

// The README's screens, and 200 % on a full-HD screen, as Windows' display settings give them.
void tst_WindowsSetup::windowOnEveryScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("dpi");
    for (const auto& [screen, dpi] : std::initializer_list<std::pair<const char*, int>>{{"800x600", 96},
                                                                                        {"800x600", 120},
                                                                                        {"800x600", 144},
                                                                                        {"1024x768", 96},
                                                                                        {"1024x768", 120},
                                                                                        {"1024x768", 144},
                                                                                        {"1366x768", 120},
                                                                                        {"1366x768", 144},
                                                                                        {"1920x1080", 144},
                                                                                        {"1920x1080", 192},
                                                                                        {"3840x2160", 192}})
        QTest::addRow("%s at %d %%", screen, dpi * 100 / 96) << QString::fromLatin1(screen) << dpi;
}

void tst_WindowsSetup::windowOnEveryScreen()
{
    QFETCH(QString, screen);
    QFETCH(int, dpi);
    XServer x(screen);
    QVERIFY2(x.isReady(), qPrintable(x.errorString()));
    Wine& wine = deploymentPrefix(x);
    QVERIFY2(wine.isReady(), "no Wine prefix");
    if (!QFile::exists(wine.path(InstallFolder + QStringLiteral("/tonavik.exe"))))
        QCOMPARE(wine.exitCode(OnDriveZ(QStringLiteral(TONAVIK_WINDOWS_SETUP)) + QStringLiteral(" /S")), Done);
    QVERIFY(wine.wine({QStringLiteral("reg"), QStringLiteral("add"), QStringLiteral("HKCU\\Control Panel\\Desktop"),
                       QStringLiteral("/v"), QStringLiteral("LogPixels"), QStringLiteral("/t"),
                       QStringLiteral("REG_DWORD"), QStringLiteral("/d"), QString::number(dpi), QStringLiteral("/f")}));
    // Wine takes the DPI and the screen as its processes start.
    wine.run(QStringLiteral("wineserver"), {QStringLiteral("-k")});
    QVERIFY2(startProgram(x, 1), "the installed program showed no window");
    const QList<QRect> windows = ProgramWindows(x);
    // Kept beside the test for a look.
    QImage::fromData(
        x.run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")}))
        .save(QStringLiteral("screen-wine-%1-%2.png").arg(screen).arg(dpi));
    wine.wine({QStringLiteral("taskkill"), QStringLiteral("/f"), QStringLiteral("/im"), QStringLiteral("tonavik.exe")});
    for (auto& program : m_programs)
        program->waitForFinished(20000);
    m_programs.clear();
    QCOMPARE(windows.size(), 1);
    // The client area, and the frame Windows reports for this DPI (4 or 5 pixels at the sides and
    // the bottom, the title bar above) all on the screen; Wine, with no window manager, puts the
    // client at the frame's left edge.
    const int border = dpi < 144 ? 4 : 5;
    const int title = dpi < 144 ? (dpi < 120 ? 30 : 36) : (dpi < 192 ? 44 : 56);
    const QStringList size = screen.split(QLatin1Char('x'));
    const QRect client = windows[0];
    qInfo() << "client" << client << "on" << screen;
    QVERIFY2(client.left() >= 0 && client.top() >= title && client.right() + 1 + border <= size[0].toInt() &&
                 client.bottom() + 1 + border <= size[1].toInt(),
             qPrintable(QStringLiteral("the client area at %1, %2, %3 x %4")
                            .arg(client.x())
                            .arg(client.y())
                            .arg(client.width())
                            .arg(client.height())));
}

QTEST_MAIN(tst_WindowsSetup)
#include "tst_windows_setup.moc"
