#include "pages/cloud_server/server_manage/files/components/code_theme.h"

#include <Qsci/qscilexer.h>

#include <QFont>

namespace orvo {

namespace {

// The number of styles a lexer may use.
constexpr int kStyleCount = 128;

QColor colourOf(const QString& description) {
    using namespace code_theme;
    const QString d = description.toLower();
    const auto has = [&d](const char* word) { return d.contains(QLatin1String(word)); };
    if (has("comment") || has("doc"))
        return QColor(kComment);
    if (has("string") || has("character") || has("here document") || has("regular expression") ||
        has("quoted") || has("literal") || has("cdata"))
        return QColor(kString);
    if (has("number") || has("value") || has("constant"))
        return QColor(kNumber);
    if (has("keyword") || has("tag") || has("operator") || has("directive") || has("preprocessor"))
        return QColor(kKeyword);
    if (has("class") || has("type") || has("attribute") || has("property") || has("key"))
        return QColor(kType);
    if (has("function") || has("method") || has("decorator") || has("selector") || has("variable"))
        return QColor(kFunction);
    return QColor(kText);
}

} // namespace

QFont codeFont() {
    QFont font(QStringLiteral("Noto Sans Mono CJK SC"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    // In points: the highlighted field sizes its styles' fonts only by points (14 px at 96 dpi).
    font.setPointSizeF(code_theme::kFontPixels * 72.0 / 96.0);
    return font;
}

void applyCodeTheme(QsciLexer& lexer) {
    const QFont font = codeFont();
    lexer.setDefaultPaper(QColor(code_theme::kPaper));
    lexer.setDefaultColor(QColor(code_theme::kText));
    lexer.setDefaultFont(font);
    for (int style = 0; style < kStyleCount; ++style) {
        lexer.setPaper(QColor(code_theme::kPaper), style);
        lexer.setFont(font, style);
        const QString description = lexer.description(style);
        lexer.setColor(description.isEmpty() ? QColor(code_theme::kText) : colourOf(description), style);
    }
}

} // namespace orvo
