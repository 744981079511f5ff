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

} // namespace orvo
