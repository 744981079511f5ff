#include "widgets/channel/role_item.h"

#include "theme/app_theme.h"
#include "theme/color_text.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace orvo {

namespace {

constexpr int kInsetY = 8;
constexpr int kFontPixels = 14;

} // namespace

RoleItem::RoleItem(QString id, QString name, QString colorText, QString colorType, QString selectedId,
                   QWidget* trailing, QWidget* parent)
    : HoverRow(trailing, kInsetX, parent), m_id(std::move(id)), m_name(std::move(name)),
      m_colorText(std::move(colorText)), m_colorType(std::move(colorType)),
      m_selectedId(std::move(selectedId)) {
    QFont f = AppTheme::baseFont();
    f.setPixelSize(kFontPixels);
    setFont(f);
    connect(this, &HoverRow::clicked, this, [this] { emit tapped(m_id, m_name); });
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
    if (trailing())
        height = std::max(height, trailing()->sizeHint().height() + 2 * kInsetY);
    return {int(std::ceil(fm.horizontalAdvance(m_name))) + 2 * kInsetX, height};
}

QSize RoleItem::minimumSizeHint() const {
    return {2 * kInsetX, sizeHint().height()};
}

void RoleItem::paintRow(QPainter& p, const QRect& row, const QFont& font, const QString& name,
                        const QBrush& brush, bool selected, bool hovered, int nameRight) {
    paintFill(p, row, selected, hovered);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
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
    paintRow(p, rect(), font(), m_name, nameBrush(m_colorText, m_colorType), isSelected(), isHovered(),
             contentRight());
}

} // namespace orvo
