// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QStringList>

#include "platform/wave_player.h"
#include "window/TForm1.h"

// Keeps every image it is asked to play instead of playing it.
class RecordingPlayer : public tonavik::WavePlayer {
public:
    void play(const std::vector<std::uint8_t>& image) override
    {
        images.push_back(image);
        if (onPlay)
            onPlay();
    }
    std::vector<std::vector<std::uint8_t>> images;
    std::function<void()> onPlay; // runs while the "sound" plays, e.g. to grab the window
};

// A main window on the offscreen platform with a recording player (or the one given), a Danish
// decimal comma unless told otherwise, and messages recorded instead of shown. Timers are driven
// by calling their handlers.
class FormFixture {
public:
    explicit FormFixture(bool show = true, char decimalSeparator = ',');
    explicit FormFixture(std::shared_ptr<tonavik::WavePlayer> player, bool show = true, char decimalSeparator = ',');
    ~FormFixture();

    TForm1& form() { return *m_form; }
    TForm1* operator->() { return m_form.get(); }
    // The recording player; only for a fixture made without a player of its own.
    RecordingPlayer& player() { return *m_recorder; }
    QStringList messages;

    // Ticks Timer1 and Timer2 until the start-up greeting is over.
    void finishGreeting();
    // The greeting, then START.
    void startLesson();
    // Ticks a sequence's handler while its timer runs (at most `limit` ticks); returns the count.
    int runSequence(QTimer* timer, void (TForm1::*tick)(), int limit = 100);
    // A left click on a control through Qt's event system.
    static void click(QWidget* widget);
    // Which of the controls that a listening sequence switches are enabled, by name.
    QStringList enabledNames();

private:
    std::shared_ptr<RecordingPlayer> m_recorder;
    std::unique_ptr<TForm1> m_form;
};
