#pragma once

#include <QObject>

namespace orvo {

// Whether the operating system shows dark windows; the "system" theme follows it.
class SystemColorScheme : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isDark() const = 0;

signals:
    void changed();
};

} // namespace orvo
