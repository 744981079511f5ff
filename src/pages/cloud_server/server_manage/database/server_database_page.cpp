#include "pages/cloud_server/server_manage/database/server_database_page.h"

#include "api/cloud_server/servers_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/navigator.h"
#include "foundation/router/route_match.h"
#include "models/cloud_server/cloud_server.h"
#include "pages/cloud_server/server_manage/database/create_database_dialog.h"
#include "pages/cloud_server/server_manage/database/database_details_dialog.h"
#include "pages/cloud_server/server_manage/database/database_list_skeleton.h"
#include "pages/cloud_server/server_manage/database/texts.h"
#include "providers/cloud_server_provider.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/card_box.h"
#include "widgets/cloud_server/circle_icon_button.h"
#include "widgets/cloud_server/cloud_server_page_title.h"
#include "widgets/cloud_server/counted_list_area.h"
#include "widgets/cloud_server/list_count_bar.h"
#include "widgets/cloud_server/list_error_view.h"
#include "widgets/cloud_server/server_manage_icons.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/dialog_icon.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/toast_manager.h"

#include <QBoxLayout>

namespace orvo {

namespace t = database_texts;

namespace {

const QColor kBlue(0x21, 0x96, 0xF3);
const QColor kOrange(0xFF, 0x98, 0x00);

QString quoted(const QString& name) {
    return u'"' + name + u'"';
}

} // namespace

ServerDatabasePage::ServerDatabasePage(const QString& serverId, QWidget* parent)
    : QWidget(parent), m_serverId(serverId),
      m_api(std::make_unique<ServersApi>(AppContext::current().get<ApiService>())) {
    setObjectName(QStringLiteral("ServerDatabasePage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(
        new CloudServerPageTitle(t::kTitle, t::kSubtitle, serverManageIcon(QStringLiteral("storage")), this));
    m_area = new CountedListArea({t::kCountSuffix, t::kNewDatabase, serverManageIcon(QStringLiteral("add")),
                                  QStringLiteral("databaseCountBar"), [this] { _createDatabase(); }},
                                 this);
    column->addWidget(m_area, 1);
    _buildContent();
}

ServerDatabasePage::~ServerDatabasePage() = default;

QWidget* ServerDatabasePage::contentView() const {
    return m_area->view();
}

ListCountBar* ServerDatabasePage::countBar() const {
    return m_area->bar();
}

void ServerDatabasePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_loadStarted)
        _loadDatabases();
}

qint64 ServerDatabasePage::databaseLimit() const {
    // Read at every rebuild, without following the store.
    auto* store = AppContext::hasCurrent() ? AppContext::current().find<CloudServerProvider>() : nullptr;
    const std::shared_ptr<CloudServer> server = store ? store->getServerById(m_serverId) : nullptr;
    return server ? server->databaseLimit : 0;
}

QCoro::Task<QList<ServerDatabase>> ServerDatabasePage::requestDatabases() {
    // An unusable id fails here, before any request, and shows as the load's error.
    QCoro::Task<QList<ServerDatabase>> call = m_api->getDatabases(m_serverId);
    co_return co_await std::move(call);
}

QCoro::Task<> ServerDatabasePage::reload() {
    m_loadStarted = true;
    return m_databases.run(this, requestDatabases(), t::kLoadAction, &ServerDatabasePage::_buildContent);
}

void ServerDatabasePage::_loadDatabases() {
    fireAndForget(reload(), t::kLoadAction);
}

std::function<void()> ServerDatabasePage::reloadCallback() {
    const QPointer<ServerDatabasePage> self(this);
    return [self] {
        if (self)
            self->_loadDatabases();
    };
}

void ServerDatabasePage::_buildContent() {
    const qint64 limit = databaseLimit();
    QWidget* view = nullptr;
    m_details.clear();
    m_delete.clear();
    if (m_databases.isLoading()) {
        view = new DatabaseListSkeleton(this);
    } else if (m_databases.hasFailed()) {
        auto* error = new ListErrorView(
            t::kLoadFailed, [this] { _loadDatabases(); }, this);
        error->setErrorText(m_databases.errorText());
        view = error;
    } else if (m_databases.items().isEmpty()) {
        view = _buildEmptyView(limit);
    } else {
        view = _buildList();
    }
    m_area->setView(view);
    m_area->setCount(m_databases.items().size(), limit);
}

QWidget* ServerDatabasePage::_buildList() {
    const ScrollColumn list = CountedListArea::makeCardColumn(QStringLiteral("databaseList"), this);
    for (const ServerDatabase& database : m_databases.items())
        list.column->addWidget(_buildCard(database, list.content));
    list.column->addStretch();
    refreshBusy();
    return list.area;
}

QWidget* ServerDatabasePage::_buildCard(const ServerDatabase& database, QWidget* parent) {
    auto* card = new CardBox(4, CardBox::Edge::None, parent);
    card->addShadow(4, 40);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(16);
    row->addWidget(new DialogIcon(
        serverManageIcon(QStringLiteral("storage")), 40, [] { return kBlue; }, card));
    row->addWidget(_buildInfoItem(t::kNameLabel, database.name, card), 1);
    row->addWidget(_buildInfoItem(t::kHostLabel, database.host.fullAddress(), card), 1);
    row->addWidget(_buildInfoItem(t::kRemoteLabel, database.connectionsFrom, card), 1);
    row->addWidget(_buildInfoItem(t::kUserLabel, database.username, card), 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto* details = new CircleIconButton(
        serverManageIcon(QStringLiteral("info_outline")), ThemeHelper::primaryColor(),
        [this, database] { _showDetails(database); }, card);
    m_details.insert(database.id, details);
    buttons->addWidget(details->withTooltip(t::kDetailsTip));
    auto* remove = new CircleIconButton(
        serverManageIcon(QStringLiteral("delete")), ThemeHelper::errorColor(),
        [this, database] { _deleteDatabase(database); }, card);
    m_delete.insert(database.id, remove);
    buttons->addWidget(remove->withTooltip(t::kDeleteTip));
    row->addLayout(buttons);
    return card;
}

QWidget* ServerDatabasePage::_buildInfoItem(const QString& label, const QString& value, QWidget* parent) {
    auto* item = new QWidget(parent);
    auto* column = new QVBoxLayout(item);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(new ThemedLabel(
        label, [] { return ThemeHelper::secondaryTextColor(); }, 12, item));
    auto* text = new ThemedLabel(
        value, [] { return ThemeHelper::textColor(); }, 14, item);
    text->setObjectName(QStringLiteral("value"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(text);
    item->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return item;
}

QWidget* ServerDatabasePage::_buildEmptyView(qint64 limit) {
    auto* view = new QWidget(this);
    view->setObjectName(QStringLiteral("databaseEmptyView"));
    auto* column = new QVBoxLayout(view);
    column->setSpacing(12);
    column->addStretch();
    column->addWidget(new DialogIcon(
                          serverManageIcon(QStringLiteral("storage")), 64,
                          [] { return ThemeHelper::secondaryTextColor(); }, view),
                      0, Qt::AlignHCenter);
    column->addWidget(new ThemedLabel(
                          t::kEmpty, [] { return ThemeHelper::textColor(); }, 16, view),
                      0, Qt::AlignHCenter);
    auto* hint = new ThemedLabel(
        limit != 0 ? t::kEmptyHint : t::kUpgradeHint, [] { return ThemeHelper::secondaryTextColor(); }, 14,
        view);
    hint->setObjectName(QStringLiteral("hint"));
    column->addWidget(hint, 0, Qt::AlignHCenter);
    if (limit == 0) {
        auto* upgrade = new AppButton(t::kUpgrade, view);
        upgrade->setObjectName(QStringLiteral("upgradeButton"));
        const QString location = QStringLiteral("/cloud-server/manage/") + encodePathSegment(m_serverId) +
                                 QStringLiteral("/upgrade");
        upgrade->setOnPressed([location] {
            if (auto* navigator = AppContext::current().find<Navigator>())
                navigator->go(location);
        });
        column->addWidget(upgrade, 0, Qt::AlignHCenter);
    }
    column->addStretch();
    return view;
}

void ServerDatabasePage::refreshBusy() {
    for (auto it = m_delete.cbegin(); it != m_delete.cend(); ++it)
        it.value()->setBusy(m_deleting.contains(it.key()));
}

void ServerDatabasePage::_createDatabase() {
    fireAndForget(CreateDatabaseDialog::show(this, reloadCallback(), m_serverId), t::kCreateAction);
}

void ServerDatabasePage::_showDetails(const ServerDatabase& database) {
    fireAndForget(DatabaseDetailsDialog::show(this, database, reloadCallback(), m_serverId),
                  t::kDetailsTitle);
}

void ServerDatabasePage::_deleteDatabase(const ServerDatabase& database) {
    if (m_deleting.contains(database.id))
        return;
    ConfirmDialogOptions options;
    options.icon = serverManageIcon(QStringLiteral("warning"));
    options.iconColor = kOrange;
    const QPointer<ServerDatabasePage> page(this);
    const QString serverId = m_serverId;
    options.onConfirm = [page, serverId, database] { return deleteDatabase(page, serverId, database); };
    showConfirmDialog(this, t::kDeleteTitle,
                      t::kDeleteQuestionPrefix + quoted(database.name) + t::kDeleteQuestionSuffix,
                      std::move(options));
}

QCoro::Task<> ServerDatabasePage::deleteDatabase(QPointer<ServerDatabasePage> page, QString serverId,
                                                 ServerDatabase database) {
    if (!page)
        co_return;
    // A second confirmation of the same database, opened before the first one ran, does nothing.
    if (page->m_deleting.contains(database.id))
        co_return;
    page->m_deleting.insert(database.id);
    page->refreshBusy();
    bool deleted = false;
    // The client lives in this frame: the page may be closed while the request runs.
    ServersApi api(AppContext::current().get<ApiService>());
    try {
        QCoro::Task<> call = api.deleteDatabase(serverId, database.id);
        co_await std::move(call);
        deleted = true;
    } catch (const std::exception&) {
        // The API client's toast is the only message; the confirmation closes normally.
    }
    if (!page)
        co_return;
    if (!deleted) {
        page->m_deleting.remove(database.id);
        page->refreshBusy();
        co_return;
    }
    ToastManager::showSuccess(t::kDatabasePrefix + quoted(database.name) + t::kDeleted);
    // The id stays in progress: the new list no longer names it.
    QCoro::Task<> reloaded = page->reload();
    co_await std::move(reloaded);
}

} // namespace orvo
