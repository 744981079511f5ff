#include "widgets/menu/glyph_text_button.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QPainter>

namespace orvo {

namespace {
constexpr int kGlyph = 16;
constexpr int kGap = 6;
constexpr int kPadX = 10;
constexpr int kFontPx = 14;
} // namespace

GlyphTextButton::GlyphTextButton(const QIcon& icon, const QString& text, std::function<QColor()> color,
                                 QWidget* parent)
    : QAbstractButton(parent), m_glyph(icon), m_color(std::move(color)) {
    setText(text);
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setPixelSize(kFontPx);
    setFont(f);
    followTheme(this);
}

QSize GlyphTextButton::sizeHint() const {
    return {kPadX * 2 + kGlyph + kGap + fontMetrics().horizontalAdvance(text()), 36};
}

void GlyphTextButton::enterEvent(QEnterEvent*) {
    m_hovered = true;
    update();
}

void GlyphTextButton::leaveEvent(QEvent*) {
    m_hovered = false;
    update();
}

void GlyphTextButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = m_color ? m_color() : ThemeHelper::textColor();
    if (m_hovered || isDown()) {
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::withOpacity(color, isDown() ? 0.16 : 0.08));
        p.drawRoundedRect(QRectF(rect()), 6, 6);
    }
    const int content = kGlyph + kGap + fontMetrics().horizontalAdvance(text());
    const int x = (width() - content) / 2;
    m_glyph.paint(p, QRectF(x, (height() - kGlyph) / 2.0, kGlyph, kGlyph), color);
    p.setPen(color);
    p.drawText(QRect(x + kGlyph + kGap, 0, width(), height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

} // namespace orvo
