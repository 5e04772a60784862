// SPDX-License-Identifier: GPL-3.0-or-later
#include "snap/snapopacity.h"

#include <algorithm>

namespace snapopacity {

// Reads the setting as a percentage with a floor: 80 gives 0.8, while 5, 0 or a negative gives
// 0.1.
double fromTransValue(int transValue)
{
    return std::max(0.1, transValue / 100.0);
}

// With 0.8 chosen and rates 0.9 and 0.4, entering gives 0.72 and pressing 0.32.
double viewOpacity(Pointer event, double opaqValue, double hoverRate, double pressRate)
{
    switch (event) {
    case Pointer::Entered:
        return opaqValue * hoverRate;
    case Pointer::Pressed:
    case Pointer::Dragged:
        return opaqValue * pressRate;
    case Pointer::Exited:
    case Pointer::Released:
        return opaqValue;
    }
    return opaqValue;
}

} // namespace snapopacity
