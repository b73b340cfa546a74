// SPDX-License-Identifier: GPL-3.0-or-later
// Input that arrives while a sound holds the program back: kept, then delivered in its order to the
// controls as they are when the sound has ended; no timer ticks meanwhile.
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPointingDevice>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

#include "platform/input_hold_back.h"

using tonavik::InputHoldBack;

namespace {

// Sends simulated mouse, key, touch and input-method events to a small window while an
// InputHoldBack object lives, and checks what the widgets have received during the hold and after
// it. Each hold sits in an inner block, so the closing brace ends it, and the processEvents() that
// follows lets the kept input out before the final comparison. Window supplies two buttons that
// log their clicks in order and a line edit that shows the typed text. Both timer tests watch a 5
// ms timer instead, and one of them uses the mode that stops ticks but lets input pass.
struct Window {
    QWidget window;
    QPushButton* first = new QPushButton(QStringLiteral("1"), &window);
    QPushButton* second = new QPushButton(QStringLiteral("2"), &window);
    QLineEdit* field = new QLineEdit(&window);
    QStringList clicks;

    Window()
    {
        // The three controls sit side by side without overlapping, so that a point at the centre
        // of one can hit no other.
        window.resize(300, 100);
        first->setGeometry(10, 10, 80, 30);
        second->setGeometry(100, 10, 80, 30);
        field->setGeometry(190, 10, 100, 30);
        // The handlers append to this object's own list, and the widgets are children of the
        // window member, so they go when it does.
        QObject::connect(first, &QPushButton::clicked, [this] { clicks << QStringLiteral("1"); });
        QObject::connect(second, &QPushButton::clicked, [this] { clicks << QStringLiteral("2"); });
        window.show();
    }
    // Valid because the constructor has already shown the window; before that there may be no
    // QWindow. Events aimed at it take the window system's path, and the widget that gets them is
    // chosen from position or focus.
    QWindow* handle() { return window.windowHandle(); }
    // The geometry is in the parent's coordinates, which are the window's own since the controls
    // are direct children: the second button gives (139, 24).
    QPoint at(QWidget* w) const { return w->geometry().center(); }
};

} // namespace

class TestInputHoldBack : public QObject {
    Q_OBJECT

private slots:
    void clicksComeAfterInTheirOrder();
    void clickMeetsControlsAsTheyAreThen_data();
    void clickMeetsControlsAsTheyAreThen();
    void keysGoWhereTheFocusIsThen();
    void tapBecomesClickAfterward();
    void noTimerTicksMeanwhile();
    void typedTextKeepsItsPlaceAmongKeys_data();
    void typedTextKeepsItsPlaceAmongKeys();
    void aSoundStartedOnDeliveryKeepsTheRest();
    void ticksOnlyLetsInputThrough();
};

void TestInputHoldBack::clicksComeAfterInTheirOrder()
{
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    {
        const InputHoldBack hold;
        QTest::mouseClick(w.handle(), Qt::LeftButton, {}, w.at(w.second));
        QTest::mouseClick(w.handle(), Qt::LeftButton, {}, w.at(w.first));
        QTest::mouseClick(w.handle(), Qt::LeftButton, {}, w.at(w.second));
        // Runs the event loop while the hold is still on. Clicks that were merely waiting in the
        // queue would come through here and fill the list.
        QTest::qWait(20);
        QVERIFY(w.clicks.isEmpty());
    }
    QCoreApplication::processEvents();
    // Button 2 comes twice, with 1 between, so that merged or regrouped clicks would show.
    QCOMPARE(w.clicks, QStringList({"2", "1", "2"}));
}

void TestInputHoldBack::clickMeetsControlsAsTheyAreThen_data()
{
    QTest::addColumn<bool>("disabledMeanwhile");
    QTest::addColumn<bool>("hiddenMeanwhile");
    QTest::addColumn<QStringList>("clicks");
    QTest::addRow("as it was") << false << false << QStringList{"1"};
    QTest::addRow("greyed during the sound") << true << false << QStringList{};
    QTest::addRow("hidden during the sound") << false << true << QStringList{};
}

void TestInputHoldBack::clickMeetsControlsAsTheyAreThen()
{
    QFETCH(bool, disabledMeanwhile);
    QFETCH(bool, hiddenMeanwhile);
    QFETCH(QStringList, clicks);
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    {
        const InputHoldBack hold;
        QTest::mouseClick(w.handle(), Qt::LeftButton, {}, w.at(w.first));
        // Changed after the click has arrived but before the hold ends. In the "as it was" row
        // both calls get false and change nothing.
        w.first->setDisabled(disabledMeanwhile);
        w.first->setHidden(hiddenMeanwhile);
    }
    QCoreApplication::processEvents();
    QCOMPARE(w.clicks, clicks);
}

void TestInputHoldBack::keysGoWhereTheFocusIsThen()
{
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.window.activateWindow();
    w.first->setFocus();
    {
        const InputHoldBack hold;
        QTest::keyClick(w.handle(), Qt::Key_4);
        QTest::keyClick(w.handle(), Qt::Key_2);
        // The keys arrived while the first button had the focus. Only if the receiver is chosen at
        // delivery does the field end up with "42"; chosen on arrival, it would stay empty.
        w.field->setFocus();
    }
    QCoreApplication::processEvents();
    QCOMPARE(w.field->text(), QStringLiteral("42"));
}

void TestInputHoldBack::tapBecomesClickAfterward()
{
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    {
        const InputHoldBack hold;
        // Each touch sequence is sent when its temporary object dies at the end of the statement,
        // so press and release arrive as two events. Qt turns a touch that no widget accepts into
        // mouse events, which is how the button comes to be clicked.
        QTest::touchEvent(w.handle(), screen.get()).press(0, w.at(w.second));
        QTest::touchEvent(w.handle(), screen.get()).release(0, w.at(w.second));
        QTest::qWait(20);
        QVERIFY(w.clicks.isEmpty());
    }
    QCoreApplication::processEvents();
    QCOMPARE(w.clicks, QStringList{"2"});
}

void TestInputHoldBack::noTimerTicksMeanwhile()
{
    QTimer timer;
    timer.setInterval(5);
    QSignalSpy ticks(&timer, &QTimer::timeout);
    timer.start();
    {
        const InputHoldBack hold;
        // Room for about twelve ticks of the 5 ms timer, so a count of zero is no accident.
        QTest::qWait(60);
        QCOMPARE(ticks.count(), 0);
    }
    // The timer is not started again here: it has to resume by itself once the hold is gone.
    QTRY_VERIFY(ticks.count() > 0);
}

void TestInputHoldBack::typedTextKeepsItsPlaceAmongKeys_data()
{
    // What the pupil does during the sound: "<" is Backspace, "^" is Ctrl+A, the rest is text as
    // the browser's input element hands it over.
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("text");
    // The order decides the result. Were the text to overtake the keys, "1000" would become
    // "1000500" and four Backspaces would leave "100".
    QTest::addRow("Backspace four times, then 500") << QStringList{"<", "<", "<", "<", "500"} << QStringLiteral("500");
    QTest::addRow("Ctrl+A, then 5") << QStringList{"^", "5"} << QStringLiteral("5");
    // From "1000": "12" gives "100012", Backspace "10001", and "3" the expected "100013".
    QTest::addRow("text, Backspace, text") << QStringList{"12", "<", "3"} << QStringLiteral("100013");
}

void TestInputHoldBack::typedTextKeepsItsPlaceAmongKeys()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, text);
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.window.activateWindow();
    // setText() leaves the cursor at the end, so Backspace eats from the right and text is
    // appended.
    w.field->setText(QStringLiteral("1000"));
    w.field->setFocus();
    {
        const InputHoldBack hold;
        for (const QString& step : typed) {
            if (step == QStringLiteral("<")) {
                QTest::keyClick(w.handle(), Qt::Key_Backspace);
            } else if (step == QStringLiteral("^")) {
                QTest::keyClick(w.handle(), Qt::Key_A, Qt::ControlModifier);
            } else {
                QInputMethodEvent input;
                input.setCommitString(step);
                // Goes straight to the field, not through the window as the keys do, so both
                // routes must share one order. The event dies at the end of this step; whatever is
                // delivered later has to be kept separately from it.
                QCoreApplication::sendEvent(w.field, &input);
            }
        }
        QCOMPARE(w.field->text(), QStringLiteral("1000"));
    }
    QCoreApplication::processEvents();
    QCOMPARE(w.field->text(), text);
}

void TestInputHoldBack::aSoundStartedOnDeliveryKeepsTheRest()
{
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.window.activateWindow();
    // Otherwise the click could take the focus from the field, and the keys after it would go to
    // the button.
    w.first->setFocusPolicy(Qt::NoFocus);
    w.field->setFocus();
    // A click that starts a sound which does not block, as one during an open message box.
    std::unique_ptr<InputHoldBack> sound;
    QObject::connect(w.first, &QPushButton::clicked, [&] { sound = std::make_unique<InputHoldBack>(); });
    {
        const InputHoldBack hold;
        QTest::mouseClick(w.handle(), Qt::LeftButton, {}, w.at(w.first));
        QTest::keyClick(w.handle(), Qt::Key_4);
        QInputMethodEvent input;
        input.setCommitString(QStringLiteral("2"));
        QCoreApplication::sendEvent(w.field, &input);
    }
    // Delivers the click, whose handler starts the second hold at once. The 4 and the "2" behind
    // it must then stay kept.
    QCoreApplication::processEvents();
    QCOMPARE(w.clicks, QStringList{"1"});
    QVERIFY(sound);
    // New input under the second hold has to queue behind what the first left over, hence "427" at
    // the end and not "742".
    QTest::keyClick(w.handle(), Qt::Key_7);
    QCOMPARE(w.field->text(), QString());
    sound.reset();
    QCoreApplication::processEvents();
    QCOMPARE(w.field->text(), QStringLiteral("427"));
}

void TestInputHoldBack::ticksOnlyLetsInputThrough()
{
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QTimer timer;
    timer.setInterval(5);
    QSignalSpy ticks(&timer, &QTimer::timeout);
    timer.start();
    {
        const InputHoldBack hold(InputHoldBack::TicksOnly);
        QTest::mouseClick(w.handle(), Qt::LeftButton, {}, w.at(w.first));
        // Compared while the hold still lives and before the event loop is run by hand: the click
        // has gone straight through.
        QCOMPARE(w.clicks, QStringList{"1"});
        QTest::qWait(60);
        QCOMPARE(ticks.count(), 0);
    }
    QTRY_VERIFY(ticks.count() > 0);
}

QTEST_MAIN(TestInputHoldBack)
#include "tst_input_hold_back.moc"
