#include "services/game/elevated_restart.h"

#include "foundation/diag.h"
#include "os/elevation.h"
#include "services/platform/desktop/http_service.h"

namespace orvo {

ElevatedRestart::ElevatedRestart(os::Elevation& elevation, std::function<HttpService*()> loopback,
                                 bool startedHidden, Quit quit)
    : m_elevation(elevation), m_loopback(std::move(loopback)), m_startedHidden(startedHidden),
      m_quit(std::move(quit)) {}

void ElevatedRestart::operator()() const {
    if (HttpService* server = m_loopback ? m_loopback() : nullptr)
        server->close();
    std::vector<std::wstring> arguments;
    if (m_startedHidden)
        arguments.push_back(L"-min");
    if (!m_elevation.relaunchElevated(arguments))
        diag(QStringLiteral("以管理员身份重新启动失败"));
    if (m_quit)
        m_quit(0);
}

} // namespace orvo
