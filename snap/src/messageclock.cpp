// SPDX-License-Identifier: GPL-3.0-or-later
#include "snap/messageclock.h"

#include <cmath>

MessageClock::Effects MessageClock::show(bool timerRunning)
{
    Effects effects;
    // Must read the old state before changeState() below sets On.
    effects.stopTimer = state_ != State::Idle && timerRunning;
    effects.startTimer = true;
    effects.redraw = true;
    changeState(State::On);
    return effects;
}

MessageClock::Effects MessageClock::tick()
{
    Effects effects;
    ++count_;
    if (state_ == State::Over) {
        changeState(State::Idle);
        effects.stopTimer = true;
        effects.displayValid = true;
    } else if (state_ == State::On) {
        // Seconds to ticks, through a float as the value always went.
        const int threshold = int(std::trunc(double(float(showTime_)) * 2));
        // With showTime_ at 2 the threshold is 4: the fourth tick after show() moves to Over, and
        // the fifth goes Idle and stops the timer.
        if (count_ >= threshold)
            changeState(State::Over);
    }
    return effects;
}

void MessageClock::hide()
{
    // Returns no effects, so the timer is the caller's to stop; ticks while Idle only count.
    changeState(State::Idle);
}

void MessageClock::changeState(State state)
{
    if (state == State::On || state == State::Over)
        count_ = 0;
    state_ = state;
}
