#include "widgets/channel/role_tag.h"

#include "app/app_context.h"
#include "theme/app_theme.h"
#include "theme/color_text.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <cmath>

namespace orvo {

namespace {

constexpr const char* kDefaultColor = "#DEFAULT";
constexpr qreal kTint = 0.10;

} // namespace

RoleTag::RoleTag(QString name, QString roleColor, std::optional<QString> colorType, bool fixedWidth,
                 qreal height, qreal horizontalPadding, qreal fontSize, QWidget* parent)
    : QWidget(parent), m_name(std::move(name)), m_roleColor(std::move(roleColor)),
      m_colorType(std::move(colorType)), m_fixedWidth(fixedWidth), m_height(height),
      m_padding(horizontalPadding), m_fontSize(fontSize) {
    setToolTip(m_name);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (AppContext::hasCurrent())
        if (auto* theme = AppContext::current().find<ThemeProvider>())
            connect(theme, &ThemeProvider::changed, this, qOverload<>(&QWidget::update));
}

RoleTag::Look RoleTag::look(const QString& roleColor, const std::optional<QString>& colorType) {
    const QColor text = ThemeHelper::textColor();
    if (roleColor == QLatin1String(kDefaultColor))
        return {false, text, text};
    if (colorType.value_or(QString()) != QLatin1String("gradient")) {
        const QColor c = ColorText::hexToColor(roleColor).value_or(text);
        return {false, c, c};
    }
    const QList<QColor> colors = ColorText::hexToGradientColors(roleColor);
    if (colors.size() != 2)
        return {false, text, text};
    return {true, colors[0], colors[1]};
}

QFont RoleTag::tagFont() const {
    QFont f = AppTheme::baseFont();
    f.setPixelSize(qMax(1, qRound(m_fontSize)));
    return f;
}

QSize RoleTag::sizeHint() const {
    const int h = int(std::ceil(m_height));
    if (m_fixedWidth)
        return {int(kFixedWidth), h};
    const QFontMetricsF fm(tagFont());
    return {int(std::ceil(fm.horizontalAdvance(m_name) + 2 * m_padding)), h};
}

void RoleTag::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Look l = look();
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = box.height() / 2;

    QBrush fill(ThemeHelper::withOpacity(l.first, kTint));
    QBrush ink(l.first);
    if (l.gradient) {
        QLinearGradient tint(box.topLeft(), box.topRight());
        tint.setColorAt(0, ThemeHelper::withOpacity(l.first, kTint));
        tint.setColorAt(1, ThemeHelper::withOpacity(l.second, kTint));
        fill = QBrush(tint);
        QLinearGradient name(box.topLeft(), box.topRight());
        name.setColorAt(0, l.first);
        name.setColorAt(1, l.second);
        ink = QBrush(name);
    }
    p.setPen(QPen(ThemeHelper::dividerColor(), 1));
    p.setBrush(fill);
    p.drawRoundedRect(box, radius, radius);

    const QFont font = tagFont();
    p.setFont(font);
    const QRectF textBox = QRectF(rect()).adjusted(m_padding, 0, -m_padding, 0);
    const QString shown = QFontMetricsF(font).elidedText(m_name, Qt::ElideRight, textBox.width());
    p.setPen(QPen(ink, 1));
    p.drawText(textBox, Qt::AlignCenter, shown);
}

} // namespace orvo
