#include "pages/cloud_server/game_settings/config_rule_validator.h"

#include "foundation/diag.h"
#include "pages/cloud_server/game_settings/texts.h"

#include <limits>

namespace orvo {

namespace {

int digitValue(QChar c, bool hex) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (hex && u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (hex && u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

std::shared_ptr<const std::wregex> compile(const std::optional<QString>& pattern, const char* rule) {
    if (!pattern)
        return nullptr;
    try {
        return std::make_shared<const std::wregex>(pattern->toStdWString(), std::regex::ECMAScript);
    } catch (const std::regex_error& e) {
        diag(QStringLiteral("game settings: the %1 pattern \"%2\" does not compile (%3); the rule is ignored")
                 .arg(QLatin1String(rule), *pattern, QString::fromUtf8(e.what())));
        return nullptr;
    }
}

bool matchesSomewhere(const std::wregex& pattern, const QString& text) {
    if (text.size() > ConfigRuleValidator::kMaxMatchedLength)
        return false;
    try {
        return std::regex_search(text.toStdWString(), pattern);
    } catch (const std::regex_error&) {
        return false; // too complex to decide: not a match
    }
}

} // namespace

std::optional<qint64> parseConfigInteger(QStringView text) {
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    bool hex = false;
    if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) {
        hex = true;
        text = text.mid(2);
    }
    if (text.isEmpty())
        return std::nullopt;
    const std::uint64_t limit =
        static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()) + (negative ? 1u : 0u);
    const std::uint64_t base = hex ? 16 : 10;
    std::uint64_t value = 0;
    for (QChar c : text) {
        const int digit = digitValue(c, hex);
        if (digit < 0 || value > (limit - static_cast<std::uint64_t>(digit)) / base)
            return std::nullopt;
        value = value * base + static_cast<std::uint64_t>(digit);
    }
    if (negative)
        return value == limit ? std::numeric_limits<qint64>::min() : -static_cast<qint64>(value);
    return static_cast<qint64>(value);
}

ConfigRuleValidator::ConfigRuleValidator(std::optional<GameConfigRules> rules)
    : m_rules(std::move(rules)), m_url(m_rules ? compile(m_rules->url, "url") : nullptr),
      m_regex(m_rules ? compile(m_rules->regex, "regex") : nullptr) {}

std::optional<QString> ConfigRuleValidator::validate(const QString& title, const QString& text) const {
    if (!m_rules)
        return std::nullopt;
    const GameConfigRules& rules = *m_rules;
    std::optional<QString> message;
    if (rules.required.value_or(false) && text.isEmpty())
        message = title + texts::kConfigRequiredSuffix;
    if (text.isEmpty())
        return message;
    if (rules.integer.value_or(false)) {
        if (const std::optional<qint64> number = parseConfigInteger(text)) {
            if (rules.maxValue && *number > *rules.maxValue)
                message = texts::kConfigMaxValue + QString::number(*rules.maxValue);
            if (rules.minValue && *number < *rules.minValue)
                message = texts::kConfigMinValue + QString::number(*rules.minValue);
        } else {
            message = texts::kConfigNotInteger;
        }
    }
    if (m_url && !matchesSomewhere(*m_url, text))
        message = texts::kConfigNotUrl;
    if (m_regex && !matchesSomewhere(*m_regex, text))
        message = texts::kConfigBadFormat;
    return message;
}

} // namespace orvo
