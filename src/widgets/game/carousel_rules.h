#pragma once

#include <QtGlobal>

namespace orvo::carousel {

// The rules of the hot games carousel, apart from any widget. Positions are in slides: 0 shows
// the first slide, 1.5 is halfway between the second and the third; they run past the ends, and
// a slide's index is its position wrapped into the list, so the slides go round both ways.

// `index` wrapped into 0 … count − 1 (0 for an empty list).
int wrapIndex(qint64 index, int count);

// The size of a slide `distance` slides away from the centre, as a share of the full size: the
// ease-out curve applied to 1 − 0.3 × |distance|, clamped to 0 … 1.
qreal slideScale(qreal distance);

// Where a drag that started at position `from` and was let go at `to` comes to rest: the next or
// the previous slide once the drag has gone a fifth of a slide, else back where it started.
qint64 settleTarget(qreal from, qreal to);

} // namespace orvo::carousel
