#include "swatch_grid.h"

#include "app/app_context.h"
#include "theme/color_text.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"

#include <QPainter>

namespace orvo::gallery {

namespace {
constexpr int kColumns = 5;
constexpr int kChipWidth = 200;
constexpr int kChipHeight = 44;
constexpr int kGap = 10;
constexpr int kGradientRow = 40;
} // namespace

SwatchGrid::SwatchGrid(QWidget* parent) : QWidget(parent) {
    m_swatches = {
        {"textColor", &ThemeHelper::textColor},
        {"secondaryTextColor", &ThemeHelper::secondaryTextColor},
        {"primaryColor", &ThemeHelper::primaryColor},
        {"secondaryColor", &ThemeHelper::secondaryColor},
        {"errorColor", &ThemeHelper::errorColor},
        {"cardColor", &ThemeHelper::cardColor},
        {"backgroundColor", &ThemeHelper::backgroundColor},
        {"hoverColor", &ThemeHelper::hoverColor},
        {"selectedColor", &ThemeHelper::selectedColor},
        {"disabledColor", &ThemeHelper::disabledColor},
        {"dividerColor", &ThemeHelper::dividerColor},
        {"iconColor", &ThemeHelper::iconColor},
        {"progressBackgroundColor", &ThemeHelper::progressBackgroundColor},
        {"borderColor", &ThemeHelper::borderColor},
        {"dialogHoverColor", &ThemeHelper::dialogHoverColor},
        {"shimmerBaseColor", &ThemeHelper::shimmerBaseColor},
        {"shimmerHighlightColor", &ThemeHelper::shimmerHighlightColor},
    };
    if (auto* theme = AppContext::current().find<ThemeProvider>())
        connect(theme, &ThemeProvider::changed, this, qOverload<>(&QWidget::update));
}

QSize SwatchGrid::sizeHint() const {
    const int rows = (static_cast<int>(m_swatches.size()) + kColumns - 1) / kColumns;
    return {kColumns * (kChipWidth + kGap), rows * (kChipHeight + kGap) + kGradientRow};
}

void SwatchGrid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont small = font();
    small.setPixelSize(12);
    p.setFont(small);
    for (int i = 0; i < static_cast<int>(m_swatches.size()); ++i) {
        const QRect chip((i % kColumns) * (kChipWidth + kGap), (i / kColumns) * (kChipHeight + kGap),
                         kChipWidth, kChipHeight);
        const QColor color = m_swatches[i].color();
        const QRect sample(chip.left(), chip.top(), kChipHeight, kChipHeight);
        // A checker under the sample shows transparency.
        p.fillRect(sample, QColor(128, 128, 128));
        p.fillRect(sample.adjusted(0, 0, -kChipHeight / 2, -kChipHeight / 2), QColor(200, 200, 200));
        p.fillRect(sample.adjusted(kChipHeight / 2, kChipHeight / 2, 0, 0), QColor(200, 200, 200));
        p.fillRect(sample, color);
        p.setPen(ThemeHelper::dividerColor());
        p.setBrush(Qt::NoBrush);
        p.drawRect(sample.adjusted(0, 0, -1, -1));
        p.setPen(ThemeHelper::textColor());
        const QRect label = chip.adjusted(kChipHeight + 8, 2, 0, 0);
        p.drawText(label, Qt::AlignLeft | Qt::AlignTop, m_swatches[i].name);
        p.setPen(ThemeHelper::secondaryTextColor());
        p.drawText(label, Qt::AlignLeft | Qt::AlignBottom, ColorText::colorToHex(color));
    }

    // A role name painted with a two-colour gradient text.
    QFont name = font();
    name.setPixelSize(16);
    name.setWeight(QFont::Medium);
    p.setFont(name);
    const int top = height() - kGradientRow + 8;
    p.save();
    p.translate(0, top);
    p.setPen(QPen(ColorText::createGradientTextStyle(QStringLiteral("#FF6B6BFF,#4D96FFFF")), 0));
    p.drawText(QRect(0, 0, 300, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("渐变身份组名称 Gradient"));
    p.restore();
    p.setPen(ThemeHelper::secondaryTextColor());
    p.setFont(small);
    p.drawText(QRect(320, top, 600, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("#FF6B6BFF,#4D96FFFF — the second colour is reached 70 px in"));
}

} // namespace orvo::gallery
