#include "widgets/channel/role_item.h"

#include "theme/app_theme.h"
#include "theme/color_text.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace orvo {

namespace {

constexpr int kInsetY = 8;
constexpr int kTrailingGap = 4;
constexpr qreal kRadius = 4;
constexpr int kFontPixels = 14;

} // namespace

RoleItem::RoleItem(QString id, QString name, QString colorText, QString colorType, QString selectedId,
                   QWidget* trailing, QWidget* parent)
    : QWidget(parent), m_id(std::move(id)), m_name(std::move(name)), m_colorText(std::move(colorText)),
      m_colorType(std::move(colorType)), m_selectedId(std::move(selectedId)), m_trailing(trailing) {
    QFont f = AppTheme::baseFont();
    f.setPixelSize(kFontPixels);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    if (m_trailing) {
        m_trailing->setParent(this);
        m_trailing->hide();
    }
    followTheme(this);
}

void RoleItem::setRole(const QString& name, const QString& colorText, const QString& colorType) {
    if (name == m_name && colorText == m_colorText && colorType == m_colorType)
        return;
    m_name = name;
    m_colorText = colorText;
    m_colorType = colorType;
    update();
}

void RoleItem::setSelectedId(const QString& selectedId) {
    if (selectedId == m_selectedId)
        return;
    m_selectedId = selectedId;
    update();
}

QBrush RoleItem::nameBrush(const QString& colorText, const QString& colorType) {
    const QColor text = ThemeHelper::textColor();
    if (colorText == QLatin1String("#DEFAULT"))
        return QBrush(text);
    if (colorType == QLatin1String("gradient"))
        return ColorText::createGradientTextStyle(colorText);
    return QBrush(ColorText::hexToColor(colorText).value_or(text));
}

QSize RoleItem::sizeHint() const {
    const QFontMetricsF fm(font());
    int height = int(std::ceil(fm.height())) + 2 * kInsetY;
    if (m_trailing)
        height = std::max(height, m_trailing->sizeHint().height() + 2 * kInsetY);
    return {int(std::ceil(fm.horizontalAdvance(m_name))) + 2 * kInsetX, height};
}

QSize RoleItem::minimumSizeHint() const {
    return {2 * kInsetX, sizeHint().height()};
}

void RoleItem::paintRow(QPainter& p, const QRect& row, const QFont& font, const QString& name,
                        const QBrush& brush, bool selected, bool hovered, int nameRight) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill = selected  ? ThemeHelper::selectedColor()
                        : hovered ? ThemeHelper::hoverColor()
                                  : QColor(Qt::transparent);
    if (fill.alpha() > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(row), kRadius, kRadius);
    }
    const QFontMetricsF fm(font);
    const qreal room = std::max(0, nameRight - row.left() - kInsetX);
    const QString shown = fm.elidedText(name, Qt::ElideRight, room);
    // The gradient brush is laid out from the name's origin.
    p.translate(QPointF(row.left() + kInsetX, row.top() + (row.height() - fm.height()) / 2));
    p.setFont(font);
    p.setPen(QPen(brush, 1));
    p.drawText(QRectF(0, 0, room, fm.height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
    p.restore();
}

void RoleItem::paintEvent(QPaintEvent*) {
    QPainter p(this);
    int right = width() - kInsetX;
    if (m_trailing && m_trailing->isVisible())
        right = m_trailing->x() - kTrailingGap;
    paintRow(p, rect(), font(), m_name, nameBrush(m_colorText, m_colorType), isSelected(), m_hovered, right);
}

void RoleItem::resizeEvent(QResizeEvent*) {
    placeTrailing();
}

void RoleItem::placeTrailing() {
    if (!m_trailing)
        return;
    const QSize size = m_trailing->sizeHint();
    m_trailing->setGeometry(width() - kInsetX - size.width(), (height() - size.height()) / 2, size.width(),
                            size.height());
}

void RoleItem::enterEvent(QEnterEvent*) {
    m_hovered = true;
    if (m_trailing) {
        placeTrailing();
        m_trailing->show();
    }
    update();
}

void RoleItem::leaveEvent(QEvent*) {
    m_hovered = false;
    if (m_trailing)
        m_trailing->hide();
    update();
}

void RoleItem::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit tapped(m_id, m_name);
}

} // namespace orvo
