#include "widgets/card_grid_view.h"

#include "theme/theme_helper.h"
#include "utils/image_loader.h"
#include "widgets/form/theme_watch.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/popup/rect_tooltip.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace orvo {

namespace {

constexpr int kSpinnerDiameter = 24;
constexpr qreal kSpinnerStroke = 2;
constexpr int kSpinnerFrameMs = 16;
constexpr int kScrollStep = 24;
constexpr int kFallbackSpinnerHeight = 64;

} // namespace

CardGridView::CardGridView(const CardPainter& painter, CardGridLayout layout, QWidget* parent)
    : QAbstractScrollArea(parent), m_painter(painter), m_layout(std::move(layout)) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(kScrollStep);
    CustomTooltipOptions hint;
    hint.preferBelow = true;
    hint.offset = QPoint(0, 16);
    m_tooltip = new RectTooltip(viewport(), hint);
    m_spinnerTick.setInterval(kSpinnerFrameMs);
    connect(&m_spinnerTick, &QTimer::timeout, viewport(), [this] {
        if (m_loadingMore)
            viewport()->update(cardRect(m_painter.cardCount()));
    });
    followTheme(viewport());
    // Cards paint their pictures from the shared cache; one that arrives is painted at once.
    connect(&ImageLoader::instance(), &ImageLoader::loaded, viewport(), qOverload<>(&QWidget::update));
    relayout();
}

CardGridView::~CardGridView() = default;

void CardGridView::reload() {
    relayout();
    refreshHover();
    viewport()->update();
}

void CardGridView::setLoadingMore(bool loading) {
    if (loading == m_loadingMore)
        return;
    m_loadingMore = loading;
    if (loading)
        m_spinnerTick.start();
    else
        m_spinnerTick.stop();
    reload();
}

int CardGridView::cellCount() const {
    return m_painter.cardCount() + (m_loadingMore ? 1 : 0);
}

void CardGridView::relayout() {
    const int width = viewport()->width();
    m_columns = qMax(1, m_layout.columns ? m_layout.columns(width) : 1);
    const int inner = width - m_layout.margins.left() - m_layout.margins.right();
    m_cardWidth = qMax(0, (inner - m_layout.columnGap * (m_columns - 1)) / m_columns);
    const int cards = m_painter.cardCount();
    const int cells = cellCount();
    const int rows =
        spinnerHasOwnRow() ? (cards + m_columns - 1) / m_columns + 1 : (cells + m_columns - 1) / m_columns;
    m_rowTops.assign(static_cast<size_t>(rows), 0);
    m_rowHeights.assign(static_cast<size_t>(rows), 0);
    int y = m_layout.margins.top();
    for (int row = 0; row < rows; ++row) {
        int height = 0;
        const bool spinnerOnly = spinnerHasOwnRow() && row == rows - 1;
        const int first = spinnerOnly ? cards : row * m_columns;
        const int end = spinnerOnly ? cells : qMin(spinnerHasOwnRow() ? cards : cells, (row + 1) * m_columns);
        for (int i = first; i < end; ++i) {
            int h;
            if (i < cards)
                h = m_painter.cardHeight(i, m_cardWidth);
            else if (m_layout.spinnerHeight > 0)
                h = m_layout.spinnerHeight;
            else
                h = cards > 0 ? m_painter.cardHeight(0, m_cardWidth) : kFallbackSpinnerHeight;
            height = qMax(height, h);
        }
        if (row > 0)
            y += m_layout.rowGap;
        m_rowTops[size_t(row)] = y;
        m_rowHeights[size_t(row)] = height;
        y += height;
    }
    m_contentHeight = y + m_layout.margins.bottom();
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(viewport()->height());
    bar->setRange(0, qMax(0, m_contentHeight - viewport()->height()));
}

int CardGridView::rowOf(int index) const {
    if (spinnerHasOwnRow() && index >= m_painter.cardCount())
        return rowCount() - 1;
    return m_columns > 0 ? index / m_columns : 0;
}

QRect CardGridView::cardRect(int index) const {
    if (index < 0 || index >= cellCount())
        return {};
    const int row = rowOf(index);
    if (spinnerHasOwnRow() && index == m_painter.cardCount()) {
        const int inner = viewport()->width() - m_layout.margins.left() - m_layout.margins.right();
        return QRect(m_layout.margins.left(), m_rowTops[size_t(row)] - verticalScrollBar()->value(), inner,
                     m_rowHeights[size_t(row)]);
    }
    const int column = index % m_columns;
    const int x = m_layout.margins.left() + column * (m_cardWidth + m_layout.columnGap);
    const int y = m_rowTops[size_t(row)] - verticalScrollBar()->value();
    return QRect(x, y, m_cardWidth, m_rowHeights[size_t(row)]);
}

QList<CardButton> CardGridView::buttonsOf(int index) const {
    if (index < 0 || index >= m_painter.cardCount())
        return {};
    return m_painter.cardButtons(index, cardRect(index));
}

int CardGridView::cardAt(const QPoint& point) const {
    const int y = point.y() + verticalScrollBar()->value();
    const auto after = std::upper_bound(m_rowTops.begin(), m_rowTops.end(), y);
    if (after == m_rowTops.begin())
        return -1;
    const int row = int(after - m_rowTops.begin()) - 1;
    const int column = (point.x() - m_layout.margins.left()) / qMax(1, m_cardWidth + m_layout.columnGap);
    if (point.x() < m_layout.margins.left() || column >= m_columns)
        return -1;
    const int index = row * m_columns + column;
    if (index >= m_painter.cardCount() || !cardRect(index).contains(point))
        return -1;
    return index;
}

CardGridView::Hit CardGridView::hitAt(const QPoint& point) const {
    Hit hit;
    hit.card = cardAt(point);
    if (hit.card < 0)
        return hit;
    for (const CardButton& button : m_painter.cardButtons(hit.card, cardRect(hit.card)))
        if (button.rect.contains(point)) {
            hit.button = button;
            break;
        }
    return hit;
}

void CardGridView::setHover(const Hit& hit) {
    if (hit.card != m_hoveredCard || hit.button.id != m_hoveredButton) {
        m_tooltip->hide();
        const QRect before = cardRect(m_hoveredCard);
        m_hoveredCard = hit.card;
        m_hoveredButton = hit.button.id;
        viewport()->update(before);
        viewport()->update(cardRect(m_hoveredCard));
    }
    const bool click =
        hit.button.id >= 0 ? hit.button.enabled : hit.card >= 0 && m_painter.showsClickCursor();
    viewport()->setCursor(click ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void CardGridView::refreshHover() {
    if (!viewport()->underMouse()) {
        setHover({});
        return;
    }
    setHover(hitAt(viewport()->mapFromGlobal(QCursor::pos())));
}

void CardGridView::hoverAt(const QPoint& point) {
    setHover(hitAt(point));
}

void CardGridView::clickAt(const QPoint& point) {
    const Hit hit = hitAt(point);
    setHover(hit);
    if (hit.card >= 0 && hit.button.id >= 0 && hit.button.enabled)
        emit buttonClicked(hit.card, hit.button.id);
}

void CardGridView::paintEvent(QPaintEvent* event) {
    QPainter p(viewport());
    p.setRenderHint(QPainter::Antialiasing);
    const int top = event->rect().top() + verticalScrollBar()->value();
    const int bottom = event->rect().bottom() + verticalScrollBar()->value();
    // The first row that reaches into the dirty area, then rows until one starts below it.
    auto first = std::upper_bound(m_rowTops.begin(), m_rowTops.end(), top);
    int row = first == m_rowTops.begin() ? 0 : int(first - m_rowTops.begin()) - 1;
    const int cards = m_painter.cardCount();
    const int cells = cellCount();
    for (; row < rowCount() && m_rowTops[size_t(row)] <= bottom; ++row) {
        const bool spinnerOnly = spinnerHasOwnRow() && row == rowCount() - 1;
        const int first = spinnerOnly ? cards : row * m_columns;
        const int end = spinnerOnly ? cells : qMin(spinnerHasOwnRow() ? cards : cells, (row + 1) * m_columns);
        for (int i = first; i < end; ++i) {
            const QRect rect = cardRect(i);
            if (!rect.intersects(event->rect()))
                continue;
            if (i >= cards) {
                const QRectF spinner(rect.center().x() - kSpinnerDiameter / 2.0,
                                     rect.center().y() - kSpinnerDiameter / 2.0, kSpinnerDiameter,
                                     kSpinnerDiameter);
                Spinner::paintFrame(p, spinner, ThemeHelper::primaryColor(), kSpinnerStroke,
                                    Spinner::sharedPhase());
                continue;
            }
            CardState state;
            state.hovered = i == m_hoveredCard;
            state.hoveredButton = state.hovered ? m_hoveredButton : -1;
            state.pressedButton = i == m_pressedCard ? m_pressedButton : -1;
            p.save();
            m_painter.paintCard(p, i, rect, state);
            p.restore();
        }
    }
}

void CardGridView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

void CardGridView::scrollContentsBy(int, int) {
    m_tooltip->hide();
    viewport()->update();
    refreshHover();
}

bool CardGridView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const Hit hit = hitAt(static_cast<QHelpEvent*>(event)->pos());
        if (hit.card >= 0 && hit.button.id >= 0)
            m_tooltip->showFor(hit.button.rect, hit.button.tooltip);
        else
            m_tooltip->hide();
        return true;
    }
    if (event->type() == QEvent::Leave) {
        setHover({});
        m_tooltip->hide();
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void CardGridView::mouseMoveEvent(QMouseEvent* event) {
    setHover(hitAt(event->position().toPoint()));
    QAbstractScrollArea::mouseMoveEvent(event);
}

void CardGridView::mousePressEvent(QMouseEvent* event) {
    m_tooltip->hide();
    if (event->button() == Qt::LeftButton) {
        const Hit hit = hitAt(event->position().toPoint());
        const bool clickable = hit.button.id >= 0 && hit.button.enabled;
        m_pressedCard = clickable ? hit.card : -1;
        m_pressedButton = clickable ? hit.button.id : -1;
        viewport()->update(cardRect(m_pressedCard));
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void CardGridView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_pressedButton >= 0) {
        const Hit hit = hitAt(event->position().toPoint());
        const int card = m_pressedCard;
        const int button = m_pressedButton;
        m_pressedCard = -1;
        m_pressedButton = -1;
        viewport()->update(cardRect(card));
        if (hit.card == card && hit.button.id == button) {
            emit buttonClicked(card, button); // may change the cards
            return;
        }
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

} // namespace orvo
