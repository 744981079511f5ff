#pragma once

namespace orvo {

// Geometry of the slider puzzle, in logical pixels: a 400 × 200 picture, a 60 wide piece, a
// 400 wide track with a knob of 45. The knob's left edge (slider x) runs over 0 … 355 and moves
// the piece's left edge (piece x) over 0 … 340.
class CaptchaSlider {
public:
    static constexpr double imageWidth = 400.0;
    static constexpr double imageHeight = 200.0;
    static constexpr double pieceWidth = 60.0;
    static constexpr double trackWidth = 400.0;
    static constexpr double trackHeight = 45.0;
    static constexpr double knobSize = 45.0;
    static constexpr double maxSliderX = trackWidth - knobSize; // 355
    static constexpr int pointY = 5;

    static double clampSliderX(double sliderX);
    // slider x × (image width − piece width) / 355
    static double pieceXForSlider(double sliderX, double imageW = imageWidth, double pieceW = pieceWidth);
    // piece x × 355 / (image width − piece width); 0 when the picture is not wider than the piece.
    static double sliderXForPiece(double pieceX, double imageW = imageWidth, double pieceW = pieceWidth);
    // Where a drag puts the knob: pointer x minus the offset taken at drag start, clamped.
    static double sliderXForDrag(double pointerX, double dragOffset);
    // The fill's right end: the knob's centre.
    static double fillWidth(double sliderX) { return sliderX + knobSize / 2; }
    // The fill's right corners are rounded from 95 % of the run on (337.25).
    static bool fillRightRounded(double sliderX) { return sliderX >= maxSliderX * 0.95; }
};

} // namespace orvo
