#include "utils/bbcode_markdown.h"

#include <QRegularExpression>
#include <array>

namespace orvo {

namespace {

struct Rule {
    QRegularExpression pattern;
    QString replacement;
};

QRegularExpression caseless(const char* pattern, bool acrossLines = false) {
    QRegularExpression::PatternOptions options = QRegularExpression::CaseInsensitiveOption;
    if (acrossLines)
        options |= QRegularExpression::DotMatchesEverythingOption;
    return QRegularExpression(QString::fromLatin1(pattern), options);
}

const std::array<Rule, 11>& rules() {
    // Built once per process: compiling the patterns costs more than applying them.
    static const std::array<Rule, 11> kRules{{
        {caseless(R"(\[img\](.*?)\[/img\])"), QStringLiteral("![](\\1)")},
        {caseless(R"(\[b\](.*?)\[/b\])"), QStringLiteral("**\\1**")},
        {caseless(R"(\[i\](.*?)\[/i\])"), QStringLiteral("*\\1*")},
        {caseless(R"(\[u\](.*?)\[/u\])"), QStringLiteral("__\\1__")},
        {caseless(R"(\[s\](.*?)\[/s\])"), QStringLiteral("~~\\1~~")},
        {caseless(R"(\[url=(.*?)\](.*?)\[/url\])"), QStringLiteral("[\\2](\\1)")},
        {caseless(R"(\[url\](.*?)\[/url\])"), QStringLiteral("[\\1](\\1)")},
        {caseless(R"(\[\*\])"), QStringLiteral("- ")},
        {caseless(R"(\[/?list\])"), QString()},
        {caseless(R"(\[code\](.*?)\[/code\])"), QStringLiteral("`\\1`")},
        {caseless(R"(\[quote\](.*?)\[/quote\])", true), QStringLiteral("> \\1")},
    }};
    return kRules;
}

} // namespace

QString convertBBCodeToMarkdown(const QString& bbcode) {
    QString text = bbcode;
    for (const Rule& rule : rules())
        text.replace(rule.pattern, rule.replacement);
    return text;
}

} // namespace orvo
