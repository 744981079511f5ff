#include "models/captcha/captcha_slider.h"

#include <algorithm>
#include <cmath>

namespace orvo {

double CaptchaSlider::clampSliderX(double sliderX) {
    if (std::isnan(sliderX))
        return 0.0;
    return std::clamp(sliderX, 0.0, maxSliderX);
}

double CaptchaSlider::pieceXForSlider(double sliderX, double imageW, double pieceW) {
    return sliderX * (imageW - pieceW) / maxSliderX;
}

double CaptchaSlider::sliderXForPiece(double pieceX, double imageW, double pieceW) {
    if (imageW <= pieceW)
        return 0.0;
    return pieceX * maxSliderX / (imageW - pieceW);
}

double CaptchaSlider::sliderXForDrag(double pointerX, double dragOffset) {
    return clampSliderX(pointerX - dragOffset);
}

} // namespace orvo
