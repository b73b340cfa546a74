// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop shows and plays for the pupil's first steps, for the browser's test to hold
// the page against: the window while the greeting sounds and after START, and every sound image of
// the greeting and of both listening buttons (the second after one step of the bridge), as files in
// the folder given. The window runs on its own timers, as the program does.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <utility>

#include "app/application.h"
#include "support/form_fixture.h"

namespace {

bool saveImages(RecordingPlayer& player, const QDir& out, const QString& name)
{
    for (std::size_t i = 0; i < player.images.size(); ++i) {
        QFile file(out.filePath(QStringLiteral("%1-%2.wav").arg(name).arg(i)));
        const auto& image = player.images[i];
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(image.data()), qint64(image.size())) != qint64(image.size()))
            return false;
    }
    player.images.clear();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    PrepareApplication();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    FormFixture f(true);
    TForm1& form = f.form();
    bool greeted = false;
    f.player().onPlay = [&] {
        if (!std::exchange(greeted, true))
            form.grab().save(out.filePath(QStringLiteral("greeting.png")));
    };
    const auto sequenceOver = [&](QTimer* timer) {
        return QTest::qWaitFor([&] { return !f.player().images.empty() && !timer->isActive(); }, 30000);
    };
    bool done = sequenceOver(form.Timer2) && QTest::qWaitFor([&] { return form.START->isVisible(); }, 10000) &&
                saveImages(f.player(), out, QStringLiteral("greeting"));
    FormFixture::click(form.START);
    QTest::qWait(200);
    form.grab().save(out.filePath(QStringLiteral("start.png")));
    FormFixture::click(form.Button1);
    done = done && sequenceOver(form.Timer2) && saveImages(f.player(), out, QStringLiteral("together"));
    QTest::qWait(200);
    FormFixture::click(form.BitBtn3);
    FormFixture::click(form.Button2);
    done = done && sequenceOver(form.Timer6) && saveImages(f.player(), out, QStringLiteral("single"));
    return done ? 0 : 1;
}
