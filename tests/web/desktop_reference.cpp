// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop shows and plays for the pupil's first steps, for the browser's test to hold
// the page against: the window while the greeting sounds, and every sound image of the greeting,
// START, and both listening buttons (the second after one step of the bridge), as files in the folder
// given.
#include <QApplication>
#include <QDir>
#include <QFile>

#include "support/form_fixture.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    FormFixture f(true, argc > 2 ? argv[2][0] : ',');
    f.player().onPlay = [&] {
        if (f.player().images.size() == 1)
            f->grab().save(out.filePath(QStringLiteral("greeting.png")));
    };
    f.startLesson();
    f->grab().save(out.filePath(QStringLiteral("start.png")));
    const auto save = [&](const QString& name) {
        for (std::size_t i = 0; i < f.player().images.size(); ++i) {
            QFile file(out.filePath(QStringLiteral("%1-%2.wav").arg(name).arg(i)));
            const auto& image = f.player().images[i];
            if (!file.open(QIODevice::WriteOnly) ||
                file.write(reinterpret_cast<const char*>(image.data()), qint64(image.size())) != qint64(image.size()))
                return false;
        }
        f.player().images.clear();
        return true;
    };
    bool saved = save(QStringLiteral("greeting"));
    f->Button1Click();
    f.runSequence(f->Timer2, &TForm1::Timer2Timer);
    saved = save(QStringLiteral("together")) && saved;
    // The browser's test moves the bridge one step with a click during that sound.
    f->BitBtn3Click();
    f->Button2Click();
    f.runSequence(f->Timer6, &TForm1::Timer6Timer);
    saved = save(QStringLiteral("single")) && saved;
    return saved ? 0 : 1;
}
