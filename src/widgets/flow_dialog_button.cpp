#include "widgets/flow_dialog_button.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {
constexpr int kHeight = 36;
constexpr int kMinWidth = 88;
constexpr int kPadX = 20;
constexpr int kRadius = 8;
} // namespace

FlowDialogButton::FlowDialogButton(const QString& text, bool primary, QWidget* parent)
    : QAbstractButton(parent), m_primary(primary) {
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover); // repaints when the pointer enters and leaves
    QFont f = AppTheme::baseFont();
    f.setPixelSize(14);
    f.setWeight(primary ? QFont::Medium : QFont::Normal);
    setFont(f);
}

QSize FlowDialogButton::sizeHint() const {
    return QSize(qMax(kMinWidth, fontMetrics().horizontalAdvance(text()) + 2 * kPadX), kHeight);
}

void FlowDialogButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, kRadius, kRadius);
    const QColor primary = ThemeHelper::primaryColor();
    QColor label;
    if (!isEnabled()) {
        p.fillPath(path, ThemeHelper::disabledColor());
        label = ThemeHelper::data().scheme.onSurface;
    } else if (m_primary) {
        p.fillPath(path, underMouse() || isDown() ? primary.lighter(115) : primary);
        label = ThemeHelper::data().scheme.onPrimary;
    } else {
        if (underMouse() || isDown())
            p.fillPath(path, ThemeHelper::hoverColor());
        p.setPen(QPen(ThemeHelper::dividerColor(), 1));
        p.drawPath(path);
        label = ThemeHelper::textColor();
    }
    if (hasFocus()) {
        p.setPen(QPen(ThemeHelper::withOpacity(primary, 0.6), 2));
        p.drawRoundedRect(box.adjusted(1, 1, -1, -1), kRadius - 1, kRadius - 1);
    }
    p.setPen(label);
    p.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace orvo
