// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/form_fixture.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTest>

FormFixture::FormFixture(bool show, char decimalSeparator) : m_player(std::make_shared<RecordingPlayer>())
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    m_form = std::make_unique<TForm1>(m_player, decimalSeparator);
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

QStringList FormFixture::enabledNames()
{
    TForm1& f = *m_form;
    const std::pair<const char*, const QWidget*> controls[] = {{"BitBtn1", f.BitBtn1},
                                                               {"BitBtn2", f.BitBtn2},
                                                               {"BitBtn3", f.BitBtn3},
                                                               {"BitBtn4", f.BitBtn4},
                                                               {"Button1", f.Button1},
                                                               {"Button2", f.Button2},
                                                               {"PartialtonerGem", f.PartialtonerGem},
                                                               {"Visstreng", f.Visstreng},
                                                               {"Visfrek", f.Visfrek},
                                                               {"Partialtoner", f.Partialtoner},
                                                               {"ScrollBar1", f.ScrollBar1},
                                                               {"ScBredde", f.ScBredde}};
    QStringList enabled;
    for (const auto& [name, control] : controls)
        if (control->isEnabled())
            enabled << QString::fromLatin1(name);
    return enabled;
}

void FormFixture::click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}
