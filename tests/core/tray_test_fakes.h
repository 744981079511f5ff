#pragma once

#include "foundation/navigator.h"
#include "os/tray_hover.h"

#include <QStringList>

namespace orvo::test {

// The router as seen from outside the screen tree.
class TrayTestNavigator final : public Navigator {
public:
    bool screen = true;
    QString location = QStringLiteral("/friend/friend-info/online");
    QStringList visited;

    bool hasScreen() const override { return screen; }
    QString currentLocation() const override { return location; }
    void go(const QString& to, const QVariant& = {}) override {
        visited << to;
        location = to;
    }
};

// A pointer that tests move onto and off the tray icon; counts how often it was asked.
class TrayTestHoverProbe final : public os::TrayHoverProbe {
public:
    bool inside = false;
    int polls = 0;
    bool supported() const override { return true; }
    bool pointerInside(const os::ScreenRect&) override {
        ++polls;
        return inside;
    }
};

} // namespace orvo::test
