#include "widgets/dialogs/themed_label.h"

#include "app/app_context.h"
#include "theme/theme_provider.h"

namespace orvo {

ThemedLabel::ThemedLabel(const QString& text, ColorSource color, int pixelSize, QWidget* parent,
                         QFont::Weight weight)
    : QLabel(parent), m_color(std::move(color)) {
    // Outside texts (file names, server messages) are never read as rich text.
    setTextFormat(Qt::PlainText);
    setText(text);
    QFont f = font();
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    setFont(f);
    applyColor();
    if (AppContext::hasCurrent()) {
        if (auto* theme = AppContext::current().find<ThemeProvider>())
            connect(theme, &ThemeProvider::changed, this, &ThemedLabel::applyColor);
    }
}

void ThemedLabel::setColor(ColorSource color) {
    m_color = std::move(color);
    applyColor();
}

void ThemedLabel::setMaximumLines(int lines) {
    setMaximumHeight(fontMetrics().lineSpacing() * lines);
}

void ThemedLabel::applyColor() {
    if (!m_color)
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, m_color());
    pal.setColor(QPalette::Text, m_color());
    setPalette(pal);
}

} // namespace orvo
