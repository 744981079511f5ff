#include "widgets/pull_to_refresh.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/popup/soft_shadow.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace orvo {

namespace {

constexpr int kIndicatorSize = 36;
constexpr int kSpinnerSize = 20;
constexpr int kIndicatorTop = 8;

// A card-coloured disc with a spinner, floating over the top of the list.
class RefreshIndicator : public QWidget {
public:
    RefreshIndicator(qreal stroke, QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        const QMargins shadow = softShadowMargins(kShadow);
        setFixedSize(kIndicatorSize + shadow.left() + shadow.right(),
                     kIndicatorSize + shadow.top() + shadow.bottom());
        auto* spinner = new Spinner(kSpinnerSize, stroke, this);
        spinner->move((width() - kSpinnerSize) / 2, shadow.top() + (kIndicatorSize - kSpinnerSize) / 2);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QMargins m = softShadowMargins(kShadow);
        const QRectF disc(m.left(), m.top(), kIndicatorSize, kIndicatorSize);
        paintSoftShadow(p, disc, kIndicatorSize / 2.0, kShadow);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::cardColor());
        p.drawEllipse(disc);
    }

private:
    inline static const SoftShadow kShadow{QColor(0, 0, 0, 40), 6, QPointF(0, 1), 0};
};

} // namespace

PullToRefresh::PullToRefresh(QAbstractScrollArea* area, qreal stroke)
    : QObject(area), m_area(area), m_indicator(new RefreshIndicator(stroke, area)) {
    m_indicator->hide();
    area->viewport()->installEventFilter(this);
    area->installEventFilter(this);
}

void PullToRefresh::setRefreshing(bool refreshing) {
    if (refreshing == m_refreshing)
        return;
    m_refreshing = refreshing;
    if (refreshing) {
        placeIndicator();
        m_indicator->show();
        m_indicator->raise();
    } else {
        m_indicator->hide();
    }
}

bool PullToRefresh::atTop() const {
    const QScrollBar* bar = m_area->verticalScrollBar();
    return bar->value() <= bar->minimum();
}

void PullToRefresh::pulled() {
    if (!m_refreshing)
        emit refreshRequested();
}

void PullToRefresh::placeIndicator() {
    if (m_area)
        m_indicator->move((m_area->width() - m_indicator->width()) / 2, kIndicatorTop);
}

bool PullToRefresh::eventFilter(QObject* watched, QEvent* event) {
    if (!m_area)
        return false;
    if (watched == m_area) {
        if (event->type() == QEvent::Resize)
            placeIndicator();
        return false;
    }
    switch (event->type()) {
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const quint64 time = wheel->timestamp();
        if (!m_hasWheeled || time - m_lastWheel > quint64(kGestureGapMs)) {
            m_wheelPull = 0;
            m_wheelAsked = false;
        }
        m_hasWheeled = true;
        m_lastWheel = time;
        const int dy = wheel->angleDelta().y();
        if (dy <= 0 || !atTop() || m_refreshing) {
            m_wheelPull = 0;
            break;
        }
        m_wheelPull += dy;
        if (!m_wheelAsked && m_wheelPull >= kWheelThreshold) {
            m_wheelAsked = true;
            pulled();
        }
        break;
    }
    case QEvent::MouseButtonPress: {
        auto* press = static_cast<QMouseEvent*>(event);
        m_dragging = press->button() == Qt::LeftButton && atTop() && !m_refreshing;
        m_dragAsked = false;
        m_dragStart = press->position().toPoint();
        break;
    }
    case QEvent::MouseMove: {
        auto* move = static_cast<QMouseEvent*>(event);
        if (!m_dragging || !(move->buttons() & Qt::LeftButton))
            break;
        if (!m_dragAsked && move->position().y() - m_dragStart.y() >= kDragThreshold) {
            m_dragAsked = true;
            pulled();
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        break;
    default:
        break;
    }
    return false;
}

} // namespace orvo
