#pragma once

#include <QObject>

namespace orvo {

// Base of the change notifiers that pages observe: one `changed()` per change.
class Notifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void changed();

protected:
    void notifyChanged() { emit changed(); }
};

} // namespace orvo
