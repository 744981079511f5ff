#include "widgets/cloud_server/server_buttons.h"

#include "app/app_context.h"
#include "models/cloud_server/cloud_server.h"
#include "services/cloud_server/cloud_server_websocket_service.h"
#include "widgets/cloud_server/hover_button.h"
#include "widgets/cloud_server/server_manage_icons.h"
#include "widgets/cloud_server/server_power_rule.h"
#include "widgets/cloud_server/texts.h"
#include "widgets/dialogs/confirm_dialog.h"

#include <QBoxLayout>

namespace orvo {

namespace t = cloud_server_widget_texts;

namespace {

const QColor kStartGreen(0x4C, 0xAF, 0x50);
const QColor kRestartBlue(0x21, 0x96, 0xF3);
const QColor kStopRed(0xF4, 0x43, 0x36);
const QColor kDisabledGrey(0x9E, 0x9E, 0x9E);

CloudServerWebSocketService* connections() {
    return AppContext::hasCurrent() ? AppContext::current().find<CloudServerWebSocketService>() : nullptr;
}

// Gives `button` its colour and `action` when the server list's power rule enables it, else grey and none.
void arm(HoverButton* button, const CloudServer& server, PowerButton power, const QColor& color,
         std::function<void()> action) {
    const bool enabled = isPowerButtonEnabled(server, power);
    button->setColor(enabled ? color : kDisabledGrey);
    button->setAction(enabled ? std::move(action) : std::function<void()>());
}

} // namespace

ServerButtons::ServerButtons(const CloudServer& server, QWidget* parent)
    : QWidget(parent),
      m_start(new HoverButton(t::kStart, kStartGreen, serverManageIcon(QStringLiteral("play")), {}, this)),
      m_restart(
          new HoverButton(t::kRestart, kRestartBlue, serverManageIcon(QStringLiteral("refresh")), {}, this)),
      m_stop(new HoverButton(t::kStop, kStopRed, serverManageIcon(QStringLiteral("stop_square")), {}, this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(m_start);
    row->addWidget(m_restart);
    row->addWidget(m_stop);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setServer(server);
}

void ServerButtons::setServer(const CloudServer& server) {
    m_serverId = server.id;
    const QString id = server.id;
    arm(m_start, server, PowerButton::Start, kStartGreen, [id] {
        if (auto* daemon = connections())
            daemon->startServer(id);
    });
    arm(m_restart, server, PowerButton::Restart, kRestartBlue, [id] {
        if (auto* daemon = connections())
            daemon->restartServer(id);
    });
    if (isStopping(server)) {
        m_stop->setLabel(t::kForceStop);
        m_stop->setIcon(serverManageIcon(QStringLiteral("power")));
        arm(m_stop, server, PowerButton::ForceStop, kStopRed, [this] { confirmForceStop(); });
    } else {
        m_stop->setLabel(t::kStop);
        m_stop->setIcon(serverManageIcon(QStringLiteral("stop_square")));
        arm(m_stop, server, PowerButton::Stop, kStopRed, [id] {
            if (auto* daemon = connections())
                daemon->stopServer(id);
        });
    }
}

void ServerButtons::confirmForceStop() {
    ConfirmDialogOptions options;
    options.onConfirm = [id = m_serverId]() -> QCoro::Task<> {
        if (auto* daemon = connections())
            daemon->killServer(id);
        co_return;
    };
    showConfirmDialog(this, t::kForceStopTitle, t::kForceStopQuestion, std::move(options));
}

} // namespace orvo
