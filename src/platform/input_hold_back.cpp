// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/input_hold_back.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <iterator>
#include <memory>
#include <utility>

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

// The hold that keeps input now, if any: a sound that an earlier held click started.
InputHoldBack* CurrentInputHold = nullptr;

} // namespace

InputHoldBack::InputHoldBack(Holding holding) : m_holding(holding)
{
    if (holding == InputAndTicks)
        m_outer = std::exchange(CurrentInputHold, this);
    QCoreApplication::instance()->installEventFilter(this);
}

InputHoldBack::~InputHoldBack()
{
    QCoreApplication::instance()->removeEventFilter(this);
    // Holds may end in another order than they began: a sound that outlives its caller's.
    for (InputHoldBack** link = &CurrentInputHold; *link; link = &(*link)->m_outer)
        if (*link == this) {
            *link = m_outer;
            break;
        }
    if (m_held.empty())
        return;
    // Delivered from the event loop, one after another as the window system hands them over, each
    // made just before it goes.
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [held = std::move(m_held)]() mutable { deliver(std::move(held)); });
}

void InputHoldBack::deliver(std::vector<Held> held)
{
    for (auto next = held.begin(); next != held.end(); ++next) {
        // An earlier event started a sound that has not ended: the rest is older than what that
        // sound keeps, and goes first after it.
        if (CurrentInputHold) {
            CurrentInputHold->m_held.insert(CurrentInputHold->m_held.begin(), std::make_move_iterator(next),
                                            std::make_move_iterator(held.end()));
            return;
        }
        QObject* receiver = next->toFocus ? QGuiApplication::focusObject() : next->receiver.data();
        if (!receiver)
            continue;
        const std::unique_ptr<QEvent> event(next->make());
        QCoreApplication::sendEvent(receiver, event.get());
    }
}

bool InputHoldBack::eventFilter(QObject* watched, QEvent* event)
{
    // On the desktop the sequence's next tick comes a whole interval after the sound; here one
    // would come during it.
    if (event->type() == QEvent::Timer)
        return watched != m_ticking;
    if (m_holding == TicksOnly)
        return false;
    // The browser's input element hands typed text straight to the focused control.
    if (event->type() == QEvent::InputMethod) {
        std::shared_ptr<QEvent> copy(event->clone());
        m_held.push_back({nullptr, true, [copy] { return copy->clone(); }});
        return true;
    }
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
    m_held.push_back({watched, false, std::move(make)});
    return true;
}

} // namespace tonavik
