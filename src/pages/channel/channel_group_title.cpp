#include "pages/channel/channel_group_title.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/menu/shell_icons.h"

#include <QPainter>

namespace orvo {

namespace {
constexpr int kArrow = 16;
constexpr int kGap = 4;
constexpr int kNamePixels = 12;
constexpr int kTurnMs = 200;
constexpr qreal kClosedAngle = -90;
} // namespace

ChannelGroupTitle::ChannelGroupTitle(QString name, bool expanded, QWidget* parent)
    : QWidget(parent), m_name(std::move(name)), m_expanded(expanded), m_angle(expanded ? 0 : kClosedAngle),
      m_arrow(shellIcon(QStringLiteral("expand_arrow"))) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_font = AppTheme::baseFont();
    m_font.setPixelSize(kNamePixels);
    m_turn.setDuration(kTurnMs);
    connect(&m_turn, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_angle = v.toReal();
        update();
    });
    followTheme(this);
}

void ChannelGroupTitle::setExpanded(bool expanded) {
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    m_turn.stop();
    m_turn.setStartValue(m_angle);
    m_turn.setEndValue(expanded ? 0.0 : kClosedAngle);
    m_turn.start();
}

QSize ChannelGroupTitle::sizeHint() const {
    return QSize(kArrow + kGap + QFontMetrics(m_font).horizontalAdvance(m_name), std::max(kArrow, 20));
}

void ChannelGroupTitle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QColor hint = ThemeHelper::secondaryTextColor();
    p.save();
    p.translate(kArrow / 2.0, height() / 2.0);
    p.rotate(m_angle);
    m_arrow.paint(p, QRectF(-kArrow / 2.0, -kArrow / 2.0, kArrow, kArrow), hint);
    p.restore();
    p.setFont(m_font);
    p.setPen(hint);
    const QRect text(kArrow + kGap, 0, std::max(0, width() - kArrow - kGap), height());
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetrics(m_font).elidedText(m_name, Qt::ElideRight, text.width()));
}

} // namespace orvo
