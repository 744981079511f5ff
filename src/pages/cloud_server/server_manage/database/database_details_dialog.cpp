#include "pages/cloud_server/server_manage/database/database_details_dialog.h"

#include "api/cloud_server/servers_api.h"
#include "app/app_context.h"
#include "pages/cloud_server/server_manage/database/detail_item.h"
#include "pages/cloud_server/server_manage/database/jdbc_text.h"
#include "pages/cloud_server/server_manage/database/password_item_widget.h"
#include "pages/cloud_server/server_manage/database/texts.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/cloud_server/dialog_cross_button.h"
#include "widgets/cloud_server/server_manage_icons.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/dialog_icon.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/toast_manager.h"

#include <QBoxLayout>
#include <QGraphicsDropShadowEffect>
#include <QScrollArea>

namespace orvo {

namespace t = database_texts;

namespace {

constexpr int kWidth = 600;
const QColor kBlue(0x21, 0x96, 0xF3);
const QColor kOrange(0xFF, 0x98, 0x00);

// At most 80 % of the window's height, the rest scrolls.
QRect placeDetails(const QRect& area, const QSize& hint) {
    const int height = std::min(hint.height(), int(area.height() * 0.8));
    const int width = std::min(hint.width(), area.width());
    return QRect(area.center().x() - width / 2, area.center().y() - height / 2, width, height);
}

} // namespace

DatabaseDetailsDialog::DatabaseDetailsDialog(ServerDatabase database, std::function<void()> onReset,
                                             QString serverId, QWidget* parent)
    : DialogCard(16, parent), m_database(std::move(database)), m_jdbc(jdbcConnectionText(m_database)),
      m_onReset(std::move(onReset)), m_serverId(std::move(serverId)) {
    setObjectName(QStringLiteral("DatabaseDetailsDialog"));
    setFixedWidth(kWidth);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 4);
    shadow->setColor(QColor(0, 0, 0, 40));
    setGraphicsEffect(shadow);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    m_content = content;
    content->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 20, 24, 24);
    column->setSpacing(16);

    auto* title = new QHBoxLayout;
    title->setSpacing(12);
    title->addWidget(new DialogIcon(
        serverManageIcon(QStringLiteral("storage")), 24, [] { return kBlue; }, content));
    title->addWidget(new ThemedLabel(
                         t::kDetailsTitle, [] { return ThemeHelper::textColor(); }, 20, content, QFont::Bold),
                     1);
    auto* close = new DialogCrossButton(content);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QAbstractButton::clicked, this, [this] { closeWith(); });
    title->addWidget(close, 0, Qt::AlignTop);
    column->addLayout(title);

    column->addWidget(_buildDetailItem(t::kNameLabel, m_database.name));
    column->addWidget(_buildDetailItem(t::kHostLabel, m_database.host.fullAddress()));
    column->addWidget(_buildDetailItem(t::kRemoteLabel, m_database.connectionsFrom));
    column->addWidget(_buildDetailItem(t::kUserLabel, m_database.username));
    m_password =
        new PasswordItemWidget(m_database.password ? m_database.password->password : QString(), content);
    column->addWidget(m_password);
    // Always masked on screen; the copy takes the real text.
    auto* jdbc = new DetailItem(t::kJdbcLabel, maskedJdbcConnectionText(m_database), m_jdbc, true, content);
    m_items << jdbc;
    column->addWidget(jdbc);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_reset = new AppButton(t::kResetPassword, content);
    m_reset->setObjectName(QStringLiteral("resetButton"));
    m_reset->setLoadingText(t::kResetting);
    m_reset->setOnPressed([this] { _resetPassword(); });
    buttons->addWidget(m_reset);
    column->addLayout(buttons);
    scroll->setWidget(content);
    outer->addWidget(scroll);
}

QSize DatabaseDetailsDialog::sizeHint() const {
    const int height =
        m_content->hasHeightForWidth() ? m_content->heightForWidth(kWidth) : m_content->sizeHint().height();
    return {kWidth, height};
}

QWidget* DatabaseDetailsDialog::_buildDetailItem(const QString& label, const QString& value,
                                                 bool isMultiLine) {
    auto* item = new DetailItem(label, value, value, isMultiLine);
    m_items << item;
    return item;
}

DatabaseDetailsDialog* DatabaseDetailsDialog::open(QWidget* context, const ServerDatabase& database,
                                                   std::function<void()> onReset, const QString& serverId) {
    OverlayHost* host = hostFor(context, t::kDetailsTitle);
    if (!host)
        return nullptr;
    auto* dialog = new DatabaseDetailsDialog(database, std::move(onReset), serverId);
    ModalOptions options;
    options.placeCard = placeDetails;
    host->openModal(dialog, options);
    return dialog;
}

QCoro::Task<> DatabaseDetailsDialog::show(QWidget* context, ServerDatabase database,
                                          std::function<void()> onReset, QString serverId) {
    DatabaseDetailsDialog* dialog = open(context, database, std::move(onReset), serverId);
    if (!dialog)
        co_return;
    co_await dialog->layer()->result();
}

void DatabaseDetailsDialog::_resetPassword() {
    if (m_resetting)
        return;
    ConfirmDialogOptions options;
    options.icon = serverManageIcon(QStringLiteral("warning"));
    options.iconColor = kOrange;
    const QPointer<DatabaseDetailsDialog> self(this);
    const QString serverId = m_serverId;
    const QString databaseId = m_database.id;
    const std::function<void()> onReset = m_onReset;
    options.onConfirm = [self, serverId, databaseId, onReset] {
        return resetPassword(self, serverId, databaseId, onReset);
    };
    showConfirmDialog(this, t::kResetTitle,
                      t::kResetQuestionPrefix + u'"' + m_database.name + u'"' + t::kResetQuestionSuffix,
                      std::move(options));
}

QCoro::Task<> DatabaseDetailsDialog::resetPassword(QPointer<DatabaseDetailsDialog> dialog, QString serverId,
                                                   QString databaseId, std::function<void()> onReset) {
    if (dialog)
        dialog->setResetting(true);
    // The client lives in this frame: the details may be closed while the request runs.
    ServersApi api(AppContext::current().get<ApiService>());
    bool reset = false;
    try {
        QCoro::Task<> call = api.resetDatabasePassword(serverId, databaseId);
        co_await std::move(call);
        reset = true;
    } catch (const std::exception&) {
        // The API client's toast is the only message; the confirmation closes as after a reset.
    }
    if (!reset) {
        if (dialog && dialog->isOpen())
            dialog->setResetting(false);
        co_return;
    }
    ToastManager::showSuccess(t::kResetDone);
    if (dialog && dialog->isOpen())
        dialog->closeWith();
    // The list holds the old password until it is read again, whether the details are open or not.
    if (onReset)
        onReset();
}

void DatabaseDetailsDialog::setResetting(bool resetting) {
    m_resetting = resetting;
    m_reset->setEnabled(!resetting);
    m_reset->setLoading(resetting);
}

} // namespace orvo
