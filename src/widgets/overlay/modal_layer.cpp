#include "widgets/overlay/modal_layer.h"

#include <QApplication>
#include <QEasingCurve>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <coroutine>
#include <optional>
#include <utility>

namespace orvo {

namespace detail {

// Shared between a layer and the coroutines awaiting it, so either may go first.
struct ModalCompletion {
    std::optional<QVariant> result;
    std::vector<std::coroutine_handle<>> waiters;

    void complete(const QVariant& value) {
        if (result)
            return;
        result = value;
        // Resume from the event loop, never inside the layer's own close or destruction.
        for (auto handle : std::exchange(waiters, {}))
            QMetaObject::invokeMethod(
                qApp, [handle] { handle.resume(); }, Qt::QueuedConnection);
    }
};

struct ModalAwaiter {
    std::shared_ptr<ModalCompletion> completion;
    bool await_ready() const noexcept { return completion->result.has_value(); }
    void await_suspend(std::coroutine_handle<> handle) { completion->waiters.push_back(handle); }
    QVariant await_resume() const { return *completion->result; }
};

} // namespace detail

namespace {

constexpr int kInsetX = 40;
constexpr int kInsetY = 24;
constexpr qreal kStartScale = 0.8;
constexpr qreal kFadeInPart = 0.3; // the card is fully opaque after this part of the opening

QRect centred(const QRect& area, const QSize& hint) {
    const QSize room = area.size() - QSize(2 * kInsetX, 2 * kInsetY);
    const QSize size = hint.boundedTo(room.expandedTo(QSize(0, 0)));
    QRect r(QPoint(0, 0), size);
    r.moveCenter(area.center());
    return r;
}

QWidget* firstFocusable(QWidget* root) {
    if (!root)
        return nullptr;
    if (root->isVisible() && root->isEnabled() && (root->focusPolicy() & Qt::TabFocus))
        return root;
    for (QWidget* child : root->findChildren<QWidget*>()) {
        if (child->isVisible() && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus))
            return child;
    }
    return nullptr;
}

} // namespace

ModalLayer::ModalLayer(QWidget* card, ModalOptions options, QWidget* parent)
    : QWidget(parent), m_card(card), m_options(std::move(options)),
      m_completion(std::make_shared<detail::ModalCompletion>()) {
    setFocusPolicy(Qt::StrongFocus);
    if (m_card) {
        m_card->setParent(this);
        m_card->hide();
    }
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_progress = v.toReal();
        update();
    });
    connect(&m_animation, &QVariantAnimation::finished, this, [this] {
        if (m_state == State::Opening)
            finishOpen();
        else if (m_state == State::Closing)
            finishClose();
    });
}

ModalLayer::~ModalLayer() {
    // Whoever awaits an unclosed layer learns that it is gone.
    m_completion->complete(QVariant());
}

QCoro::Task<QVariant> ModalLayer::result() {
    // The layer may be gone when the await resumes. The awaiter is named: g++ 12 destroys a
    // braced temporary in a co_await operand twice, releasing the completion once too often.
    detail::ModalAwaiter awaiter{m_completion};
    co_return co_await awaiter;
}

void ModalLayer::open() {
    if (m_state != State::Idle)
        return;
    m_state = State::Opening;
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    show();
    placeCard();
    if (m_options.openDuration.count() <= 0) {
        m_progress = 1.0;
        finishOpen();
        return;
    }
    snapshotCard();
    m_animation.setDuration(static_cast<int>(m_options.openDuration.count()));
    m_animation.start();
}

void ModalLayer::finishOpen() {
    m_state = State::Open;
    m_progress = 1.0;
    m_snapshot = QPixmap();
    if (m_card)
        m_card->show();
    update();
    focusCard();
}

void ModalLayer::closeWith(const QVariant& result) {
    if (isClosing())
        return;
    const bool wasShown = m_state == State::Open || m_state == State::Opening;
    m_state = State::Closing;
    m_result = result;
    if (!wasShown || m_options.closeDuration.count() <= 0 || !isVisible()) {
        finishClose();
        return;
    }
    if (m_snapshot.isNull())
        snapshotCard();
    // A close during the opening fades out from where the opening got to.
    m_animation.stop();
    m_animation.setDuration(qMax(1, qRound(m_options.closeDuration.count() * m_progress)));
    m_animation.setStartValue(m_progress);
    m_animation.setEndValue(0.0);
    m_animation.start();
}

bool ModalLayer::dismiss() {
    if (!m_options.barrierDismissible || isClosing())
        return false;
    if (m_options.onDismiss)
        m_options.onDismiss();
    closeWith(m_options.dismissResult);
    return true;
}

void ModalLayer::finishClose() {
    m_state = State::Closed;
    m_animation.stop();
    hide();
    const QVariant result = m_result;
    m_completion->complete(result);
    emit closed(result);
}

void ModalLayer::focusCard() {
    if (QWidget* target = firstFocusable(m_card))
        target->setFocus(Qt::PopupFocusReason);
    else
        setFocus(Qt::PopupFocusReason);
}

void ModalLayer::placeCard() {
    if (!m_card)
        return;
    const QSize hint =
        m_card->sizeHint().expandedTo(m_card->minimumSizeHint()).expandedTo(m_card->minimumSize());
    const QRect target = m_options.placeCard ? m_options.placeCard(rect(), hint) : centred(rect(), hint);
    m_card->setGeometry(target);
}

void ModalLayer::snapshotCard() {
    if (!m_card)
        return;
    m_card->ensurePolished();
    if (QLayout* layout = m_card->layout())
        layout->activate();
    // Without the window background: a card with rounded corners keeps them transparent.
    const qreal ratio = devicePixelRatioF();
    QPixmap snapshot(m_card->size() * ratio);
    snapshot.setDevicePixelRatio(ratio);
    snapshot.fill(Qt::transparent);
    m_card->render(&snapshot, QPoint(), QRegion(), QWidget::DrawChildren);
    m_snapshot = snapshot;
    m_card->hide();
}

void ModalLayer::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QColor barrier = m_options.barrierColor;
    barrier.setAlphaF(barrier.alphaF() * float(m_progress));
    if (barrier.alpha() > 0)
        p.fillRect(rect(), barrier);
    if (m_snapshot.isNull() || !m_card)
        return;
    const bool opening = m_state == State::Opening;
    const qreal opacity = opening ? qMin<qreal>(1.0, m_progress / kFadeInPart) : m_progress;
    const qreal scale =
        opening ? kStartScale +
                      (1.0 - kStartScale) * QEasingCurve(QEasingCurve::OutCubic).valueForProgress(m_progress)
                : 1.0;
    const QRectF target = m_card->geometry();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setOpacity(opacity);
    p.translate(target.center());
    p.scale(scale, scale);
    p.translate(-target.width() / 2.0, -target.height() / 2.0);
    p.drawPixmap(QRectF(QPointF(0, 0), target.size()), m_snapshot, m_snapshot.rect());
}

void ModalLayer::mousePressEvent(QMouseEvent* event) {
    // Presses that the card did not take arrive here too; only the barrier counts.
    const bool onCard = m_card && m_card->geometry().contains(event->position().toPoint());
    m_barrierPressed = !onCard && event->button() == Qt::LeftButton;
    event->accept();
}

void ModalLayer::mouseReleaseEvent(QMouseEvent* event) {
    const bool onCard = m_card && m_card->geometry().contains(event->position().toPoint());
    if (std::exchange(m_barrierPressed, false) && !onCard && rect().contains(event->position().toPoint()))
        dismiss();
    event->accept();
}

void ModalLayer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        dismiss();
    }
    // The page beneath a modal layer gets no keys.
    event->accept();
}

void ModalLayer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeCard();
}

bool ModalLayer::event(QEvent* event) {
    // The card asked for a new size (its content changed): place it again.
    if (event->type() == QEvent::LayoutRequest)
        placeCard();
    return QWidget::event(event);
}

} // namespace orvo
