// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include <QWindow>

#include "core/model/bridge.h"
#include "core/sound/tone_range.h"
#include "core/sound/wave_image.h"
#include "window/TForm1.h"

using namespace tonavik;

namespace {

// Holds off a second tick of the same sequence while a refusal message runs the event loop.
class SequenceGuard {
public:
    explicit SequenceGuard(bool& busy) : m_busy(busy), m_entered(!busy) { m_busy = true; }
    ~SequenceGuard()
    {
        if (m_entered)
            m_busy = false;
    }
    bool entered() const { return m_entered; }

private:
    bool& m_busy;
    bool m_entered;
};

} // namespace

void TForm1::PlayTones(std::int32_t DurationMs, std::uint8_t Volume, double FreqA, double FreqB)
{
    if (!TonesPlayable(FreqA, FreqB)) {
        showMessage(QString::fromStdString(ToneRefusalMessage(FreqA, FreqB)));
        return;
    }
    const std::vector<std::uint8_t> image = WaveImage(DurationMs, Volume, FreqA, FreqB, PartialAmp);
    showPictureBeforeSound();
    if (m_player)
        m_player->play(image);
}

void TForm1::restartAfterSound(QTimer* sequence)
{
    // The event loop hands over the window system's input only after every timer that is due, and
    // the sound has made the sequence's next tick due: the pupil's clicks would meet the controls of
    // a later step. With the timer restarted no tick is due, so they go first, against the controls
    // as this step leaves them.
    if (sequence->isActive())
        sequence->start();
}

void TForm1::showPictureBeforeSound()
{
    // Nothing is painted while the sound blocks the thread, so what the pupil should see
    // during the sound must reach the screen now.
    if (isVisible())
        repaint();
}

bool TForm1::sequenceStepWaitsForWindow()
{
    // The greeting may be due before the window manager has mapped the window; it waits for the
    // picture rather than play to an empty screen. A sound the pupil asks for later never waits:
    // a window unmapped just after the click would hold it back until shown again.
    if (!m_greetingWaitsForWindow)
        return false;
    const QWindow* window = windowHandle();
    if (isVisible() && window && !window->isExposed())
        return true;
    m_greetingWaitsForWindow = false;
    return false;
}

void TForm1::disabledClick()
{
    // Greying the focused control would pass the focus down the Tab order to a control that acts
    // on the pupil's next key. The window holds it, where keys do nothing, until the control is
    // enabled again.
    const auto controls = sequenceControls();
    if (std::ranges::find(controls, focusWidget()) != controls.end()) {
        m_focusWhileGreyed = focusWidget();
        setFocus();
    }
    for (QWidget* w : controls)
        w->setEnabled(false);
}

void TForm1::giveFocusBack()
{
    if (!m_focusWhileGreyed)
        return;
    if (focusWidget() != this) {
        m_focusWhileGreyed = nullptr; // the pupil has moved on
        return;
    }
    if (m_focusWhileGreyed->isEnabled() && m_focusWhileGreyed->isVisible()) {
        m_focusWhileGreyed->setFocus();
        m_focusWhileGreyed = nullptr;
    }
}

void TForm1::enableArrowButtons()
{
    // Not ShortestLength: at 30 mm the right pair comes back too, and a press only greys it again.
    if (Length2 > 2) {
        BitBtn1->setEnabled(true);
        BitBtn3->setEnabled(true);
    }
    if (Length2 < LongestLength) {
        BitBtn2->setEnabled(true);
        BitBtn4->setEnabled(true);
    }
}

void TForm1::EnabledClick()
{
    enableArrowButtons();
    const auto controls = sequenceControls();
    for (auto w = controls.begin() + 4; w != controls.end(); ++w)
        (*w)->setEnabled(true);
    giveFocusBack();
}

void TForm1::Button1Click()
{
    disabledClick();
    auto setToneRequest = [this] {
        ToneDurationMs = 3000;
        ToneFreqA = BaseFrequency;
        ToneFreqB = LowerToneFrequency(BaseFrequency, Length2);
        ToneVolume = 100;
    };
    if (Visstreng->isChecked()) {
        string1->hide();
        string2->hide();
        setToneRequest();
        SequenceStep = 0;
        // Two sequences must never share SequenceStep: one that misses its last step runs for ever.
        Timer6->stop();
        Timer2->start();
        string1->show();
        string2->show();
    }
    if (Visfrek->isChecked()) {
        setToneRequest();
        PlayTones(ToneDurationMs, static_cast<std::uint8_t>(ToneVolume), ToneFreqA, ToneFreqB);
    }
    EnabledClick();
}

void TForm1::Timer2Timer()
{
    if (SequenceStep == 2 && sequenceStepWaitsForWindow())
        return;
    SequenceGuard guard(m_inSequenceStep);
    if (!guard.entered())
        return;
    if (SequenceStep == 4) {
        StopStrengClick();
        string2->show();
        string1->show();
        Timer2->stop();
        if (beforeStart())
            START->setFocus();
    }
    if (SequenceStep == 3 && !beforeStart())
        EnabledClick();
    enableArrowButtons();
    Button1->setEnabled(true);
    Button2->setEnabled(true);
    giveFocusBack();
    if (SequenceStep == 2) {
        PlayTones(ToneDurationMs, static_cast<std::uint8_t>(ToneVolume), ToneFreqA, ToneFreqB);
        restartAfterSound(Timer2);
    }
    if (SequenceStep == 1)
        SvingStrengClick();
    if (SequenceStep == 0)
        disabledClick();
    ++SequenceStep;
}

void TForm1::Button2Click()
{
    string1->hide();
    string2->hide();
    disabledClick();
    SequenceStep = 0;
    Timer2->stop();
    Timer6->start();
    EnabledClick();
    if (Visstreng->isChecked()) {
        string1->show();
        string2->show();
    }
}

void TForm1::Timer6Timer()
{
    SequenceGuard guard(m_inSequenceStep);
    if (!guard.entered())
        return;
    disabledClick();
    const bool stringView = Visstreng->isChecked();
    auto picture = [&](void (TForm1::*command)()) {
        if (stringView) {
            ClearStringArea();
            (this->*command)();
        }
    };
    const double f2 = LowerToneFrequency(BaseFrequency, Length2);
    auto play = [&](std::int32_t durationMs, std::uint8_t volume, double freqA, double freqB) {
        PlayTones(durationMs, volume, freqA, freqB);
        restartAfterSound(Timer6);
    };
    switch (SequenceStep) {
    case 1:
        picture(&TForm1::SvingStreng1Click);
        break;
    case 2:
        play(1500, 100, BaseFrequency, BaseFrequency);
        break;
    case 3:
    case 7:
    case 11:
        picture(&TForm1::StopStrengClick);
        break;
    case 4:
    case 8:
        play(500, 0, BaseFrequency, f2);
        break;
    case 5:
        picture(&TForm1::SvingStreng2Click);
        break;
    case 6:
        play(1500, 100, f2, f2);
        break;
    case 9:
        picture(&TForm1::SvingStrengClick);
        break;
    case 10:
        play(3000, 100, BaseFrequency, f2);
        break;
    case 12:
        EnabledClick();
        Timer6->stop();
        break;
    default:
        break;
    }
    ++SequenceStep;
}
