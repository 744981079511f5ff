#pragma once

#include <QPointer>

namespace orvo {

class OverlayHost;

// How code without a widget reaches the window's overlay host; registered in AppContext by
// OverlayHost::registerIn. Holds no ownership: the host belongs to its window.
class OverlayAccess {
public:
    explicit OverlayAccess(OverlayHost* host) : m_host(host) {}
    OverlayHost* host() const { return m_host.data(); }

private:
    QPointer<OverlayHost> m_host;
};

} // namespace orvo
