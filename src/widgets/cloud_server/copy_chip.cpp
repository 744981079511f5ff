#include "widgets/cloud_server/copy_chip.h"

#include "services/clipboard_text.h"
#include "theme/theme_helper.h"
#include "widgets/cloud_server/server_manage_icons.h"
#include "widgets/cloud_server/texts.h"
#include "widgets/form/theme_watch.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/toast_manager.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvo {

namespace t = cloud_server_widget_texts;

namespace {

constexpr int kIconSize = 14;
constexpr int kGap = 4;

} // namespace

CopyChip::CopyChip(QString value, QWidget* parent)
    : QWidget(parent), m_value(std::move(value)), m_icon(serverManageIcon(QStringLiteral("copy"))) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    followTheme(this);
}

CustomTooltip* CopyChip::withTooltip() {
    auto* tooltip = new CustomTooltip(this, t::kClickToCopy, {}, parentWidget());
    tooltip->setSizePolicy(sizePolicy());
    return tooltip;
}

void CopyChip::copy() {
    ClipboardText::instance().setText(m_value);
    ToastManager::showSuccess(t::kCopiedValue + m_value);
}

QFont CopyChip::valueFont() const {
    QFont f = font();
    f.setPixelSize(14);
    f.setWeight(QFont::Medium);
    return f;
}

QSize CopyChip::sizeHint() const {
    const QFontMetrics fm(valueFont());
    // The hint of a huge value is capped: the layout cuts it anyway.
    return QSize(std::min(fm.horizontalAdvance(m_value.left(200)), 400) + kGap + kIconSize,
                 std::max(fm.height(), kIconSize) + 4);
}

QSize CopyChip::minimumSizeHint() const {
    return QSize(kIconSize + kGap + 24, sizeHint().height());
}

void CopyChip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont f = valueFont();
    const QFontMetrics fm(f);
    const int textRoom = std::max(0, width() - kGap - kIconSize);
    const QString shown = fm.elidedText(m_value.left(2000), Qt::ElideRight, textRoom);
    p.setFont(f);
    p.setPen(ThemeHelper::textColor());
    const int textWidth = std::min(fm.horizontalAdvance(shown), textRoom);
    p.drawText(QRect(0, 0, textWidth, height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
    m_icon.paint(p, QRectF(textWidth + kGap, (height() - kIconSize) / 2.0, kIconSize, kIconSize),
                 ThemeHelper::secondaryTextColor());
}

void CopyChip::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        copy();
}

} // namespace orvo
