#include "pages/cloud_server/server_reinstall_page.h"

#include "api/cloud_server/servers_api.h"
#include "app/app_context.h"
#include "foundation/session.h"
#include "models/cloud_server/cloud_server.h"
#include "models/cloud_server/cloud_server_colors.h"
#include "pages/cloud_server/package_info_card.h"
#include "pages/cloud_server/server_list/server_list.h"
#include "pages/cloud_server/texts.h"
#include "providers/cloud_server_provider.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "utils/error_text.h"
#include "widgets/cloud_server/cloud_server_icons.h"
#include "widgets/cloud_server/cloud_server_page_title.h"
#include "widgets/cloud_server/package_selector/package_selector.h"
#include "widgets/cloud_server/server_manage_icons.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/scroll_column.h"
#include "widgets/toast_manager.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>

namespace orvo {

namespace t = cloud_server_page_texts;
namespace c = cloud_server_colors;

namespace {

constexpr int kBarRoom = 80;
constexpr int kPad = 20;
const QColor kWarningRed(0xE5, 0x39, 0x35);

CloudServerProvider* store() {
    return AppContext::hasCurrent() ? AppContext::current().find<CloudServerProvider>() : nullptr;
}

QCoro::Task<> nothingToDo() {
    co_return;
}

// The bar over the bottom of the page: the page's background with a shadow above it, the
// amber warning and the button.
class WarningBar : public QWidget {
public:
    WarningBar(AppButton* button, QWidget* parent)
        : QWidget(parent), m_icon(cloudServerIcon(QStringLiteral("warning"))) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(kPad + 24 + 8, 14 + 6, kPad, 14);
        row->setSpacing(16);
        auto* text = new QLabel(t::kReinstallWarning, this);
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        QFont font = text->font();
        font.setPixelSize(13);
        text->setFont(font);
        text->setStyleSheet(QStringLiteral("color: #FF8F00;"));
        row->addWidget(text, 1);
        button->setParent(this);
        row->addWidget(button);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QLinearGradient shadow(0, 0, 0, 6);
        shadow.setColorAt(0, QColor(0, 0, 0, 0));
        shadow.setColorAt(1, QColor(0, 0, 0, 40));
        p.fillRect(QRect(0, 0, width(), 6), shadow);
        p.fillRect(rect().adjusted(0, 6, 0, 0), ThemeHelper::backgroundColor());
        m_icon.paint(p, QRectF(kPad, 6 + (height() - 6 - 24) / 2.0, 24, 24), c::color(c::kAmber800));
    }

private:
    TintedIcon m_icon;
};

} // namespace

ServerReinstallPage::ServerReinstallPage(const QString& serverId, QWidget* parent)
    : QWidget(parent), m_serverId(serverId),
      m_api(std::make_unique<ServersApi>(AppContext::current().get<ApiService>())) {
    setObjectName(QStringLiteral("ServerReinstallPage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new CloudServerPageTitle(t::kReinstallTitle, t::kReinstallSubtitle,
                                               serverManageIcon(QStringLiteral("refresh")), this));

    auto* stage = new QGridLayout;
    stage->setContentsMargins(0, 0, 0, 0);
    column->addLayout(stage, 1);
    const ScrollColumn body = makeScrollColumn(this);
    body.column->setContentsMargins(kPad, kPad, kPad, 0);
    stage->addWidget(body.area, 0, 0);

    m_cardSlot = new QVBoxLayout;
    m_cardSlot->setContentsMargins(0, 0, 0, 0);
    body.column->addLayout(m_cardSlot);

    m_unknown = new ThemedLabel(
        t::kNoServerInfo, [] { return ThemeHelper::secondaryTextColor(); }, 16, body.content);
    m_unknown->setAlignment(Qt::AlignCenter);
    m_unknown->setContentsMargins(0, 40, 0, 40);
    m_unknown->hide();
    body.column->addWidget(m_unknown);

    m_chooser = new QWidget(body.content);
    auto* chooser = new QVBoxLayout(m_chooser);
    chooser->setContentsMargins(0, 0, 0, 0);
    chooser->setSpacing(8);
    chooser->addWidget(new ThemedLabel(
        t::kRedeployHeading, [] { return ThemeHelper::textColor(); }, 24, m_chooser, QFont::Bold));
    chooser->addWidget(new ThemedLabel(
        t::kRedeploySubheading, [] { return ThemeHelper::secondaryTextColor(); }, 16, m_chooser));
    chooser->addSpacing(8);
    m_selector = new PackageSelector(ServerType::orderingKinds(), m_chooser);
    chooser->addWidget(m_selector);
    body.column->addWidget(m_chooser);
    body.column->addSpacing(kBarRoom);
    body.column->addStretch();
    connect(m_selector, &PackageSelector::packageTypeChanged, this, &ServerReinstallPage::choosePackageType);
    connect(m_selector, &PackageSelector::eggSelected, this, &ServerReinstallPage::chooseEgg);
    connect(m_selector, &PackageSelector::integrationSelected, this, &ServerReinstallPage::chooseIntegration);

    m_button = new AppButton(t::kReinstallButton);
    m_button->setButtonWidth(120);
    m_button->setBackgroundColor(kWarningRed);
    m_button->setLoadingText(t::kReinstallBusy);
    m_button->setOnPressed([this] { _handleReinstall(); });
    auto* bar = new WarningBar(m_button, this);
    stage->addWidget(bar, 0, 0, Qt::AlignBottom);
    bar->raise();
}

ServerReinstallPage::~ServerReinstallPage() = default;

void ServerReinstallPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_prepareQueued)
        return;
    m_prepareQueued = true;
    // After the first frame, and only while the page is still there.
    QTimer::singleShot(0, this, &ServerReinstallPage::prepare);
}

void ServerReinstallPage::prepare() {
    CloudServerProvider* servers = store();
    m_server = servers ? servers->getServerById(m_serverId) : nullptr;
    if (!m_server && servers && servers->isLoading()) {
        // The list is on its way (the page was opened straight away): read it once it is in.
        m_waitForList = connect(servers, &CloudServerProvider::changed, this, [this, servers] {
            if (servers->isLoading())
                return;
            disconnect(m_waitForList);
            prepare();
        });
        return;
    }
    m_form.serverId = m_serverId;
    if (m_server) {
        m_form.packageType = m_server->packageType;
        m_form.eggId = m_server->eggId;
        m_form.integrationId = m_server->integrationId;
    }
    m_prepared = true;
    showServer();
}

void ServerReinstallPage::showServer() {
    m_unknown->setVisible(!m_server);
    m_chooser->setVisible(bool(m_server));
    m_button->setEnabled(bool(m_server));
    if (m_server) {
        m_selector->setGameId(m_server->nest.id > 0 ? QString::number(m_server->nest.id) : QString());
        m_selector->setEggId(m_form.eggId);
        m_selector->setIntegrationId(m_form.integrationId);
        m_selector->setPackageType(m_form.packageType);
    }
    showCard();
}

void ServerReinstallPage::showCard() {
    if (m_card) {
        m_card->hide();
        m_card->deleteLater();
        m_card = nullptr;
    }
    if (!m_server || m_server->packageType != QLatin1String("integration"))
        return;
    m_card = new PackageInfoCard(m_serverId, this);
    m_card->setObjectName(QStringLiteral("package_info_%1").arg(m_cardGeneration));
    m_cardSlot->addWidget(m_card);
}

void ServerReinstallPage::choosePackageType(const QString& packageType) {
    m_form.packageType = packageType;
    m_selector->setPackageType(packageType);
}

void ServerReinstallPage::chooseEgg(const QString& eggId) {
    m_form.eggId = eggId;
    m_form.integrationId.clear();
    m_selector->setEggId(eggId);
    m_selector->setIntegrationId(QString());
}

void ServerReinstallPage::chooseIntegration(const QString& integrationId) {
    m_form.integrationId = integrationId;
    m_form.eggId.clear();
    m_selector->setIntegrationId(integrationId);
    m_selector->setEggId(QString());
}

void ServerReinstallPage::setReinstalling(bool reinstalling) {
    m_reinstalling = reinstalling;
    m_button->setLoading(reinstalling);
}

void ServerReinstallPage::_handleReinstall() {
    if (!m_server || m_reinstalling)
        return;
    if (m_form.packageType == ServerType::kEgg && m_form.eggId.isEmpty()) {
        ToastManager::showError(t::kChooseEgg);
        return;
    }
    if (m_form.packageType == ServerType::kIntegration && m_form.integrationId.isEmpty()) {
        ToastManager::showError(t::kChooseIntegration);
        return;
    }
    ConfirmDialogOptions options;
    options.icon = cloudServerIcon(QStringLiteral("warning"));
    options.iconColor = c::color(c::kAmber800);
    options.onConfirm = [self = QPointer<ServerReinstallPage>(this)]() {
        return self ? self->confirmReinstall() : nothingToDo();
    };
    showConfirmDialog(this, t::kConfirmReinstallTitle, t::kConfirmReinstallText, std::move(options));
}

QCoro::Task<> ServerReinstallPage::confirmReinstall() {
    // Neither a closed page nor another sign-in takes the answer: no toast, no change.
    const SessionGuard<ServerReinstallPage> guard(this, AppContext::current().session());
    setReinstalling(true);
    const Form form = m_form;
    std::optional<QString> eggId;
    std::optional<QString> integrationId;
    if (form.packageType == ServerType::kEgg)
        eggId = form.eggId;
    if (form.packageType == ServerType::kIntegration)
        integrationId = form.integrationId;
    try {
        QCoro::Task<> call =
            m_api->integrationPackageReinstall(form.serverId, form.packageType, eggId, integrationId);
        co_await std::move(call);
    } catch (...) {
        // The dialog closes either way; the failure is told here.
        if (!guard)
            co_return;
        ToastManager::showError(t::kReinstallFailed + errorText(std::current_exception()));
        setReinstalling(false);
        co_return;
    }
    if (!guard)
        co_return;
    ToastManager::showSuccess(t::kReinstallSucceeded);
    QCoro::Task<> refresh = ServerList::refreshServerList(this);
    co_await std::move(refresh);
    if (!guard)
        co_return;
    CloudServerProvider* servers = store();
    m_server = servers ? servers->getServerById(m_serverId) : nullptr;
    ++m_cardGeneration;
    showCard();
    setReinstalling(false);
}

} // namespace orvo
