#pragma once

#include <QString>

namespace orvo {

// The few labels kept per language; the current language is always "zh".
class Translations {
public:
    static QString currentLanguage() { return QStringLiteral("zh"); }
    // The key's text in the current language; a key outside the table comes back unchanged.
    static QString t(const QString& key);
    // The key's text in a given language ("zh", "en"), or the key.
    static QString t(const QString& key, const QString& language);
};

} // namespace orvo
