#include "widgets/channel/channel_header.h"

#include "api/channel/channel_api.h"
#include "api/channel/channel_mute_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/navigator.h"
#include "foundation/session.h"
#include "models/channel/channel_permission.h"
#include "providers/channel_provider.h"
#include "providers/channel_unread_provider.h"
#include "services/api_service.h"
#include "services/user/user_service.h"
#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/channel/channel_colors.h"
#include "widgets/channel/channel_dialogs.h"
#include "widgets/channel/channel_texts.h"
#include "widgets/channel/create_group_dialog.h"
#include "widgets/channel/hover_container.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/popup/custom_context_menu.h"
#include "widgets/toast_manager.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace orvo {

namespace t = channel_texts;

namespace {

constexpr int kPadX = 16;
constexpr int kNamePixels = 15;
constexpr int kArrow = 21;
constexpr int kArrowMs = 200;
const QString kOnlineFriends = QStringLiteral("/friend/friend-info/online");

// The name at the left and the arrow at the right, in the header's title colour.
class TitleRow : public QWidget {
public:
    explicit TitleRow(ChannelHeader* header)
        : QWidget(header), m_header(header), m_arrow(shellIcon(QStringLiteral("expand_arrow"))) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        m_font = AppTheme::baseFont();
        m_font.setPixelSize(kNamePixels);
        m_font.setBold(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QColor color = m_header->titleColor();
        const QRectF arrow(width() - kPadX - kArrow, (height() - kArrow) / 2.0, kArrow, kArrow);
        p.setFont(m_font);
        p.setPen(color);
        const QRect name(kPadX, 0, int(arrow.left()) - kPadX - 8, height());
        p.drawText(
            name, Qt::AlignVCenter | Qt::AlignLeft,
            QFontMetrics(m_font).elidedText(m_header->inputs().channelName, Qt::ElideRight, name.width()));
        p.translate(arrow.center());
        p.rotate(360.0 * m_header->arrowTurn());
        m_arrow.paint(p, QRectF(-kArrow / 2.0, -kArrow / 2.0, kArrow, kArrow), color);
    }

private:
    ChannelHeader* m_header;
    TintedIcon m_arrow;
    QFont m_font;
};

QIcon icon(const char* name) {
    return shellIcon(QString::fromLatin1(name));
}

} // namespace

ChannelHeader::ChannelHeader(QWidget* parent) : QWidget(parent) {
    setFixedHeight(kHeight);
    m_title = new TitleRow(this);
    m_hover = new HoverContainer(m_title, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_hover);
    m_arrow.setDuration(kArrowMs);
    m_arrow.setEasingCurve(QEasingCurve::InOutCubic);
    connect(&m_arrow, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_turn = v.toReal();
        m_title->update();
    });
    followTheme(this, [this] { m_title->update(); });
    setInputs({});
}

ChannelHeader::~ChannelHeader() = default;

void ChannelHeader::setInputs(Inputs inputs) {
    m_inputs = std::move(inputs);
    setCursor(m_inputs.previewing ? Qt::ForbiddenCursor : Qt::PointingHandCursor);
    update();
    m_title->update();
}

QColor ChannelHeader::titleColor() const {
    return m_inputs.backgroundOpacity == 1.0 ? ThemeHelper::textColor() : QColor(Qt::white);
}

void ChannelHeader::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QColor fill = ThemeHelper::backgroundColor();
    fill.setAlphaF(float(fill.alphaF() * std::clamp(m_inputs.backgroundOpacity, 0.0, 1.0)));
    p.fillRect(rect(), fill);
}

void ChannelHeader::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ChannelHeader::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        showChannelMenu();
}

void ChannelHeader::setMenuOpen(bool open) {
    if (open == m_menuOpen)
        return;
    m_menuOpen = open;
    m_arrow.stop();
    m_arrow.setStartValue(m_turn);
    m_arrow.setEndValue(open ? 0.5 : 0.0);
    m_arrow.start();
}

void ChannelHeader::closeChannelMenu() {
    setMenuOpen(false);
}

void ChannelHeader::showChannelMenu() {
    if (m_inputs.previewing || !isVisible())
        return;
    const QRect area(mapToGlobal(QPoint(0, 0)), size());
    setMenuOpen(true);
    const QPoint at(area.left() + (area.width() - kMenuWidth) / 2, area.bottom() + 1);
    auto* session = AppContext::current().find<UserService>();
    const std::optional<QString> userId = session ? session->getUserId() : std::nullopt;

    QPointer<ChannelHeader> self(this);
    ContextMenuBuilder build = [self, userId](ContextMenuPanel& menu) {
        if (!self)
            return;
        const Inputs& in = self->m_inputs;
        auto* channels = AppContext::current().find<ChannelProvider>();
        auto* unread = AppContext::current().find<ChannelUnreadProvider>();
        const std::optional<ChannelPermission> permission =
            channels ? channels->permission() : std::optional<ChannelPermission>();
        const bool muted = unread && unread->isChannelMuted(in.channelId);
        auto entry = [self](const QString& text, const QIcon& icon, std::function<void(ChannelHeader&)> act,
                            std::optional<QColor> color = std::nullopt) {
            ContextMenuItem item;
            item.text = text;
            item.icon = icon;
            item.color = color;
            item.onTriggered = [self, act = std::move(act)] {
                if (!self)
                    return;
                self->closeChannelMenu();
                act(*self);
            };
            return item;
        };
        menu.addItem(entry(muted ? t::kUnmute : t::kMute,
                           icon(muted ? "notifications_off" : "notifications_active"),
                           [](ChannelHeader& h) { h.toggleMute(); }));
        menu.addSeparator();
        if (permission && !in.channelSonId.isEmpty() &&
            permission->hasAnyPower({ChannelPermission::kCreateInvite}, in.channelSonId))
            menu.addItem(entry(t::kInvite, icon("person_add"), [](ChannelHeader& h) {
                ChannelDialogs::instance().showInvite(&h, h.m_inputs.channelId, h.m_inputs.channelName,
                                                      h.m_inputs.channelSonId);
            }));
        if (permission &&
            permission->hasAnyPower({ChannelPermission::kEditChannel, ChannelPermission::kEditRole,
                                     ChannelPermission::kRepealInvite}))
            menu.addItem(entry(t::kServerSettings, icon("settings"), [](ChannelHeader& h) {
                ChannelDialogs::instance().showChannelSettings(&h, h.m_inputs.channelId,
                                                               h.m_inputs.channelName, h.m_inputs.creatorId);
            }));
        if (permission && permission->hasAnyPower({ChannelPermission::kEditChannel}))
            menu.addItem(entry(t::kCreateGroup, icon("new_folder"), [](ChannelHeader& h) {
                CreateGroupDialog::open(&h, h.m_inputs.channelId, h.m_inputs.onRefresh);
            }));
        if (!userId || *userId != in.creatorId) {
            menu.addSeparator();
            menu.addItem(entry(
                t::kLeaveServer, icon("exit"), [](ChannelHeader& h) { h.leave(); }, channel_colors::kRed));
        }
    };
    ContextMenuOptions options;
    options.width = kMenuWidth;
    options.onDismiss = [self] {
        if (self)
            self->closeChannelMenu();
    };
    for (Notifier* n : {static_cast<Notifier*>(AppContext::current().find<ChannelProvider>()),
                        static_cast<Notifier*>(AppContext::current().find<ChannelUnreadProvider>())})
        if (n)
            options.rebuildOn.append(n);
    fireAndForget(showCustomContextMenu(std::move(build), this, at, std::move(options)), t::kServerSettings);
}

void ChannelHeader::toggleMute() {
    auto* unread = AppContext::current().find<ChannelUnreadProvider>();
    const bool muted = unread && unread->isChannelMuted(m_inputs.channelId);
    fireAndForget(setServerMuted(m_inputs.channelId, !muted), t::kMute);
}

QCoro::Task<> ChannelHeader::setServerMuted(QString channelId, bool muted) {
    QPointer<ChannelHeader> self(this);
    const SessionGuard<ChannelUnreadProvider> session(AppContext::current().find<ChannelUnreadProvider>(),
                                                      AppContext::current().session());
    try {
        ChannelMuteApi mute(ApiService::instance());
        if (muted)
            co_await mute.setMute(channelId);
        else
            co_await mute.cancelMute(channelId);
        if (session)
            AppContext::current().get<ChannelUnreadProvider>().updateChannelMuteStatus(channelId, muted);
        if (self && session)
            co_await ChannelProvider::loadChannelsWithContext(self);
    } catch (...) {
        if (self)
            ToastManager::showError(t::kActionFailed + exceptionText(std::current_exception()));
    }
}

void ChannelHeader::leave() {
    const QString channelId = m_inputs.channelId;
    QPointer<ChannelHeader> self(this);
    auto dialog = std::make_shared<QPointer<ConfirmDialog>>();
    ConfirmDialogOptions options;
    options.icon = icon("exit");
    options.iconColor = channel_colors::kRed;
    options.onConfirm = [self, channelId, dialog]() -> QCoro::Task<> {
        const SessionGuard<ChannelHeader> guard(self.data(), AppContext::current().session());
        ChannelApi channels(ApiService::instance());
        co_await channels.exitChannel(channelId);
        if (!guard)
            co_return;
        if (*dialog)
            (*dialog)->closeWith(true);
        Navigator* navigator = AppContext::current().find<Navigator>();
        if (navigator && navigator->hasScreen())
            co_await ChannelProvider::loadChannelsWithContext(self);
        ToastManager::showSuccess(t::kLeft);
        if (guard && navigator && navigator->hasScreen())
            navigator->go(kOnlineFriends);
    };
    *dialog = ConfirmDialog::open(this, t::kLeaveTitle,
                                  t::kLeaveAsk + t::quoted(m_inputs.channelName) + t::kLeaveAskEnd,
                                  std::move(options));
}

} // namespace orvo
