#include "pages/cloud_server/server_manage/files/components/hoverable_breadcrumb_segment.h"

#include "foundation/clock.h"
#include "pages/cloud_server/server_manage/files/components/file_drag_data.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QDragEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {

constexpr int kTextPixels = 12;
constexpr int kPaddingX = 6;
constexpr int kHeight = 22;
constexpr qreal kRadius = 4;

} // namespace

HoverableBreadcrumbSegment::HoverableBreadcrumbSegment(const QString& label, bool isCurrent,
                                                       QString relativePath, const Clock& clock,
                                                       QWidget* parent)
    : QWidget(parent), m_label(label), m_isCurrent(isCurrent), m_relativePath(std::move(relativePath)),
      m_clock(clock) {
    setAcceptDrops(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    followTheme(this);
}

QFont HoverableBreadcrumbSegment::labelFont() const {
    QFont f = font();
    f.setPixelSize(kTextPixels);
    f.setBold(m_isCurrent);
    return f;
}

QSize HoverableBreadcrumbSegment::sizeHint() const {
    return {QFontMetrics(labelFont()).horizontalAdvance(m_label) + 2 * kPaddingX, kHeight};
}

void HoverableBreadcrumbSegment::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor primary = ThemeHelper::primaryColor();
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_dragOver) {
        p.setPen(QPen(primary, 1));
        p.setBrush(ThemeHelper::withOpacity(primary, 0.3));
        p.drawRoundedRect(box, kRadius, kRadius);
    } else if (m_hovered) {
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::withOpacity(primary, 0.1));
        p.drawRoundedRect(box, kRadius, kRadius);
    }
    p.setFont(labelFont());
    p.setPen(ThemeHelper::textColor());
    p.drawText(rect().adjusted(kPaddingX, 0, -kPaddingX, 0),
               Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, m_label);
}

void HoverableBreadcrumbSegment::enterEvent(QEnterEvent*) {
    m_hovered = true;
    update();
}

void HoverableBreadcrumbSegment::leaveEvent(QEvent*) {
    m_hovered = false;
    update();
}

void HoverableBreadcrumbSegment::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
        m_onTap();
}

void HoverableBreadcrumbSegment::setDragOver(bool dragOver) {
    if (m_dragOver == dragOver)
        return;
    m_dragOver = dragOver;
    update();
}

void HoverableBreadcrumbSegment::dragEnterEvent(QDragEnterEvent* event) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
    setDragOver(true);
}

void HoverableBreadcrumbSegment::dragMoveEvent(QDragMoveEvent* event) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void HoverableBreadcrumbSegment::dragLeaveEvent(QDragLeaveEvent*) {
    setDragOver(false);
}

void HoverableBreadcrumbSegment::dropEvent(QDropEvent* event) {
    setDragOver(false);
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Dropped entries are new items (size 0, modified now): the page moves them by path.
    const QList<FileItem> dropped = FileDragMimeData::droppedItems(event->mimeData(), {}, m_clock.now());
    if (!dropped.isEmpty() && m_onFilesDropped)
        m_onFilesDropped(dropped, m_relativePath);
}

} // namespace orvo
