#include "foundation/delete_later.h"

#include <QCoreApplication>
#include <QEvent>

namespace orvo {

void flushDeferredDeletes() {
    // A deleted object may hand further objects to the loop (a manager's replies, say).
    for (int round = 0; round < 3; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace orvo
