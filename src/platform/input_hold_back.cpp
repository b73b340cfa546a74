// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/input_hold_back.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <memory>

namespace tonavik {

namespace {

std::function<QEvent*()> remade(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const auto* e = static_cast<const QMouseEvent*>(event);
        return [type = e->type(), local = e->position(), scene = e->scenePosition(), global = e->globalPosition(),
                button = e->button(), buttons = e->buttons(), modifiers = e->modifiers(),
                device = QPointer<const QPointingDevice>(e->pointingDevice())]() -> QEvent* {
            return new QMouseEvent(type, local, scene, global, button, buttons, modifiers,
                                   device ? device.get() : QPointingDevice::primaryPointingDevice());
        };
    }
    case QEvent::Wheel: {
        const auto* e = static_cast<const QWheelEvent*>(event);
        return [local = e->position(), global = e->globalPosition(), pixels = e->pixelDelta(), angle = e->angleDelta(),
                buttons = e->buttons(), modifiers = e->modifiers(), phase = e->phase(),
                inverted = e->inverted()]() -> QEvent* {
            return new QWheelEvent(local, global, pixels, angle, buttons, modifiers, phase, inverted);
        };
    }
    case QEvent::Enter: {
        // The pointer coming onto the window lights the control under it: not before the sound ends.
        const auto* e = static_cast<const QEnterEvent*>(event);
        return [local = e->position(), scene = e->scenePosition(), global = e->globalPosition()]() -> QEvent* {
            return new QEnterEvent(local, scene, global);
        };
    }
    case QEvent::Leave:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        std::shared_ptr<QEvent> copy(event->clone());
        return [copy] { return copy->clone(); };
    }
    default:
        return {};
    }
}

bool isTouch(QEvent::Type type)
{
    return type == QEvent::TouchBegin || type == QEvent::TouchUpdate || type == QEvent::TouchEnd ||
           type == QEvent::TouchCancel;
}

} // namespace

InputHoldBack::InputHoldBack()
{
    QCoreApplication::instance()->installEventFilter(this);
}

InputHoldBack::~InputHoldBack()
{
    QCoreApplication::instance()->removeEventFilter(this);
    if (m_held.empty())
        return;
    // Delivered from the event loop, one after another as the window system hands them over, each
    // made just before it goes.
    QTimer::singleShot(0, QCoreApplication::instance(), [held = std::move(m_held)] {
        for (const auto& [receiver, make] : held)
            if (receiver) {
                const std::unique_ptr<QEvent> event(make());
                QCoreApplication::sendEvent(receiver, event.get());
            }
    });
}

bool InputHoldBack::eventFilter(QObject* watched, QEvent* event)
{
    // On the desktop the sequence's next tick comes a whole interval after the sound; here one
    // would come during it.
    if (event->type() == QEvent::Timer)
        return true;
    // Held where the window system hands it over: the window finds the control under the pointer
    // and the focus when it is delivered, not now.
    if (!watched->isWindowType() || event->spontaneous() == false)
        return false;
    if (isTouch(event->type())) {
        // Unaccepted, it becomes the mouse events that are held instead.
        event->ignore();
        return true;
    }
    auto make = remade(event);
    if (!make)
        return false;
    m_held.emplace_back(watched, std::move(make));
    return true;
}

} // namespace tonavik
