#pragma once

#include <QImage>

namespace orvo {

// `image` blurred as a Gaussian of `sigma` pixels would blur it, approximated by three box blurs
// in each direction (each pass costs the same whatever the radius). Edges repeat their outermost
// pixels, so a blurred backdrop keeps its colour up to the border. A sigma below 0.5 pixel
// returns the image unchanged.
QImage boxBlurred(const QImage& image, qreal sigma);

} // namespace orvo
