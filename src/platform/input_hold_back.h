// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>
#include <vector>

namespace tonavik {

// While it lives, the pupil's input to the windows is kept instead of delivered, and no timer
// ticks: what a sound that blocks the thread gives on the desktop, where the page cannot block.
// At its end the input is posted again in the order it came, so that each click meets the
// controls as they are then; a touch comes back as the click Qt makes of it.
class InputHoldBack : public QObject {
public:
    InputHoldBack();
    ~InputHoldBack() override;
    InputHoldBack(const InputHoldBack&) = delete;
    InputHoldBack& operator=(const InputHoldBack&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Each held event is made anew when it is delivered: a pointer event made now would share its
    // point with the device, which later input moves.
    std::vector<std::pair<QPointer<QObject>, std::function<QEvent*()>>> m_held;
};

} // namespace tonavik
