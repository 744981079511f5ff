#include "widgets/chat/chat_skeleton.h"

#include "theme/theme_helper.h"
#include "widgets/placeholder_animation.h"

#include <QPainter>

namespace orvo {

namespace {

constexpr int kMarginH = 12;
constexpr int kMarginV = 8;
constexpr int kAvatar = 40;
constexpr int kAvatarGap = 12;
constexpr int kRowGap = 20;
constexpr int kNameHeight = 14;
constexpr int kTextHeight = 14;
constexpr int kTextTop = 24;
constexpr int kBarGap = 8;
constexpr int kEditorHeight = 60;
constexpr int kEditorGap = 8;
constexpr qreal kBarRadius = 4;
constexpr qreal kEditorRadius = 8;
// Widths of the name bar and of the text bars per row, so the rows do not look stamped.
constexpr int kNameWidths[] = {72, 96, 64, 88, 80, 104, 68, 92};
constexpr qreal kTextShares[][3] = {{0.42, 0.18, 0},   {0.3, 0.24, 0.12}, {0.55, 0, 0},    {0.2, 0.32, 0},
                                    {0.38, 0.14, 0.2}, {0.26, 0, 0},      {0.48, 0.22, 0}, {0.34, 0.16, 0.1}};

QColor mix(const QColor& a, const QColor& b, qreal t) {
    auto channel = [t](int x, int y) { return qRound(x + (y - x) * t); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()),
                  channel(a.alpha(), b.alpha()));
}

} // namespace

ChatSkeleton::ChatSkeleton(QWidget* parent)
    : QWidget(parent), m_pulse(new PlaceholderAnimation(
                           this, PlaceholderAnimation::Pulse{0.0, 1.0, std::chrono::milliseconds(1500),
                                                             QEasingCurve::Linear})) {}

QList<ChatSkeleton::Shape> ChatSkeleton::shapes() const {
    QList<Shape> out;
    const qreal inner = qMax(0, width() - 2 * kMarginH);
    const qreal textLeft = kMarginH + kAvatar + kAvatarGap;
    const qreal textRoom = qMax<qreal>(0, width() - kMarginH - textLeft);
    for (int row = 0; row < kRows; ++row) {
        const qreal top = kMarginV + row * (kAvatar + kRowGap);
        out.append(Shape{QRectF(kMarginH, top, kAvatar, kAvatar), true});
        out.append(Shape{QRectF(textLeft, top, qMin<qreal>(kNameWidths[row], textRoom), kNameHeight), false});
        qreal x = textLeft;
        for (const qreal share : kTextShares[row]) {
            if (share <= 0)
                break;
            const qreal w = qMin(share * inner, textLeft + textRoom - x);
            if (w <= 0)
                break;
            out.append(Shape{QRectF(x, top + kTextTop, w, kTextHeight), false});
            x += w + kBarGap;
        }
    }
    out.append(Shape{QRectF(0, height() - kEditorHeight, width(), kEditorHeight), false});
    return out;
}

QColor ChatSkeleton::color() const {
    return m_colors ? mix(m_colors->first, m_colors->second, m_pulse->value()) : QColor();
}

bool ChatSkeleton::isPulsing() const {
    return m_pulse->isRunning();
}

void ChatSkeleton::showEvent(QShowEvent* event) {
    if (!m_colors)
        m_colors = std::pair(ThemeHelper::withOpacity(ThemeHelper::dividerColor(), 0.5),
                             ThemeHelper::withOpacity(ThemeHelper::cardColor(), 0.8));
    QWidget::showEvent(event);
}

void ChatSkeleton::paintEvent(QPaintEvent*) {
    if (!m_colors)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color());
    // The rows stop above the editor bar and its gap.
    p.setClipRect(QRect(0, 0, width(), qMax(0, height() - kEditorHeight - kEditorGap)));
    const QList<Shape> all = shapes();
    for (qsizetype i = 0; i + 1 < all.size(); ++i) {
        if (all[i].round)
            p.drawEllipse(all[i].rect);
        else
            p.drawRoundedRect(all[i].rect, kBarRadius, kBarRadius);
    }
    p.setClipping(false);
    p.drawRoundedRect(all.last().rect, kEditorRadius, kEditorRadius);
}

} // namespace orvo
