#pragma once

#include <QString>
#include <QVariant>

namespace orvo {

// Navigation for code that lives outside the screen tree (API client, loopback server, tray).
// The router implements it; it is registered in AppContext once the root screen exists.
class Navigator {
public:
    virtual ~Navigator() = default;
    virtual bool hasScreen() const = 0;
    virtual QString currentLocation() const = 0;
    virtual void go(const QString& location, const QVariant& extra = {}) = 0;
    // Shows the location in place of the current one, without a new history entry. A navigator
    // without history has nothing to keep apart: it goes there.
    virtual void replace(const QString& location, const QVariant& extra = {}) { go(location, extra); }
};

} // namespace orvo
