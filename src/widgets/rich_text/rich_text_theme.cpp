#include "widgets/rich_text/rich_text_theme.h"

#include "theme/theme_helper.h"

#include <QTextEdit>

namespace orvo {

DeltaStyle RichTextTheme::deltaStyle(std::optional<QColor> color) {
    const RichTextStyles s = ThemeHelper::getRichTextEditorStyles(color);
    const ThemeData& data = ThemeHelper::data();
    DeltaStyle d;
    d.fontFamilies = data.textStyle(TextRole::BodyMedium).families;
    d.fontPixelSize = s.paragraph.pixelSize;
    d.lineHeight = s.paragraph.lineHeight;
    d.linkColor = s.link.color;
    d.codeFontFamily = s.inlineCode.family;
    d.codeColor = s.inlineCode.color;
    d.codeBackground = s.inlineCode.background;
    d.quoteBarColor = s.quote.barColor;
    d.quoteBarWidth = s.quote.barWidth;
    d.quoteIndent = s.quote.indent;
    return d;
}

void RichTextTheme::applyPalette(QTextEdit& edit, std::optional<QColor> color) {
    const RichTextStyles s = ThemeHelper::getRichTextEditorStyles(color);
    QPalette p = edit.palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Text, s.paragraph.color);
        p.setColor(group, QPalette::PlaceholderText, s.placeholder.color);
        p.setColor(group, QPalette::Base, Qt::transparent);
        p.setColor(group, QPalette::Highlight, ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.35));
        p.setColor(group, QPalette::HighlightedText, s.paragraph.color);
    }
    edit.setPalette(p);
    edit.viewport()->setPalette(p);
}

} // namespace orvo
