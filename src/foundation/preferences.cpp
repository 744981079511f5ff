#include "foundation/preferences.h"

#include "foundation/owner_only_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTimer>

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
    if (QCoreApplication::instance()) {
        m_syncTimer = std::make_unique<QTimer>();
        m_syncTimer->setSingleShot(true);
        m_syncTimer->setInterval(kSyncDelayMs);
        m_syncTimer->callOnTimeout([this] { m_settings->sync(); });
    }
}

IniPreferences::~IniPreferences() {
    sync();
}

void IniPreferences::sync() {
    if (m_syncTimer)
        m_syncTimer->stop();
    m_settings->sync();
}

void IniPreferences::scheduleSync() {
    // Without an event loop to wait on, at once.
    if (!m_syncTimer)
        m_settings->sync();
    else if (!m_syncTimer->isActive())
        m_syncTimer->start();
}

QVariant IniPreferences::value(const QString& key, const QVariant& fallback) const {
    return m_settings->value(key, fallback);
}

void IniPreferences::setValue(const QString& key, const QVariant& value) {
    m_settings->setValue(key, value);
    scheduleSync();
}

void IniPreferences::remove(const QString& key) {
    m_settings->remove(key);
    scheduleSync();
}

bool IniPreferences::contains(const QString& key) const {
    return m_settings->contains(key);
}

QString IniPreferences::fileName() const {
    return m_settings->fileName();
}

} // namespace orvo
