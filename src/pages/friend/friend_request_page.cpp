#include "pages/friend/friend_request_page.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/session.h"
#include "pages/friend/texts.h"
#include "services/api_service.h"
#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/dialog_card.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/theme_watch.h"
#include "widgets/card_grid_view.h"
#include "widgets/friend/friend_list_skeleton.h"
#include "widgets/friend/friend_request_card.h"
#include "widgets/friend/list_state_view.h"
#include "widgets/friend/texts.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/pull_to_refresh.h"
#include "widgets/toast_manager.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace orvo {

namespace t = friend_texts;

namespace {

constexpr int kSkeletonRows = 3;

CardGridLayout gridLayout() {
    // 12 px around the grid, 4 px beside each card, 8 px below each row.
    CardGridLayout layout;
    layout.margins = QMargins(16, 8, 16, 16);
    layout.columnGap = 8;
    layout.rowGap = 8;
    layout.columns = &FriendRequestPage::columnsFor;
    return layout;
}

// The confirmation of an answer: title, message, "取消" and the action.
class AnswerConfirmCard : public DialogCard {
public:
    AnswerConfirmCard(const QString& title, const QString& message, const QString& actionLabel, bool positive)
        : DialogCard(12) {
        setObjectName(QStringLiteral("AnswerConfirmDialog"));
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(24, 24, 24, 20);
        column->setSpacing(16);
        auto* heading = new ThemedLabel(
            title, [] { return ThemeHelper::textColor(); }, 18, this, QFont::DemiBold);
        heading->setObjectName(QStringLiteral("title"));
        column->addWidget(heading);
        auto* body = new ThemedLabel(
            message, [] { return ThemeHelper::textColor(); }, 14, this);
        body->setObjectName(QStringLiteral("content"));
        body->setWordWrap(true);
        body->setFixedWidth(360);
        column->addWidget(body);
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(8);
        buttons->addStretch(1);
        auto* cancel = new DialogButton(DialogButton::Kind::Text, t::kCancel, this);
        cancel->setObjectName(QStringLiteral("cancelButton"));
        connect(cancel, &QPushButton::clicked, this, [this] { closeWith(false); });
        buttons->addWidget(cancel);
        auto* action = new DialogButton(DialogButton::Kind::Filled, actionLabel, this);
        action->setObjectName(QStringLiteral("confirmButton"));
        if (!positive)
            action->setFillColor([] { return ThemeHelper::errorColor(); });
        connect(action, &QPushButton::clicked, this, [this] { closeWith(true); });
        buttons->addWidget(action);
        column->addLayout(buttons);
    }
};

} // namespace

// The selected sub-tab's requests as the grid paints them.
class FriendRequestPage::Cards : public CardPainter {
public:
    explicit Cards(const FriendRequestPage& page) : m_page(page) {}

    int cardCount() const override { return int(list().size()); }
    int cardHeight(int index, int width) const override {
        return FriendRequestCard::height(list()[index], width);
    }
    void paintCard(QPainter& p, int index, const QRect& rect, const CardState& state) const override {
        FriendRequestCard::paint(p, rect, list()[index], control(index), state);
    }
    QList<CardButton> cardButtons(int index, const QRect& rect) const override {
        return FriendRequestCard::buttons(rect, control(index));
    }

private:
    const QList<FriendAsk>& list() const { return m_page.requests(m_page.currentTab()); }
    FriendRequestCard::Control control(int index) const {
        return FriendRequestCard::controlFor(list()[index].state, m_page.currentTab() == kReceived);
    }

    const FriendRequestPage& m_page;
};

// The two sub-tab labels; the selected one in the primary colour over a 3 px underline that
// slides to the other label when the selection changes.
class FriendRequestPage::TabHeader : public QWidget {
public:
    explicit TabHeader(FriendRequestPage* page) : QWidget(page), m_page(page) {
        setMouseTracking(true);
        m_slide.setDuration(200);
        m_slide.setEasingCurve(QEasingCurve::OutCubic);
        connect(&m_slide, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
        setFixedHeight(12 + labelHeight() + 8);
        followTheme(this);
    }

    QRect labelRect(int tab) const {
        int x = 16;
        for (int i = 0; i < tab; ++i)
            x += labelWidth(i) + 24;
        return QRect(x, 12, labelWidth(tab), labelHeight());
    }
    void selectionChanged(int from, int to) {
        m_slide.stop();
        m_slide.setStartValue(QRectF(labelRect(from)));
        m_slide.setEndValue(QRectF(labelRect(to)));
        m_slide.start();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        for (int tab = 0; tab < 2; ++tab) {
            const bool selected = tab == m_page->currentTab();
            p.setFont(font(selected));
            p.setPen(selected ? ThemeHelper::primaryColor() : ThemeHelper::textColor());
            p.drawText(labelRect(tab), Qt::AlignCenter, label(tab));
        }
        const QRectF underline = m_slide.state() == QAbstractAnimation::Running
                                     ? m_slide.currentValue().toRectF()
                                     : QRectF(labelRect(m_page->currentTab()));
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::primaryColor());
        p.drawRect(QRectF(underline.left(), underline.bottom() - 3, underline.width(), 3));
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        setCursor(tabAt(event->position().toPoint()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const int tab = tabAt(event->position().toPoint());
        if (event->button() == Qt::LeftButton && tab >= 0 && tab != m_page->currentTab())
            m_page->setCurrentTab(tab);
    }

private:
    static QString label(int tab) { return tab == kReceived ? t::kReceivedTab : t::kSentTab; }
    static QFont font(bool selected) {
        QFont f = AppTheme::baseFont();
        f.setPixelSize(13);
        f.setWeight(selected ? QFont::Bold : QFont::Normal);
        return f;
    }
    static int labelWidth(int tab) { return QFontMetrics(font(true)).horizontalAdvance(label(tab)) + 36; }
    static int labelHeight() { return QFontMetrics(font(true)).height() + 16 + 3; }
    int tabAt(const QPoint& point) const {
        for (int tab = 0; tab < 2; ++tab)
            if (labelRect(tab).contains(point))
                return tab;
        return -1;
    }

    FriendRequestPage* m_page;
    QVariantAnimation m_slide;
};

int FriendRequestPage::columnsFor(int width) {
    return qBound(1, width / 225, 4);
}

FriendRequestPage::FriendRequestPage(QWidget* parent) : FriendRequestPage(ApiService::instance(), parent) {}

FriendRequestPage::FriendRequestPage(ApiService& api, QWidget* parent) : QWidget(parent), m_api(api) {
    setObjectName(QStringLiteral("FriendRequestPage"));
    m_cards = std::make_unique<Cards>(*this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_header = new TabHeader(this);
    column->addWidget(m_header);
    m_stack = new QStackedLayout;
    m_skeleton = new FriendListSkeleton(1, kSkeletonRows, this);
    m_state = new ListStateView(this);
    m_grid = new CardGridView(*m_cards, gridLayout(), this);
    m_stack->addWidget(m_skeleton);
    m_stack->addWidget(m_state);
    m_stack->addWidget(m_grid);
    column->addLayout(m_stack, 1);
    m_pull = new PullToRefresh(m_grid, 2.5);
    connect(m_pull, &PullToRefresh::refreshRequested, this, &FriendRequestPage::refreshCurrentTab);
    connect(m_grid, &CardGridView::buttonClicked, this,
            [this](int index, int button) { answer(index, button == FriendRequestCard::Accept); });
    m_state->setOnRetry([this] { refreshCurrentTab(); });
    fireAndForget(loadBoth(), t::kRequestsFailed);
}

FriendRequestPage::~FriendRequestPage() = default;

QWidget* FriendRequestPage::tabHeader() const {
    return m_header;
}

void FriendRequestPage::setCurrentTab(int tab) {
    tab = tab == kSent ? kSent : kReceived;
    if (tab == m_currentTab)
        return;
    const int from = m_currentTab;
    m_currentTab = tab;
    m_header->selectionChanged(from, tab);
    m_grid->verticalScrollBar()->setValue(0);
    refreshView();
}

QCoro::Task<QList<FriendAsk>> FriendRequestPage::fetch(int tab) {
    return tab == kReceived ? m_api.getBeAskList() : m_api.getMyAskList();
}

QCoro::Task<> FriendRequestPage::loadBoth() {
    const SessionGuard<FriendRequestPage> session(this, AppContext::current().session());
    QPointer<FriendRequestPage> self(this);
    const std::uint64_t tickets[2] = {m_lists[0].generation.next(), m_lists[1].generation.next()};
    for (RequestList& list : m_lists) {
        list.loading = true;
        list.error.reset();
    }
    refreshView();
    // Both requests are on their way before either is awaited.
    QCoro::Task<QList<FriendAsk>> received = fetch(kReceived);
    QCoro::Task<QList<FriendAsk>> sent = fetch(kSent);
    QList<FriendAsk> answers[2];
    bool failed = false;
    try {
        answers[kReceived] = co_await std::move(received);
        answers[kSent] = co_await std::move(sent);
    } catch (...) {
        failed = true;
        diag(t::kRequestsFailed + QStringLiteral(": ") + exceptionText(std::current_exception()));
    }
    if (!session || !self)
        co_return;
    for (int tab = 0; tab < 2; ++tab) {
        RequestList& list = m_lists[size_t(tab)];
        if (!list.generation.isCurrent(tickets[tab]))
            continue; // a newer load of this list is on its way
        if (failed)
            list.error = t::kRequestsFailed;
        else
            list.items = std::move(answers[tab]);
        list.loading = false;
    }
    refreshView();
}

void FriendRequestPage::refreshCurrentTab() {
    fireAndForget(refreshTab(m_currentTab), t::kRequestsFailed);
}

QCoro::Task<> FriendRequestPage::refreshTab(int tab) {
    const SessionGuard<FriendRequestPage> session(this, AppContext::current().session());
    QPointer<FriendRequestPage> self(this);
    RequestList& list = m_lists[size_t(tab)];
    const std::uint64_t ticket = list.generation.next();
    list.loading = true;
    list.error.reset();
    refreshView();
    QList<FriendAsk> answer;
    bool failed = false;
    try {
        QCoro::Task<QList<FriendAsk>> request = fetch(tab);
        answer = co_await std::move(request);
    } catch (...) {
        failed = true;
        diag(t::kRequestsFailed + QStringLiteral(": ") + exceptionText(std::current_exception()));
    }
    if (!session || !self || !m_lists[size_t(tab)].generation.isCurrent(ticket))
        co_return;
    RequestList& current = m_lists[size_t(tab)];
    if (failed)
        current.error = t::kRequestsFailed;
    else
        current.items = std::move(answer);
    current.loading = false;
    refreshView();
}

void FriendRequestPage::answer(int index, bool accept) {
    const QList<FriendAsk>& list = requests(m_currentTab);
    if (m_currentTab != kReceived || index < 0 || index >= list.size())
        return;
    fireAndForget(runAnswer(list[index], accept), accept ? t::kAcceptTitle : t::kRefuseTitle);
}

QCoro::Task<> FriendRequestPage::runAnswer(FriendAsk ask, bool accept) {
    const SessionGuard<FriendRequestPage> session(this, AppContext::current().session());
    QPointer<FriendRequestPage> self(this);
    QCoro::Task<bool> confirm =
        showConfirmDialog(accept ? friend_widget_texts::kAccept : friend_widget_texts::kRefuse,
                          (accept ? t::kAcceptQuestion : t::kRefuseQuestion).arg(ask.nickname), accept,
                          accept ? t::kAcceptTitle : t::kRefuseTitle);
    const bool yes = co_await std::move(confirm);
    if (!yes || !self || !session)
        co_return;
    bool done = false;
    try {
        QCoro::Task<bool> request =
            m_api.acceptOrRefuse(ask.id, accept ? QStringLiteral("ok") : QStringLiteral("refuse"));
        done = co_await std::move(request);
    } catch (...) {
        // The API client has shown its toast; the card stays as it was, ready to be answered again.
        diag((accept ? t::kAcceptTitle : t::kRefuseTitle) + QStringLiteral(": ") +
             exceptionText(std::current_exception()));
        co_return;
    }
    if (!done || !self || !session)
        co_return;
    ToastManager::showSuccess((accept ? t::kAccepted : t::kRefusedToast).arg(ask.nickname));
    refreshCurrentTab();
}

QCoro::Task<bool> FriendRequestPage::showConfirmDialog(QString actionLabel, QString message, bool positive,
                                                       QString title) {
    OverlayHost* host = DialogCard::hostFor(this, title);
    if (!host)
        co_return false;
    ModalOptions options;
    options.dismissResult = false;
    auto* card = new AnswerConfirmCard(title, message, actionLabel, positive);
    ModalLayer* layer = host->openModal(card, options);
    const QVariant result = co_await layer->result();
    co_return result.toBool();
}

void FriendRequestPage::refreshView() {
    const RequestList& list = m_lists[size_t(m_currentTab)];
    if (list.loading)
        m_shown = Shown::Skeleton;
    else if (list.error && list.items.isEmpty())
        m_shown = Shown::Error;
    else if (list.items.isEmpty())
        m_shown = Shown::Empty;
    else
        m_shown = Shown::Grid;
    if (m_shown == Shown::Error) {
        m_state->setState(loadFailedState(t::kRequestsFailed));
    } else if (m_shown == Shown::Empty) {
        ListState empty;
        empty.icon = AccountIcon::Mail;
        empty.iconColor = [] { return ThemeHelper::withOpacity(ThemeHelper::textColor(), 102 / 255.0); };
        empty.title = t::kNoRequests;
        m_state->setState(empty);
    }
    m_stack->setCurrentWidget(m_shown == Shown::Skeleton ? static_cast<QWidget*>(m_skeleton)
                              : m_shown == Shown::Grid   ? static_cast<QWidget*>(m_grid)
                                                         : static_cast<QWidget*>(m_state));
    m_pull->setRefreshing(list.loading);
    m_grid->reload();
    m_header->update();
}

void FriendRequestPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_skeleton->setColumns(columnsFor(event->size().width()));
}

} // namespace orvo
