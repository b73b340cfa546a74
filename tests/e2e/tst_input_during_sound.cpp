// SPDX-License-Identifier: GPL-3.0-or-later
// Real window-system input queued while a sound blocks the window: the window on its own X server,
// its timers run by the event loop, and a player that has xdotool click while it "plays".
#include <QApplication>
#include <QTest>
#include <QThread>

#include "desktop.h"
#include "support/form_fixture.h"

using tonavik::test::XServer;

namespace {

// Checks whether a mouse click made while a sound blocks the window takes effect or is lost. Each
// data row names a sequence, the sound to click during, a target and the expected outcome. The
// fixture's player calls onPlay for a sound, and there xdotool clicks the real window while the
// program is still busy, so the click has to wait in the queue. Once the sequence's timer has
// stopped, look() is compared with its value from before. main() starts the X server and must do
// so before QApplication is made, since that connects to it.
enum class Sequence { Greeting, ListenTogether, SingleStrings, ListenInSpectrumView };
enum class Target { Visfrek, Partialtoner, BaseFrequencyTrough, RightArrow, ListenButton, Start };

// Points at the server owned by main(), so it is valid only while the tests run.
XServer* display = nullptr;

// geometry() is relative to the parent widget, so the result serves as a window position only for
// controls placed directly on the form.
QPoint placeOf(TForm1& form, Target target)
{
    switch (target) {
    case Target::Visfrek:
        return form.Visfrek->geometry().center();
    case Target::Partialtoner:
        return form.Partialtoner->geometry().center();
    case Target::BaseFrequencyTrough: // right of the thumb, left of the arrow
        return {form.ScrollBar1->geometry().right() - 20, form.ScrollBar1->geometry().center().y()};
    case Target::RightArrow:
        return form.BitBtn3->geometry().center();
    case Target::ListenButton:
        return form.Button1->geometry().center();
    case Target::Start:
        return form.START->geometry().center();
    }
    return {};
}

// What a click on the target changes, as the pupil would see it.
QVariant look(FormFixture& f, Target target)
{
    switch (target) {
    case Target::Visfrek:
        return f->Visfrek->isChecked();
    case Target::Partialtoner:
        return f->partialtonerPanel->isVisible();
    case Target::BaseFrequencyTrough:
        return f->ScrollBar1->value();
    case Target::RightArrow:
        return f->Length2;
    case Target::ListenButton:
        // The sequence's own sound is the first image; a second one means that the click started
        // it again.
        return f.player().images.size() > 1;
    case Target::Start:
        return f->START->isHidden();
    }
    return {};
}

// The timer whose stopping marks the end of the sequence.
QTimer* timerOf(TForm1& form, Sequence sequence)
{
    return sequence == Sequence::SingleStrings ? form.Timer6 : form.Timer2;
}

} // namespace

// Test data columns hold their values in QVariant, which needs both enums declared.
Q_DECLARE_METATYPE(Sequence)
Q_DECLARE_METATYPE(Target)

class TestInputDuringSound : public QObject {
    Q_OBJECT

private slots:
    void clickDuringSound_data();
    void clickDuringSound();
};

void TestInputDuringSound::clickDuringSound_data()
{
    QTest::addColumn<Sequence>("sequence");
    QTest::addColumn<int>("sound"); // the sound during which the pupil clicks, from 1
    QTest::addColumn<Target>("target");
    QTest::addColumn<bool>("acts");

    QTest::addRow("greeting, base-frequency trough") << Sequence::Greeting << 1 << Target::BaseFrequencyTrough << false;
    QTest::addRow("greeting, START") << Sequence::Greeting << 1 << Target::Start << true;
    QTest::addRow("together, Vis frekvenser") << Sequence::ListenTogether << 1 << Target::Visfrek << false;
    QTest::addRow("together, partials") << Sequence::ListenTogether << 1 << Target::Partialtoner << false;
    QTest::addRow("together, base-frequency trough")
        << Sequence::ListenTogether << 1 << Target::BaseFrequencyTrough << false;
    QTest::addRow("together, arrow") << Sequence::ListenTogether << 1 << Target::RightArrow << true;
    // Sound 5 is the last of this sequence, so the click comes at its very end; the next row
    // clicks during the first.
    QTest::addRow("single strings, Vis frekvenser") << Sequence::SingleStrings << 5 << Target::Visfrek << false;
    QTest::addRow("single strings, partials") << Sequence::SingleStrings << 1 << Target::Partialtoner << false;
    QTest::addRow("spectrum view, listening button replays")
        << Sequence::ListenInSpectrumView << 1 << Target::ListenButton << true;
}

void TestInputDuringSound::clickDuringSound()
{
    QFETCH(Sequence, sequence);
    QFETCH(int, sound);
    QFETCH(Target, target);
    QFETCH(bool, acts);

    FormFixture f(false);
    TForm1& form = f.form();
    const QPoint at = placeOf(form, target);
    int played = 0;
    // The greeting plays as soon as the form is shown, so it counts from the start. The other
    // sequences are armed later, which leaves the sounds before them uncounted.
    bool armed = sequence == Sequence::Greeting;
    f.player().onPlay = [&] {
        // Only sounds played while armed are counted, and only the one with the wanted number gets
        // a click: for 5, sounds 1 to 4 and any after it return here.
        if (!armed || ++played != sound)
            return;
        display->run(QStringLiteral("xdotool"),
                     {QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                      QString::number(form.winId()), QString::number(at.x()), QString::number(at.y()),
                      QStringLiteral("click"), QStringLiteral("1")});
        // Long enough for the next tick of any sequence to be overdue when the sound ends.
        QThread::msleep(120);
    };

    QVariant before;
    if (sequence == Sequence::Greeting) {
        before = look(f, target);
        form.show();
    } else {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        f.startLesson();
        if (sequence == Sequence::ListenInSpectrumView)
            FormFixture::click(form.Visfrek);
        // Must come before the click below, because look() judges the listening button by the
        // number of images.
        f.player().images.clear();
        armed = true;
        before = look(f, target);
        FormFixture::click(sequence == Sequence::SingleStrings ? form.Button2 : form.Button1);
    }
    // The timer is also idle before the sequence begins, so the count of sounds is needed as well.
    // The event loop runs during this wait.
    QTRY_VERIFY_WITH_TIMEOUT(played >= sound && !timerOf(form, sequence)->isActive(), 10000);
    // Gives a click still in the queue time to be delivered before the result is read.
    QTest::qWait(200);
    QCOMPARE(look(f, target) != before, acts);
}

int main(int argc, char** argv)
{
    // Declared before the application, so it is destroyed after it and the server outlives the
    // connection.
    XServer x;
    if (!x.isReady()) {
        qWarning("%s", qPrintable(x.errorString()));
        return 1;
    }
    display = &x;
    qputenv("DISPLAY", x.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TestInputDuringSound test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_input_during_sound.moc"
