#include "widgets/channel/channel_settings_overlay.h"

#include "api/channel/channel_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/navigator.h"
#include "foundation/session.h"
#include "models/channel/channel_permission.h"
#include "providers/channel_provider.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/channel/basic_settings_page.h"
#include "widgets/channel/channel_colors.h"
#include "widgets/channel/channel_settings_texts.h"
#include "widgets/channel/invite_settings_page.h"
#include "widgets/channel/member_settings_page.h"
#include "widgets/channel/permission_settings_page.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/toast_manager.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace orvo {

namespace t = channel_settings_texts;

namespace {

constexpr int kContentWidth = 400;
const QString kOnlineFriends = QStringLiteral("/friend/friend-info/online");

QColor withAlpha(QColor c, qreal alpha) {
    c.setAlphaF(c.alphaF() * alpha);
    return c;
}

// An icon tinted in the theme's error colour.
class ErrorIcon : public QWidget {
public:
    ErrorIcon(const QString& name, int size, QWidget* parent) : QWidget(parent), m_icon(shellIcon(name)) {
        setFixedSize(size, size);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        m_icon.paint(p, QRectF(rect()), ThemeHelper::errorColor());
    }

private:
    TintedIcon m_icon;
};

// The notice under the title: the error colour at 10 % behind an information icon and the warning.
class NoticeBox : public QWidget {
public:
    explicit NoticeBox(QWidget* parent) : QWidget(parent) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(12, 12, 12, 12);
        row->setSpacing(8);
        row->addWidget(new ErrorIcon(QStringLiteral("info"), 20, this), 0, Qt::AlignTop);
        auto* text = new ThemedLabel(
            t::kDeleteServerNotice, [] { return ThemeHelper::errorColor(); }, 14, this);
        text->setWordWrap(true);
        row->addWidget(text, 1);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(ThemeHelper::errorColor(), 0.1));
        p.drawRoundedRect(QRectF(rect()), 8, 8);
    }
};

} // namespace

DeleteChannelDialog::DeleteChannelDialog(QString channelName, ConfirmAction onConfirm, QWidget* parent)
    : DialogCard(12, parent), m_channelName(std::move(channelName)), m_onConfirm(std::move(onConfirm)) {
    setObjectName(QStringLiteral("DeleteChannelDialog"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(0);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(12);
    titleRow->addWidget(new ErrorIcon(QStringLiteral("warning"), 24, this));
    auto* title = new ThemedLabel(
        t::kDeleteWord + t::quoted(m_channelName), [] { return ThemeHelper::textColor(); }, 18, this,
        QFont::Bold);
    title->setObjectName(QStringLiteral("title"));
    title->setTextInteractionFlags(Qt::TextSelectableByMouse);
    title->setWordWrap(true);
    titleRow->addWidget(title, 1);
    column->addLayout(titleRow);
    column->addSpacing(16);

    auto* notice = new NoticeBox(this);
    notice->setFixedWidth(kContentWidth);
    column->addWidget(notice);
    column->addSpacing(16);
    column->addWidget(new ThemedLabel(
        t::kTypeServerName, [] { return ThemeHelper::textColor(); }, 14, this));
    column->addSpacing(8);
    m_field = new AppTextField(this);
    m_field->setHintText(m_channelName);
    m_field->setFixedWidth(kContentWidth);
    connect(m_field, &AppTextField::changed, this, [this] { refresh(); });
    connect(m_field, &AppTextField::submitted, this, [this] { confirm(); });
    column->addWidget(m_field);
    column->addSpacing(24);

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    m_cancel = new DialogButton(DialogButton::Kind::Text, t::kCancel, this);
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { closeWith(false); });
    actions->addWidget(m_cancel);
    m_delete = new DialogButton(DialogButton::Kind::Filled, t::kDeleteServer, this);
    m_delete->setObjectName(QStringLiteral("deleteButton"));
    m_delete->setFillColor([this] {
        return m_delete->isEnabled() ? ThemeHelper::errorColor() : withAlpha(ThemeHelper::errorColor(), 0.6);
    });
    connect(m_delete, &QAbstractButton::clicked, this, &DeleteChannelDialog::confirm);
    actions->addWidget(m_delete);
    column->addLayout(actions);
    refresh();
}

bool DeleteChannelDialog::canDelete() const {
    return !m_deleting && m_field->text() == m_channelName;
}

void DeleteChannelDialog::refresh() {
    m_delete->setEnabled(canDelete());
    m_cancel->setEnabled(!m_deleting);
    m_delete->update();
}

void DeleteChannelDialog::setDeleting(bool deleting) {
    m_deleting = deleting;
    m_delete->setBusy(deleting, t::kDeleting);
    refresh();
}

void DeleteChannelDialog::confirm() {
    if (!canDelete())
        return;
    setDeleting(true);
    fireAndForget(runConfirm(QPointer<DeleteChannelDialog>(this), m_onConfirm), t::kDeleteServer);
}

QCoro::Task<> DeleteChannelDialog::runConfirm(QPointer<DeleteChannelDialog> self, ConfirmAction action) {
    try {
        QCoro::Task<> task = action();
        co_await std::move(task);
    } catch (...) {
        // The API client has shown the server's message; the name stays for another try.
        if (self)
            self->setDeleting(false);
        co_return;
    }
    if (self)
        self->closeWith(true);
}

QCoro::Task<> showDeleteChannelDialog(QWidget* context, QString channelName,
                                      DeleteChannelDialog::ConfirmAction onConfirm) {
    OverlayHost* host = DialogCard::hostFor(context, t::kDeleteServer);
    if (!host)
        co_return;
    auto* dialog = new DeleteChannelDialog(std::move(channelName), std::move(onConfirm));
    QCoro::Task<QVariant> shown = host->showModal(dialog);
    co_await std::move(shown);
}

ChannelSettingsOverlay::ChannelSettingsOverlay(QString channelId, QString channelName, QString creatorId,
                                               std::function<void()> onClose, QWidget* parent)
    : SettingsShell(t::kServerSettings, std::move(onClose), parent), m_channelId(std::move(channelId)),
      m_channelName(std::move(channelName)) {
    setObjectName(QStringLiteral("ChannelSettingsOverlay"));
    setInitialSelection(t::kServerBasics);
    followChannelPowers(fullMenu(m_channelId, [this] { askDelete(); }), creatorId);
}

SettingsMenu ChannelSettingsOverlay::fullMenu(const QString& channelId, std::function<void()> onDelete) {
    SettingsMenuEntry basics{t::kServerBasics, ChannelPermission::kEditChannel};
    basics.createPage = [channelId]() -> QWidget* { return new BasicSettingsPage(channelId); };
    SettingsMenuEntry roles{t::kRoles, ChannelPermission::kEditRole};
    roles.createPage = [channelId]() -> QWidget* { return new PermissionSettingsPage(channelId); };
    SettingsMenuEntry members{t::kMembers};
    members.createPage = [channelId]() -> QWidget* { return new MemberSettingsPage(channelId); };
    SettingsMenuEntry invites{t::kInviteLinks};
    invites.createPage = [channelId]() -> QWidget* { return new InviteSettingsPage(channelId); };
    SettingsMenuEntry remove{t::kDeleteServer};
    remove.creatorOnly = true;
    remove.onActivate = std::move(onDelete);
    remove.tone = SettingsMenuEntry::Tone::Red;
    remove.dividerBefore = true;
    return {SettingsMenuGroup{t::kBasics, true, {basics, roles}},
            SettingsMenuGroup{t::kMemberManagement, true, {members, invites, remove}}};
}

void ChannelSettingsOverlay::askDelete() {
    QPointer<ChannelSettingsOverlay> self(this);
    const QString channelId = m_channelId;
    QCoro::Task<> shown = showDeleteChannelDialog(
        this, m_channelName, [self, channelId] { return deleteServer(self, channelId); });
    fireAndForget(std::move(shown), t::kDeleteServer);
    if (OverlayHost* host = OverlayHost::of(this))
        if (ModalLayer* top = host->topModal())
            m_deleteDialog = qobject_cast<DeleteChannelDialog*>(top->card());
}

QCoro::Task<> ChannelSettingsOverlay::deleteServer(QPointer<ChannelSettingsOverlay> self, QString channelId) {
    const SessionIdentity& session = AppContext::current().session();
    const SessionIdentity::Ticket ticket = session.ticket();
    ChannelApi channels(ApiService::instance());
    QCoro::Task<> request = channels.deleteChannel(channelId);
    co_await std::move(request); // a failure keeps the dialog open
    if (!self || self->isClosed() || !session.isCurrent(ticket))
        co_return; // the overlay was closed meanwhile: nothing further
    if (self->m_deleteDialog)
        self->m_deleteDialog->closeWith(true);
    QPointer<QWidget> window = self->window();
    self->close();
    ToastManager::showSuccess(t::kServerDeleted);
    try {
        QCoro::Task<> reload = ChannelProvider::loadChannelsWithContext(window);
        co_await std::move(reload);
    } catch (const std::exception& e) {
        // The reload has shown its own message; the server is gone, so leave its page anyway.
        diag(QStringLiteral("服务器列表刷新失败: ") + QString::fromUtf8(e.what()));
    }
    if (!session.isCurrent(ticket))
        co_return;
    Navigator* navigator = AppContext::current().find<Navigator>();
    if (navigator && navigator->hasScreen())
        navigator->go(kOnlineFriends);
}

ChannelSettingsOverlay* showChannelSettingsOverlay(QWidget* place, const QString& channelId,
                                                   const QString& channelName, const QString& creatorId) {
    auto* overlay = new ChannelSettingsOverlay(channelId, channelName, creatorId);
    return openSettingsShell(place, overlay) ? overlay : nullptr;
}

} // namespace orvo
