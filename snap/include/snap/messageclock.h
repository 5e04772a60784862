// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The life of a snap's message: shown at once, over after `showTime` seconds of half-second
// ticks, taken down at the tick after that. The view runs the timer and draws; this says
// what to do.
class MessageClock
{
public:
    enum class State { Idle = 0, On = 1, Over = 2 };
    struct Effects
    {
        bool stopTimer = false;
        bool startTimer = false;
        bool redraw = false;
        // Redraw and rebuild the window's shadow.
        bool displayValid = false;
    };
    static constexpr int kTickMs = 500;

    Effects show(bool timerRunning);
    Effects tick();
    void hide();
    void setShowTime(int seconds) { showTime_ = seconds; }

    State state() const { return state_; }
    int count() const { return count_; }
    bool overlayDrawn() const { return state_ == State::On; }

private:
    void changeState(State state);

    State state_ = State::Idle;
    int count_ = 0;
    int showTime_ = 1;
};
