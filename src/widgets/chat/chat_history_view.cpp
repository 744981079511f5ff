#include "widgets/chat/chat_history_view.h"

#include "theme/theme_helper.h"
#include "widgets/chat/chat_history_model.h"
#include "widgets/chat/chat_selection_overlay.h"
#include "widgets/chat/invite_card_joins.h"
#include "widgets/form/theme_watch.h"
#include "widgets/thin_scroll_bar.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <memory>

namespace orvo {

namespace {

// How far ahead of the viewport idle layout goes, in viewport heights, above and below.
constexpr int kAheadScreens = 1;
constexpr int kIdleIntervalMs = 16;
// Passes of layoutVisible before it gives up converging (each pass lays out rows for good).
constexpr int kLayoutPasses = 8;

} // namespace

ChatHistoryView::ChatHistoryView(ChatHistoryModel* model, QWidget* parent)
    : QAbstractScrollArea(parent), m_model(model), m_overlay(new ChatSelectionOverlay(viewport())),
      m_cardJoins(new InviteCardJoins(this)) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always there, so showing it never narrows the rows.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(kScrollStep);
    viewport()->setAutoFillBackground(false);
    viewport()->setMouseTracking(true);
    restyleScrollBar();
    followTheme(viewport(), [this] {
        forgetAllPainted();
        restyleScrollBar();
        m_overlay->restyle();
    });
    m_overlay->viewport()->installEventFilter(this);
    connect(m_overlay, &ChatSelectionOverlay::imageClicked, this, [this](const QString& address) {
        if (m_delegate)
            m_delegate->imageClicked(address);
    });
    connect(m_cardJoins, &InviteCardJoins::changed, this, [this] {
        forgetAllPainted();
        viewport()->update();
        updateAnimation();
    });
    m_animation.setInterval(kAnimationIntervalMs);
    connect(&m_animation, &QTimer::timeout, this, [this] { viewport()->update(m_animated); });

    m_idle.setSingleShot(true);
    m_idle.setInterval(kIdleIntervalMs);
    connect(&m_idle, &QTimer::timeout, this, &ChatHistoryView::layoutAhead);

    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { onRowsInserted(first, last); });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { onRowsRemoved(first, last); });
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& tl, const QModelIndex& br) { onDataChanged(tl.row(), br.row()); });
    connect(m_model, &QAbstractItemModel::modelReset, this, &ChatHistoryView::onModelReset);
    connect(m_model, &ChatHistoryModel::aboutToUpdate, this, &ChatHistoryView::onAboutToUpdate);
    connect(m_model, &ChatHistoryModel::updated, this, &ChatHistoryView::onUpdated);
    onModelReset();
}

ChatHistoryView::~ChatHistoryView() = default;

void ChatHistoryView::setDelegate(ChatRowDelegate* delegate) {
    if (m_delegate == delegate)
        return;
    releaseOverlay();
    forgetAllPainted();
    delete m_delegate;
    m_delegate = delegate;
    if (m_delegate) {
        m_delegate->setParent(this);
        connect(m_delegate, &ChatRowDelegate::repaintNeeded, this, [this] {
            forgetAllPainted();
            viewport()->update();
        });
        connect(m_delegate, &ChatRowDelegate::layoutChanged, this, &ChatHistoryView::onLayoutChanged);
    }
    reestimateAll();
    layoutVisible();
    viewport()->update();
}

void ChatHistoryView::restyleScrollBar() {
    verticalScrollBar()->setStyleSheet(
        thinScrollBarStyle(Qt::Vertical, 6, ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.25)));
}

// ---- heights and positions --------------------------------------------------------------------

ChatHistoryView::RowId ChatHistoryView::idOf(int row) const {
    const ChatRow r = m_model->row(row);
    RowId id{r.kind, {}, r.contentIndex, r.date};
    if (r.message)
        id.messageId = r.message->id();
    return id;
}

int ChatHistoryView::top(int row) const {
    m_tops.resize(m_heights.size() + 1);
    m_tops[0] = 0;
    m_topsValid = qBound(1, m_topsValid, static_cast<int>(m_tops.size()));
    for (; m_topsValid <= row; ++m_topsValid)
        m_tops[static_cast<size_t>(m_topsValid)] =
            m_tops[static_cast<size_t>(m_topsValid - 1)] + m_heights[static_cast<size_t>(m_topsValid - 1)];
    return m_tops[static_cast<size_t>(row)];
}

void ChatHistoryView::invalidateTops(int from) {
    m_topsValid = qMin(m_topsValid, from + 1);
}

int ChatHistoryView::value() const {
    return verticalScrollBar()->value();
}

int ChatHistoryView::rowAtContentY(int y) const {
    const int count = rowCount();
    if (count == 0 || y < 0 || y >= totalHeight())
        return -1;
    top(count); // every top is known now
    const auto it = std::upper_bound(m_tops.begin(), m_tops.begin() + count, y);
    return static_cast<int>(it - m_tops.begin()) - 1;
}

int ChatHistoryView::rowAt(int y) const {
    return rowAtContentY(y + value());
}

QRect ChatHistoryView::rowRect(int row) const {
    if (row < 0 || row >= rowCount())
        return {};
    return QRect(0, top(row) - value(), viewport()->width(), m_heights[static_cast<size_t>(row)]);
}

bool ChatHistoryView::isRowLaidOut(int row) const {
    return row >= 0 && row < rowCount() && m_width > 0 && m_laidOutAt[static_cast<size_t>(row)] == m_width;
}

int ChatHistoryView::laidOutRowCount() const {
    if (m_width <= 0)
        return 0;
    return static_cast<int>(std::count(m_laidOutAt.begin(), m_laidOutAt.end(), m_width));
}

int ChatHistoryView::estimate(int row) const {
    return m_delegate && m_width > 0 ? qMax(0, m_delegate->estimateHeight(m_model->row(row), m_width)) : 0;
}

void ChatHistoryView::measure(int row) {
    const auto i = static_cast<size_t>(row);
    const int height = qMax(0, m_delegate->heightForWidth(m_model->row(row), m_width));
    m_laidOutAt[i] = m_width;
    if (m_heights[i] != height) {
        m_heights[i] = height;
        invalidateTops(row);
    }
}

void ChatHistoryView::reestimateAll() {
    for (int i = 0; i < rowCount(); ++i) {
        m_heights[static_cast<size_t>(i)] = estimate(i);
        m_laidOutAt[static_cast<size_t>(i)] = 0;
    }
    invalidateTops(0);
}

// ---- scrolling --------------------------------------------------------------------------------

void ChatHistoryView::setValueSilently(int target) {
    QScrollBar* bar = verticalScrollBar();
    const int maximum = qMax(0, totalHeight() - viewport()->height());
    m_silent = true;
    bar->setPageStep(qMax(1, viewport()->height()));
    bar->setRange(0, maximum);
    bar->setValue(qBound(0, target, maximum));
    m_silent = false;
    bar->setEnabled(maximum > 0);
}

std::optional<ChatHistoryView::Anchor> ChatHistoryView::firstVisible(bool measuredOnly) const {
    const int v = value();
    const int first = rowAtContentY(v);
    if (first < 0)
        return std::nullopt;
    const int bottom = v + viewport()->height();
    for (int row = first; row < rowCount() && top(row) < bottom; ++row)
        if (!measuredOnly || isRowLaidOut(row))
            return Anchor{row, top(row) - v};
    return measuredOnly ? firstVisible(false) : std::nullopt;
}

void ChatHistoryView::layoutVisible(std::optional<Anchor> anchor) {
    if (!m_delegate || m_width <= 0 || rowCount() == 0) {
        setValueSilently(value());
        return;
    }
    const int height = viewport()->height();
    for (int pass = 0; pass < kLayoutPasses; ++pass) {
        if (!anchor)
            anchor = firstVisible(true);
        if (!anchor)
            break;
        bool measured = false;
        int y = anchor->y;
        for (int row = anchor->row; row < rowCount() && y < height; ++row) {
            if (!isRowLaidOut(row)) {
                measure(row);
                measured = true;
            }
            y += m_heights[static_cast<size_t>(row)];
        }
        y = anchor->y;
        for (int row = anchor->row - 1; row >= 0 && y > 0; --row) {
            if (!isRowLaidOut(row)) {
                measure(row);
                measured = true;
            }
            y -= m_heights[static_cast<size_t>(row)];
        }
        const int target = top(anchor->row) - anchor->y;
        setValueSilently(target);
        if (value() == target && !measured)
            break;
        // Kept in place, or pushed back within the range: lay out what is shown now.
        anchor.reset();
    }
    m_idle.start();
    placeOverlay();
    updateAnimation();
}

void ChatHistoryView::layOutLastScreen() {
    int filled = 0;
    for (int row = rowCount() - 1; row >= 0 && filled < viewport()->height(); --row) {
        if (!isRowLaidOut(row))
            measure(row);
        filled += m_heights[static_cast<size_t>(row)];
    }
    m_idle.start();
}

bool ChatHistoryView::isAtBottom() const {
    const QScrollBar* bar = verticalScrollBar();
    return bar->maximum() > 0 && bar->value() >= bar->maximum();
}

void ChatHistoryView::scrollToBottom() {
    if (!isLaidOut() || !m_delegate)
        return;
    layOutLastScreen();
    // The range first, silently; then the jump itself, which scrolls what is drawn.
    QScrollBar* bar = verticalScrollBar();
    const int before = bar->value();
    const int maximum = qMax(0, totalHeight() - viewport()->height());
    m_silent = true;
    bar->setRange(0, maximum);
    m_silent = false;
    bar->setEnabled(maximum > 0);
    bar->setValue(maximum);
    if (bar->value() == before)
        viewport()->update();
}

void ChatHistoryView::scrollContentsBy(int, int dy) {
    if (m_silent)
        return;
    viewport()->scroll(0, dy);
    layoutVisible();
    updateHover(m_mouse);
}

void ChatHistoryView::resizeEvent(QResizeEvent* event) {
    const bool atBottom = isAtBottom();
    const std::optional<Anchor> anchor = isLaidOut() ? firstVisible(false) : std::nullopt;
    QAbstractScrollArea::resizeEvent(event);
    const int width = viewport()->width();
    if (width != m_width) {
        // The shared documents are laid out again at the new width.
        releaseOverlay();
        forgetAllPainted();
        m_width = width;
        reestimateAll();
    }
    if (atBottom) {
        // Kept at the end, as a chat is read there.
        layOutLastScreen();
        setValueSilently(totalHeight() - viewport()->height());
    }
    layoutVisible(atBottom ? std::nullopt : anchor);
    viewport()->update();
}

// ---- idle layout ------------------------------------------------------------------------------

void ChatHistoryView::layoutAhead() {
    if (!m_delegate || m_width <= 0 || !isVisible() || verticalScrollBar()->isSliderDown())
        return;
    const std::optional<Anchor> anchor = firstVisible(false);
    if (!anchor)
        return;
    QElapsedTimer clock;
    clock.start();
    const int height = viewport()->height();
    const int reach = kAheadScreens * height;
    bool more = false;
    // Below: the rows of the next screen.
    int y = anchor->y;
    for (int row = anchor->row; row < rowCount() && y < height + reach; ++row) {
        if (!isRowLaidOut(row)) {
            if (clock.elapsed() >= kIdleBudgetMs) {
                more = true;
                break;
            }
            measure(row);
        }
        y += m_heights[static_cast<size_t>(row)];
    }
    // Above: the rows of the previous screen; the first visible row stays where it is.
    y = anchor->y;
    bool above = false;
    for (int row = anchor->row - 1; !more && row >= 0 && y > -reach; --row) {
        if (!isRowLaidOut(row)) {
            if (clock.elapsed() >= kIdleBudgetMs) {
                more = true;
                break;
            }
            measure(row);
            above = true;
        }
        y -= m_heights[static_cast<size_t>(row)];
    }
    setValueSilently(above ? top(anchor->row) - anchor->y : value());
    if (more)
        m_idle.start();
}

// ---- painting and the mouse ------------------------------------------------------------------

void ChatHistoryView::paintEvent(QPaintEvent* event) {
    if (!m_delegate || m_width <= 0)
        return;
    QPainter painter(viewport());
    const QRect dirty = event->rect();
    const int v = value();
    const int first = rowAtContentY(v + qMax(0, dirty.top()));
    if (first < 0)
        return;
    for (int row = first; row < rowCount(); ++row) {
        const int y = top(row) - v;
        if (y > dirty.bottom())
            break;
        const QSize size(m_width, m_heights[static_cast<size_t>(row)]);
        if (size.height() <= 0)
            continue;
        ChatRowState state;
        if (row == m_hoverRow) {
            state.hovered = true;
            state.mouse = m_mouse - QPoint(0, y);
            state.hit = m_hoverHit;
        }
        if (m_selection && m_selection->row == row)
            state.overlaidPart = m_selection->part;
        state.joining = isJoining(row);
        paintAtRest(painter, row, y, size, state);
    }
}

void ChatHistoryView::paintAtRest(QPainter& painter, int row, int y, const QSize& size,
                                  const ChatRowState& state) {
    const ChatRow r = m_model->row(row);
    const qreal ratio = viewport()->devicePixelRatioF();
    const qint64 kib = qint64(size.width() * ratio) * qint64(size.height() * ratio) * 4 / 1024 + 1;
    const bool atRest = !state.hovered && state.overlaidPart == 0 && !state.joining &&
                        kib <= kPaintCacheKiB / 8 && m_delegate->animatedRect(r, size).isEmpty();
    if (atRest) {
        const QString key = paintKey(row);
        const QPixmap* picture = m_painted.object(key);
        if (!picture) {
            auto painted = std::make_unique<QPixmap>(size * ratio);
            painted->setDevicePixelRatio(ratio);
            painted->fill(Qt::transparent);
            {
                QPainter into(painted.get());
                into.setClipRect(QRect(QPoint(0, 0), size));
                m_delegate->paint(into, r, size, state);
            }
            m_painted.insert(key, painted.release(), kib);
            picture = m_painted.object(key);
        }
        if (picture) {
            painter.drawPixmap(0, y, *picture);
            return;
        }
    }
    painter.save();
    painter.translate(0, y);
    painter.setClipRect(QRect(QPoint(0, 0), size));
    m_delegate->paint(painter, r, size, state);
    painter.restore();
}

QString ChatHistoryView::paintKey(int row) const {
    const RowId id = idOf(row);
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(int(id.kind))
        .arg(id.messageId)
        .arg(id.content)
        .arg(id.date.toJulianDay())
        .arg(m_width)
        .arg(m_heights[static_cast<size_t>(row)])
        .arg(viewport()->devicePixelRatioF());
}

void ChatHistoryView::forgetPainted(int first, int last) {
    if (m_painted.isEmpty())
        return;
    // A large change is cheaper to forget whole than row by row.
    if (last - first >= m_painted.size()) {
        forgetAllPainted();
        return;
    }
    for (int row = qMax(0, first); row <= last && row < rowCount(); ++row)
        m_painted.remove(paintKey(row));
}

void ChatHistoryView::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const int row = event->button() == Qt::LeftButton && m_delegate ? rowAt(pos.y()) : -1;
    std::optional<ChatRowSelectable> selectable;
    if (row >= 0) {
        const QRect rect = rowRect(row);
        selectable = m_delegate->selectableAt(m_model->row(row), rect.size(), pos - rect.topLeft());
    }
    if (!selectable || !selectable->document) {
        releaseOverlay();
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const QRect rect = rowRect(row);
    if (m_selection)
        viewport()->update(rowRect(m_selection->row));
    m_selection = Selection{idOf(row), row, selectable->part};
    m_overlay->showDocument(selectable->document, selectable->rect.translated(rect.topLeft()));
    m_overlay->setFocus(Qt::MouseFocusReason);
    viewport()->update(rect);
    // The press starts the selection in the overlay at once; the rest of the drag follows it.
    forwardToOverlay(event);
    m_forwarding = true;
}

void ChatHistoryView::mouseMoveEvent(QMouseEvent* event) {
    updateHover(event->position().toPoint());
    if (m_forwarding) {
        forwardToOverlay(event);
        return;
    }
    QAbstractScrollArea::mouseMoveEvent(event);
}

void ChatHistoryView::mouseReleaseEvent(QMouseEvent* event) {
    if (m_forwarding) {
        m_forwarding = false;
        forwardToOverlay(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    const int row = event->button() == Qt::LeftButton && m_delegate ? rowAt(pos.y()) : -1;
    if (row >= 0) {
        const QRect rect = rowRect(row);
        const ChatRow r = m_model->row(row);
        const ChatMessageContent* content = r.content();
        if (content && r.message && m_delegate->hitTest(r, rect.size(), pos - rect.topLeft()).join) {
            m_cardJoins->press(InviteCardJoins::keyOf(r.message->id(), r.contentIndex), *content);
            return;
        }
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

bool ChatHistoryView::isJoining(int row) const {
    const ChatRow r = m_model->row(row);
    return r.message && r.content() &&
           m_cardJoins->isJoining(InviteCardJoins::keyOf(r.message->id(), r.contentIndex));
}

void ChatHistoryView::forwardToOverlay(QMouseEvent* event) {
    if (!m_overlay->isVisible())
        return;
    const QPointF local = event->position() - QPointF(m_overlay->geometry().topLeft());
    QMouseEvent forwarded(event->type(), local, event->scenePosition(), event->globalPosition(),
                          event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
    QCoreApplication::sendEvent(m_overlay->viewport(), &forwarded);
}

bool ChatHistoryView::eventFilter(QObject* watched, QEvent* event) {
    // The mouse over the overlay is still over its row: the row keeps its hover look.
    if (watched == m_overlay->viewport() && event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        updateHover(m_overlay->mapToParent(move->position().toPoint()));
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

int ChatHistoryView::selectedRow() const {
    return m_selection && m_overlay->isVisible() ? m_selection->row : -1;
}

int ChatHistoryView::findRow(const RowId& id, int near) const {
    if (id.kind == ChatRowKind::GroupHead || id.kind == ChatRowKind::Content) {
        const int row = m_model->findRow(id.messageId, id.content, near);
        return row >= 0 && idOf(row) == id ? row : -1;
    }
    for (int row = 0; row < rowCount(); ++row)
        if (idOf(row) == id)
            return row;
    return -1;
}

void ChatHistoryView::placeOverlay() {
    if (!m_selection || !m_delegate || m_width <= 0)
        return;
    int row = m_selection->row;
    if (row < 0 || row >= rowCount() || !(idOf(row) == m_selection->id))
        row = findRow(m_selection->id, qMax(0, row));
    const QRect rect = rowRect(row);
    const std::optional<ChatRowSelectable> selectable =
        row >= 0 ? m_delegate->selectable(m_model->row(row), rect.size(), m_selection->part) : std::nullopt;
    if (!selectable || !selectable->document) {
        releaseOverlay();
        return;
    }
    m_selection->row = row;
    const QRect at = selectable->rect.translated(rect.topLeft());
    if (selectable->document != m_overlay->shownDocument())
        m_overlay->showDocument(selectable->document, at);
    else if (m_overlay->geometry() != at)
        m_overlay->moveTo(at);
}

void ChatHistoryView::releaseOverlay() {
    m_forwarding = false;
    if (!m_selection)
        return;
    viewport()->update(rowRect(m_selection->row));
    m_selection.reset();
    m_overlay->release();
}

void ChatHistoryView::onLayoutChanged() {
    if (!m_delegate || m_width <= 0)
        return;
    const bool atBottom = isAtBottom();
    forgetAllPainted();
    std::fill(m_laidOutAt.begin(), m_laidOutAt.end(), 0); // the heights stay as estimates
    if (atBottom) {
        layOutLastScreen();
        setValueSilently(totalHeight() - viewport()->height());
    }
    layoutVisible();
    viewport()->update();
}

void ChatHistoryView::updateAnimation() {
    QRegion animated;
    if (m_delegate && m_width > 0 && rowCount() > 0) {
        const int v = value();
        const int bottom = v + viewport()->height();
        for (int row = qMax(0, rowAtContentY(v)); row < rowCount() && top(row) < bottom; ++row) {
            const QRect rect = m_delegate->animatedRect(m_model->row(row),
                                                        QSize(m_width, m_heights[static_cast<size_t>(row)]));
            if (!rect.isEmpty())
                animated += rect.translated(0, top(row) - v);
            else if (isJoining(row)) // the join button's spinner
                animated += QRect(0, top(row) - v, m_width, m_heights[static_cast<size_t>(row)]);
        }
    }
    m_animated = animated;
    if (m_animated.isEmpty())
        m_animation.stop();
    else if (!m_animation.isActive())
        m_animation.start();
}

bool ChatHistoryView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Leave)
        clearHover();
    return QAbstractScrollArea::viewportEvent(event);
}

void ChatHistoryView::updateHover(const QPoint& pos) {
    if (!m_delegate || !viewport()->underMouse()) {
        clearHover();
        return;
    }
    m_mouse = pos;
    const int row = rowAt(pos.y());
    ChatRowHit hit;
    if (row >= 0) {
        const QRect rect = rowRect(row);
        hit = m_delegate->hitTest(m_model->row(row), rect.size(), pos - rect.topLeft());
    }
    if (row != m_hoverRow || hit != m_hoverHit) {
        viewport()->update(rowRect(m_hoverRow));
        viewport()->update(rowRect(row));
    }
    m_hoverRow = row;
    m_hoverHit = hit;
    viewport()->setCursor(hit.cursor);
}

void ChatHistoryView::clearHover() {
    if (m_hoverRow >= 0)
        viewport()->update(rowRect(m_hoverRow));
    m_hoverRow = -1;
    m_hoverHit = {};
    viewport()->unsetCursor();
}

// ---- model changes ----------------------------------------------------------------------------

void ChatHistoryView::onModelReset() {
    releaseOverlay();
    forgetAllPainted();
    m_heights.assign(static_cast<size_t>(m_model->rowCount()), 0);
    m_laidOutAt.assign(m_heights.size(), 0);
    m_hoverRow = -1;
    reestimateAll();
    layoutVisible();
    viewport()->update();
}

void ChatHistoryView::onRowsInserted(int first, int last) {
    const int count = last - first + 1;
    m_heights.insert(m_heights.begin() + first, static_cast<size_t>(count), 0);
    m_laidOutAt.insert(m_laidOutAt.begin() + first, static_cast<size_t>(count), 0);
    for (int row = first; row <= last; ++row)
        m_heights[static_cast<size_t>(row)] = estimate(row);
    invalidateTops(first);
    // A row that comes again under an old row's identity may look different now.
    forgetPainted(first, last);
    if (m_hoverRow >= first)
        m_hoverRow += count;
    if (m_updateAnchor.row >= first)
        m_updateAnchor.row += count;
    if (!m_updating) {
        layoutVisible();
        viewport()->update();
    }
}

void ChatHistoryView::onRowsRemoved(int first, int last) {
    const int count = last - first + 1;
    m_heights.erase(m_heights.begin() + first, m_heights.begin() + last + 1);
    m_laidOutAt.erase(m_laidOutAt.begin() + first, m_laidOutAt.begin() + last + 1);
    invalidateTops(first);
    if (m_hoverRow > last)
        m_hoverRow -= count;
    else if (m_hoverRow >= first)
        m_hoverRow = -1;
    if (m_updateAnchor.row > last)
        m_updateAnchor.row -= count;
    else if (m_updateAnchor.row >= first)
        m_updateAnchor.row = first;
    if (!m_updating) {
        layoutVisible();
        viewport()->update();
    }
}

void ChatHistoryView::onDataChanged(int first, int last) {
    forgetPainted(first, last);
    for (int row = first; row <= last; ++row)
        m_laidOutAt[static_cast<size_t>(row)] = 0; // the old height stays as the estimate
    if (m_updating) {
        m_changedRows.emplace_back(first, last);
        return;
    }
    layoutVisible();
    viewport()->update();
}

std::vector<ChatHistoryView::Shown> ChatHistoryView::shownRows() const {
    std::vector<Shown> shown;
    const int v = value();
    const int first = rowAtContentY(v);
    if (first < 0)
        return shown;
    for (int row = first; row < rowCount() && top(row) < v + viewport()->height(); ++row)
        shown.push_back(Shown{idOf(row), row, top(row) - v, m_heights[static_cast<size_t>(row)]});
    return shown;
}

void ChatHistoryView::onAboutToUpdate() {
    m_updating = true;
    m_changedRows.clear();
    m_updateAnchor = {};
    if (!isLaidOut())
        return;
    m_shownBefore = shownRows();
    // A message row is the anchor: dividers and the header come and go with older pages.
    const int v = value();
    const int first = rowAtContentY(v);
    for (int row = qMax(0, first); first >= 0 && row < rowCount() && top(row) < v + viewport()->height();
         ++row) {
        const RowId id = idOf(row);
        if (id.kind == ChatRowKind::GroupHead || id.kind == ChatRowKind::Content) {
            m_updateAnchor = UpdateAnchor{row, id, top(row) - v};
            break;
        }
    }
}

void ChatHistoryView::onUpdated() {
    m_updating = false;
    if (!isLaidOut()) {
        setValueSilently(value());
        return;
    }
    std::optional<Anchor> anchor;
    if (m_updateAnchor.row >= 0) {
        int row = m_updateAnchor.row;
        const bool same = row < rowCount() && [&] {
            const RowId now = idOf(row);
            return now.messageId == m_updateAnchor.id.messageId && now.content == m_updateAnchor.id.content;
        }();
        if (!same)
            row = m_model->findRow(m_updateAnchor.id.messageId, m_updateAnchor.id.content, row);
        if (row >= 0)
            anchor = Anchor{row, m_updateAnchor.y};
    }
    if (anchor)
        setValueSilently(top(anchor->row) - anchor->y);
    layoutVisible(anchor);

    // Repaint only the rows that moved, changed or came and went.
    const std::vector<Shown> after = shownRows();
    auto samePlace = [](const Shown& a, const Shown& b) {
        return a.id == b.id && a.y == b.y && a.height == b.height;
    };
    auto changed = [this](int row) {
        return std::any_of(m_changedRows.begin(), m_changedRows.end(),
                           [row](const auto& range) { return row >= range.first && row <= range.second; });
    };
    QRegion dirty;
    const int width = viewport()->width();
    for (const Shown& now : after) {
        const bool kept = std::any_of(m_shownBefore.begin(), m_shownBefore.end(),
                                      [&](const Shown& was) { return samePlace(was, now); });
        if (!kept || changed(now.row))
            dirty += QRect(0, now.y, width, now.height);
    }
    for (const Shown& was : m_shownBefore) {
        if (std::none_of(after.begin(), after.end(), [&](const Shown& now) { return samePlace(was, now); }))
            dirty += QRect(0, was.y, width, was.height);
    }
    m_shownBefore.clear();
    m_changedRows.clear();
    m_updateAnchor = {};
    if (!dirty.isEmpty())
        viewport()->update(dirty);
    if (m_hoverRow >= 0)
        updateHover(m_mouse);
    placeOverlay();
    updateAnimation();
}

} // namespace orvo
