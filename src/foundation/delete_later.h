#pragma once

#include <QObject>

namespace orvo {

// A deleter that hands the object to the event loop: for network replies and managers owned
// by a coroutine, which may resume (and end) inside one of the reply's own signals.
struct DeleteLater {
    void operator()(QObject* object) const {
        if (object)
            object->deleteLater();
    }
};

// Deletes what was handed to the event loop after the loop has ended. Network managers run a
// thread of their own; one left waiting for its deferred delete still runs while the
// application object is torn down, and that race can crash the process on its way out.
void flushDeferredDeletes();

} // namespace orvo
