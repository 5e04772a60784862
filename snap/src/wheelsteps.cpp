// SPDX-License-Identifier: GPL-3.0-or-later
#include "snap/wheelsteps.h"

namespace {
constexpr int kNotch = 120; // eighths of a degree, as Qt counts a wheel's notch
constexpr int kPixelsPerNotch = 60;
} // namespace

int WheelSteps::add(QPoint angleDelta, QPoint pixelDelta)
{
    const int delta =
        angleDelta.y() != 0 ? angleDelta.y() : pixelDelta.y() * kNotch / kPixelsPerNotch;
    // Turning back starts afresh, so that a reversal acts at once.
    if ((delta > 0 && pending_ < 0) || (delta < 0 && pending_ > 0))
        pending_ = 0;
    pending_ += delta;
    const int steps = pending_ / kNotch;
    pending_ -= steps * kNotch;
    return steps;
}
