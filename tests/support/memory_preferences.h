#pragma once

#include "foundation/preferences.h"

#include <QMap>

namespace orvo::test {

class MemoryPreferences final : public Preferences {
public:
    QVariant value(const QString& key, const QVariant& fallback = {}) const override {
        return m_values.value(key, fallback);
    }
    void setValue(const QString& key, const QVariant& value) override { m_values.insert(key, value); }
    void remove(const QString& key) override { m_values.remove(key); }
    bool contains(const QString& key) const override { return m_values.contains(key); }
    const QMap<QString, QVariant>& all() const { return m_values; }

private:
    QMap<QString, QVariant> m_values;
};

} // namespace orvo::test
