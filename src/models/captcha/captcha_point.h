#pragma once

#include <QString>

namespace orvo {

// The position the user dragged the piece to, in pixels of the 400-wide picture.
struct CaptchaPoint {
    double x = 0.0;
    int y = 5;

    // {"x":170.0,"y":5}: x always carries its fraction, so an integral 170 goes out as 170.0
    // (a JSON writer would print 170), y is the integer 5. Built by hand for that reason.
    QString pointJson() const;
};

} // namespace orvo
