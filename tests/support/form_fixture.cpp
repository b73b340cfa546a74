// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/form_fixture.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTest>

FormFixture::FormFixture(bool show) : m_player(std::make_shared<RecordingPlayer>())
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    m_form = std::make_unique<TForm1>(m_player, ',');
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
    while (timer->isActive() && ticks < limit) {
        (m_form.get()->*tick)();
        ++ticks;
    }
    return ticks;
}

void FormFixture::click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}
