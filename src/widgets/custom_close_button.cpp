#include "widgets/custom_close_button.h"

#include "foundation/async.h"
#include "services/app_exit_service.h"
#include "widgets/exit_texts.h"

#include <QPainter>

namespace orvo {

namespace {
constexpr int kHeight = 40;
constexpr qreal kArm = 5.0;
} // namespace

CustomCloseButton::CustomCloseButton(Colors colors, AppExitService& exits, QWidget* parent)
    : QAbstractButton(parent), m_colors(std::move(colors)), m_exits(exits) {
    setObjectName(QStringLiteral("CustomCloseButton"));
    setToolTip(exit_texts::kCloseButton);
    setAccessibleName(exit_texts::kCloseButton);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this,
            [this] { fireAndForget(m_exits.requestClose(window()), exit_texts::kCloseButton); });
}

void CustomCloseButton::setColors(Colors colors) {
    m_colors = std::move(colors);
    update();
}

QSize CustomCloseButton::sizeHint() const {
    return QSize(kWidth, kHeight);
}

void CustomCloseButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool hovered = underMouse();
    if (isDown())
        p.fillRect(rect(), m_colors.pressedBackground);
    else if (hovered)
        p.fillRect(rect(), m_colors.hoverBackground);
    p.setPen(
        QPen(hovered || isDown() ? m_colors.hoverIcon : m_colors.icon, 1.2, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = QRectF(rect()).center();
    p.drawLine(c + QPointF(-kArm, -kArm), c + QPointF(kArm, kArm));
    p.drawLine(c + QPointF(kArm, -kArm), c + QPointF(-kArm, kArm));
}

} // namespace orvo
