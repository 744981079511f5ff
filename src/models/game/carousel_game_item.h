#pragma once

#include <QString>

namespace orvo {

// One slide of the hot games carousel.
struct CarouselGameItem {
    QString id;
    QString title;
    QString summary;
    QString background; // address of the wide picture
    QString gameClassId;

    bool operator==(const CarouselGameItem&) const = default;
};

} // namespace orvo
