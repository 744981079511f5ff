#include "widgets/chat/chat_color_panel.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/chat/texts.h"
#include "widgets/form/theme_watch.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvo {

namespace {

constexpr int kClearHeight = 28;
constexpr int kClearPixels = 13;

// Colour texts of the document, in the "#rrggbb" form the delta layer reads.
const QStringList kPalette = {
    QStringLiteral("#000000"), QStringLiteral("#595959"), QStringLiteral("#a6a6a6"),
    QStringLiteral("#ffffff"), QStringLiteral("#e53935"), QStringLiteral("#fb8c00"),
    QStringLiteral("#fdd835"), QStringLiteral("#43a047"), QStringLiteral("#00acc1"),
    QStringLiteral("#1e88e5"), QStringLiteral("#3949ab"), QStringLiteral("#8e24aa"),
    QStringLiteral("#d81b60"), QStringLiteral("#6d4c41"), QStringLiteral("#ffcdd2"),
    QStringLiteral("#c8e6c9"),
};

} // namespace

ChatColorPanel::ChatColorPanel(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
    followTheme(this);
}

const QStringList& ChatColorPanel::palette() {
    return kPalette;
}

QRect ChatColorPanel::swatchRect(int index) const {
    const int row = index / kColumns;
    const int column = index % kColumns;
    return QRect(kPadding + column * (kSwatch + kGap), kPadding + row * (kSwatch + kGap), kSwatch, kSwatch);
}

QRect ChatColorPanel::clearRect() const {
    const int rows = (int(kPalette.size()) + kColumns - 1) / kColumns;
    const int top = kPadding + rows * (kSwatch + kGap);
    return QRect(kPadding, top, kColumns * (kSwatch + kGap) - kGap, kClearHeight);
}

QSize ChatColorPanel::sizeHint() const {
    const QRect clear = clearRect();
    return {clear.right() + 1 + kPadding, clear.bottom() + 1 + kPadding};
}

int ChatColorPanel::hitAt(const QPoint& pos) const {
    for (int i = 0; i < kPalette.size(); ++i)
        if (swatchRect(i).contains(pos))
            return i;
    return clearRect().contains(pos) ? int(kPalette.size()) : -1;
}

void ChatColorPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < kPalette.size(); ++i) {
        const QRectF r = QRectF(swatchRect(i)).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(i == m_hovered ? ThemeHelper::primaryColor() : ThemeHelper::dividerColor(),
                      i == m_hovered ? 2 : 1));
        p.setBrush(QColor::fromString(kPalette[i]));
        p.drawRoundedRect(r, 4, 4);
    }
    const QRect clear = clearRect();
    if (m_hovered == kPalette.size()) {
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::hoverColor());
        p.drawRoundedRect(QRectF(clear), 4, 4);
    }
    QFont f = AppTheme::baseFont();
    f.setPixelSize(kClearPixels);
    p.setFont(f);
    p.setPen(ThemeHelper::textColor());
    p.drawText(clear, Qt::AlignCenter, chat_texts::kClearColor);
}

void ChatColorPanel::mouseMoveEvent(QMouseEvent* event) {
    const int hit = hitAt(event->position().toPoint());
    if (hit != m_hovered) {
        m_hovered = hit;
        update();
    }
}

void ChatColorPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int hit = hitAt(event->position().toPoint());
    if (hit < 0)
        return;
    emit colorChosen(hit < kPalette.size() ? kPalette[hit] : QString());
}

void ChatColorPanel::leaveEvent(QEvent* event) {
    m_hovered = -1;
    update();
    QWidget::leaveEvent(event);
}

} // namespace orvo
