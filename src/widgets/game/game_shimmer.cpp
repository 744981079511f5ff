#include "widgets/game/game_shimmer.h"

#include "theme/theme_helper.h"
#include "widgets/placeholder_animation.h"

namespace orvo {

PlaceholderAnimation* gameShimmer(QWidget* placeholder) {
    return new PlaceholderAnimation(
        placeholder, PlaceholderAnimation::Shimmer{std::chrono::milliseconds(1500), &ThemeHelper::cardColor,
                                                   &ThemeHelper::backgroundColor});
}

} // namespace orvo
