#include "widgets/popup/tooltip_bubble.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/popup/soft_shadow.h"

#include <QFontMetrics>
#include <QPainter>

namespace orvo {

namespace {

constexpr int kRadius = 6;
constexpr int kPadX = 8;
constexpr int kPadY = 4;
constexpr int kMinHeight = 24;
constexpr int kTextPixels = 12;
constexpr int kShadowBlur = 4;
constexpr int kShadowOffsetY = 2;
constexpr int kTextFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

TooltipBubble::TooltipBubble(const QString& text, QWidget* parent) : QWidget(parent), m_text(text) {
    setObjectName(QStringLiteral("TooltipBubble"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    m_font = AppTheme::baseFont();
    m_font.setPixelSize(kTextPixels);
    followTheme(this);
}

int TooltipBubble::shadowMargin() {
    return kShadowBlur / 2 + kShadowOffsetY; // the farthest the shadow reaches, below the box
}

QSize TooltipBubble::boxSize(int maxWidth) {
    const QFontMetrics fm(m_font);
    const int room = qMax(1, maxWidth - 2 * kPadX);
    const QRect text = fm.boundingRect(QRect(0, 0, room, 100000), kTextFlags, m_text);
    const QSize box(text.width() + 2 * kPadX, qMax(kMinHeight, text.height() + 2 * kPadY));
    m_textRect = QRect(kPadX, 0, box.width() - 2 * kPadX, box.height());
    return box;
}

void TooltipBubble::setBoxGeometry(const QRect& box) {
    const int m = shadowMargin();
    setGeometry(box.adjusted(-m, -m, m, m));
}

QRect TooltipBubble::boxGeometry() const {
    const int m = shadowMargin();
    return geometry().adjusted(m, m, -m, -m);
}

void TooltipBubble::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const int m = shadowMargin();
    const QRectF box = QRectF(rect()).adjusted(m, m, -m, -m);
    const TooltipStyle style = ThemeHelper::createTooltipTheme();
    paintSoftShadow(p, box, kRadius, SoftShadow{style.shadowColor, kShadowBlur, QPointF(0, kShadowOffsetY)});
    p.setBrush(ThemeHelper::cardColor());
    p.drawRoundedRect(box, kRadius, kRadius);
    p.setPen(ThemeHelper::textColor());
    p.setFont(m_font);
    p.drawText(m_textRect.translated(m, m), kTextFlags, m_text);
}

} // namespace orvo
