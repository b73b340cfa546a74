// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QTest>

#include <cmath>
#include <random>

#include "core/model/bridge.h"
#include "core/timbre/partials.h"
#include "support/form_fixture.h"
#include "support/named_controls.h"

using namespace tonavik;

namespace {

// Good and bad things a pupil types, with the decimal comma of the fixture.
const QStringList TypedTexts = {
    "500",
    "885",
    "30",
    "1000",
    "29,94",
    "29,96",
    "1000,06",
    "783,25",
    "783,75",
    "220",
    "7340",
    "7346",
    "219,99",
    "219,98",
    "300",
    "440",
    "100",
    "0",
    "-5",
    "+30",
    " 750 ",
    "500.5",
    "1e3",
    "1E2",
    "5e-1",
    "1e400",
    "1e-400",
    "9223372036854775807",
    "123456789012345678901234567890",
    "",
    " ",
    "abc",
    "5,",
    ",5",
    ",",
    "--5",
    "5 5",
    "e5",
    "1,2,3",
    "Hz",
    "½",
    "٣",
    "∞",
    "0,0000001",
    "13230",
    "14667",
    "99999",
};

// Gives the "x,y" form in which the log lines name a point of the window.
QString at(QPoint p)
{
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

// Set by initTestCase to the handler that was installed before quietClicks, and put back by
// cleanupTestCase. quietClicks calls it unchecked, so it needs a value before the first message
// comes through.
QtMessageHandler g_previousHandler = nullptr;

// Clicks on disabled controls are part of the game; QtTest's note on each one is not.
void quietClicks(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Both the type and the wording must match, so a critical message with the same words still
    // gets through.
    if (type == QtWarningMsg && message.contains(QLatin1String("not accepted by receiving widget")))
        return;
    g_previousHandler(type, context, message);
}

// A double arrow that a sequence disables under the held mouse button must still hear the
// release; if it does not, the bridge runs on to the end of the string.
const QString RunOnBridge = QStringLiteral("the bridge goes on moving after the mouse button was released");

// Plays at random on the form of a fixture and checks the form's state after each action. act()
// draws an action from the seeded generator, the action drives the widgets or calls timer slots
// directly, and fault() then compares the fields, the readouts and the timers with each other.
// Trouble found in the middle of an action waits in m_broken until fault() hands it on.
class Monkey {
public:
    // Keeps references to the fixture and its form, so the fixture has to outlive this object.
    Monkey(FormFixture& f, quint32 seed) : m_f(f), m_form(f.form()), m_random(seed)
    {
        // The callback captures this, so the object must stay where it is while the form can still
        // show messages.
        m_form.showMessage = [this](const QString& text) { messageShown(text); };
    }

    // One thing a pupil does; returns what it broke, if anything.
    QString act()
    {
        // The weights add up to 100 and read as percentages: 40 of 100 actions are clicks, 8 are
        // holds, 12 drags, 8 typed entries, 22 ticks and 10 keys.
        static const std::discrete_distribution<int> kinds({40, 8, 12, 8, 22, 10});
        // Drawing is not a const operation on a distribution, so each call draws from a fresh copy
        // of the shared constant.
        std::discrete_distribution<int> pick = kinds;
        switch (pick(m_random)) {
        case 0:
            click();
            break;
        case 1:
            holdDoubleArrow();
            break;
        case 2:
            drag();
            break;
        case 3:
            type();
            break;
        case 4:
            tick();
            break;
        default:
            key();
            break;
        }
        // Emptied after each action, so that a run of many thousand actions does not pile the
        // images up.
        m_f.player().images.clear();
        // Also returns what the action itself left in m_broken.
        return fault();
    }

    // Lets every running sequence finish; a sequence that outlives its last step never would.
    QString finish()
    {
        // Calls the timer slots directly instead of waiting for the event loop. The bound of 20
        // rounds lies above the last steps that fault() accepts, 4 for Timer2 and 12 for Timer6.
        for (int i = 0; i < 20 && (m_form.Timer2->isActive() || m_form.Timer6->isActive()); ++i) {
            if (m_form.Timer2->isActive())
                m_form.Timer2Timer();
            if (m_form.Timer6->isActive())
                m_form.Timer6Timer();
            if (QString broken = fault(); !broken.isEmpty())
                return broken;
        }
        if (m_form.Timer2->isActive() || m_form.Timer6->isActive())
            return QStringLiteral("a listening sequence never ends");
        return fault();
    }

    // The last 40 lines. The clamp to 0 covers a shorter log: with 12 lines the start would
    // otherwise be -28.
    QStringList lastActions() const { return m_log.mid(std::max<qsizetype>(0, m_log.size() - 40)); }
    int messages() const { return m_messages; }
    int runOnBridges() const { return m_runOnBridges; }

private:
    // Both ends can be drawn, and low must not be above high.
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_random); }

    template <typename T> T* any(const QList<T*>& list)
    {
        // An empty list has to be caught first, since uniform(0, -1) would not be a valid range.
        return list.isEmpty() ? nullptr : list[uniform(0, static_cast<int>(list.size()) - 1)];
    }

    void note(const QString& line)
    {
        // The number is the line's place in the kept log, not a running count. When the log
        // reaches 4001 lines the first 2000 are dropped, and the next line is numbered 2001.
        m_log << QStringLiteral("%1: %2").arg(m_log.size()).arg(line);
        if (m_log.size() > 4000)
            m_log = m_log.mid(2000);
    }

    // Where a point of the window is, the control on top there gets the mouse.
    QWidget* receiverAt(QPoint p) { return m_form.childAt(p) ? m_form.childAt(p) : &m_form; }

    QPoint pointIn(QWidget* w)
    {
        // In window coordinates, and cut to the window, so that a control partly outside is hit
        // only where it shows.
        const QRect r = QRect(w->mapTo(&m_form, QPoint(0, 0)), w->size()).intersected(m_form.rect());
        if (r.isEmpty())
            return m_form.rect().center();
        // QRect's right() and bottom() still belong to the rectangle: left 10 and width 5 give 10
        // to 14. The braces make x be drawn before y, which keeps a seed repeatable.
        return {uniform(r.left(), r.right()), uniform(r.top(), r.bottom())};
    }

    // Tests only the centre of the control: it is out of reach if something else lies on top
    // there, while a child of its own counts as the control itself.
    bool reachable(QWidget* w)
    {
        if (!w->isVisible() || !w->isEnabled())
            return false;
        QWidget* top = m_form.childAt(w->mapTo(&m_form, w->rect().center()));
        return top && (top == w || w->isAncestorOf(top));
    }

    void clickAt(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        QWidget* receiver = receiverAt(p);
        // Noted before the click is sent, so that messages and ticks set off by the click follow
        // it in the log.
        note(QStringLiteral("click %1 at %2").arg(NameOf(m_form, receiver), at(p)));
        QTest::mouseClick(receiver, button, {}, receiver->mapFrom(&m_form, p));
    }

    // Mostly at something that answers a click; now and then anywhere.
    void click()
    {
        if (chance(0.05))
            return clickAt({uniform(0, m_form.width() - 1), uniform(0, m_form.height() - 1)});
        // In the other 30 percent any visible widget will do, also disabled ones and plain labels
        // or panels.
        const bool active = chance(0.7);
        QList<QWidget*> candidates;
        for (QWidget* w : m_form.findChildren<QWidget*>())
            if (w->isVisible() && (!active || answersClicks(w)))
                candidates << w;
        clickAt(pointIn(any(candidates)));
    }

    static bool answersClicks(QWidget* w)
    {
        if (!w->isEnabled())
            return false;
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QScrollBar*>(w) || qobject_cast<QLineEdit*>(w))
            return true;
        auto* panel = qobject_cast<CaptionPanel*>(w);
        // A bit test, so StrongFocus counts too because it includes ClickFocus, while TabFocus
        // alone does not.
        return panel && (w->focusPolicy() & Qt::ClickFocus);
    }

    void holdDoubleArrow()
    {
        QWidget* arrow = chance(0.5) ? static_cast<QWidget*>(m_form.BitBtn1) : m_form.BitBtn2;
        const QPoint p = pointIn(arrow);
        // Looked up once and used for both press and release, as Qt sends the release to the
        // widget that was pressed even if another one has come to lie on top.
        QWidget* receiver = receiverAt(p);
        const Qt::MouseButton button = chance(0.8) ? Qt::LeftButton : Qt::RightButton;
        const int ticks = uniform(0, 40);
        note(QStringLiteral("hold %1 at %2 (on %3) for %4 ticks")
                 .arg(NameOf(m_form, arrow), at(p), NameOf(m_form, receiver))
                 .arg(ticks));
        // Set before the press and cleared after the release, because fault() takes a running
        // Timer3 or Timer4 for a broken form at any other time.
        m_holding = true;
        QTest::mousePress(receiver, button, {}, receiver->mapFrom(&m_form, p));
        bool disabledWhileHeld = false;
        for (int i = 0; i < ticks && m_broken.isEmpty(); ++i) {
            tick();
            // Remembers that the arrow was disabled at some tick, even if it is enabled again
            // before the release.
            disabledWhileHeld = disabledWhileHeld || !arrow->isEnabled();
            // fault() empties m_broken as it reads it, so the result is stored again. It ends the
            // loop here, and the fault() at the end of act() reports it.
            m_broken = fault();
        }
        QTest::mouseRelease(receiver, button, {}, receiver->mapFrom(&m_form, p));
        m_holding = false;
        // Only a run-on after a disabled arrow is counted and stopped here. With an arrow that
        // stayed enabled the timer is left running, and fault() ends the run with RunOnBridge.
        if (disabledWhileHeld && (m_form.Timer3->isActive() || m_form.Timer4->isActive()))
            letGoOfRunOnBridge();
    }

    // Does what the lost release would have done, so that the run goes on looking for other faults.
    void letGoOfRunOnBridge()
    {
        note(RunOnBridge);
        // Does not stop the run; randomPupil fails at its end if the count is not 0.
        m_runOnBridges++;
        if (m_form.Timer3->isActive())
            m_form.BitBtn1MouseUp();
        if (m_form.Timer4->isActive())
            m_form.BitBtn2MouseUp();
    }

    void drag()
    {
        QList<QScrollBar*> bars;
        for (QScrollBar* bar : {m_form.ScrollBar1, m_form.ScBredde})
            bars << bar;
        for (QScrollBar* bar : m_form.SBpar)
            bars << bar;
        QScrollBar* bar = any(bars);
        if (!reachable(bar))
            return note(QStringLiteral("drag %1: out of reach").arg(NameOf(m_form, bar)));
        // An even draw over a long range seldom hits its ends, so three in ten drags are sent to
        // one of them.
        int target = uniform(bar->minimum(), bar->maximum());
        if (chance(0.3))
            target = chance(0.5) ? bar->minimum() : bar->maximum();
        const int from = bar->value();
        const int steps = uniform(1, 6);
        note(QStringLiteral("drag %1 from %2 to %3").arg(NameOf(m_form, bar)).arg(from).arg(target));
        // Multiplying before dividing lands the last step exactly on the target: from 100 to 250
        // in 4 steps gives 137, 175, 212 and 250.
        for (int i = 1; i <= steps; ++i)
            bar->setValue(from + (target - from) * i / steps);
    }

    void type()
    {
        QLineEdit* field = m_form.NyStrengFelt->isVisible() ? m_form.NyStrengFelt : m_form.NyFrekFelt;
        if (!reachable(field))
            return note(QStringLiteral("type: no entry field"));
        const QString text = TypedTexts[uniform(0, static_cast<int>(TypedTexts.size()) - 1)];
        note(QStringLiteral("type \"%1\" into %2").arg(text, NameOf(m_form, field)));
        clickAt(pointIn(field));
        // hasFocus() is true only in an active window, while focusWidget() names the field also
        // without one. If the click did not get there, nothing is typed.
        if (!field->hasFocus() && field != m_form.focusWidget())
            return;
        // Selects the old content, so that the first character typed replaces it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        // Sent as text with an unknown key, so that characters with no key code of their own, such
        // as ½ or ∞, can be typed as well.
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QPushButton* luk = field == m_form.NyStrengFelt ? m_form.StrengLuk : m_form.FrekLuk;
        // Otherwise the entry stays open, and the following actions meet the form in that state.
        if (chance(0.85))
            clickAt(pointIn(luk));
    }

    // A tick of one running timer; the event loop picks them in no fixed order.
    void tick()
    {
        // Pairs each timer with the slot it drives. names follows the same order, and the loop
        // below counts to 6, so a new timer has to be added in all three places.
        const std::pair<QTimer*, void (TForm1::*)()> timers[] = {
            {m_form.Timer1, &TForm1::Timer1Timer}, {m_form.Timer2, &TForm1::Timer2Timer},
            {m_form.Timer3, &TForm1::Timer3Timer}, {m_form.Timer4, &TForm1::Timer4Timer},
            {m_form.Timer6, &TForm1::Timer6Timer}, {m_form.TimerPile, &TForm1::TimerPileTimer},
        };
        const char* names[] = {"Timer1", "Timer2", "Timer3", "Timer4", "Timer6", "TimerPile"};
        QList<int> running;
        for (int i = 0; i < 6; ++i)
            if (timers[i].first->isActive())
                running << i;
        if (running.isEmpty())
            return note(QStringLiteral("tick: no timer runs"));
        const int i = running[uniform(0, static_cast<int>(running.size()) - 1)];
        // The step logged is the one before the slot runs.
        note(QStringLiteral("tick %1 (SequenceStep %2)").arg(names[i]).arg(m_form.SequenceStep));
        (m_form.*timers[i].second)();
    }

    void key()
    {
        static const std::pair<Qt::Key, const char*> keys[] = {
            {Qt::Key_Tab, "Tab"},      {Qt::Key_Backtab, "Shift+Tab"}, {Qt::Key_Space, "Space"},
            {Qt::Key_Return, "Enter"}, {Qt::Key_Left, "Left"},         {Qt::Key_Right, "Right"},
            {Qt::Key_Up, "Up"},        {Qt::Key_Down, "Down"},         {Qt::Key_PageUp, "PageUp"},
            {Qt::Key_End, "End"},
        };
        const auto& [key, name] = keys[uniform(0, std::size(keys) - 1)];
        // With no focus anywhere in the form, the key goes to the form itself.
        QWidget* target = m_form.focusWidget() ? m_form.focusWidget() : &m_form;
        note(QStringLiteral("key %1 on %2").arg(name, NameOf(m_form, target)));
        QTest::keyClick(target, key);
    }

    // A message box lets timers tick while it is open, but no click reaches the window.
    void messageShown(const QString& text)
    {
        ++m_messages;
        note(QStringLiteral("message \"%1\"").arg(text));
        if (m_inMessage) {
            // This runs inside a call from the form and cannot return a fault, so it leaves it in
            // m_broken for the next fault().
            m_broken = QStringLiteral("a second message box opened over one still open");
            return;
        }
        // Half the messages are closed at once. For the others one to three ticks run while
        // m_inMessage is set, and a tick that brings up another message is then caught above.
        if (!chance(0.5))
            return;
        m_inMessage = true;
        for (int i = uniform(1, 3); i > 0; --i)
            tick();
        m_inMessage = false;
        note(QStringLiteral("message closed"));
    }

    // Returns the first broken rule, or an empty string. It is not a plain query: it empties
    // m_broken and moves m_sequenceRan on, so an extra call can hide the end of a sequence from
    // the next one.
    QString fault()
    {
        if (!m_broken.isEmpty())
            return std::exchange(m_broken, QString());
        const TForm1& f = m_form;
        const double length = f.Length2;
        // Within 30 to 1000 and on a whole tenth: 500.1 passes, 500.04 gives 5000.4 against 5000
        // and fails. The negated range also catches NaN, for which both comparisons are false.
        if (!(length >= 30 && length <= 1000) || std::abs(length * 10 - std::round(length * 10)) > 1e-6)
            return QStringLiteral("Length2 is %1").arg(length, 0, 'g', 17);
        // The scroll bar counts in tenths of a hertz: position 4400 stands for 440 Hz.
        if (std::abs(f.BaseFrequency - f.ScrollBar1->value() / 10.0) > 1e-9)
            return QStringLiteral("BaseFrequency %1 at position %2").arg(f.BaseFrequency).arg(f.ScrollBar1->value());
        if (f.Visstreng->isChecked() == f.Visfrek->isChecked())
            return QStringLiteral("both or neither view chosen");
        if (QString wrong = readoutFault(); !wrong.isEmpty())
            return wrong;
        if (f.NyFrekStreng->isVisible() && length != f.SavedLength2)
            return QStringLiteral("the length changed under the value entry");
        if (f.Timer2->isActive() && f.SequenceStep > 4)
            return QStringLiteral("Timer2 runs past its last step");
        if (f.Timer6->isActive() && f.SequenceStep > 12)
            return QStringLiteral("Timer6 runs past its last step");
        // Both timers are judged by the same SequenceStep, so they must not run at the same time.
        if (f.Timer2->isActive() && f.Timer6->isActive())
            return QStringLiteral("two sequences share SequenceStep");
        if (!m_holding && (f.Timer3->isActive() || f.Timer4->isActive()))
            return RunOnBridge;
        const bool idle = !f.Timer2->isActive() && !f.Timer6->isActive();
        // True only at the first idle check after one that saw a sequence running. The flag is
        // updated on the next line, after the old value has been read.
        const bool justEnded = idle && m_sequenceRan;
        m_sequenceRan = !idle;
        return idle ? idleFault(justEnded) : QString();
    }

    // Formats the model's values anew and compares them with what the controls show, so a field
    // changed without its readout is found.
    QString readoutFault() const
    {
        const TForm1& f = m_form;
        const double length = f.Length2;
        if (f.streng2->text().toStdString() != LengthText(length, ','))
            return QStringLiteral("streng2 reads %1 at %2 mm").arg(f.streng2->text()).arg(length);
        if (f.frek1->text().toStdString() != HzText(f.BaseFrequency, ','))
            return QStringLiteral("frek1 reads %1 at %2 Hz").arg(f.frek1->text()).arg(f.BaseFrequency);
        // A text the user has edited may differ from the frequency in force; only an untouched one
        // has to match frek1.
        if (!f.Edit1->isModified() && f.Edit1->text() != f.frek1->text())
            return QStringLiteral("Edit1 reads %1").arg(f.Edit1->text());
        if (!frequencyReadoutFits())
            return QStringLiteral("frek2 reads %1 at %2 mm, %3 Hz")
                .arg(f.frek2->text())
                .arg(length)
                .arg(f.BaseFrequency);
        if (f.klods->x() != BridgeLeft(length))
            return QStringLiteral("the bridge stands at %1 for %2 mm").arg(f.klods->x()).arg(length);
        for (int k = 0; k < 8; ++k) {
            const int p = f.SBpar[k]->value();
            if (f.PartialAmp[k] != AmplitudeOfPosition(p) || f.PLpar[k]->text().toStdString() != PercentText(p))
                return QStringLiteral("partial %1 at position %2 reads %3").arg(k + 1).arg(p).arg(f.PLpar[k]->text());
        }
        return {};
    }

    // The readout shows the frequency of the length, or the frequency typed for it.
    bool frequencyReadoutFits() const
    {
        const TForm1& f = m_form;
        const QString text = f.frek2->text();
        if (text.toStdString() == FrequencyText(f.BaseFrequency, f.Length2, ','))
            return true;
        bool number = false;
        const double shown = text.chopped(2).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&number);
        if (!number || !text.endsWith(QLatin1String("Hz")) || shown <= 0)
            return false;
        // Frequency and length are inversely proportional, with the base frequency at 1000 mm: 220
        // Hz as base and 440 Hz shown give 500 mm.
        const double lengthOfShown = f.BaseFrequency * 1000 / shown;
        // Allows for two roundings: half a tenth of a millimetre in the length, and half a tenth
        // of a hertz in the readout turned into millimetres. At 500 mm and 440 Hz the second is
        // about 0.057, so about 0.107 mm is accepted in all.
        return std::abs(lengthOfShown - f.Length2) <= 0.05 + lengthOfShown * 0.05 / shown + 1e-9;
    }

    // Rules that hold only while neither Timer2 nor Timer6 runs.
    QString idleFault(bool justEnded) const
    {
        const TForm1& f = m_form;
        if (!f.Button1->isEnabled())
            return QStringLiteral("Button1 stays disabled with no sequence running");
        if (f.BitBtn1->isEnabled() != f.BitBtn3->isEnabled() || f.BitBtn2->isEnabled() != f.BitBtn4->isEnabled())
            return QStringLiteral("the arrows of one pair disagree");
        // Checked only right after a sequence: the right pair must be enabled again, the left pair
        // only below full length. At 999.9 mm BitBtn2 has to be enabled, at 1000 mm disabled.
        if (justEnded && (!f.BitBtn1->isEnabled() || f.BitBtn2->isEnabled() != (f.Length2 < 1000)))
            return QStringLiteral("after a sequence at %1 mm the right pair is %2, the left pair %3")
                .arg(f.Length2)
                .arg(f.BitBtn1->isEnabled())
                .arg(f.BitBtn2->isEnabled());
        if (!f.START->isVisible() && !f.Button2->isEnabled())
            return QStringLiteral("Button2 stays disabled with no sequence running");
        return {};
    }

    FormFixture& m_f;
    TForm1& m_form;
    std::mt19937 m_random;
    QStringList m_log;
    // A fault found inside a callback or a hold, kept until fault() returns and clears it.
    QString m_broken;
    int m_messages = 0;
    int m_runOnBridges = 0;
    bool m_holding = false;
    bool m_inMessage = false;
    // Starts true, so a first check that finds no sequence running is held to the rules for one
    // that has just ended.
    bool m_sequenceRan = true;
};

int actionCount()
{
    // Gives 0 if the variable is unset or not a number, so these cases, like 0 and negative
    // values, fall back to 20000.
    const int fromEnvironment = qEnvironmentVariableIntValue("TONAVIK_MONKEY_ACTIONS");
    return fromEnvironment > 0 ? fromEnvironment : 20000;
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { g_previousHandler = qInstallMessageHandler(quietClicks); }
    void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }
    void randomPupil_data();
    void randomPupil();
    void releaseStopsTheBridgeAlsoWhenTheArrowWasDisabled_data();
    void releaseStopsTheBridgeAlsoWhenTheArrowWasDisabled();
};

void TestMonkey::randomPupil_data()
{
    // The column type must be the one QFETCH names, hence the unsigned literals in the rows.
    QTest::addColumn<quint32>("seed");
    QTest::addRow("seed 1") << 1u;
    QTest::addRow("seed 20240611") << 20240611u;
    QTest::addRow("seed 3141592") << 3141592u;
}

void TestMonkey::randomPupil()
{
    QFETCH(quint32, seed);
    FormFixture f;
    Monkey monkey(f, seed);
    const int actions = actionCount();
    QString broken;
    int done = 0;
    // done goes up after the failing action too, so it is that action's number counted from 1. If
    // only finish() finds something, it equals actions.
    for (; done < actions && broken.isEmpty(); ++done)
        broken = monkey.act();
    if (broken.isEmpty())
        broken = monkey.finish();
    if (!broken.isEmpty())
        QFAIL(qPrintable(QStringLiteral("seed %1, action %2: %3\nlast actions:\n%4")
                             .arg(seed)
                             .arg(done)
                             .arg(broken, monkey.lastActions().join(QLatin1Char('\n')))));
    qInfo("seed %u: %d actions, %d messages, %zu strokes kept", seed, done, monkey.messages(), f->strokes().size());
    // Comes last, so that run-on bridges, which do not end the run, still fail the test.
    QCOMPARE(monkey.runOnBridges(), 0);
}

void TestMonkey::releaseStopsTheBridgeAlsoWhenTheArrowWasDisabled_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("singleStrings");
    QTest::addRow("BitBtn1, listening together") << true << false;
    QTest::addRow("BitBtn2, one string after the other") << false << true;
}

// Found by every seed above: the pupil holds a double arrow as a listening sequence starts.
void TestMonkey::releaseStopsTheBridgeAlsoWhenTheArrowWasDisabled()
{
    QFETCH(bool, right);
    QFETCH(bool, singleStrings);
    FormFixture f;
    f.startLesson();
    f->BitBtn3Click();
    if (singleStrings)
        f->Button2Click();
    else
        f->Button1Click();
    QWidget* arrow = right ? static_cast<QWidget*>(f->BitBtn1) : f->BitBtn2;
    QTimer* repeat = right ? f->Timer3 : f->Timer4;
    QTest::mousePress(arrow, Qt::LeftButton);
    // Makes sure the press has started the repeat; otherwise the last check would pass without
    // showing anything.
    QVERIFY(repeat->isActive());
    // One step of the sequence, called by hand, is what has to disable the arrow under the held
    // button.
    if (singleStrings)
        f->Timer6Timer();
    else
        f->Timer2Timer();
    QVERIFY(!arrow->isEnabled());
    QTest::mouseRelease(arrow, Qt::LeftButton);
    // The timer must stop although the release reached an arrow that was disabled by then.
    QVERIFY(!repeat->isActive());
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
