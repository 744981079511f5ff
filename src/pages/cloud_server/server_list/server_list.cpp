#include "pages/cloud_server/server_list/server_list.h"

#include "api/cloud_server/servers_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/navigator.h"
#include "foundation/router/route_match.h"
#include "foundation/session.h"
#include "foundation/update_coalescer.h"
#include "models/cloud_server/cloud_server.h"
#include "pages/cloud_server/server_list/no_server_placeholder.h"
#include "pages/cloud_server/server_list/server_card.h"
#include "pages/cloud_server/server_list/server_list_skeleton.h"
#include "pages/cloud_server/server_list/server_status_tooltip.h"
#include "pages/cloud_server/server_list/texts.h"
#include "providers/cloud_server_provider.h"
#include "services/api_exception.h"
#include "services/api_service.h"
#include "services/clipboard_text.h"
#include "services/cloud_server/cloud_server_websocket_service.h"
#include "theme/theme_helper.h"
#include "utils/image_loader.h"
#include "widgets/card_grid_view.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/popup/popup_overlay.h"
#include "widgets/popup/popup_overlay_controller.h"
#include "widgets/pull_to_refresh.h"
#include "widgets/toast_manager.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QStackedLayout>
#include <QTimer>

namespace orvo {

namespace t = server_list_texts;

namespace {

constexpr int kMargin = 16;

CardGridLayout listLayout() {
    CardGridLayout layout;
    layout.margins = QMargins(kMargin, kMargin, kMargin, kMargin);
    layout.rowGap = kMargin;
    layout.columns = [](int) { return 1; };
    return layout;
}

CloudServerWebSocketService* connections() {
    return AppContext::current().find<CloudServerWebSocketService>();
}

} // namespace

class ServerList::Cards : public CardPainter {
public:
    explicit Cards(ServerList& list) : m_list(list) {}

    int cardCount() const override { return int(m_list.m_servers.size()); }
    int cardHeight(int, int) const override { return ServerCard::kHeight; }
    void paintCard(QPainter& p, int index, const QRect& rect, const CardState& state) const override {
        m_list.m_card->paint(p, rect, *m_list.m_servers[index], state);
    }
    QList<CardButton> cardButtons(int index, const QRect& rect) const override {
        return ServerCard::buttons(*m_list.m_servers[index], rect);
    }
    bool showsClickCursor() const override { return true; }

private:
    ServerList& m_list;
};

ServerList::ServerList(QWidget* parent)
    : QWidget(parent), m_store(CloudServerProvider::instance()), m_card(std::make_unique<ServerCard>()),
      m_cards(std::make_unique<Cards>(*this)), m_coalescer(new UpdateCoalescer(this, [this] { rebuild(); })) {
    setObjectName(QStringLiteral("ServerList"));
    m_stack = new QStackedLayout(this);
    m_skeleton = new ServerListSkeleton(this);

    m_error = new QWidget(this);
    auto* errorColumn = new QVBoxLayout(m_error);
    errorColumn->addStretch(1);
    auto* errorText = new ThemedLabel(
        t::kLoadFailed, [] { return ThemeHelper::errorColor(); }, 16, m_error, QFont::Bold);
    errorColumn->addWidget(errorText, 0, Qt::AlignHCenter);
    errorColumn->addSpacing(16);
    m_retry = new AppButton(t::kRetry, m_error);
    m_retry->setOnPressed([this] { fetch(); });
    errorColumn->addWidget(m_retry, 0, Qt::AlignHCenter);
    errorColumn->addStretch(1);

    m_placeholder = new NoServerPlaceholder(this);
    m_grid = new CardGridView(*m_cards, listLayout(), this);
    m_grid->setFrameShape(QFrame::NoFrame);
    m_pull = new PullToRefresh(m_grid);
    m_stack->addWidget(m_skeleton);
    m_stack->addWidget(m_error);
    m_stack->addWidget(m_placeholder);
    m_stack->addWidget(m_grid);

    // Below the badge and 50 px to its left, without covering it: a panel over its own anchor
    // would take the pointer from it and close again.
    PopupOverlayOptions hover;
    hover.direction = PopupDirection::Top;
    hover.offset = QPoint(-50, 16);
    hover.hoverMode = true;
    m_statusAnchor = new PopupOverlay(nullptr, hover, m_grid->viewport());
    m_statusAnchor->setPanelBuilder([](std::function<void()>) { return new ServerStatusTooltip; });
    m_statusAnchor->hide();
    connect(m_statusAnchor, &PopupOverlay::closed, m_statusAnchor, &QWidget::hide);
    m_grid->viewport()->installEventFilter(this);

    connect(&m_store, &CloudServerProvider::changed, m_coalescer, &UpdateCoalescer::request);
    connect(&m_store, &CloudServerProvider::serverChanged, this, &ServerList::repaintServer);
    connect(m_grid, &CardGridView::buttonClicked, this, &ServerList::buttonClicked);
    connect(m_pull, &PullToRefresh::refreshRequested, this, &ServerList::fetch);
    const auto repaint = [this] { m_grid->viewport()->update(); };
    connect(&ImageLoader::instance(), &ImageLoader::loaded, m_grid->viewport(), repaint);
    connect(&ImageLoader::instance(), &ImageLoader::failed, m_grid->viewport(), repaint);
    rebuild();
}

ServerList::~ServerList() = default;

QCoro::Task<> ServerList::refreshServerList(QWidget*) {
    auto& store = CloudServerProvider::instance();
    auto& context = AppContext::current();
    const Guard<CloudServerProvider> fetch(&store, store.fetchGeneration());
    const SessionGuard<CloudServerProvider> session(&store, context.session());
    store.setLoading(true);
    store.setErrorMessage({});
    ServersApi api(context.get<ApiService>());
    QList<std::shared_ptr<CloudServer>> servers;
    std::optional<QString> error;
    try {
        QCoro::Task<QList<std::shared_ptr<CloudServer>>> answer = api.getMyServers();
        servers = co_await std::move(answer);
    } catch (const SessionEnded&) {
        co_return; // the next user's list is not this answer's business
    } catch (const ApiException& e) {
        error = e.message;
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    if (!fetch || !session)
        co_return;
    if (error)
        store.setErrorMessage(error->isEmpty() ? t::kLoadFailed : *error);
    else
        store.setServers(std::move(servers));
    store.setLoading(false);
}

void ServerList::fetch() {
    fireAndForget(refreshServerList(this), t::kLoadFailed);
}

void ServerList::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_fetchedOnce)
        return;
    m_fetchedOnce = true;
    // After the first frame, and only while the list is still there.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            fetch();
    });
}

void ServerList::rebuild() {
    m_servers = m_store.servers();
    if (m_store.isLoading() || !m_fetchedOnce) // the first fetch starts after the first frame
        m_view = View::Skeleton;
    else if (!m_store.errorText().isEmpty())
        m_view = View::Error;
    else if (m_servers.isEmpty())
        m_view = View::Empty;
    else
        m_view = View::Cards;
    m_stack->setCurrentIndex(int(m_view));
    m_pull->setRefreshing(m_store.isLoading());

    QList<const CloudServer*> shown;
    shown.reserve(m_servers.size());
    for (const auto& server : m_servers)
        shown << server.get();
    if (shown != m_shown) { // a new list, or new records: lay the cards out again
        m_shown = shown;
        m_statusAnchor->hide();
        m_grid->reload();
    }
    // Changes of a record in place were repainted card by card (repaintServer).
}

void ServerList::repaintServer(const QString& id) {
    for (int i = 0; i < m_servers.size(); ++i)
        if (m_servers[i]->id == id)
            m_grid->viewport()->update(m_grid->cardRect(i));
}

void ServerList::buttonClicked(int index, int button) {
    if (index < 0 || index >= m_servers.size())
        return;
    const std::shared_ptr<CloudServer> server = m_servers[index];
    auto* daemon = connections();
    switch (button) {
    case ServerCard::Address:
        copyAddress(*server);
        break;
    case ServerCard::Start:
        if (daemon)
            daemon->startServer(server->id);
        break;
    case ServerCard::Restart:
        if (daemon)
            daemon->restartServer(server->id);
        break;
    case ServerCard::Stop:
        if (daemon)
            daemon->stopServer(server->id);
        break;
    case ServerCard::ForceStop:
        confirmForceStop(server->id);
        break;
    case ServerCard::Cpu:
    case ServerCard::Memory:
    case ServerCard::Disk:
        break; // hover hints only
    default:
        enterServer(server->id);
        break;
    }
}

void ServerList::copyAddress(const CloudServer& server) {
    ClipboardText::instance().setText(server.addrPort);
    ToastManager::showSuccess(t::kAddressCopied);
}

void ServerList::confirmForceStop(const QString& serverId) {
    ConfirmDialogOptions options;
    options.onConfirm = [serverId]() -> QCoro::Task<> {
        if (auto* daemon = connections())
            daemon->killServer(serverId);
        co_return;
    };
    showConfirmDialog(this, t::kForceStopTitle, t::kForceStopQuestion, std::move(options));
}

void ServerList::enterServer(const QString& serverId) {
    const std::shared_ptr<CloudServer> server = m_store.getServerById(serverId);
    if (!server)
        return;
    const bool normal = server->state == QStringLiteral("normal");
    if (!server->runningStatus && server->status != QStringLiteral("installing") && normal)
        return; // its connection has not started yet
    if (server->runningStatus == QStringLiteral("connecting"))
        return;
    auto* navigator = AppContext::current().find<Navigator>();
    if (!navigator || !navigator->hasScreen())
        return;
    const QString base = QStringLiteral("/cloud-server/manage/") + encodePathSegment(serverId);
    navigator->go(server->state == QStringLiteral("expire") ? base + QStringLiteral("/renewal") : base);
}

bool ServerList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid->viewport()) {
        if (event->type() == QEvent::MouseMove)
            placeStatusAnchor(static_cast<QMouseEvent*>(event)->position().toPoint());
        else if (event->type() == QEvent::Resize || event->type() == QEvent::Wheel)
            placeStatusAnchor(QPoint(-1, -1));
    }
    return QWidget::eventFilter(watched, event);
}

void ServerList::placeStatusAnchor(const QPoint& point) {
    const int index = m_grid->cardAt(point);
    const bool overBadge = index >= 0 && index < m_servers.size() &&
                           ServerCard::badgeRect(*m_servers[index], m_grid->cardRect(index)).contains(point);
    if (!overBadge) {
        m_statusAnchor->controller()->hideOverlay();
        m_statusAnchor->hide();
        return;
    }
    // The anchor takes the pointer from here: entering it opens the explanation.
    m_statusAnchor->setGeometry(ServerCard::badgeRect(*m_servers[index], m_grid->cardRect(index)));
    m_statusAnchor->show();
    m_statusAnchor->raise();
}

void ServerList::hideEvent(QHideEvent* event) {
    m_statusAnchor->controller()->hideOverlay();
    m_statusAnchor->hide();
    QWidget::hideEvent(event);
}

} // namespace orvo
