#pragma once

#include "models/cloud_server/game_config_rules.h"

#include <QString>
#include <QStringView>
#include <memory>
#include <optional>
#include <regex>

namespace orvo {

// An integer as a configuration field reads it: white space around, an optional sign, then
// decimal digits or "0x"/"0X" and hexadecimal digits, within the signed 64-bit range. A leading
// zero is decimal ("010" is ten).
std::optional<qint64> parseConfigInteger(QStringView text);

// The rules of one setting applied to a text, in a fixed order; the message of the last failing
// rule wins. The patterns are compiled once: one that does not compile counts as absent (and
// names itself in one diagnostic line), so a broken rule cannot lock saving for ever.
class ConfigRuleValidator {
public:
    explicit ConfigRuleValidator(std::optional<GameConfigRules> rules);

    // The message of the failed rule, or none when the text passes.
    std::optional<QString> validate(const QString& title, const QString& text) const;

    // Texts longer than this fail a pattern rule unmatched: the matcher recurses per character.
    static constexpr qsizetype kMaxMatchedLength = 4096;

private:
    std::optional<GameConfigRules> m_rules;
    std::shared_ptr<const std::wregex> m_url;
    std::shared_ptr<const std::wregex> m_regex;
};

} // namespace orvo
