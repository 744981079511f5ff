#include "pages/cloud_server/server_dashboard_page.h"

#include "app/app_context.h"
#include "foundation/update_coalescer.h"
#include "models/cloud_server/cloud_server.h"
#include "pages/cloud_server/server_manage/console_card.h"
#include "pages/cloud_server/server_manage/dashboard_backdrop.h"
#include "pages/cloud_server/server_manage/server_info_card.h"
#include "pages/cloud_server/server_manage/texts.h"
#include "providers/cloud_server_provider.h"
#include "widgets/cloud_server/charts/cpu_usage_card.h"
#include "widgets/cloud_server/charts/memory_usage_card.h"
#include "widgets/cloud_server/charts/network_usage_card.h"
#include "widgets/cloud_server/cloud_server_page_title.h"
#include "widgets/cloud_server/console_icons.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>

namespace orvo {

namespace t = server_manage_texts;

namespace {

CloudServerProvider* store() {
    return AppContext::hasCurrent() ? AppContext::current().find<CloudServerProvider>() : nullptr;
}

} // namespace

ServerDashboardPage::ServerDashboardPage(const QString& serverId, QWidget* parent)
    : QWidget(parent), m_serverId(serverId), m_updates(new UpdateCoalescer(this, [this] { rebuild(); })) {
    setObjectName(QStringLiteral("ServerDashboardPage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new CloudServerPageTitle(t::kDashboard, t::kDashboardSubtitle,
                                               consoleIcon(QStringLiteral("dashboard")), this));
    m_backdrop = new DashboardBackdrop(this);
    column->addWidget(m_backdrop, 1);
    auto* backdropLayout = new QVBoxLayout(m_backdrop);
    backdropLayout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(m_backdrop);
    scroll->setObjectName(QStringLiteral("dashboardScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    backdropLayout->addWidget(scroll);

    auto* body = new QWidget;
    auto* content = new QVBoxLayout(body);
    content->setContentsMargins(20, 16, 20, 20);
    content->setSpacing(16);
    auto* header = new QVBoxLayout;
    header->setSpacing(6);
    m_name = new QLabel(body);
    m_name->setTextFormat(Qt::PlainText);
    QFont nameFont = m_name->font();
    nameFont.setPixelSize(16);
    nameFont.setBold(true);
    m_name->setFont(nameFont);
    QPalette white = m_name->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    m_name->setPalette(white);
    header->addWidget(m_name);
    m_game = new DashboardGameChip(body);
    header->addWidget(m_game, 0, Qt::AlignLeft);
    content->addLayout(header);

    auto* cards = new QHBoxLayout;
    cards->setSpacing(16);
    m_info = new ServerInfoCard(serverId, body);
    m_console = new ConsoleCard(serverId, body);
    cards->addWidget(m_info, 1, Qt::AlignTop);
    cards->addWidget(m_console, 1, Qt::AlignTop);
    content->addLayout(cards);
    m_cpu = new CpuUsageCard(serverId, nullptr, body);
    m_memory = new MemoryUsageCard(serverId, nullptr, body);
    m_network = new NetworkUsageCard(serverId, nullptr, body);
    content->addWidget(m_cpu);
    content->addWidget(m_memory);
    content->addWidget(m_network);
    content->addStretch(1);
    scroll->setWidget(body);
    // The scroll area fills its widget by default; the backdrop must show through.
    body->setAutoFillBackground(false);

    if (auto* s = store())
        connect(s, &CloudServerProvider::changed, m_updates, &UpdateCoalescer::request);
    rebuild();
}

ServerDashboardPage::~ServerDashboardPage() = default;

QString ServerDashboardPage::headerName() const {
    return m_name->text();
}

QString ServerDashboardPage::headerGame() const {
    return m_game->text();
}

void ServerDashboardPage::rebuild() {
    auto* s = store();
    const std::shared_ptr<CloudServer> server = s ? s->getServerById(m_serverId) : nullptr;
    m_name->setText(server ? server->name : QString());
    m_game->setText(server ? server->nest.description : QString());
    m_backdrop->setPicture(server ? server->nest.image : QString(), server != nullptr);
    m_info->setServer(server.get());
    m_console->setServer(server.get());
}

} // namespace orvo
