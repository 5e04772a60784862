// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A snap's opacity: the one chosen for it, times the pointer's feedback. The window alone
// carries it.
namespace snapopacity {

// opaq_value for the trans_value setting (percent): at least 0.1, no upper bound.
double fromTransValue(int transValue);

enum class Pointer { Entered, Exited, Pressed, Dragged, Released };
// The opacity the user sees after `event`.
double viewOpacity(Pointer event, double opaqValue, double hoverRate, double pressRate);

} // namespace snapopacity
