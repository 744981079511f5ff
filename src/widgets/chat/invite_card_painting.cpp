#include "widgets/chat/invite_card_painting.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/form/app_button.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/popup/soft_shadow.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

namespace orvo::invite_card {

namespace {

const SoftShadow kShadow{QColor(0, 0, 0, 10), 12, QPointF(0, 4), 0};

} // namespace

void paintShadow(QPainter& painter, const QRectF& card) {
    const QMargins room = softShadowMargins(kShadow);
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize size = card.size().toSize().grownBy(room);
    const QString key =
        QStringLiteral("orvo-invite-shadow-%1x%2@%3").arg(size.width()).arg(size.height()).arg(dpr);
    QPixmap shadow;
    if (!QPixmapCache::find(key, &shadow)) {
        shadow = QPixmap((QSizeF(size) * dpr).toSize());
        shadow.setDevicePixelRatio(dpr);
        shadow.fill(Qt::transparent);
        QPainter p(&shadow);
        p.setRenderHint(QPainter::Antialiasing);
        paintSoftShadow(p, QRectF(room.left(), room.top(), card.width(), card.height()), kCorner, kShadow);
        p.end();
        QPixmapCache::insert(key, shadow);
    }
    painter.drawPixmap(QPointF(card.left() - room.left(), card.top() - room.top()), shadow);
}

QFont font(int pixels, QFont::Weight weight) {
    QFont f = AppTheme::baseFont();
    f.setPixelSize(pixels);
    f.setWeight(weight);
    return f;
}

void paintJoinButton(QPainter& painter, const QRectF& rect, const QString& label, bool enabled, bool busy,
                     bool hovered) {
    AppButton::Face face;
    face.label = busy ? QString() : label;
    face.loading = busy;
    face.angle = Spinner::sharedPhase() * 360;
    face.font = font(12);
    face.padding = QMargins();
    face.radius = 6;
    face.height = rect.height();
    AppButton::paintFace(
        painter, rect, AppButton::lookFor(ThemeHelper::primaryColor(), Qt::white, enabled && !busy, hovered),
        face);
}

void drawLine(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
              const QColor& color, Qt::Alignment align) {
    const QFontMetricsF fm(font);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(rect, int(align), fm.elidedText(text, Qt::ElideRight, rect.width()));
}

} // namespace orvo::invite_card
