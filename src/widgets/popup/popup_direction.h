#pragma once

namespace orvo {

// Which reference point of a popup panel is put at the anchor point (the bottom centre of the
// anchor): Top its top centre, Bottom its bottom centre, Left and Right the centres of those edges.
enum class PopupDirection { Top = 0, Right = 1, Bottom = 2, Left = 3 };

} // namespace orvo
