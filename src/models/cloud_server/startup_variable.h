#pragma once

#include "foundation/json.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace orvo {

// One startup variable of a server's start command: a named value its software template defines,
// identified by the key of an environment variable. The texts and the flag are read strictly: a
// value of another JSON kind raises JsonError naming the key (absent or null gives the default).
struct StartupVariable {
    QString name;
    QString description;
    QString envVariable;
    QString defaultValue;
    QString serverValue;
    bool isEditable = false;
    QString rules;
    // The choices of the first rule that starts with "in:", untrimmed; none without such a rule.
    std::optional<QStringList> options;

    static StartupVariable fromJson(const Json& j);
    // The seven keys in the backend's order, without the choices.
    Json toJson() const;
    // The rules are split at "|"; the first rule starting with "in:" gives its remainder split at
    // ",". Text after the list ("in:a,b|max:5") is another rule, never part of a choice.
    static std::optional<QStringList> parseOptions(const QString& rules);
    // The choices without surrounding white space, for a drop-down (label and value alike).
    QStringList dropdownValues() const;
    // A copy holding `value` as the server's value, the choices derived again.
    StartupVariable withServerValue(const QString& value) const;
};

} // namespace orvo
