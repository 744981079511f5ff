#pragma once

class QWidget;

namespace orvo {

class PlaceholderAnimation;

// The shimmer of every loading placeholder of the game centre, from the theme's card colour to
// its background colour; the animation is the placeholder's child.
PlaceholderAnimation* gameShimmer(QWidget* placeholder);

} // namespace orvo
