#include "pages/games/room_chat_section.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/clock.h"
#include "foundation/diag.h"
#include "models/chat/chat_message_page.h"
#include "pages/games/room_detail_texts.h"
#include "theme/theme_helper.h"
#include "utils/error_text.h"
#include "utils/paged_loader.h"
#include "widgets/chat/chat_widget.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/game/room_icons.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/toast_manager.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace orvo {

namespace t = room_detail_texts;

namespace {

QCoro::Task<PaginationResult<ChatMessage>> fetchHistory(QCoro::Task<PaginationResult<GameRoomChat>> request) {
    const PaginationResult<GameRoomChat> entries = co_await std::move(request);
    co_return chatMessagePage(entries);
}

// A small icon button whose icon turns to the primary colour while the pointer is over it.
class HoverIconButton : public QWidget {
public:
    HoverIconButton(std::function<void()> onClick) : m_onClick(std::move(onClick)) {
        setFixedSize(28, 28);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        followTheme(this);
    }
    void setIcon(const QString& name) {
        m_icon.setIcon(roomIcon(name));
        update();
    }

protected:
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onClick)
            m_onClick();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const bool hovered = underMouse();
        m_icon.paint(p, QRectF(4, 4, 20, 20),
                     hovered ? ThemeHelper::primaryColor() : ThemeHelper::iconColor());
    }

private:
    TintedIcon m_icon;
    std::function<void()> m_onClick;
};

} // namespace

RoomChatSection::RoomChatSection(ApiService& api, QString roomId, QWidget* parent)
    : QWidget(parent), m_roomId(std::move(roomId)), m_sender(api), m_chat(new ChatWidget(this)) {
    GameRoomChatApi chat(api);
    PagedLoaderBase::Options options;
    options.pageSize = GameRoomChatApi::kPageSize;
    options.name = t::kHistoryFailed;
    const QString room = m_roomId;
    m_history = std::make_unique<PagedLoader<ChatMessage>>(
        [chat, room](qint64 page, qint64) mutable {
            return fetchHistory(chat.getGameRoomChat(int(page), room));
        },
        options);
    connect(m_history.get(), &PagedLoaderBase::changed, this, &RoomChatSection::historyChanged);
    // Pushed and sent entries, and a send's outcome, reach the view one by one: their cost does
    // not grow with the history.
    connect(m_history.get(), &PagedLoaderBase::insertedFirst, this,
            [this] { m_chat->insertFirst(m_history->items().first()); });
    connect(m_history.get(), &PagedLoaderBase::replaced, this,
            [this](qsizetype index) { m_chat->replaceMessage(m_history->items().at(index)); });

    auto* toggle = new HoverIconButton([this] { toggleSize(); });
    toggle->setIcon(QStringLiteral("arrow_up"));
    m_toggle = toggle;
    m_toggleHint = new CustomTooltip(m_toggle, t::kExpandChat);

    m_chat->setTranslucent(true);
    m_chat->setShowExpandButton(false);
    m_chat->setCanSend(true);
    m_chat->setDraftKey(m_roomId);
    m_chat->setExtraActions({m_toggleHint});
    connect(m_chat, &ChatWidget::sendRequested, this, &RoomChatSection::sendMessage);
    connect(m_chat, &ChatWidget::loadMoreRequested, this, [this] { m_history->loadMore(); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_chat);
    historyChanged();
}

RoomChatSection::~RoomChatSection() = default;

void RoomChatSection::start() {
    m_wasFirstLoading = true;
    m_history->refresh();
}

QList<ChatMessage> RoomChatSection::messages() const {
    return m_history->items();
}

QString RoomChatSection::sizeToggleTooltip() const {
    return m_toggleHint->message();
}

void RoomChatSection::historyChanged() {
    const bool firstDone = m_wasFirstLoading && !m_history->isFirstLoading();
    m_wasFirstLoading = m_history->isFirstLoading();
    m_chat->setMessages(m_history->items());
    m_chat->setHasMore(m_history->hasLoaded() && m_history->hasMore());
    m_chat->setLoading(m_history->isLoadingMore());
    if (firstDone && m_history->hasLoaded())
        scrollToBottomAfterFrame();
}

void RoomChatSection::scrollToBottomAfterFrame() {
    m_chat->scrollToBottomAfterFrame();
}

void RoomChatSection::sendMessage(const Json& ops) {
    QPointer<RoomChatSection> self(this);
    auto onLocal = [self](const ChatMessage& local) {
        if (!self)
            return;
        self->m_history->insertFirst(local);
        self->scrollToBottomAfterFrame();
    };
    auto onUpdate = [self](const ChatMessage& copy) {
        if (self)
            self->m_history->replaceFirst([&copy](const ChatMessage& m) { return m.id() == copy.id(); },
                                          copy);
    };
    auto send = [](QPointer<RoomChatSection> self, QCoro::Task<> task) -> QCoro::Task<> {
        try {
            co_await std::move(task);
        } catch (const std::exception& e) {
            diag(t::kSendFailed + QStringLiteral(": ") + QString::fromUtf8(e.what()));
            if (self)
                ToastManager::showError(t::kSendFailed);
        }
    };
    fireAndForget(send(self, m_sender.sendMessage(m_roomId, ops, onLocal, onUpdate)), t::kSendFailed);
}

void RoomChatSection::handleChatPush(const Json& body) {
    ChatMessage message;
    try {
        message = GameRoomChat::fromJson(body).toChatMessage();
    } catch (const std::exception& e) {
        diag(t::kChatPushFailed + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        return;
    }
    m_history->insertFirst(std::move(message));
    scrollToBottomAfterFrame();
}

void RoomChatSection::toggleSize() {
    m_small = !m_small;
    static_cast<HoverIconButton*>(m_toggle)->setIcon(m_small ? QStringLiteral("arrow_up")
                                                             : QStringLiteral("arrow_down"));
    m_toggleHint->setMessage(m_small ? t::kExpandChat : t::kCollapseChat);
    emit sizeChanged(m_small);
    fireAndForget(scrollAfterToggle(), t::kHistoryFailed);
}

QCoro::Task<> RoomChatSection::scrollAfterToggle() {
    QPointer<RoomChatSection> self(this);
    QCoro::Task<> pause =
        AppContext::current().clock().sleep(std::chrono::milliseconds(kScrollAfterToggleMs));
    co_await std::move(pause);
    if (self)
        m_chat->scrollToBottom();
}

} // namespace orvo
