// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

// Wheel and touchpad scrolling as whole steps: a notch of a wheel is one step; a touchpad's
// many small deltas add up to one step per notch's worth, so that a gentle swipe is one.
class WheelSteps
{
public:
    // Steps up (positive) or down (negative) that this event completes.
    int add(QPoint angleDelta, QPoint pixelDelta);

private:
    int pending_ = 0;
};
