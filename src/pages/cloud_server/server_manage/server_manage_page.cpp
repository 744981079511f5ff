#include "pages/cloud_server/server_manage/server_manage_page.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/navigator.h"
#include "foundation/update_coalescer.h"
#include "models/cloud_server/cloud_server.h"
#include "pages/cloud_server/server_list/server_list.h"
#include "pages/cloud_server/server_manage/server_manage_menu.h"
#include "pages/cloud_server/server_manage/server_manage_side_menu.h"
#include "providers/cloud_server_provider.h"

#include <QBoxLayout>
#include <QTimer>

namespace orvo {

namespace {

void goTo(const QString& location) {
    if (!AppContext::hasCurrent())
        return;
    auto* navigator = AppContext::current().find<Navigator>();
    if (navigator && navigator->hasScreen())
        navigator->go(location);
}

CloudServerProvider* store() {
    return AppContext::hasCurrent() ? AppContext::current().find<CloudServerProvider>() : nullptr;
}

} // namespace

ServerManagePage::ServerManagePage(const QString& serverId, QWidget* child, QWidget* parent)
    : QWidget(parent), m_serverId(serverId), m_child(child), m_menu(new ServerManageSideMenu(this)),
      m_menuUpdates(new UpdateCoalescer(this, [this] { rebuildMenu(); })) {
    setObjectName(QStringLiteral("ServerManagePage"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_menu);
    if (m_child)
        layout->addWidget(m_child, 1);
    connect(m_menu, &ServerManageSideMenu::backRequested, this,
            [] { goTo(QStringLiteral("/cloud-server")); });
    connect(m_menu, &ServerManageSideMenu::entryClicked, this, [](const QString& path) { goTo(path); });
    if (auto* s = store())
        connect(s, &CloudServerProvider::changed, m_menuUpdates, &UpdateCoalescer::request);
    rebuildMenu();
    QTimer::singleShot(0, this, &ServerManagePage::fetchIfUnknown);
}

void ServerManagePage::fetchIfUnknown() {
    auto* s = store();
    if (!s || s->isLoading() || s->getServerById(m_serverId))
        return;
    fireAndForget(ServerList::refreshServerList(this), QStringLiteral("server list for a managed server"));
}

void ServerManagePage::setLocation(const QString& location) {
    m_location = location;
    m_relative = relativeServerLocation(location);
    rebuildMenu();
}

void ServerManagePage::rebuildMenu() {
    auto* s = store();
    const std::shared_ptr<CloudServer> server = s ? s->getServerById(m_serverId) : nullptr;
    QList<ServerMenuEntry> entries;
    int active = -1;
    for (const ServerMenuEntry& e : buildServerMenu(server.get(), m_serverId)) {
        if (!e.shown)
            continue;
        if (active < 0 && isActiveServerMenuEntry(e, m_relative, m_serverId))
            active = int(entries.size());
        entries << e;
    }
    m_menu->setMenu(server ? server->name : QString(), entries, active);
}

} // namespace orvo
