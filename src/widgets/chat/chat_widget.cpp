#include "widgets/chat/chat_widget.h"

#include "theme/theme_helper.h"
#include "widgets/chat/chat_edit.h"
#include "widgets/chat/chat_history_model.h"
#include "widgets/chat/chat_history_view.h"
#include "widgets/chat/chat_message_delegate.h"
#include "widgets/form/theme_watch.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/popup/soft_shadow.h"

#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

namespace orvo {

namespace {

constexpr int kSpinnerSize = 20;
constexpr qreal kSpinnerStroke = 2;
constexpr int kSpinnerMargin = 8;
constexpr int kListMarginH = 12;
constexpr int kListMarginV = 8;
constexpr int kEditorGap = 8;
// The expanded editor's shadow: black at 10 %, 2 px upwards, blur 8.
const SoftShadow kExpandedShadow{QColor(0, 0, 0, 26), 8, QPointF(0, -2)};

} // namespace

ChatWidget::ChatWidget(QWidget* parent)
    : QWidget(parent), m_model(new ChatHistoryModel(this)), m_view(new ChatHistoryView(m_model, this)),
      m_editor(new ChatEdit(this)), m_spinner(new Spinner(kSpinnerSize, kSpinnerStroke)),
      m_spinnerRow(new QWidget(this)), m_pendingTimer(new QTimer(this)), m_scrollTimer(new QTimer(this)) {
    m_scrollTimer->setSingleShot(true);
    m_scrollTimer->setInterval(0);
    connect(m_scrollTimer, &QTimer::timeout, this, &ChatWidget::scrollToBottom);
    m_pendingTimer->setSingleShot(true);
    m_pendingTimer->setInterval(0);
    connect(m_pendingTimer, &QTimer::timeout, this, &ChatWidget::applyPending);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* spinnerLayout = new QVBoxLayout(m_spinnerRow);
    spinnerLayout->setContentsMargins(0, kSpinnerMargin, 0, kSpinnerMargin);
    m_spinner->setParent(m_spinnerRow);
    spinnerLayout->addWidget(m_spinner, 0, Qt::AlignHCenter);
    m_spinnerRow->hide();
    column->addWidget(m_spinnerRow);

    auto* list = new QVBoxLayout;
    list->setContentsMargins(kListMarginH, kListMarginV, kListMarginH, kListMarginV);
    m_view->setDelegate(new ChatMessageDelegate);
    list->addWidget(m_view);
    column->addLayout(list, 1);
    column->addSpacing(kEditorGap);
    column->addWidget(m_editor);

    connect(m_editor, &ChatEdit::sendRequested, this, &ChatWidget::sendRequested);
    // The expanded editor's shadow lies in the gap above it, which this view paints.
    connect(m_editor, &ChatEdit::expandedChanged, this, qOverload<>(&QWidget::update));
    m_editor->installEventFilter(this);
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, &ChatWidget::scrolled);
    followTheme(this);
}

ChatWidget::~ChatWidget() = default;

void ChatWidget::setChatBegin(std::optional<ChatBegin> chatBegin) {
    m_model->setChatBegin(std::move(chatBegin));
}

void ChatWidget::setMessages(QList<ChatMessage> messages) {
    m_pending.clear();
    m_pendingTimer->stop();
    m_model->setMessages(std::move(messages));
}

void ChatWidget::insertFirst(ChatMessage message) {
    m_pending.prepend(std::move(message));
    if (!m_pendingTimer->isActive())
        m_pendingTimer->start();
}

void ChatWidget::replaceMessage(const ChatMessage& message) {
    for (ChatMessage& pending : m_pending) {
        if (pending.id() == message.id()) {
            pending = message;
            return;
        }
    }
    m_model->replaceMessage(message);
}

void ChatWidget::applyPending() {
    m_pendingTimer->stop();
    if (m_pending.isEmpty())
        return;
    const QList<ChatMessage> batch = std::exchange(m_pending, {});
    m_model->prependMessages(batch);
}

void ChatWidget::setHasMore(bool hasMore) {
    m_model->setHasMore(hasMore);
}

void ChatWidget::setLoading(bool loading) {
    m_loading = loading;
    m_spinnerRow->setVisible(loading);
}

void ChatWidget::setDraftKey(QString draftKey) {
    m_editor->setDraftKey(std::move(draftKey));
}

void ChatWidget::setExtraActions(QList<QWidget*> actions) {
    m_editor->setExtraActions(std::move(actions));
}

void ChatWidget::setTranslucent(bool translucent) {
    m_translucent = translucent;
    m_editor->setTranslucent(translucent);
    update();
}

void ChatWidget::setShowExpandButton(bool show) {
    m_editor->setShowExpandButton(show);
}

void ChatWidget::setCanSend(bool canSend) {
    m_editor->setCanSend(canSend);
}

void ChatWidget::scrollToBottom() {
    applyPending();
    m_view->scrollToBottom();
}

void ChatWidget::scrollToBottomAfterFrame() {
    if (!m_scrollTimer->isActive())
        m_scrollTimer->start();
}

// The paging rule: every change of the scroll offset within reach of the top asks for more,
// unless a page is on its way; the host ignores it when there is no older page.
void ChatWidget::scrolled(int offset) {
    if (offset <= kLoadMoreDistance && !m_loading)
        emit loadMoreRequested();
}

bool ChatWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_editor && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        update();
    return QWidget::eventFilter(watched, event);
}

void ChatWidget::paintEvent(QPaintEvent*) {
    if (m_translucent)
        return;
    QPainter p(this);
    p.fillRect(rect(), ThemeHelper::backgroundColor());
    if (m_editor->isExpanded() && m_editor->canSend() && m_editor->isVisible())
        paintSoftShadow(p, QRectF(m_editor->geometry()), 0, kExpandedShadow);
}

} // namespace orvo
