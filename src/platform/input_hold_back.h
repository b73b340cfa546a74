// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace tonavik {

// While it lives, the pupil's input to the windows is kept instead of delivered, and no timer
// ticks: what a sound that blocks the thread gives on the desktop, where the page cannot block.
// At its end the input is posted again in the order it came, so that each click meets the
// controls as they are then; a touch comes back as the click Qt makes of it. Text typed through
// an input method is kept in the same line as the keys and goes where the focus is then.
class InputHoldBack : public QObject {
public:
    // Ticks only: a message box that cannot block the thread holds its caller's sequence, not the
    // pupil's way to its OK.
    enum Holding { InputAndTicks, TicksOnly };
    explicit InputHoldBack(Holding holding = InputAndTicks);
    ~InputHoldBack() override;
    InputHoldBack(const InputHoldBack&) = delete;
    InputHoldBack& operator=(const InputHoldBack&) = delete;

    // This object's own timer still ticks: whoever watches for the hold's end.
    void letTick(const QObject* object) { m_ticking = object; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Held {
        QPointer<QObject> receiver;
        bool toFocus = false; // whatever has the focus when it is delivered
        std::function<QEvent*()> make;
    };
    static void deliver(std::vector<Held> held);

    Holding m_holding;
    InputHoldBack* m_outer = nullptr;
    const QObject* m_ticking = nullptr;
    // Each held event is made anew when it is delivered: a pointer event made now would share its
    // point with the device, which later input moves.
    std::vector<Held> m_held;
};

} // namespace tonavik
