#include "widgets/cloud_server/command_tree_view.h"

#include "theme/theme_helper.h"
#include "widgets/cloud_server/highlighted_text.h"
#include "widgets/form/theme_watch.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace orvo {

namespace {

constexpr int kSidePadding = 12;

QFont sized(QFont font, int pixelSize, QFont::Weight weight) {
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

} // namespace

CommandTreeView::CommandTreeView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(kCommandHeight);
    followTheme(viewport());
}

void CommandTreeView::setGroups(QList<CloudServerCommandGroup> groups, const QString& query) {
    m_groups = std::move(groups);
    m_query = query;
    m_rows.clear();
    for (const CloudServerCommandGroup& group : std::as_const(m_groups)) {
        if (m_query.isEmpty())
            m_rows.append({group.name, nullptr});
        for (const CloudServerCommand& c : group.cloudServerCommands)
            m_rows.append({QString(), &c});
    }
    m_hovered = -1;
    layoutRows();
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void CommandTreeView::layoutRows() {
    m_tops.clear();
    m_tops.reserve(m_rows.size());
    int y = 0;
    for (const Row& row : m_rows) {
        m_tops.append(y);
        y += row.command ? kCommandHeight : kGroupHeight;
    }
    m_contentHeight = y;
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, std::max(0, m_contentHeight - viewport()->height()));
}

QRect CommandTreeView::rowRect(int row) const {
    if (row < 0 || row >= m_rows.size())
        return {};
    const int height = m_rows[row].command ? kCommandHeight : kGroupHeight;
    return QRect(0, m_tops[row] - verticalScrollBar()->value(), viewport()->width(), height);
}

int CommandTreeView::rowAt(QPoint viewportPosition) const {
    const int y = viewportPosition.y() + verticalScrollBar()->value();
    if (y < 0 || y >= m_contentHeight)
        return -1;
    const auto it = std::upper_bound(m_tops.begin(), m_tops.end(), y);
    return int(it - m_tops.begin()) - 1;
}

void CommandTreeView::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.setRenderHint(QPainter::Antialiasing);
    const int first = std::max(0, rowAt(QPoint(0, 0)));
    const QFont groupFont = sized(font(), 11, QFont::Bold);
    for (int i = first; i < m_rows.size(); ++i) {
        const QRect box = rowRect(i);
        if (box.top() >= viewport()->height())
            break;
        const Row& row = m_rows[i];
        if (row.command) {
            paintCommand(p, box, *row.command, i == m_hovered);
        } else {
            p.setFont(groupFont);
            p.setPen(ThemeHelper::secondaryTextColor());
            p.drawText(box.adjusted(kSidePadding, 0, -kSidePadding, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       QFontMetrics(groupFont).elidedText(row.groupName, Qt::ElideRight,
                                                          box.width() - 2 * kSidePadding));
        }
    }
}

void CommandTreeView::paintCommand(QPainter& p, const QRect& box, const CloudServerCommand& command,
                                   bool hovered) {
    if (hovered)
        p.fillRect(box.adjusted(4, 1, -4, -1), ThemeHelper::hoverColor());
    const QRect inner = box.adjusted(kSidePadding + (m_query.isEmpty() ? kIndent : 0), 0, -kSidePadding, 0);
    const int half = inner.width() / 2;
    const QRectF left(inner.left(), inner.top(), half - 8, inner.height());
    const QRectF right(inner.left() + half, inner.top(), inner.width() - half, inner.height());
    const QColor highlight = ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 128.0 / 255.0);

    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono = sized(mono, 12, QFont::Medium);
    paintHighlightedText(p, left, highlightPieces(command.command, m_query),
                         {mono, sized(mono, 12, QFont::Bold), ThemeHelper::primaryColor(), highlight});
    const QFont body = sized(font(), 12, QFont::Normal);
    paintHighlightedText(p, right, highlightPieces(command.introduce, m_query),
                         {body, sized(body, 12, QFont::Bold), ThemeHelper::textColor(), highlight});
}

void CommandTreeView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    layoutRows();
}

void CommandTreeView::mouseMoveEvent(QMouseEvent* event) {
    int row = rowAt(event->position().toPoint());
    if (row >= 0 && !m_rows[row].command)
        row = -1;
    if (row != m_hovered) {
        m_hovered = row;
        viewport()->setCursor(row >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        viewport()->update();
    }
}

void CommandTreeView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int row = rowAt(event->position().toPoint());
    if (row >= 0 && m_rows[row].command)
        emit commandPicked(m_rows[row].command->command);
}

void CommandTreeView::leaveEvent(QEvent* event) {
    QAbstractScrollArea::leaveEvent(event);
    m_hovered = -1;
    viewport()->update();
}

} // namespace orvo
