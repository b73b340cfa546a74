// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/form_fixture.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTest>

#include "platform/system.h"

// Sets up a TForm1 for a test and moves it along without waiting for real time. The timers'
// handlers are called directly for as long as each timer reports itself active, and the texts the
// form would show are collected in messages. startLesson() builds on finishGreeting(), which in
// turn uses runSequence() for its second half.
FormFixture::FormFixture(bool show, char decimalSeparator)
    : FormFixture(std::make_shared<RecordingPlayer>(), show, decimalSeparator)
{
}

// The cast gives a null m_recorder for a player of another type, and player() dereferences it
// unchecked.
FormFixture::FormFixture(std::shared_ptr<tonavik::WavePlayer> player, bool show, char decimalSeparator)
    : m_recorder(std::dynamic_pointer_cast<RecordingPlayer>(player))
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    tonavik::AddSystemFonts();
    // m_recorder already holds its own share, so the player can be moved away here.
    m_form = std::make_unique<TForm1>(std::move(player), decimalSeparator);
    m_form->showMessage = [this](const QString& text) { messages << text; };
    if (show) {
        m_form->show();
        if (!QTest::qWaitForWindowExposed(m_form.get()))
            qWarning("the window was not exposed in time");
    }
}

FormFixture::~FormFixture() = default;

void FormFixture::finishGreeting()
{
    while (m_form->Timer1->isActive())
        m_form->Timer1Timer();
    runSequence(m_form->Timer2, &TForm1::Timer2Timer);
}

void FormFixture::startLesson()
{
    finishGreeting();
    m_form->STARTClick();
}

int FormFixture::runSequence(QTimer* timer, void (TForm1::*tick)(), int limit)
{
    int ticks = 0;
    // The limit ends a sequence that never stops its timer; a result equal to it can mean the
    // timer still runs.
    while (timer->isActive() && ticks < limit) {
        (m_form.get()->*tick)();
        ++ticks;
    }
    return ticks;
}

QStringList FormFixture::enabledNames()
{
    QStringList enabled;
    for (const QWidget* control : m_form->sequenceControls())
        if (control->isEnabled())
            enabled << control->objectName();
    return enabled;
}

void FormFixture::click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}
