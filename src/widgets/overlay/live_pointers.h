#pragma once

#include <QList>
#include <QPointer>

namespace orvo {

// The entries of a guarded list whose objects still exist, in order.
template <class T> QList<T*> livePointers(const QList<QPointer<T>>& list) {
    QList<T*> out;
    for (const auto& entry : list)
        if (entry)
            out << entry.data();
    return out;
}

} // namespace orvo
