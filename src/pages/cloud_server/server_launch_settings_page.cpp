#include "pages/cloud_server/server_launch_settings_page.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/guard.h"
#include "models/cloud_server/cloud_server.h"
#include "pages/cloud_server/server_manage/launch_settings/docker_image_name.h"
#include "pages/cloud_server/server_manage/launch_settings/launch_args_card.h"
#include "pages/cloud_server/server_manage/launch_settings/launch_settings_card.h"
#include "pages/cloud_server/server_manage/launch_settings/texts.h"
#include "pages/cloud_server/server_manage/launch_settings/wide_window_watch.h"
#include "providers/cloud_server_provider.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/cloud_server/cloud_server_page_title.h"
#include "widgets/cloud_server/server_manage_icons.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_switch.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/dropdown_field.h"
#include "widgets/form/theme_watch.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/scroll_column.h"
#include "widgets/toast_manager.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace orvo {

namespace t = launch_settings_texts;

namespace {

constexpr int kGap = 16;
constexpr int kCommandMaxHeight = 120;
const QColor kOrange(0xFF, 0x98, 0x00);
const QColor kDanger(0xD4, 0x3D, 0x37);

CloudServerProvider* store() {
    return AppContext::hasCurrent() ? AppContext::current().find<CloudServerProvider>() : nullptr;
}

// The record of `id` in the store, changed in place by `change`, then the store notifies.
template <class Change> void changeRecord(const QString& id, Change change) {
    CloudServerProvider* servers = store();
    if (!servers)
        return;
    if (const std::shared_ptr<CloudServer> server = servers->getServerById(id)) {
        change(*server);
        servers->serverUpdated(id);
    }
}

ThemedLabel* cardTitle(const QString& text, QWidget* parent) {
    auto* title = new ThemedLabel(text, &ThemeHelper::textColor, 16, parent, QFont::Bold);
    title->setContentsMargins(0, 0, 0, 8);
    return title;
}

void applyCommandColors(QPlainTextEdit* box) {
    box->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; color: %2; border: 1px solid %3;"
                                      " border-radius: 4px; padding: 4px; }")
                           .arg(ThemeHelper::backgroundColor().name(), ThemeHelper::textColor().name(),
                                ThemeHelper::dividerColor().name()));
}

} // namespace

ServerLaunchSettingsPage::ServerLaunchSettingsPage(const QString& serverId, QWidget* parent)
    : QWidget(parent), m_serverId(serverId), m_api(ApiService::instance()) {
    setObjectName(QStringLiteral("ServerLaunchSettingsPage"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(new CloudServerPageTitle(t::kTitle, t::kSubtitle,
                                             serverManageIcon(QStringLiteral("settings")), this));
    const ScrollColumn scroll = makeScrollColumn(this);
    scroll.column->setContentsMargins(kGap, kGap, kGap, kGap);
    scroll.column->setSpacing(kGap);
    scroll.column->addLayout(_buildCardRow(_buildServerInfoCard(), _buildReinstallCard()));
    scroll.column->addLayout(_buildCardRow(_buildLaunchCommandCard(), _buildDockerImageCard()));
    scroll.column->addWidget(_buildAutoRenewalSwitch());
    m_args = new LaunchArgsCard(m_serverId, scroll.content);
    scroll.column->addWidget(m_args);
    scroll.column->addStretch();
    root->addWidget(scroll.area, 1);
    m_watch = new WideWindowWatch(this, [this](bool wide) { placeRows(wide); });
    refreshRuntime();
    refreshBusy();
}

ServerLaunchSettingsPage::~ServerLaunchSettingsPage() {
    m_nameField->lineEdit()->removeEventFilter(this);
}

bool ServerLaunchSettingsPage::standsSideBySide() const {
    return m_watch->isWide();
}

void ServerLaunchSettingsPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_loaded || m_loadedId != m_serverId)
        _loadServerData();
}

void ServerLaunchSettingsPage::_loadServerData() {
    m_loaded = true;
    m_loadedId = m_serverId;
    CloudServerProvider* servers = store();
    const std::shared_ptr<CloudServer> server = servers ? servers->getServerById(m_serverId) : nullptr;
    if (!server)
        return;
    m_nameField->setText(server->name);
    m_rememberedName = server->name;
    m_command->setPlainText(server->startup);
    m_image = server->image;
    m_autoRenew = server->autoRenew == 1;
    if (server->egg && server->egg->dockerImages)
        m_images = *server->egg->dockerImages;
    m_autoRenewSwitch->setChecked(m_autoRenew);
    refreshRuntime();
    refreshBusy();
}

QWidget* ServerLaunchSettingsPage::_buildServerInfoCard() {
    auto* card = new LaunchSettingsCard(this);
    card->body()->addWidget(cardTitle(t::kServerInfoTitle, card));
    card->body()->addWidget(new ThemedLabel(t::kServerName, &ThemeHelper::secondaryTextColor, 13, card));
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    m_nameField = new AppTextField(card);
    m_nameField->setObjectName(QStringLiteral("serverName"));
    row->addWidget(m_nameField, 1);
    m_nameSpinner = new Spinner(16, 2, card);
    row->addWidget(m_nameSpinner);
    card->body()->addLayout(row);
    card->body()->addStretch();
    m_nameField->lineEdit()->installEventFilter(this);
    connect(m_nameField, &AppTextField::submitted, this,
            [this](const QString& text) { fireAndForget(_updateServerName(text), t::kServerName); });
    return card;
}

bool ServerLaunchSettingsPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_nameField->lineEdit()) {
        if (event->type() == QEvent::FocusIn) {
            m_rememberedName = m_nameField->text();
        } else if (event->type() == QEvent::FocusOut) {
            const QString text = m_nameField->text();
            if (!text.isEmpty() && text != m_rememberedName)
                fireAndForget(_updateServerName(text), t::kServerName);
        }
    }
    return QWidget::eventFilter(watched, event);
}

QWidget* ServerLaunchSettingsPage::_buildReinstallCard() {
    auto* card = new LaunchSettingsCard(this);
    card->body()->addWidget(cardTitle(t::kReinstallTitle, card));
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    auto* text = new ThemedLabel(t::kReinstallText, &ThemeHelper::secondaryTextColor, 13, card);
    text->setWordWrap(true);
    row->addWidget(text, 1);
    m_reinstallButton = new AppButton(t::kReinstallButton, card);
    m_reinstallButton->setObjectName(QStringLiteral("reinstallButton"));
    m_reinstallButton->setBackgroundColor(kDanger);
    m_reinstallButton->setTextColor(Qt::white);
    m_reinstallButton->setLoadingText(t::kProcessing);
    m_reinstallButton->setOnPressed([this] { showReinstallConfirmation(); });
    row->addWidget(m_reinstallButton, 0, Qt::AlignVCenter);
    card->body()->addLayout(row);
    card->body()->addStretch();
    return card;
}

void ServerLaunchSettingsPage::showReinstallConfirmation() {
    ConfirmDialogOptions options;
    options.icon = serverManageIcon(QStringLiteral("warning"));
    options.iconColor = kOrange;
    const QPointer<ServerLaunchSettingsPage> page(this);
    options.onConfirm = [page] {
        if (page)
            page->confirmReinstall();
    };
    showConfirmDialog(this, t::kReinstallConfirmTitle, t::kReinstallConfirmText, std::move(options));
}

void ServerLaunchSettingsPage::confirmReinstall() {
    fireAndForget(reinstall(this, m_serverId), t::kReinstallTitle);
}

QCoro::Task<> ServerLaunchSettingsPage::reinstall(QPointer<ServerLaunchSettingsPage> page, QString serverId) {
    if (!page || page->m_reinstalling)
        co_return;
    // The client lives in this frame: the success is told even when the page has closed.
    ServersApi api(ApiService::instance());
    bool started = false;
    {
        FlagScope<ServerLaunchSettingsPage> busy(page, &ServerLaunchSettingsPage::m_reinstalling);
        page->refreshBusy();
        try {
            QCoro::Task<> reinstalling = api.reinstallServer(serverId);
            co_await std::move(reinstalling);
            started = true;
        } catch (...) {
            // The API client has shown why.
        }
    }
    if (started)
        ToastManager::showSuccess(t::kReinstallStarted);
    if (page)
        page->refreshBusy();
}

QWidget* ServerLaunchSettingsPage::_buildLaunchCommandCard() {
    auto* card = new LaunchSettingsCard(this);
    card->body()->addWidget(cardTitle(t::kCommandTitle, card));
    m_command = new QPlainTextEdit(card);
    m_command->setObjectName(QStringLiteral("startupCommand"));
    m_command->setReadOnly(true);
    m_command->setMaximumHeight(kCommandMaxHeight);
    m_command->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_command->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    followTheme(m_command, [box = m_command] { applyCommandColors(box); });
    card->body()->addWidget(m_command);
    card->body()->addStretch();
    return card;
}

QWidget* ServerLaunchSettingsPage::_buildDockerImageCard() {
    auto* card = new LaunchSettingsCard(this);
    card->body()->addWidget(cardTitle(t::kRuntimeTitle, card));
    m_imageChoice = new QWidget(card);
    auto* choice = new QVBoxLayout(m_imageChoice);
    choice->setContentsMargins(0, 0, 0, 0);
    choice->setSpacing(8);
    auto* head = new QHBoxLayout;
    head->addWidget(new ThemedLabel(t::kRuntimeLabel, &ThemeHelper::textColor, 13, m_imageChoice));
    m_imageSpinner = new Spinner(14, 2, m_imageChoice);
    head->addWidget(m_imageSpinner);
    head->addStretch();
    choice->addLayout(head);
    m_imageDropdown = new DropdownField(m_imageChoice);
    m_imageDropdown->setObjectName(QStringLiteral("imageDropdown"));
    connect(m_imageDropdown, &DropdownField::changed, this,
            [this](const QString& label) { fireAndForget(_updateDockerImage(label), t::kRuntimeTitle); });
    choice->addWidget(m_imageDropdown);
    choice->addWidget(new ThemedLabel(t::kRuntimeNote, &ThemeHelper::secondaryTextColor, 12, m_imageChoice));
    card->body()->addWidget(m_imageChoice);
    m_noImages = new QWidget(card);
    auto* none = new QVBoxLayout(m_noImages);
    none->setContentsMargins(0, 0, 0, 0);
    none->setSpacing(8);
    m_currentImage = new ThemedLabel(QString(), &ThemeHelper::textColor, 13, m_noImages);
    m_currentImage->setObjectName(QStringLiteral("currentImage"));
    m_currentImage->setWordWrap(true);
    none->addWidget(m_currentImage);
    none->addWidget(new ThemedLabel(t::kNoRuntimes, &ThemeHelper::secondaryTextColor, 12, m_noImages));
    card->body()->addWidget(m_noImages);
    card->body()->addStretch();
    return card;
}

void ServerLaunchSettingsPage::refreshRuntime() {
    const bool choice = !m_images.isEmpty();
    m_imageChoice->setVisible(choice);
    m_noImages->setVisible(!choice);
    m_currentImage->setText(t::kCurrentRuntimePrefix + m_image);
    DropdownOptions options;
    for (const auto& [label, image] : std::as_const(m_images))
        options.append({label, label});
    m_imageDropdown->setOptions(options);
    if (choice)
        m_imageDropdown->setValue(dockerImageDisplayName(m_images, m_image));
}

QWidget* ServerLaunchSettingsPage::_buildAutoRenewalSwitch() {
    auto* card = new LaunchSettingsCard(this);
    auto* row = new QHBoxLayout;
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(new ThemedLabel(t::kAutoRenewTitle, &ThemeHelper::textColor, 14, card, QFont::Bold));
    texts->addWidget(new ThemedLabel(t::kAutoRenewText, &ThemeHelper::secondaryTextColor, 12, card));
    row->addLayout(texts, 1);
    m_autoRenewSpinner = new Spinner(16, 2, card);
    row->addWidget(m_autoRenewSpinner);
    m_autoRenewState = new ThemedLabel(QString(), &ThemeHelper::textColor, 13, card);
    m_autoRenewState->setObjectName(QStringLiteral("autoRenewState"));
    row->addWidget(m_autoRenewState);
    m_autoRenewSwitch = new AppSwitch(card);
    m_autoRenewSwitch->setObjectName(QStringLiteral("autoRenewSwitch"));
    connect(m_autoRenewSwitch, &AppSwitch::changed, this,
            [this](bool on) { fireAndForget(_updateServerAutoRenew(on), t::kAutoRenewTitle); });
    row->addWidget(m_autoRenewSwitch);
    card->body()->addLayout(row);
    return card;
}

QBoxLayout* ServerLaunchSettingsPage::_buildCardRow(QWidget* first, QWidget* second) {
    auto* row = new QBoxLayout(QBoxLayout::TopToBottom);
    row->setSpacing(kGap);
    row->addWidget(first, 1);
    row->addWidget(second, 1);
    m_rows.append(row);
    return row;
}

void ServerLaunchSettingsPage::placeRows(bool wide) {
    for (QBoxLayout* row : std::as_const(m_rows))
        row->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void ServerLaunchSettingsPage::refreshBusy() {
    m_nameField->setEnabled(!m_renaming);
    m_nameSpinner->setVisible(m_renaming);
    m_reinstallButton->setLoading(m_reinstalling);
    m_imageSpinner->setVisible(m_changingImage);
    m_imageDropdown->setEnabled(!m_changingImage);
    m_autoRenewSpinner->setVisible(m_changingAutoRenew);
    m_autoRenewState->setVisible(!m_changingAutoRenew);
    m_autoRenewSwitch->setVisible(!m_changingAutoRenew);
    m_autoRenewState->setText(m_autoRenew ? t::kAutoRenewOn : t::kAutoRenewOff);
}

QCoro::Task<> ServerLaunchSettingsPage::_updateServerName(QString name) {
    if (m_renaming || name.isEmpty())
        co_return;
    Guard<ServerLaunchSettingsPage> self(this);
    bool renamed = false;
    {
        FlagScope<ServerLaunchSettingsPage> busy(this, &ServerLaunchSettingsPage::m_renaming);
        // Remembered before the field is disabled, so the focus it loses sends nothing more.
        m_rememberedName = name;
        refreshBusy();
        try {
            QCoro::Task<> renaming = m_api.renameServer(m_serverId, name);
            co_await std::move(renaming);
            renamed = true;
        } catch (...) {
            // The API client has shown why; the field keeps the typed name.
        }
    }
    if (!self)
        co_return;
    if (renamed) {
        changeRecord(m_serverId, [&](CloudServer& server) { server.name = name; });
        ToastManager::showSuccess(t::kRenamed);
    }
    refreshBusy();
}

QCoro::Task<> ServerLaunchSettingsPage::_updateDockerImage(QString label) {
    const auto entry = std::find_if(m_images.cbegin(), m_images.cend(),
                                    [&](const QPair<QString, QString>& e) { return e.first == label; });
    if (entry == m_images.cend() || m_changingImage)
        co_return;
    const QString image = entry->second;
    Guard<ServerLaunchSettingsPage> self(this);
    bool changed = false;
    {
        FlagScope<ServerLaunchSettingsPage> busy(this, &ServerLaunchSettingsPage::m_changingImage);
        refreshBusy();
        try {
            QCoro::Task<> changing = m_api.updateDockerImage(m_serverId, image);
            co_await std::move(changing);
            changed = true;
        } catch (...) {
            // The API client has shown why.
        }
    }
    if (!self)
        co_return;
    if (changed) {
        m_image = image;
        changeRecord(m_serverId, [&](CloudServer& server) { server.image = image; });
        ToastManager::showSuccess(t::kRuntimeChangedPrefix + label);
    }
    // After a failure the drop-down shows the previous image again.
    refreshRuntime();
    refreshBusy();
}

QCoro::Task<> ServerLaunchSettingsPage::_updateServerAutoRenew(bool on) {
    if (m_changingAutoRenew)
        co_return;
    Guard<ServerLaunchSettingsPage> self(this);
    bool changed = false;
    {
        FlagScope<ServerLaunchSettingsPage> busy(this, &ServerLaunchSettingsPage::m_changingAutoRenew);
        refreshBusy();
        try {
            QCoro::Task<> changing = m_api.updateAutoRenew(m_serverId, on);
            co_await std::move(changing);
            changed = true;
        } catch (...) {
            // The API client has shown why.
        }
    }
    if (!self)
        co_return;
    if (changed) {
        m_autoRenew = on;
        changeRecord(m_serverId, [&](CloudServer& server) { server.autoRenew = on ? 1 : 0; });
        ToastManager::showSuccess(t::kAutoRenewChangedPrefix + (on ? t::kOn : t::kOff));
    }
    m_autoRenewSwitch->setChecked(m_autoRenew);
    refreshBusy();
}

} // namespace orvo
