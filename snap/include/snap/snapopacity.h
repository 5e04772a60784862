#pragma once

// A snap's two opacities: the window's, shared as opaq_value by every snap, and the view's
// own, which follows the pointer.
namespace snapopacity {

// opaq_value for the trans_value setting (percent): at least 0.1, no upper bound.
double fromTransValue(int transValue);

enum class Pointer { Entered, Exited, Pressed, Dragged, Released };
double viewOpacity(Pointer event, double opaqValue, double hoverRate, double pressRate);

} // namespace snapopacity
