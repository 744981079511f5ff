#include "theme/theme_helper.h"

#include "app/app_context.h"
#include "theme/app_theme.h"
#include "theme/theme_provider.h"

namespace orvo {

namespace {
ThemeProvider* provider() {
    return AppContext::hasCurrent() ? AppContext::current().find<ThemeProvider>() : nullptr;
}
} // namespace

const ThemeData& ThemeHelper::data() {
    if (ThemeProvider* p = provider())
        return p->theme();
    // An immutable default for code drawn before (or without) a provider, such as tools.
    static const ThemeData fallback = AppTheme::getThemeData(ThemeType::Dark, true);
    return fallback;
}

QColor ThemeHelper::withOpacity(QColor color, qreal fraction) {
    color.setAlpha(qBound(0, qRound(255 * fraction), 255));
    return color;
}

QColor ThemeHelper::textColor() {
    return data().scheme.onSurface;
}
QColor ThemeHelper::secondaryTextColor() {
    return withOpacity(textColor(), 0.65);
}
QColor ThemeHelper::primaryColor() {
    return data().scheme.primary;
}
QColor ThemeHelper::secondaryColor() {
    return data().scheme.secondary;
}
QColor ThemeHelper::errorColor() {
    return data().scheme.error;
}
QColor ThemeHelper::cardColor() {
    return data().cardColor;
}
QColor ThemeHelper::backgroundColor() {
    return data().scaffoldBackground;
}
QColor ThemeHelper::hoverColor() {
    return data().hoverColor;
}
QColor ThemeHelper::selectedColor() {
    return data().highlightColor;
}
QColor ThemeHelper::disabledColor() {
    return data().disabledColor;
}
QColor ThemeHelper::dividerColor() {
    return withOpacity(data().scheme.outline, 0.3);
}
QColor ThemeHelper::iconColor() {
    return data().iconColor.isValid() ? data().iconColor : textColor();
}

QColor ThemeHelper::textTheme() {
    const QColor body = data().textStyle(TextRole::BodyMedium).color;
    return body.isValid() ? body : QColor(Qt::white);
}

QColor ThemeHelper::progressBackgroundColor() {
    return withOpacity(cardColor(), 0.4);
}
QColor ThemeHelper::borderColor() {
    return QColor::fromRgb(data().scheme.dark ? 0x424242 : 0xE0E0E0);
}

QColor ThemeHelper::dialogHoverColor() {
    return data().scheme.dark ? withOpacity(QColor(Qt::white), 0.1) : QColor::fromRgb(0xF5F5F5);
}

QColor ThemeHelper::shimmerBaseColor() {
    return QColor::fromRgb(data().scheme.dark ? 0x1F1F1F : 0xE0E0E0);
}
QColor ThemeHelper::shimmerHighlightColor() {
    return QColor::fromRgb(data().scheme.dark ? 0x2A2A2A : 0xF5F5F5);
}

QString ThemeHelper::titleLogoPath() {
    if (ThemeProvider* p = provider())
        return AppTheme::getThemeConfig(p->themeType(), p->platformIsDark()).titleLogo;
    return data().config.titleLogo;
}

ThemeData ThemeHelper::createCheckboxTheme() {
    ThemeData copy = data();
    copy.uncheckedControlColor = dividerColor();
    return copy;
}

TooltipStyle ThemeHelper::createTooltipTheme() {
    TooltipStyle t;
    t.background = cardColor();
    t.radius = 4;
    t.shadowColor = withOpacity(QColor(Qt::black), 0.1);
    t.shadowOffset = QPoint(0, 2);
    t.shadowBlur = 4;
    t.textPixelSize = 12;
    t.textColor = textColor();
    t.verticalOffset = 20;
    t.preferBelow = true;
    return t;
}

ThemeData ThemeHelper::createCustomTheme(const TooltipStyle& tooltip) {
    ThemeData copy = data();
    copy.tooltip = tooltip;
    return copy;
}

RichTextStyles ThemeHelper::getRichTextEditorStyles(std::optional<QColor> color) {
    const ThemeData& d = data();
    const QColor body = color.value_or(d.textStyle(TextRole::BodyMedium).color);
    RichTextStyles s;
    s.paragraph.color = body;
    s.placeholder.color = withOpacity(d.scheme.onSurface, 0.5);
    s.quote.color = body;
    s.quote.barColor = withOpacity(d.scheme.primary, 0.5);
    s.inlineCode.color = d.scheme.error;
    s.inlineCode.background = d.dividerThemeColor;
    s.link.color = color.value_or(d.scheme.primary);
    return s;
}

QString ThemeHelper::getHtmlContentStyles() {
    return AppTheme::getHtmlContentStyles(data());
}

} // namespace orvo
