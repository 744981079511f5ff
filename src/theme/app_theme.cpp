#include "theme/app_theme.h"

#include "foundation/diag.h"

#include <QDir>
#include <QFontDatabase>

namespace orvo {

namespace {

QColor rgb(QRgb value) {
    return QColor::fromRgb(value);
}

ThemeConfig darkConfig() {
    return {rgb(0x2196F3), rgb(0x3BA55C),
            rgb(0x36393F), rgb(0x2F3136),
            rgb(0xFFFFFF), rgb(0x4F545C),
            rgb(0xE57373), rgb(0x3C3F45),
            rgb(0x42464D), QStringLiteral("assets/images/app/title_logo_white.png")};
}

ThemeConfig lightConfig() {
    return {rgb(0x1976D2), rgb(0x43A047),
            rgb(0xF7F9FB), rgb(0xFFFFFF),
            rgb(0x23272F), rgb(0xE3E8EF),
            rgb(0xE57373), rgb(0xF0F4F8),
            rgb(0xE3E8EF), QStringLiteral("assets/images/app/title_logo_black.png")};
}

ThemeConfig cartoonConfig() {
    return {rgb(0xFF914D), rgb(0x4DD599),
            rgb(0xFFF7E6), rgb(0xFFFFFF),
            rgb(0x3A2C1A), rgb(0xFFD580),
            rgb(0xFF6F61), rgb(0xFFB385),
            rgb(0x4DD599), QStringLiteral("assets/images/app/title_logo_black.png")};
}

struct BaseStyle {
    int pixelSize;
    int weight;
};

// Sizes and weights of the stock type scale, in TextRole order.
constexpr BaseStyle kTypeScale[kTextRoleCount] = {
    {57, QFont::Normal}, {45, QFont::Normal}, {36, QFont::Normal}, {32, QFont::Normal}, {28, QFont::Normal},
    {24, QFont::Normal}, {22, QFont::Normal}, {16, QFont::Medium}, {14, QFont::Medium}, {16, QFont::Normal},
    {14, QFont::Normal}, {12, QFont::Normal}, {14, QFont::Medium}, {12, QFont::Medium}, {11, QFont::Medium},
};

// The stock colours of the base themes that the configuration does not replace.
void applyBase(ThemeData& d, bool dark) {
    d.scheme.dark = dark;
    d.scheme.outline = dark ? rgb(0x938F99) : rgb(0x79747E);
    d.dividerColor = dark ? QColor(255, 255, 255, 0x1F) : QColor(0, 0, 0, 0x1F);
    d.disabledColor = dark ? QColor(255, 255, 255, 0x62) : QColor(0, 0, 0, 0x61);
    d.uncheckedControlColor = dark ? QColor(255, 255, 255, 0xB3) : QColor(0, 0, 0, 0x8A);
}

QColor mix(const QColor& a, const QColor& b, qreal t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

} // namespace

QFont TextStyle::font() const {
    QFont f;
    f.setFamilies(families);
    f.setPixelSize(pixelSize);
    f.setWeight(static_cast<QFont::Weight>(weight));
    f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

ThemeType AppTheme::resolve(ThemeType type, bool platformDark) {
    if (type == ThemeType::System)
        return platformDark ? ThemeType::Dark : ThemeType::Light;
    return type;
}

ThemeConfig AppTheme::getThemeConfig(ThemeType type, bool platformDark) {
    switch (resolve(type, platformDark)) {
    case ThemeType::Light:
        return lightConfig();
    case ThemeType::Cartoon:
        return cartoonConfig();
    default:
        return darkConfig();
    }
}

ThemeData AppTheme::getThemeData(ThemeType type, bool platformDark) {
    ThemeData d;
    d.type = resolve(type, platformDark);
    d.config = getThemeConfig(d.type, platformDark);
    const ThemeConfig& c = d.config;
    const bool dark = d.type == ThemeType::Dark;
    applyBase(d, dark);

    ColorScheme& s = d.scheme;
    s.primary = c.primary;
    s.onPrimary = c.text;
    s.secondary = c.secondary;
    s.onSecondary = c.text;
    s.error = c.error;
    s.onError = QColor(Qt::white);
    s.surface = c.card;
    s.onSurface = c.text;
    s.background = c.background;
    s.onBackground = c.text;

    d.primaryColor = c.primary;
    d.scaffoldBackground = c.background;
    d.cardColor = c.card;
    d.hoverColor = c.hover;
    d.highlightColor = c.highlight;

    d.appBarBackground = c.card;
    d.appBarForeground = c.text;
    d.dividerThemeColor = c.divider;
    d.dividerThickness = 1;
    d.iconColor = c.text;
    d.dialogBackground = c.card;

    d.tooltip.background = c.card;
    d.tooltip.shadowColor = QColor(0, 0, 0, dark ? 0x73 : 0x1F);
    d.tooltip.shadowOffset = QPoint(0, 2);
    d.tooltip.shadowBlur = 4;
    d.tooltip.textColor = c.text;

    for (int i = 0; i < kTextRoleCount; ++i) {
        TextStyle& t = d.textStyles[i];
        t.pixelSize = kTypeScale[i].pixelSize;
        t.weight = kTypeScale[i].weight;
        t.color = c.text;
        t.lineHeight = 1.35;
        t.letterSpacing = 0.1;
        t.families = fontFamilies();
    }
    return d;
}

QString AppTheme::getHtmlContentStyles(const ThemeData& data) {
    const QString text = data.scheme.onSurface.name(QColor::HexRgb);
    const QString link = data.scheme.primary.name(QColor::HexRgb);
    return QStringLiteral("body { color: %1; font-size: 14px; margin: 0; padding: 0; }\n"
                          "p { margin-bottom: 16px; }\n"
                          "h1, h2, h3, h4, h5, h6 { color: %1; font-weight: 700; }\n"
                          "a { color: %2; text-decoration: none; }\n"
                          "ul, ol { margin-left: 20px; margin-bottom: 16px; }\n"
                          "li { margin-bottom: 8px; }\n")
        .arg(text, link);
}

QPalette AppTheme::palette(const ThemeData& d) {
    const ThemeConfig& c = d.config;
    QPalette p;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, c.background);
        p.setColor(group, QPalette::WindowText, c.text);
        p.setColor(group, QPalette::Base, c.card);
        p.setColor(group, QPalette::AlternateBase, c.hover);
        p.setColor(group, QPalette::Text, c.text);
        p.setColor(group, QPalette::Button, c.card);
        p.setColor(group, QPalette::ButtonText, c.text);
        p.setColor(group, QPalette::BrightText, QColor(Qt::white));
        p.setColor(group, QPalette::Highlight, c.primary);
        p.setColor(group, QPalette::HighlightedText, QColor(Qt::white));
        p.setColor(group, QPalette::ToolTipBase, c.card);
        p.setColor(group, QPalette::ToolTipText, c.text);
        QColor placeholder = c.text;
        placeholder.setAlpha(qRound(255 * 0.5));
        p.setColor(group, QPalette::PlaceholderText, placeholder);
        p.setColor(group, QPalette::Link, c.primary);
        p.setColor(group, QPalette::LinkVisited, c.primary);
        // The 3-D roles that styles use for frames and bevels, between surface and text.
        p.setColor(group, QPalette::Light, mix(c.card, QColor(Qt::white), 0.3));
        p.setColor(group, QPalette::Midlight, mix(c.card, c.divider, 0.5));
        p.setColor(group, QPalette::Mid, c.divider);
        p.setColor(group, QPalette::Dark, mix(c.divider, c.text, 0.3));
        p.setColor(group, QPalette::Shadow, QColor(0, 0, 0));
    }
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, d.disabledColor);
    p.setColor(QPalette::Disabled, QPalette::Highlight, d.disabledColor);
    return p;
}

QStringList AppTheme::fontFamilies() {
    return {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Color Emoji")};
}

void AppTheme::loadBundledFonts(const QString& folder) {
    const QDir dir(folder);
    const QStringList files = dir.entryList(
        {QStringLiteral("*.ttf"), QStringLiteral("*.ttc"), QStringLiteral("*.otf")}, QDir::Files);
    for (const QString& name : files) {
        if (QFontDatabase::addApplicationFont(dir.filePath(name)) < 0)
            diag(QStringLiteral("字体加载失败: ") + name);
    }
}

QFont AppTheme::baseFont() {
    QFont f;
    f.setFamilies(fontFamilies());
    f.setPixelSize(14);
    return f;
}

} // namespace orvo
