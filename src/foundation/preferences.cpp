#include "foundation/preferences.h"

#include "foundation/owner_only_dir.h"

#include <QDir>
#include <QSettings>

namespace orvo {

IniPreferences::IniPreferences(const QString& folder) {
    if (folder.isEmpty()) {
        m_settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                 QStringLiteral("Orvo"), QStringLiteral("orvo"));
    } else {
        makeOwnerOnlyDir(folder);
        m_settings = std::make_unique<QSettings>(QDir(folder).filePath(QStringLiteral("preferences.ini")),
                                                 QSettings::IniFormat);
    }
}

IniPreferences::~IniPreferences() = default;

QVariant IniPreferences::value(const QString& key, const QVariant& fallback) const {
    return m_settings->value(key, fallback);
}

void IniPreferences::setValue(const QString& key, const QVariant& value) {
    m_settings->setValue(key, value);
    m_settings->sync();
}

void IniPreferences::remove(const QString& key) {
    m_settings->remove(key);
    m_settings->sync();
}

bool IniPreferences::contains(const QString& key) const { return m_settings->contains(key); }

QString IniPreferences::fileName() const { return m_settings->fileName(); }

} // namespace orvo
