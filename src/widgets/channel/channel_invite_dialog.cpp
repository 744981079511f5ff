#include "widgets/channel/channel_invite_dialog.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/router/router.h"
#include "theme/theme_helper.h"
#include "widgets/channel/channel_invite_card.h"
#include "widgets/channel/channel_invite_dialog_texts.h"
#include "widgets/channel/channel_join_flow.h"
#include "widgets/dialogs/dialog_card.h"
#include "widgets/form/app_button.h"
#include "widgets/form/flat_text_button.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"

#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace orvo {

namespace t = channel_invite_texts;

ChannelInviteDialog::ChannelInviteDialog(const ChannelInviteDialogArgs& args, std::function<void()> onAccept,
                                         std::function<void()> onReject, bool busy, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("channelInviteDialog"));
    auto* actions = new QWidget;
    auto* column = new QVBoxLayout(actions);
    column->setContentsMargins(32, 0, 32, 0);
    column->setSpacing(0);
    m_accept = new AppButton(t::accept, actions);
    m_accept->setObjectName(QStringLiteral("acceptButton"));
    m_accept->setButtonHeight(48);
    m_accept->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_accept->setLoadingText(t::wait);
    m_accept->setOnPressed(std::move(onAccept));
    column->addWidget(m_accept);
    column->addSpacing(24);
    m_decline = new FlatTextButton(t::decline, actions);
    m_decline->setObjectName(QStringLiteral("declineButton"));
    m_decline->setFontPixelSize(16);
    m_decline->setColor([] { return ThemeHelper::secondaryTextColor(); });
    m_decline->setOnPressed(std::move(onReject));
    column->addWidget(m_decline, 0, Qt::AlignHCenter);

    m_card = new ChannelInviteCard(args.nickname, args.headPortrait, args.channelName, args.channelIcon,
                                   args.channelOnlineNum, args.channelNum, actions, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_card);
    setBusy(busy);
}

void ChannelInviteDialog::setBusy(bool busy) {
    m_accept->setLoading(busy);
}

QWidget* ChannelInviteDialog::show(const ChannelInviteDialogArgs& args, QWidget* context) {
    OverlayHost* host = DialogCard::hostFor(context, t::accept);
    if (!host)
        return nullptr;
    if (ModalLayer* top = host->topModal()) {
        top->closeWith(QVariant());
    } else if (AppContext::hasCurrent()) {
        auto* router = dynamic_cast<Router*>(AppContext::current().find<Navigator>());
        if (router && router->canPop())
            router->pop();
    }
    auto* content = new ChannelInviteDialogContent(args);
    QTimer::singleShot(0, content, [content, host = QPointer<OverlayHost>(host)] {
        if (!host) {
            delete content;
            return;
        }
        ModalOptions layer;
        layer.barrierDismissible = false;
        layer.barrierColor = QColor(0, 0, 0, 0x8A);
        host->openModal(content, layer);
    });
    return content;
}

ChannelInviteDialogContent::ChannelInviteDialogContent(ChannelInviteDialogArgs args, QWidget* parent)
    : QWidget(parent), m_args(std::move(args)) {
    setObjectName(QStringLiteral("channelInviteDialogContent"));
    m_dialog = new ChannelInviteDialog(
        m_args, [this] { handleAccept(); }, [this] { handleReject(); }, false, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_dialog);
    setMinimumWidth(ChannelInviteCard::kMaxWidth);
}

void ChannelInviteDialogContent::handleAccept() {
    if (m_busy)
        return;
    setBusy(true);
    fireAndForget(accept(), QStringLiteral("接受服务器邀请"));
}

QCoro::Task<> ChannelInviteDialogContent::accept() {
    QPointer<ChannelInviteDialogContent> self(this);
    try {
        QCoro::Task<bool> join =
            ChannelJoinFlow::run(m_args.code, this, [self] { return self && self->isShown(); });
        const bool went = co_await std::move(join);
        if (went && self)
            OverlayHost::closeEnclosingModal(self);
        else if (self && self->isShown())
            self->setBusy(false);
    } catch (const std::exception& e) {
        // The API client has shown its error; the dialog stays for another try or a decline.
        diag(QStringLiteral("接受服务器邀请失败: ") + QString::fromUtf8(e.what()));
        if (self && self->isShown())
            self->setBusy(false);
    }
}

void ChannelInviteDialogContent::handleReject() {
    OverlayHost::closeEnclosingModal(this);
}

void ChannelInviteDialogContent::setBusy(bool busy) {
    m_busy = busy;
    m_dialog->setBusy(busy);
}

bool ChannelInviteDialogContent::isShown() const {
    auto* layer = qobject_cast<ModalLayer*>(parentWidget());
    return layer && !layer->isClosing();
}

} // namespace orvo
