#include "widgets/channel/role_tag.h"

#include "theme/app_theme.h"
#include "theme/color_text.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <cmath>

namespace orvo {

namespace {

constexpr const char* kDefaultColor = "#DEFAULT";
constexpr qreal kTint = 0.10;
constexpr int kTooltipDistance = 16;

// The painted chip inside the tooltip wrapper.
class RoleChip : public QWidget {
public:
    RoleChip(QString name, QString roleColor, std::optional<QString> colorType, bool fixedWidth, qreal height,
             qreal padding, qreal fontSize)
        : m_name(std::move(name)), m_roleColor(std::move(roleColor)), m_colorType(std::move(colorType)),
          m_fixedWidth(fixedWidth), m_height(height), m_padding(padding), m_fontSize(fontSize) {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        followTheme(this);
    }

    QSize sizeHint() const override {
        const int h = int(std::ceil(m_height));
        if (m_fixedWidth)
            return {int(RoleTag::kFixedWidth), h};
        return {int(std::ceil(RoleTag::chipWidth(m_name, m_padding, m_fontSize))), h};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        RoleTag::paintChip(p, QRectF(rect()), m_name, RoleTag::look(m_roleColor, m_colorType), m_padding,
                           m_fontSize);
    }

private:
    QString m_name;
    QString m_roleColor;
    std::optional<QString> m_colorType;
    bool m_fixedWidth;
    qreal m_height;
    qreal m_padding;
    qreal m_fontSize;
};

QFont tagFont(qreal fontSize) {
    QFont f = AppTheme::baseFont();
    f.setPixelSize(qMax(1, qRound(fontSize)));
    return f;
}

} // namespace

qreal RoleTag::chipWidth(const QString& name, qreal horizontalPadding, qreal fontSize) {
    return QFontMetricsF(tagFont(fontSize)).horizontalAdvance(name) + 2 * horizontalPadding;
}

void RoleTag::paintChip(QPainter& p, const QRectF& rect, const QString& name, const Look& l,
                        qreal horizontalPadding, qreal fontSize) {
    const QRectF box = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = box.height() / 2;

    QBrush fill(ThemeHelper::withOpacity(l.first, kTint));
    QBrush ink(l.first);
    if (l.gradient) {
        QLinearGradient tint(box.topLeft(), box.topRight());
        tint.setColorAt(0, ThemeHelper::withOpacity(l.first, kTint));
        tint.setColorAt(1, ThemeHelper::withOpacity(l.second, kTint));
        fill = QBrush(tint);
        QLinearGradient gradientName(box.topLeft(), box.topRight());
        gradientName.setColorAt(0, l.first);
        gradientName.setColorAt(1, l.second);
        ink = QBrush(gradientName);
    }
    p.setPen(QPen(ThemeHelper::dividerColor(), 1));
    p.setBrush(fill);
    p.drawRoundedRect(box, radius, radius);

    const QFont font = tagFont(fontSize);
    p.setFont(font);
    const QRectF textBox = rect.adjusted(horizontalPadding, 0, -horizontalPadding, 0);
    const QString shown = QFontMetricsF(font).elidedText(name, Qt::ElideRight, textBox.width());
    p.setPen(QPen(ink, 1));
    p.drawText(textBox, Qt::AlignCenter, shown);
}

RoleTag::RoleTag(QString name, QString roleColor, std::optional<QString> colorType, bool fixedWidth,
                 qreal height, qreal horizontalPadding, qreal fontSize, QWidget* parent)
    : CustomTooltip(new RoleChip(name, roleColor, colorType, fixedWidth, height, horizontalPadding, fontSize),
                    name, CustomTooltipOptions{true, QPoint(0, kTooltipDistance)}, parent),
      m_name(std::move(name)), m_roleColor(std::move(roleColor)), m_colorType(std::move(colorType)) {}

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

} // namespace orvo
